// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside printed safely: control characters and broken UTF-8
// escaped, printable text (accents included) kept.
#include <gtest/gtest.h>

#include <string>

#include "core/printable_text.h"

namespace {

TEST(PrintableText, ControlsAndBrokenUtf8AreEscapedTheRestKept) {
    const struct {
        const char* what;
        // A std::string, not a C string, because the NUL row must carry its length: 4 bytes, with
        // the text going on after the zero.
        std::string text;
        // An escape is a backslash, x and two lowercase hex digits for one byte, so a broken
        // sequence of three bytes shows as three escapes.
        std::string shown;
    } cases[] = {
        {"plain", "puzzle.txt", "puzzle.txt"},
        {"empty", "", ""},
        {"escape sequence", "\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"line ends and tab", "a\nb\r\tc", "a\\x0ab\\x0d\\x09c"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"accented letters", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xB2", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        {"C1 control as UTF-8 (CSI)", "a\xC2\x9B" "31m", "a\\xc2\\x9b31m"},
        {"first printable above C1", "\xC2\xA0", "\xC2\xA0"},
        {"8-bit CSI alone", "\x9b" "31m", "\\x9b31m"},
        {"cut sequence", "ab\xE2\x82", "ab\\xe2\\x82"},
        {"overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
        {"overlong three bytes", "\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
        {"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"lone continuation", "\x80x", "\\x80x"},
    };
    // Well-formed UTF-8 is not enough to be kept: C2 9B encodes the control U+009B and is escaped,
    // while C2 A0 just above that range stays.
    for (const auto& c : cases) EXPECT_EQ(printableText(c.text), c.shown) << c.what;
}

}  // namespace
