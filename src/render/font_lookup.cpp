// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <vector>

namespace {

// Folder of fonts shipped beside the pictures, for systems without the font
// packages.
const char* const kOwnFonts = "fonts";

// Every fontconfig call used below must be named here, because the list is expanded twice inside
// Fontconfig: once to declare a pointer member per call with the type from the header, once to
// fill it with dlsym.
#define VELMORA_FONTCONFIG_CALLS(X)                                                                            \
    X(FcInitLoadConfigAndFonts) X(FcConfigAppFontAddDir) X(FcConfigSubstitute) X(FcDefaultSubstitute)         \
    X(FcFontMatch) X(FcPatternGetString) X(FcPatternDestroy) X(FcConfigDestroy) X(FcPatternCreate)            \
    X(FcPatternAddString) X(FcPatternAddInteger) X(FcPatternAddBool) X(FcCharSetCreate) X(FcCharSetAddChar)   \
    X(FcPatternAddCharSet) X(FcCharSetDestroy) X(FcFini)

// The library while one question is asked; `ready` when every call was found.
struct Fontconfig {
#define VELMORA_MEMBER(name) decltype(&::name) name = nullptr;
    VELMORA_FONTCONFIG_CALLS(VELMORA_MEMBER)
#undef VELMORA_MEMBER
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    bool ready = false;

    Fontconfig() {
        if (!library) return;
        // Starts true so that the && chain can carry it through the lookups: the first name not
        // found turns it false and skips the rest, leaving their pointers null.
        ready = true;
#define VELMORA_LOOKUP(name) \
    ready = ready && (name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name))) != nullptr;
        VELMORA_FONTCONFIG_CALLS(VELMORA_LOOKUP)
#undef VELMORA_LOOKUP
    }
    ~Fontconfig() {
        // FcFini is called through a pointer into the library, so it has to come before dlclose,
        // and only when the lookups succeeded.
        if (ready) FcFini();  // the caches and tables of the question
        if (library) dlclose(library);
    }
    // A copy would close the same library handle a second time.
    Fontconfig(const Fontconfig&) = delete;
    Fontconfig& operator=(const Fontconfig&) = delete;
};

const FcChar8* bytes(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// Builds the pattern for one query; the caller must destroy it.
FcPattern* patternOf(const Fontconfig& fc, const FontQuery& q) {
    FcPattern* p = fc.FcPatternCreate();
    fc.FcPatternAddString(p, FC_FAMILY, bytes(q.family ? q.family : "sans-serif"));
    fc.FcPatternAddInteger(p, FC_WEIGHT, q.weight);
    fc.FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    if (q.covering) {
        FcCharSet* set = fc.FcCharSetCreate();
        fc.FcCharSetAddChar(set, static_cast<FcChar32>(q.covering));
        fc.FcPatternAddCharSet(p, FC_CHARSET, set);
        // The pattern keeps its own reference to the set, so this drops only the one made here.
        fc.FcCharSetDestroy(set);
    }
    return p;
}


// The answer to one question of a session whose configuration is loaded.
std::string ask(const Fontconfig& fc, FcConfig* config, const FontQuery& query, std::string* family) {
    FcPattern* pattern = patternOf(fc, query);
    // The configuration's rules and then the defaults have to be applied before FcFontMatch, which
    // expects a completed pattern.
    fc.FcConfigSubstitute(config, pattern, FcMatchPattern);
    fc.FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* name = nullptr;
    if (match && fc.FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the match, so it is copied before the match is destroyed below. The
        // family is written only when a file was found.
        file = reinterpret_cast<const char*>(path);
        if (family && fc.FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            *family = reinterpret_cast<const char*>(name);
    }
    if (match) fc.FcPatternDestroy(match);
    fc.FcPatternDestroy(pattern);
    return file;
}

}  // namespace

// The result has one entry per query even on failure: if the library or its configuration cannot
// be loaded, all entries stay empty.
std::vector<std::string> findFontFiles(const std::vector<FontQuery>& queries, std::vector<std::string>* families) {
    std::vector<std::string> files(queries.size());
    if (families) families->assign(queries.size(), std::string());
    const Fontconfig fc;
    if (!fc.ready) return files;
    FcConfig* config = fc.FcInitLoadConfigAndFonts();
    if (!config) return files;
    struct stat st;
    if (stat(kOwnFonts, &st) == 0 && S_ISDIR(st.st_mode)) fc.FcConfigAppFontAddDir(config, bytes(kOwnFonts));
    for (std::size_t i = 0; i < queries.size(); ++i)
        files[i] = ask(fc, config, queries[i], families ? &(*families)[i] : nullptr);
    // Must run while the library is still loaded; fc's destructor unloads it on return.
    fc.FcConfigDestroy(config);
    return files;
}

// front() always has an entry here, since one query gives one answer. A failed search sets the
// family to an empty string.
std::string findFontFile(const FontQuery& query, std::string* family) {
    std::vector<std::string> families;
    const std::string file = findFontFiles({query}, &families).front();
    if (family) *family = families.front();
    return file;
}
