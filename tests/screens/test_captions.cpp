// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the words on the pictures holds the words the pictures that
// still carry their lettering are painted with (tools/pictures), so that
// each catalogue translates what the player sees; the whole pictures the
// game writes on (PictureWords) are painted without theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>

#include "screens/captions.h"
#include "test_support.h"

namespace {

// Every double-quoted string of the picture painters, in their order, one
// space between each and the next (the lines of a paragraph, a caption
// painted on two lines, join up).
std::string paintedWords() {
    std::string all;
    for (const char* file : {"screens.py", "make_pictures.py", "controls.py", "board.py", "decor.py"}) {
        const std::string source = testsupport::readFile(std::string(VELMORA_SOURCE_DIR) + "/tools/pictures/" + file);
        EXPECT_FALSE(source.empty()) << file;
        static const std::regex literal("\"([^\"\\\\\\n]*)\"");
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
            all += (*it)[1].str() + " ";
    }
    return all;
}

// Whether the game writes the caption over a picture painted without it.
bool writtenByTheGame(const Caption& c) {
    static const char* const painted[] = {".i/menu/clicktobegin.png", ".i/menu/loading.png"};
    const std::string path = c.picture;
    if (path.find('.', path.size() - 4) == std::string::npos) return false;  // a button's stem
    return std::find(std::begin(painted), std::end(painted), path) == std::end(painted);
}

TEST(Captions, EveryCaptionIsPaintedOnItsPictureInTheseWords) {
    const std::string painted = paintedWords();
    for (const Caption& c : captions()) {
        if (writtenByTheGame(c)) continue;
        EXPECT_NE(painted.find(c.words), std::string::npos) << c.picture << ": \"" << c.words << "\"";
    }
    for (const HowToPlaySection& s : howToPlaySections()) {
        EXPECT_NE(painted.find(std::string(s.heading) + " " + s.text), std::string::npos) << s.heading;
    }
}

}  // namespace
