// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the game names must be installed: present, prefixed with the
// 8 bytes the image cache skips, decodable by SDL_image and of the size the
// screen layouts were made for; and beside it under .i2x/ its twin drawn at
// twice the width and height, for windows scaled up. The list is
// tools/pictures/manifest.txt.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// One picture line of the manifest. The path is relative to the resources folder and starts with
// .i/. Only the width has a wildcard, so the height must match exactly for each entry.
struct PictureEntry {
    std::string path;
    int width;  // -1: any width
    int height;
};

struct PictureManifest {
    std::string prefix;
    std::vector<PictureEntry> entries;
};

// Reads the manifest word by word: a line is either "prefix" and its value, or a path, a width and
// a height. For example ".i/a.png * 30 # note" becomes {".i/a.png", -1, 30}. A file that cannot be
// opened gives an empty manifest, which the callers catch by asserting on the prefix or the
// entries.
PictureManifest readManifest() {
    PictureManifest m;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tools/pictures/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first, w;
        int h = 0;
        // Blank lines and lines holding just a comment yield no word.
        if (!(words >> first)) continue;
        if (first == "prefix") {
            words >> m.prefix;
            continue;
        }
        // The width is read as a string so that "*" gets through. A malformed line fails the test
        // but the rest of the list is still read and checked.
        if (!(words >> w >> h)) {
            ADD_FAILURE() << "malformed manifest line: " << line;
            continue;
        }
        m.entries.push_back({first, w == "*" ? -1 : std::stoi(w), h});
    }
    return m;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size is compared first, because the unsigned subtraction would wrap around for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The path of a picture's 2x twin: ".i/menu/x.png" -> ".i2x/menu/x.png".
std::string twinPath(const std::string& path) {
    const std::string root = ".i/";
    // Matches the folder at the very start only: "/opt/game/.i/a.png" gives an empty string, as
    // does any path outside .i/.
    return path.compare(0, root.size(), root) == 0 ? ".i2x/" + path.substr(root.size()) : "";
}

// Decodes a picture the way the image cache does: skip 8 bytes, then IMG_Load_RW.
SDL_Surface* decodeAfterPrefix(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_RWseek(rw, 8, RW_SEEK_CUR);
    // The 1 makes IMG_Load_RW close the stream, even when decoding fails. The caller owns the
    // surface and must free it.
    return IMG_Load_RW(rw, 1);
}

}  // namespace

