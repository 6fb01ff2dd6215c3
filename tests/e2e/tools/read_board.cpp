// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the givens of a Sudoku board off a screenshot of the game and prints
// them with the solution. Each of the 81 cells is compared with the shipped
// pictures of the given digits: the cell's brightness is correlated with each
// digit's alpha mask, and a cell that resembles none of them is empty.
//
// Usage: read_board SHOT.png RESOURCES [--origin X Y] [--scale S] [--library FILE]
//   --origin: where the window's top-left corner lies in the screenshot (0 0);
//   --scale: physical pixels per logical pixel (1, or 0.78125 at 800x600);
//   --library: a puzzle library the givens must be one of.
// Output, one line each: "givens <81 chars>" and "solution <81 chars>" ('.' =
// empty). Exit status 0 when the givens have exactly one solution (and come
// from the library), 2 when they have none or several, 3 when they are not in
// the library, 1 for bad arguments or a file that cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sudoku/grid.h"
#include "puzzlegen/library_file.h"
#include "sudoku/solver.h"

namespace {

constexpr int kLeft = 29;
constexpr int kTop = 60;
constexpr int kPitch = 72;
constexpr int kCell = 70;
constexpr int kPrefixBytes = 8;  // every picture file starts with a prefix before the PNG
// Below this correlation with every digit a cell counts as empty.
constexpr double kMinCorrelation = 0.5;

// A picture as 32-bit RGBA values, row-major.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::array<std::uint8_t, 4>> px;
    const std::array<std::uint8_t, 4>& at(int x, int y) const { return px[y * w + x]; }
};

bool toPicture(SDL_Surface* s, Picture& out) {
    if (!s) return false;
    out.w = s->w;
    out.h = s->h;
    out.px.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * bpp;
            Uint32 v = 0;
            switch (bpp) {
                case 1: v = *p; break;
                case 2: v = *reinterpret_cast<const Uint16*>(p); break;
                case 3: v = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2])
                                                            : (p[0] | p[1] << 8 | p[2] << 16); break;
                default: v = *reinterpret_cast<const Uint32*>(p); break;
            }
            auto& o = out.px[static_cast<size_t>(y) * s->w + x];
            SDL_GetRGBA(v, s->format, &o[0], &o[1], &o[2], &o[3]);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool loadScreenshot(const std::string& path, Picture& out) { return toPicture(IMG_Load(path.c_str()), out); }

bool loadGamePicture(const std::string& path, Picture& out) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) return false;
    SDL_RWseek(stream, kPrefixBytes, RW_SEEK_SET);
    return toPicture(IMG_Load_RW(stream, 1), out);
}

double brightness(const std::array<std::uint8_t, 4>& p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

// Pearson correlation of two equally long series; 0 when either is flat.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) { ma += a[i]; mb += b[i]; }
    ma /= a.size();
    mb /= b.size();
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

// The brightness of logical cell (c, r), sampled from the physical screenshot.
std::vector<double> cellSamples(const Picture& shot, int c, int r, int ox, int oy, double scale) {
    std::vector<double> v;
    v.reserve(kCell * kCell);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            int px = ox + static_cast<int>((kLeft + kPitch * c + x + 0.5) * scale);
            int py = oy + static_cast<int>((kTop + kPitch * r + y + 0.5) * scale);
            bool inside = px >= 0 && py >= 0 && px < shot.w && py < shot.h;
            v.push_back(inside ? brightness(shot.at(px, py)) : 0.0);
        }
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    int ox = 0, oy = 0;
    double scale = 1.0;
    std::string library;
    bool usable = argc >= 3;
    for (int i = 3; usable && i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--origin" && i + 2 < argc) {
            ox = std::atoi(argv[++i]);
            oy = std::atoi(argv[++i]);
        } else if (a == "--scale" && i + 1 < argc) {
            scale = std::atof(argv[++i]);
        } else if (a == "--library" && i + 1 < argc) {
            library = argv[++i];
        } else {
            usable = false;
        }
    }
    if (!usable || scale <= 0) {
        std::fprintf(stderr, "usage: %s SHOT.png RESOURCES [--origin X Y] [--scale S] [--library FILE]\n", argv[0]);
        return 1;
    }

    Picture shot;
    if (!loadScreenshot(argv[1], shot)) {
        std::fprintf(stderr, "read_board: cannot read %s\n", argv[1]);
        return 1;
    }
    // Digit d is drawn from "numbers/<d - 1>_blue.png".
    std::vector<std::vector<double>> masks;
    for (int d = 1; d <= 9; ++d) {
        std::string path = std::string(argv[2]) + "/.i/game/numbers/" + std::to_string(d - 1) + "_blue.png";
        Picture digit;
        if (!loadGamePicture(path, digit) || digit.w != kCell || digit.h != kCell) {
            std::fprintf(stderr, "read_board: cannot read %s as a %dx%d picture\n", path.c_str(), kCell, kCell);
            return 1;
        }
        std::vector<double> mask;
        for (const auto& p : digit.px) mask.push_back(p[3] * brightness(p) / 255.0);
        masks.push_back(mask);
    }

    sudoku::Grid givens{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            std::vector<double> cell = cellSamples(shot, c, r, ox, oy, scale);
            double best = kMinCorrelation;
            for (int d = 1; d <= 9; ++d) {
                double k = correlation(cell, masks[d - 1]);
                if (k > best) {
                    best = k;
                    givens[r * 9 + c] = static_cast<std::uint8_t>(d);
                }
            }
        }
    }
    sudoku::Grid solution{};
    int count = sudoku::countSolutions(givens, 2, &solution);
    std::printf("givens %s\n", sudoku::toString(givens).c_str());
    if (count != 1) {
        std::fprintf(stderr, "read_board: the givens read have %s solution\n", count == 0 ? "no" : "more than one");
        return 2;
    }
    std::printf("solution %s\n", sudoku::toString(solution).c_str());
    if (!library.empty()) {
        for (const sudoku::Grid& p : puzzlegen::readLibrary(library)) {
            if (p == givens) return 0;
        }
        std::fprintf(stderr, "read_board: the givens read are not a puzzle of %s\n", library.c_str());
        return 3;
    }
    return 0;
}
