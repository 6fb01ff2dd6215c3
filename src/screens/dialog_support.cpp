#include "screens/dialog_support.h"

#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "sprites/button_sprite.h"

void drawDialogDimmer(SDL_Surface* target) {
    // The whole target, whatever its physical size, in logical pixels.
    const Rect whole = target ? screenMap().toLogical(Rect(0, 0, target->w, target->h)) : Rect(0, 0, 1024, 768);
    displayList().submit(makeCmd(whole, kRect, kAlpha, nullptr, 0x000000FFu, kDimmerOpacity));
}

void setButtonPictures(ButtonSprite& button, ImageCache& cache, const std::string& up, const std::string& over,
                       const std::string& down, const std::string& off, const std::string& glow) {
    const std::string* paths[ButtonSprite::kStateCount] = {&up, &over, &down, &off};
    for (int i = 0; i < ButtonSprite::kStateCount; ++i)
        button.images[i] = paths[i]->empty() ? nullptr : cache.getPreloaded(*paths[i]);
    button.glow = glow.empty() ? nullptr : cache.getPreloaded(glow);
}
