// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/button_pictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The path a state picture was given, or "" for none.
std::string pathOf(const Image* image) { return image ? image->path : ""; }

// One row of the table: what goes into setButtonPictures and the path each state must end up with.
// expected is indexed by the state's number in the order up, over, down, off. An empty string
// stands for a state without a picture, because pathOf turns a null image into "".
struct PicturesCase {
    ButtonPictures pictures;
    const char* expected[ButtonSprite::kStateCount];
    const char* glow;
};

// Records are only created (getLazy), so no file is read.
TEST(ButtonPictures, NamesEachStatePictureFromTheStem) {
    // The flag after the stem decides the off picture: false leaves state 3 empty, true adds
    // "_off.png". A null stem names no state picture, and a null glow leaves the button without
    // one.
    const PicturesCase cases[] = {
        {{".i/menu/play", false, ".i/menu/menu_glow.png"},
         {".i/menu/play_up.png", ".i/menu/play_over.png", ".i/menu/play_down.png", ""},
         ".i/menu/menu_glow.png"},
        {{".i/game/undo", true, nullptr},
         {".i/game/undo_up.png", ".i/game/undo_over.png", ".i/game/undo_down.png", ".i/game/undo_off.png"},
         ""},
        {{nullptr, false, nullptr}, {"", "", "", ""}, ""},
    };
    for (const PicturesCase& c : cases) {
        // A new cache and button for each row keep one row's pictures out of the next.
        ImageCache cache;
        ButtonSprite button;
        // Pictures from an earlier look must not survive.
        setButtonPictures(button, cache, {".i/menu/quit", true, ".i/menu/popup_glow.png"}, &ImageCache::getLazy);
        setButtonPictures(button, cache, c.pictures, &ImageCache::getLazy);
        for (int s = 0; s < ButtonSprite::kStateCount; ++s)
            EXPECT_EQ(c.expected[s], pathOf(button.images[s])) << pathOf(button.images[0]) << " state " << s;
        EXPECT_EQ(c.glow, pathOf(button.glow));
    }
}

// The loader argument is left out here, so this runs the default path that the table test replaces
// with getLazy.
TEST(ButtonPictures, PreloadingIsTheDefaultAndMarksEveryPicture) {
    ImageCache cache;
    ButtonSprite button;
    setButtonPictures(button, cache, {".i/menu/continue", true, ".i/menu/menu_glow.png"});
    // Four state pictures and the glow make five records waiting to be loaded.
    EXPECT_EQ(5u, cache.pendingCount());
    // Pending is not loaded: the record exists, but its picture has not been decoded yet.
    EXPECT_FALSE(button.images[0]->isLoaded());
}

// One record may stand in several slots; Up and Off are not in the list and stay null.
TEST(ButtonPictures, ASharedPictureFillsOnlyTheStatesNamed) {
    ImageCache cache;
    ButtonSprite button;
    Image* spot = cache.getLazy(".i/game/choosegame_glow.png");
    setSharedPicture(button, spot, {ButtonState::Over, ButtonState::Down});
    EXPECT_EQ(nullptr, button.images[static_cast<int>(ButtonState::Up)]);
    EXPECT_EQ(spot, button.images[static_cast<int>(ButtonState::Over)]);
    EXPECT_EQ(spot, button.images[static_cast<int>(ButtonState::Down)]);
    EXPECT_EQ(nullptr, button.images[static_cast<int>(ButtonState::Off)]);
}

}  // namespace
