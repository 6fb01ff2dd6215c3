// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a second copy: one picture, no part of the game loaded.
#include "app/already_open.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/os.h"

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
