// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a second copy: one picture with its words written on it
// in the player's language, no other part of the game loaded.
#include "app/already_open.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/os.h"
#include "render/text_run.h"
#include "screens/picture_words.h"

namespace {

const char* const kPicture = ".i/menu/popup_alreadyopen_bg.png";
// The bytes before the picture's own stream, as in every picture of the game.
constexpr int kPrefixBytes = 8;

SDL_Surface* loadPicture() {
    SDL_RWops* rw = SDL_RWFromFile(kPicture, "rb");
    if (!rw) return nullptr;
    SDL_RWseek(rw, kPrefixBytes, RW_SEEK_CUR);
    return IMG_Load_RW(rw, 1);
}

// The picture's captions painted into it, placed as the screens place them.
void writeWords(SDL_Surface* picture) {
    for (const Caption* c : captionsOf(kPicture)) {
        for (const WordsLine& line : layOutCaption(*c, Point(0, 0))) {
            int advance = 0, inset = 0;
            SDL_Surface* run = paintRun(*line.style, line.scale, line.text, &advance, &inset);
            if (!run) continue;
            const int left = line.alignment == TextSprite::kAlignCentre  ? line.at.x - advance / 2 - inset
                             : line.alignment == TextSprite::kAlignRight ? line.at.x - advance
                                                                         : line.at.x;
            SDL_Rect at = {static_cast<Sint16>(left), static_cast<Sint16>(line.at.y), 0, 0};
            SDL_BlitSurface(run, nullptr, picture, &at);
            SDL_FreeSurface(run);
        }
    }
}

void draw(SDL_Surface* picture) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen) return;
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    SDL_UpdateRect(screen, 0, 0, 0, 0);
}

}  // namespace

void showAlreadyOpen() {
    SDL_Surface* picture = loadPicture();
    if (!picture) return;
    // Painted before the video mode is set, the runs keep their own RGBA to blend from.
    writeWords(picture);
    // The picture is opaque to its corners: a straight copy, not a blend.
    SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
    SDL_WM_SetCaption("Velmora Sudoku", nullptr);
    E2::os().setWindowIcon("IDI_ICON1", 102);
    if (!SDL_SetVideoMode(picture->w, picture->h, 0, SDL_SWSURFACE)) {
        SDL_FreeSurface(picture);
        return;
    }
    SDL_WM_SetCaption("Velmora Sudoku", nullptr);
    draw(picture);
    const Uint32 start = SDL_GetTicks();
    bool open = true;
    while (open && SDL_GetTicks() - start < kAlreadyOpenMs) {
        SDL_Event e;
        while (open && SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_KEYDOWN:
                case SDL_MOUSEBUTTONDOWN:
                case SDL_QUIT:  // the close button, and SIGTERM or SIGINT
                    open = false;
                    break;
                case SDL_VIDEOEXPOSE:
                case SDL_ACTIVEEVENT:
                    draw(picture);
                    break;
                default:
                    break;
            }
        }
        if (open) SDL_Delay(20);
    }
    SDL_FreeSurface(picture);
}
