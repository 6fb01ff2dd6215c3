// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/font_face.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

struct FaceQuery {
    const char* family;
    int weight;  // FC_WEIGHT_*
};

const FaceQuery kFaces[kTypefaceCount] = {{"Comfortaa", FC_WEIGHT_BOLD},
                                          {"Open Sans", FC_WEIGHT_DEMIBOLD},
                                          {"Comfortaa", FC_WEIGHT_REGULAR},
                                          {"Open Sans", FC_WEIGHT_REGULAR}};

// Folder of fonts shipped beside the pictures, for systems without the font
// packages; fontconfig searches it with the system's folders.
const char* const kOwnFonts = "fonts";

// Asks fontconfig for the file that best matches `pattern`; "" when none.
// Fontconfig is started for the question and closed after it: its tables
// would otherwise stay in memory for the rest of the game.
std::string bestMatch(FcPattern* pattern, std::string* family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::string file;
    if (config) {
        struct stat st;
        if (stat(kOwnFonts, &st) == 0 && S_ISDIR(st.st_mode))
            FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(kOwnFonts));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* path = nullptr;
        FcChar8* name = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            file = reinterpret_cast<const char*>(path);
            if (family && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
                *family = reinterpret_cast<const char*>(name);
        }
        if (match) FcPatternDestroy(match);
        FcConfigDestroy(config);
    }
    FcPatternDestroy(pattern);
    return file;
}

std::string findFace(const FaceQuery& q) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(q.family));
    FcPatternAddInteger(p, FC_WEIGHT, q.weight);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    std::string family;
    const std::string file = bestMatch(p, &family);
    if (file.empty())
        std::fprintf(stderr, "velmora-sudoku: no font found for %s; texts are not drawn\n", q.family);
    else if (family != q.family)
        std::fprintf(stderr, "velmora-sudoku: font %s not found; drawing with %s (%s)\n", q.family,
                     family.c_str(), file.c_str());
    return file;
}

std::string findCovering(char32_t cp) {
    FcPattern* p = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, static_cast<FcChar32>(cp));
    FcPatternAddCharSet(p, FC_CHARSET, set);
    FcCharSetDestroy(set);
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(p, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    return bestMatch(p, nullptr);
}

bool provides(TTF_Font* font, char32_t cp) {
    return font && cp <= 0xFFFF && TTF_GlyphIsProvided(font, static_cast<Uint16>(cp));
}

}  // namespace

FontFaces::FontFaces() = default;

FontFaces::~FontFaces() {
    for (Open& o : opened) TTF_CloseFont(o.font);
}

const std::string& FontFaces::file(Typeface face) {
    const int i = static_cast<int>(face);
    if (!looked[i]) {
        faceFiles[i] = findFace(kFaces[i]);
        looked[i] = true;
    }
    return faceFiles[i];
}

TTF_Font* FontFaces::font(Typeface face, int pixels) { return open(file(face), pixels); }

TTF_Font* FontFaces::fontFor(Typeface face, int pixels, char32_t cp) {
    TTF_Font* own = font(face, pixels);
    if (!own || provides(own, cp) || cp < 32) return own;
    const std::string& other = fallbackFile(cp);
    if (other.empty() || other == file(face)) return font(face, pixels);
    TTF_Font* f = open(other, pixels);
    return provides(f, cp) ? f : font(face, pixels);
}

bool FontFaces::draws(Typeface face, char32_t cp) {
    const int kProbeSize = 27;
    return provides(fontFor(face, kProbeSize, cp), cp);
}

const std::string& FontFaces::fallbackFile(char32_t cp) {
    for (const auto& f : fallbacks)
        if (f.first == cp) return f.second;
    fallbacks.emplace_back(cp, findCovering(cp));
    return fallbacks.back().second;
}

TTF_Font* FontFaces::open(const std::string& file, int pixels) {
    if (file.empty() || pixels < 1) return nullptr;
    auto it = std::find_if(opened.begin(), opened.end(),
                           [&](const Open& o) { return o.pixels == pixels && o.file == file; });
    if (it != opened.end()) {
        std::rotate(it, it + 1, opened.end());
        return opened.back().font;
    }
    if (!started) {
        if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
        started = true;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (opened.size() >= kOpenFonts) {
        TTF_CloseFont(opened.front().font);
        opened.erase(opened.begin());
    }
    opened.push_back(Open{file, pixels, f});
    return f;
}

FontFaces& fontFaces() {
    static FontFaces* faces = new FontFaces;
    return *faces;
}
