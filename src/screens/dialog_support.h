// Small pieces every modal dialog shares: the darkening behind it and the
// way it obtains its pictures from the image cache.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

class ButtonSprite;
class Image;
class ImageCache;

// Opacity of the black rectangle that darkens the screen behind a dialog.
constexpr std::uint8_t kDimmerOpacity = 51;

// A black rectangle at kDimmerOpacity, alpha blended over the whole screen.
void drawDialogDimmer(SDL_Surface* target);

// Gives `button` its Up, Over, Down and Off pictures and its glow, each
// marked for preloading; an empty path leaves that picture out.
void setButtonPictures(ButtonSprite& button, ImageCache& cache, const std::string& up, const std::string& over,
                       const std::string& down, const std::string& off, const std::string& glow);
