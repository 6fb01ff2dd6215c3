// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "png_writer.h"
#include "render/image_cache.h"
#include "test_support.h"

namespace {

// Picture files are an 8-byte prefix the game never reads, then the stream.
const std::string kPrefix("\x01\x02VELM\xff\x00", 8);

class ImageCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // Video is started once and then left running, so later tests in the same process reuse
        // the subsystem and the surface.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
        // The converted pictures take the video surface's format.
        if (!SDL_GetVideoSurface()) SDL_SetVideoMode(64, 64, 32, SDL_SWSURFACE);
        dir = testsupport::makeTempDir("velmora-images");
        // Replaces the default reaction to a missing file, which ends the program, so that a test
        // can look at the path instead.
        cache.setMissingFileHandler([this](const std::string& path) { missing.push_back(path); });
    }
    void TearDown() override {
        // Frees the pixels of this test's pictures before their files are removed.
        cache.unloadAll();
        testsupport::removeTree(dir);
    }

    // Writes a w x h picture of one colour (0xRRGGBBAA) and returns its path.
    std::string picture(const std::string& name, int w = 2, int h = 1, std::uint32_t colour = 0x336699FFu) {
        std::string path = dir + "/" + name;
        // Names may contain folders, such as menu/play_up.png, which have to exist before the file
        // can be written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<std::uint32_t> pixels(w * h, colour);
        testsupport::writeFile(path, kPrefix + testpng::encode(w, h, pixels));
        return path;
    }

    std::string dir;
    ImageCache cache;
    std::vector<std::string> missing;
};

}  // namespace

TEST_F(ImageCacheTest, LoadsThePictureAfterThePrefixInTheVideoFormat) {
    // Alpha 0xC0 is below 255, so the picture keeps its alpha channel; an opaque one would be
    // converted differently.
    Image* image = cache.getLoaded(picture("a.png", 3, 2, 0x336699C0u));
    ASSERT_TRUE(image->isLoaded());
    EXPECT_EQ(3, image->width());
    EXPECT_EQ(2, image->height());
    SDL_Surface* s = image->surface;
    EXPECT_EQ(4, s->format->BytesPerPixel);
    EXPECT_NE(0u, s->format->Amask);
    EXPECT_TRUE(s->flags & SDL_SRCALPHA);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[0], s->format, &r, &g, &b, &a);
    EXPECT_EQ(0x33, r);
    EXPECT_EQ(0x66, g);
    EXPECT_EQ(0x99, b);
    EXPECT_EQ(0xC0, a);
}

// An opaque picture is held without alpha, in the video surface's colour
// layout and without SDL_SRCALPHA, so SDL copies it; one transparent pixel
// keeps the alpha channel.
TEST_F(ImageCacheTest, OpaquePicturesAreHeldWithoutAlpha) {
    // The first pixel has a colour of its own and the other five share the second. An alpha of
    // 0xFE, one step short of opaque, in that single pixel is enough to keep the channel.
    struct Case {
        const char* name;
        std::uint32_t first, rest;
        bool alpha;
    } cases[] = {
        {"opaque.png", 0x336699FFu, 0x102030FFu, false},
        {"one-translucent.png", 0x336699FEu, 0x102030FFu, true},
        {"transparent.png", 0x33669900u, 0x33669900u, true},
    };
    const SDL_PixelFormat* video = SDL_GetVideoSurface()->format;
    for (const Case& c : cases) {
        std::string path = dir + "/" + c.name;
        std::vector<std::uint32_t> pixels(6, c.rest);
        pixels[0] = c.first;
        testsupport::writeFile(path, kPrefix + testpng::encode(3, 2, pixels));
        Image* image = cache.getLoaded(path);
        ASSERT_TRUE(image->isLoaded()) << c.name;
        SDL_Surface* s = image->surface;
        EXPECT_EQ(4, s->format->BytesPerPixel) << c.name;
        EXPECT_EQ(c.alpha, s->format->Amask != 0) << c.name;
        EXPECT_EQ(c.alpha, (s->flags & SDL_SRCALPHA) != 0) << c.name;
        EXPECT_EQ(video->Rmask, s->format->Rmask) << c.name;
        EXPECT_EQ(video->Bmask, s->format->Bmask) << c.name;
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(s->pixels)[0], s->format, &r, &g, &b);
        EXPECT_EQ(0x33, r) << c.name;
        EXPECT_EQ(0x99, b) << c.name;
        // Rows are three pixels of four bytes, so 12 bytes with no padding, and index 4 is the
        // second pixel of the second row. Shifting the expected colour right by 24 leaves its red
        // byte.
        SDL_GetRGB(static_cast<Uint32*>(s->pixels)[4], s->format, &r, &g, &b);
        EXPECT_EQ(c.rest >> 24, r) << c.name;
    }
}

