// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "render/font_lookup.h"

namespace {

// Resolves a typeface to a file path, the path to bytes held in memory, and the bytes plus a pixel
// size to an open SDL_ttf font. Each stage keeps its results, so repeated requests skip the search
// and the disk. Fallback characters find their own path but share the later stages, and so compete
// for the same few open fonts.
struct Face {
    const char* family;
    int weight;  // fontconfig's
};

// bold, semibold, regular, regular
const Face kFaces[kTypefaceCount] = {{"Comfortaa", 200}, {"Open Sans", 180}, {"Comfortaa", 80}, {"Open Sans", 80}};

// Every face's file, found in one loading of fontconfig (each loading reads
// its whole configuration again).
std::vector<std::string> findFaces() {
    std::vector<FontQuery> queries;
    for (const Face& face : kFaces) {
        FontQuery q;
        q.family = face.family;
        q.weight = face.weight;
        queries.push_back(q);
    }
    std::vector<std::string> families;
    std::vector<std::string> files = findFontFiles(queries, &families);
    for (int i = 0; i < kTypefaceCount; ++i) {
        const char* wanted = kFaces[i].family;
        if (files[i].empty())
            std::fprintf(stderr, "velmora-sudoku: no font found for %s; texts are not drawn\n", wanted);
        else if (families[i] != wanted)
            std::fprintf(stderr, "velmora-sudoku: font %s not found; drawing with %s (%s)\n", wanted,
                         families[i].c_str(), files[i].c_str());
    }
    return files;
}

std::string findCovering(char32_t cp) {
    FontQuery q;
    q.covering = cp;
    return findFontFile(q);
}

bool provides(TTF_Font* font, char32_t cp) {
    // The glyph test takes 16 bits: without the range check, 0x1F600 would be cut to 0xF600 and
    // answer for another character.
    return font && cp <= 0xFFFF && TTF_GlyphIsProvided(font, static_cast<Uint16>(cp));
}

}  // namespace

FontFaces::FontFaces() = default;

FontFaces::~FontFaces() {
    // Fonts read from the bytes in `files`, so they are closed here, before the members are
    // destroyed.
    for (Open& o : opened) TTF_CloseFont(o.font);
}

const std::string& FontFaces::file(Typeface face) {
    const int i = static_cast<int>(face);
    if (!looked[i]) {
        // One search fills every slot, empty results included, so a missing face is neither
        // searched for nor reported again.
        const std::vector<std::string> files = findFaces();
        for (int k = 0; k < kTypefaceCount; ++k) {
            faceFiles[k] = files[k];
            looked[k] = true;
        }
    }
    return faceFiles[i];
}

TTF_Font* FontFaces::font(Typeface face, int pixels) { return open(file(face), pixels); }

TTF_Font* FontFaces::fontFor(Typeface face, int pixels, char32_t cp) {
    TTF_Font* own = font(face, pixels);
    // Control characters, below 32, never start a fallback search.
    if (!own || provides(own, cp) || cp < 32) return own;
    const std::string& other = fallbackFile(cp);
    if (other.empty() || other == file(face)) return font(face, pixels);
    TTF_Font* f = open(other, pixels);
    // Asking for the face again also moves it back to the most recently used place, behind the
    // fallback just opened.
    return provides(f, cp) ? f : font(face, pixels);
}

bool FontFaces::draws(Typeface face, char32_t cp) {
    const int kProbeSize = 27;
    return provides(fontFor(face, kProbeSize, cp), cp);
}

const std::string& FontFaces::fallbackFile(char32_t cp) {
    for (const auto& f : fallbacks)
        if (f.first == cp) return f.second;
    // An empty result is stored too. Adding an entry may move the others, so the returned
    // reference lasts only until the next new character.
    fallbacks.emplace_back(cp, findCovering(cp));
    return fallbacks.back().second;
}

TTF_Font* FontFaces::open(const std::string& file, int pixels) {
    if (file.empty() || pixels < 1) return nullptr;
    auto it = std::find_if(opened.begin(), opened.end(),
                           [&](const Open& o) { return o.pixels == pixels && o.file == file; });
    if (it != opened.end()) {
        // Moves the hit to the back and keeps the rest in order: A B C becomes B C A.
        std::rotate(it, it + 1, opened.end());
        return opened.back().font;
    }
    if (!started) {
        if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
        started = true;
    }
    const std::string& bytes = contents(file);
    if (bytes.empty()) return nullptr;
    // The 1 makes SDL_ttf close the stream; the bytes stay ours and must outlive the font.
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixels);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // Evicting only after a successful open means a failure costs no open font.
    if (opened.size() >= kOpenFonts) {
        TTF_CloseFont(opened.front().font);
        opened.erase(opened.begin());
    }
    opened.push_back(Open{file, pixels, f});
    return f;
}

const std::string& FontFaces::contents(const std::string& file) {
    auto it = files.find(file);
    if (it != files.end()) return it->second;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An unreadable file is stored as empty and not read again; map entries stay put as others are
    // added.
    return files.emplace(file, std::move(bytes)).first->second;
}

FontFaces& fontFaces() {
    static FontFaces* faces = new FontFaces;
    return *faces;
}
