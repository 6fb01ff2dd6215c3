// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures are painted without their words, which the game letters from
// the captions' table; the how-to-play page's painter still places its
// examples beside the rules' English lines, so the table's rules must be the
// painter's.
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

TEST(Captions, TheRulesAreThoseThePagesPainterPlacesItsExamplesBeside) {
    const std::string painted = paintedWords();
    for (const HowToPlaySection& s : howToPlaySections()) {
        EXPECT_NE(painted.find(std::string(s.heading) + " " + s.text), std::string::npos) << s.heading;
    }
}

}  // namespace
