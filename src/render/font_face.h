// SPDX-License-Identifier: GPL-3.0-or-later
// The typefaces the game writes with, found through fontconfig (see
// font_lookup.h) and opened with SDL_ttf at pixel sizes as text needs them. A face that is not
// installed is named once on stderr and replaced by what fontconfig offers
// in its place; a character a face lacks is drawn from another installed
// face that has it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

// Comfortaa Bold, Open Sans Semibold, Comfortaa Regular, Open Sans Regular
enum class Typeface { Round, Sans, RoundRegular, SansRegular };
constexpr int kTypefaceCount = 4;

class FontFaces {
public:
    FontFaces();
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // The face at `pixels` per em; null when no font file could be opened.
    // The font stays open until more than kOpenFonts others were asked for
    // since, so callers use it at once and keep no pointer.
    TTF_Font* font(Typeface face, int pixels);
    // The font that draws `cp` at `pixels`: the face's own when it has the
    // character, else another installed face's, else the face's own (which
    // draws its box for a missing glyph).
    TTF_Font* fontFor(Typeface face, int pixels, char32_t cp);
    // Whether `cp` can be drawn with the face or a face standing in for it.
    bool draws(Typeface face, char32_t cp);
    // The file the face was found in ("" when none).
    const std::string& file(Typeface face);

    static constexpr std::size_t kOpenFonts = 8;

private:
    struct Open {
        std::string file;
        int pixels;
        TTF_Font* font;
    };
    TTF_Font* open(const std::string& file, int pixels);
    const std::string& fallbackFile(char32_t cp);
    // The file's bytes, read once: SDL_ttf opens a face anew for every size,
    // and would read the whole file again each time.
    const std::string& contents(const std::string& file);

    bool started = false;
    std::string faceFiles[kTypefaceCount];
    bool looked[kTypefaceCount] = {};
    std::vector<Open> opened;  // most recently used last
    std::vector<std::pair<char32_t, std::string>> fallbacks;
    std::map<std::string, std::string> files;  // contents by path
};

// The process-wide faces, created on first use.
FontFaces& fontFaces();
