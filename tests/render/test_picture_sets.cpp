// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "png_writer.h"
#include "render/image_cache.h"
#include "render/picture_sets.h"
#include "test_support.h"

namespace {

const std::string kPrefix("\x01\x02VELM\xff\x00", 8);

// Two screens, A and B, set up with pictures of their own, one they share,
// and one each fetches lazily.
class PictureSetsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
        if (!SDL_GetVideoSurface()) SDL_SetVideoMode(64, 64, 32, SDL_SWSURFACE);
        dir = testsupport::makeTempDir("velmora-sets");
        sets.record(&screenA);
        aOwn = cache.getLoaded(picture("a.png"));
        aMarked = cache.getPreloaded(picture("a-marked.png"));
        shared = cache.getLoaded(picture("shared.png"));
        aLazy = cache.getLazy(picture("a-lazy.png"));
        sets.record(&screenB);
        bOwn = cache.getPreloaded(picture("b.png"));
        bSecond = cache.getPreloaded(picture("b2.png"));
        cache.getLoaded(shared->path);
        bLazyOfA = cache.getLazy(aOwn->path);
        sets.stopRecording();
        outside = cache.getLoaded(picture("outside.png"));
        Image* glyph = cache.getPreloaded(picture("glyph.png"));
        ASSERT_EQ(1u, cache.pendingPaths().count(glyph->path)) << "a picture of no set still waits to be preloaded";
        cache.unmarkForPreload(glyph->path);
    }
    void TearDown() override {
        cache.unloadAll();
        testsupport::removeTree(dir);
    }

    std::string picture(const std::string& name) {
        std::string path = dir + "/" + name;
        std::vector<std::uint32_t> pixels(4, 0x336699FFu);
        testsupport::writeFile(path, kPrefix + testpng::encode(2, 2, pixels));
        return path;
    }
    std::vector<bool> loaded(std::initializer_list<Image*> images) {
        std::vector<bool> states;
        for (Image* image : images) states.push_back(image->isLoaded());
        return states;
    }

    std::string dir;
    ImageCache cache;
    PictureSets sets{cache};
    int screenA = 0, screenB = 0;
    Image *aOwn, *aMarked, *shared, *aLazy, *bOwn, *bSecond, *bLazyOfA, *outside;
};

}  // namespace

TEST_F(PictureSetsTest, OnlyTheSetsOnViewAreHeldAndWhatOthersShareStays) {
    EXPECT_TRUE(cache.pendingPaths().empty()) << "held pictures load with their screen, not at start";
    sets.keepOnly({&screenB});
    EXPECT_EQ((std::vector<bool>{true, false, true, true, true}), loaded({aOwn, aMarked, shared, bOwn, bSecond}))
        << "a.png stays: B fetched it lazily and may draw it";
    EXPECT_FALSE(aLazy->isLoaded()) << "a lazy picture is its screen's own to load";
    EXPECT_TRUE(outside->isLoaded()) << "pictures of no set are left alone";

    sets.keepOnly({&screenA});
    EXPECT_EQ((std::vector<bool>{true, true, true, false, false}), loaded({aOwn, aMarked, shared, bOwn, bSecond}));
    EXPECT_TRUE(outside->isLoaded());
    EXPECT_GT(sets.bytesLoaded(), 0u);

    sets.keepOnly({});
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false}), loaded({aOwn, aMarked, shared, bOwn, bSecond}));
    EXPECT_EQ(0u, sets.bytesLoaded());
}

// A screen that is to come loads a picture a pass, nothing of it freed in
// the meantime, and whatever is left loads at once when it comes on view.
TEST_F(PictureSetsTest, TheScreenToComeLoadsAPictureAPassUntilItIsOnView) {
    sets.keepOnly({&screenA});
    sets.keepOnly({&screenA}, {&screenB});
    EXPECT_TRUE(aOwn->isLoaded());
    EXPECT_EQ((std::vector<bool>{false, false}), loaded({bOwn, bSecond}));
    EXPECT_TRUE(sets.loadPending());
    EXPECT_TRUE(sets.loadNext());
    EXPECT_EQ((std::vector<bool>{true, false}), loaded({bOwn, bSecond}));
    sets.keepOnly({&screenB});
    EXPECT_EQ((std::vector<bool>{true, true}), loaded({bOwn, bSecond}));
    EXPECT_FALSE(sets.loadNext());
    EXPECT_FALSE(aMarked->isLoaded());
}

// What a screen on view fetches for itself is noted, not held: it stays
// while the screen is on view, and is neither loaded nor freed for it later.
TEST_F(PictureSetsTest, WhatAScreenOnViewFetchesStaysWhileItIsOnView) {
    sets.note(&screenB);
    Image* fetched = cache.getLoaded(aMarked->path);
    cache.load(fetched);
    sets.stopRecording();
    ASSERT_TRUE(fetched->isLoaded());
    sets.keepOnly({&screenB});
    EXPECT_TRUE(fetched->isLoaded());
    const std::vector<Image*>& held = sets.setOf(&screenB);
    EXPECT_EQ(held.end(), std::find(held.begin(), held.end(), fetched)) << "noting holds nothing";
}