// The other tests walk the manifest itself, so they cannot notice an entry that was dropped from
// it. This one builds the numbered and lettered names independently and looks each of them up.
TEST(PictureManifest, ListsEveryFamilyAndAPrefixOfEightBytes) {
    PictureManifest m = readManifest();
    ASSERT_EQ(m.prefix.size(), 8u);
    auto has = [&](const std::string& p) {
        for (const auto& e : m.entries)
            if (e.path == p) return true;
        return false;
    };
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(has(".i/game/bg/bg" + std::to_string(i) + ".jpg")) << i;
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(has(".i/game/particles/p" + std::to_string(i) + ".png")) << i;
    for (int i = 0; i < 9; ++i)
        for (const char* c : {"white", "blue", "red", "pencil"})
            EXPECT_TRUE(has(".i/game/numbers/" + std::to_string(i) + "_" + c + ".png")) << i << c;
    for (int s = 0; s < 6; ++s)
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(has(".i/game/bf/b" + std::to_string(s) + "_" + std::to_string(k) + ".png"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(has(".i/game/congrats_stars" + std::to_string(i) + ".png"));
        EXPECT_TRUE(has(".i/game/star_rank" + std::to_string(i) + ".png"));
    }
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_TRUE(has(std::string(".i/menu/glyphs/menu_") + c + ".png"));
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(has(std::string(".i/menu/glyphs/menu_") + c + ".png"));
    EXPECT_TRUE(has(".i/icon.png"));
}

TEST(PictureManifest, EveryPictureIsInstalledPrefixedDecodableAndOfItsSize) {
    PictureManifest m = readManifest();
    ASSERT_FALSE(m.entries.empty());
    const std::string root = testsupport::resourcesDir() + "/";
    int glyphHeight = -1;
    for (const auto& e : m.entries) {
        SCOPED_TRACE(e.path);
        const std::string file = root + e.path;
        const std::string bytes = testsupport::readFile(file);
        // Also guards the substr calls below, which throw when they start past the end of the
        // string.
        ASSERT_GT(bytes.size(), 8u) << "missing or empty";
        EXPECT_EQ(bytes.substr(0, 8), m.prefix);
        // Whatever does not end in .jpg has to carry the PNG signature right after the prefix.
        const bool jpeg = endsWith(e.path, ".jpg");
        if (jpeg)
            EXPECT_EQ(bytes.substr(8, 3), std::string("\xFF\xD8\xFF"));
        else
            EXPECT_EQ(bytes.substr(8, 8), std::string("\x89PNG\r\n\x1a\n"));

        SDL_Surface* s = decodeAfterPrefix(file);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        if (e.width >= 0) {
            EXPECT_EQ(s->w, e.width);
        }
        EXPECT_GT(s->w, 0);
        EXPECT_EQ(s->h, e.height);
        // JPEG has no alpha channel, so only the PNG pictures are held to this.
        if (!jpeg) {
            EXPECT_NE(s->format->Amask, 0u) << "PNG pictures carry alpha";
        }
        if (e.path.find("/glyphs/") != std::string::npos) {
            // The first glyph met sets the height that the later ones are compared with; -1 means
            // none was met yet.
            if (glyphHeight < 0) glyphHeight = s->h;
            EXPECT_EQ(s->h, glyphHeight) << "all glyphs share one height";
            EXPECT_LE(s->h, 38) << "a line of glyphs fits a high-score row";
        }
        SDL_FreeSurface(s);
    }
}

// The twin has the picture's prefix and format and exactly twice its size,
// glyphs included (text laid out with the 1x widths must fit the 2x glyphs).
TEST(PictureManifest, EveryPictureHasATwinOfTwiceItsSize) {
    PictureManifest m = readManifest();
    ASSERT_FALSE(m.entries.empty());
    const std::string root = testsupport::resourcesDir() + "/";
    for (const auto& e : m.entries) {
        SCOPED_TRACE(e.path);
        const std::string twin = twinPath(e.path);
        ASSERT_FALSE(twin.empty()) << "manifest paths start with .i/";
        const std::string one = testsupport::readFile(root + e.path);
        const std::string two = testsupport::readFile(root + twin);
        // More than 16 bytes means the prefix and the eight bytes behind it are there in full for
        // the comparisons below.
        ASSERT_GT(two.size(), 16u) << twin << " missing or empty";
        ASSERT_GT(one.size(), 16u);
        EXPECT_EQ(two.substr(0, 8), m.prefix);
        // For a PNG these eight bytes are the whole signature. For a JPEG they reach beyond FF D8
        // FF into the first segment, so both files must also open that segment alike.
        EXPECT_EQ(two.substr(8, 8), one.substr(8, 8)) << "the twin is of another format";

        SDL_Surface* a = decodeAfterPrefix(root + e.path);
        SDL_Surface* b = decodeAfterPrefix(root + twin);
        ASSERT_NE(a, nullptr) << IMG_GetError();
        ASSERT_NE(b, nullptr) << IMG_GetError();
        EXPECT_EQ(b->w, 2 * a->w);
        EXPECT_EQ(b->h, 2 * a->h);
        EXPECT_EQ(b->format->Amask != 0, a->format->Amask != 0);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

// The reverse of the tests above: it walks the folders and looks each file up in the list, so a
// leftover picture or a twin without an entry fails.
TEST(PictureManifest, InstallsNoPictureItDoesNotList) {
    PictureManifest m = readManifest();
    std::set<std::string> listed;
    for (const auto& e : m.entries) {
        listed.insert(e.path);
        listed.insert(twinPath(e.path));
    }
    const std::filesystem::path root(testsupport::resourcesDir());
    for (const char* folder : {".i", ".i2x"}) {
        // The iterator throws if the folder does not exist, which fails the test as well.
        for (const auto& f : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!f.is_regular_file()) continue;
            // generic_string uses forward slashes on every platform, so the result, such as
            // ".i/menu/a.png", compares equal to a manifest path.
            const std::string rel = f.path().lexically_relative(root).generic_string();
            EXPECT_TRUE(listed.count(rel)) << rel << " is installed but not in the manifest";
        }
    }
}