TEST_F(ImageCacheTest, LazyRecordIsSharedAndLoadsOnRequest) {
    std::string path = picture("menu/play_up.png");
    Image* lazy = cache.getLazy(path);
    EXPECT_FALSE(lazy->isLoaded());
    EXPECT_EQ(path, lazy->path);
    Image* again = cache.getLoaded(path);
    // getLoaded reads a file only when it creates the record. For a path already known as lazy it
    // hands back the unloaded record, so the caller must follow with load.
    EXPECT_EQ(lazy, again);
    EXPECT_FALSE(again->isLoaded());  // an existing record is returned as it is
    cache.load(again);
    EXPECT_TRUE(again->isLoaded());
}

TEST_F(ImageCacheTest, SecondGetLoadedReadsNoFile) {
    std::string path = picture("b.png");
    Image* first = cache.getLoaded(path);
    SDL_Surface* pixels = first->surface;
    // With the file gone, a second read would reach the missing-file handler. The unchanged
    // surface pointer further down also shows that load leaves a loaded picture alone.
    std::filesystem::remove(path);
    EXPECT_EQ(first, cache.getLoaded(path));
    cache.load(first);
    EXPECT_EQ(pixels, first->surface);
    EXPECT_TRUE(missing.empty());
}

TEST_F(ImageCacheTest, PreloadTakesPathsInByteOrder) {
    std::string menu = picture(".i/menu/play_up.png");
    std::string game = picture(".i/game/clear_up.png");
    cache.markForPreload(menu);
    cache.markForPreload(game);
    // A path marked twice is pending once, hence the count of 2.
    cache.markForPreload(menu);
    EXPECT_EQ(2u, cache.pendingCount());
    Image* lazyMenu = cache.getLazy(menu);
    // Takes one path per call, in byte order rather than in the order of marking: .i/game comes
    // before .i/menu because 'g' sorts before 'm'.
    cache.preloadNext();
    EXPECT_EQ(1u, cache.pendingCount());
    EXPECT_TRUE(cache.getLazy(game)->isLoaded());
    EXPECT_FALSE(lazyMenu->isLoaded());
    cache.preloadNext();
    EXPECT_TRUE(lazyMenu->isLoaded());  // a lazy record met by the preload is loaded too
    EXPECT_EQ(0u, cache.pendingCount());
    // With nothing pending this does nothing and adds no record.
    cache.preloadNext();
    EXPECT_EQ(2u, cache.records().size());
}

TEST_F(ImageCacheTest, RememberUnloadAndReloadAcrossAModeChange) {
    // b is loaded before a on purpose, so that the sorted list expected below can't come from the
    // order of loading.
    Image* b = cache.getLoaded(picture("b.png"));
    Image* a = cache.getLoaded(picture("a.png"));
    Image* lazy = cache.getLazy(picture("c.png"));
    int hookCalls = 0;
    cache.setReloadHook([&](ImageCache& c) {
        ++hookCalls;
        EXPECT_EQ(&cache, &c);
        EXPECT_TRUE(a->isLoaded() && b->isLoaded());  // runs after the pictures are back
        // The remembered paths are still there while the hook runs and are cleared once it
        // returns, as the last check shows.
        EXPECT_EQ(2u, c.rememberedPaths().size());
    });
    // Must come before unloadAll, because it records what is loaded at this moment; afterwards
    // there would be nothing to remember.
    cache.rememberLoaded();
    EXPECT_EQ((std::vector<std::string>{a->path, b->path}), cache.rememberedPaths());
    cache.unloadAll();
    EXPECT_EQ(3u, cache.records().size());
    for (const auto& entry : cache.records()) EXPECT_FALSE(entry.second->isLoaded()) << entry.first;
    cache.reloadRemembered();
    EXPECT_EQ(1, hookCalls);
    EXPECT_TRUE(a->isLoaded());
    EXPECT_TRUE(b->isLoaded());
    // This record had no pixels when the list was taken, so the reload leaves it lazy.
    EXPECT_FALSE(lazy->isLoaded());
    EXPECT_TRUE(cache.rememberedPaths().empty());
}

TEST_F(ImageCacheTest, RememberingNothingReloadsNothing) {
    Image* lazy = cache.getLazy(picture("a.png"));
    int hookCalls = 0;
    cache.setReloadHook([&](ImageCache&) { ++hookCalls; });
    cache.rememberLoaded();
    EXPECT_TRUE(cache.rememberedPaths().empty());
    // The hook runs even with an empty list, so it can't be used as a sign that pictures were
    // reloaded.
    cache.reloadRemembered();
    EXPECT_FALSE(lazy->isLoaded());
    EXPECT_EQ(1, hookCalls);  // the particle images are registered again regardless
}

TEST_F(ImageCacheTest, UndecodableFileStaysUnloadedAndIsRetried) {
    std::string path = dir + "/broken.png";
    testsupport::writeFile(path, kPrefix + "not a picture at all");
    Image* image = cache.getLoaded(path);
    EXPECT_FALSE(image->isLoaded());
    // The missing-file handler is for files that can't be found; one that exists but can't be
    // decoded just leaves the record without pixels.
    EXPECT_TRUE(missing.empty());
    testsupport::writeFile(path, kPrefix + testpng::encode(1, 1, {0xFFFFFFFFu}));
    // A failed load is not remembered, so the same record can be loaded as soon as its file is
    // good.
    cache.load(image);
    EXPECT_TRUE(image->isLoaded());
    cache.unload(image);
    // Unloading an empty record is allowed and changes nothing.
    cache.unload(image);
    EXPECT_FALSE(image->isLoaded());
}

