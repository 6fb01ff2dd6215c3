// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the words on the pictures holds the words the pictures that
// still carry their lettering are painted with (tools/pictures), so that
// each catalogue translates what the player sees; the buttons' plates and
// the whole pictures the game writes on are painted without theirs.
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

// A button's stem names no file (no extension after its last folder): its
// plates are painted bare and the game letters its words.
bool isButtonStem(const std::string& picture) {
    return picture.find('.', picture.rfind('/')) == std::string::npos;
}

// Whether the game writes the caption over a whole picture painted without it.
bool writtenByTheGame(const Caption& c) {
    static const char* const painted[] = {".i/menu/clicktobegin.png", ".i/menu/loading.png"};
    const std::string path = c.picture;
    if (path.find('.', path.size() - 4) == std::string::npos) return false;  // a button's stem
    return std::find(std::begin(painted), std::end(painted), path) == std::end(painted);
}

TEST(Captions, EveryCaptionIsPaintedOnItsPictureInTheseWords) {
    const std::string painted = paintedWords();
    for (const Caption& c : captions()) {
        if (isButtonStem(c.picture) || writtenByTheGame(c)) continue;
        EXPECT_NE(painted.find(c.words), std::string::npos) << c.picture << ": \"" << c.words << "\"";
    }
    for (const HowToPlaySection& s : howToPlaySections()) {
        EXPECT_NE(painted.find(std::string(s.heading) + " " + s.text), std::string::npos) << s.heading;
    }
}

}  // namespace