TEST_F(ImageCacheTest, MissingFileGoesToTheHandler) {
    // When the handler returns, getLoaded still gives back a record, so callers get a valid
    // pointer to an unloaded picture.
    Image* image = cache.getLoaded(dir + "/nowhere.png");
    EXPECT_FALSE(image->isLoaded());
    EXPECT_EQ((std::vector<std::string>{dir + "/nowhere.png"}), missing);
}

TEST(ImageCacheDeathTest, MissingFileEndsTheProgramNamingTheFile) {
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which matters once SDL may have started threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            ImageCache cache;
            cache.getLoaded(".i/menu/no_such_picture.png");
        },
        testing::ExitedWithCode(1), "missing image file.*\\.i/menu/no_such_picture\\.png");
}

TEST(TwinPath, TheFolderBesidePicturesHoldsTheirTwins) {
    EXPECT_EQ(".i2x/menu/a.png", twinPath(".i/menu/a.png"));
    EXPECT_EQ("/opt/game/.i2x/game/bg/bg1.jpg", twinPath("/opt/game/.i/game/bg/bg1.jpg"));
    EXPECT_EQ("x/.i2x/b.i/c.png", twinPath("x/.i/b.i/c.png"));
    EXPECT_EQ("", twinPath("fake/a.png"));
    EXPECT_EQ("", twinPath("x.i/a.png"));
    EXPECT_EQ("", twinPath(""));
}

// Above scale 1 a picture is made from its twin at twice the size where
// there is one, else from its own file; either is resampled to the scale
// unless it is at it, and its layout size stays the 1x size.
TEST_F(ImageCacheTest, PicturesAreMadeForTheScaleFromTheNearestFileAbove) {
    const std::uint32_t own = 0x336699FFu, twin = 0x996633FFu;
    picture(".i/both.png", 10, 4, own);
    picture(".i2x/both.png", 20, 8, twin);
    picture(".i/alone.png", 10, 4, own);
    struct Case {
        float scale;
        const char* name;
        int w, h;
        std::uint32_t colour;
    } cases[] = {
        {1.0f, "both.png", 10, 4, own},     // 1x draws the 1x file as it is
        {2.0f, "both.png", 20, 8, twin},    // the twin as it is
        {1.5f, "both.png", 15, 6, twin},    // the twin shrunk
        {3.0f, "both.png", 30, 12, twin},   // the twin grown
        {1.5f, "alone.png", 15, 6, own},    // no twin: the 1x file grown
        {0.5f, "both.png", 5, 2, own},      // below 1: the 1x file shrunk
    };
    for (const Case& c : cases) {
        cache.setScale(c.scale);
        Image* image = cache.getLazy(dir + "/.i/" + c.name);
        cache.load(image);
        ASSERT_TRUE(image->isLoaded()) << c.scale << " " << c.name;
        EXPECT_EQ(10, image->width());
        EXPECT_EQ(4, image->height());
        EXPECT_EQ(c.scale, image->madeFor());
        EXPECT_EQ(c.w, image->surface->w) << c.scale << " " << c.name;
        EXPECT_EQ(c.h, image->surface->h) << c.scale << " " << c.name;
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(image->surface->pixels)[0], image->surface->format, &r, &g, &b);
        EXPECT_EQ(c.colour >> 24, r) << c.scale << " " << c.name;
        cache.unload(image);
    }
    EXPECT_TRUE(missing.empty());
}

// A new scale leaves the loaded pictures drawable as they were; refreshNext
// makes them again one at a time, and unloaded records wait for their load.
TEST_F(ImageCacheTest, ANewScaleRemakesTheLoadedPicturesOneByOne) {
    Image* a = cache.getLoaded(picture(".i/a.png", 4, 2));
    Image* b = cache.getLoaded(picture(".i/b.png", 6, 2));
    Image* lazy = cache.getLazy(picture(".i/c.png", 8, 2));
    EXPECT_EQ(0u, cache.staleCount());
    EXPECT_FALSE(cache.refreshNext());
    cache.setScale(1.5f);
    EXPECT_EQ(2u, cache.staleCount());
    EXPECT_EQ(4, a->surface->w);  // still the old pixels
    EXPECT_TRUE(cache.refreshNext());
    EXPECT_EQ(1u, cache.staleCount());
    EXPECT_TRUE(cache.refreshNext());
    EXPECT_FALSE(cache.refreshNext());
    EXPECT_EQ(6, a->surface->w);
    EXPECT_EQ(9, b->surface->w);
    EXPECT_EQ(4, a->width());
    EXPECT_FALSE(lazy->isLoaded());
    cache.load(lazy);
    EXPECT_EQ(12, lazy->surface->w);
}
