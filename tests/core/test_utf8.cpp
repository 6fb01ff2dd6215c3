// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, CountsAppendsAndTakesOffWholeCharacters) {
    const struct {
        const char* text;
        std::size_t length;
        const char* withoutLast;
    } cases[] = {
        {"", 0, ""},
        {"O'Brien", 7, "O'Brie"},
        {"Zoë", 3, "Zo"},
        {"Núñez", 5, "Núñe"},
        {"Ωμέγα", 5, "Ωμέγ"},
        {"Жанна", 5, "Жанн"},
        {"a€", 2, "a"},          // three bytes
        {"a\xF0\x9F\x8E\xB2", 2, "a"},  // four bytes
        {"a\xC3", 2, "a"},       // a lead byte cut short counts as one
        {"\xFF\xFE", 2, "\xFF"},  // damaged bytes one by one
        {"\xC0\xAF", 2, "\xC0"},  // an overlong '/'
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.length, utf8::length(c.text)) << c.text;
        std::string t = c.text;
        utf8::popBack(t);
        EXPECT_EQ(c.withoutLast, t) << c.text;
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    for (char32_t cp : {U'A', U'ë', U'Ω', U'Ж', U'€', U'\U0001F3B2'}) {
        std::string t;
        utf8::append(t, cp);
        std::size_t n = 0;
        EXPECT_EQ(cp, utf8::decode(t, 0, &n));
        EXPECT_EQ(t.size(), n);
    }
    std::string bad;
    utf8::append(bad, 0xD800);    // a surrogate
    utf8::append(bad, 0x110000);  // beyond Unicode
    EXPECT_EQ("\xEF\xBF\xBD\xEF\xBF\xBD", bad);
}

TEST(Utf8, RepairedDropsOnlyDamagedBytes) {
    EXPECT_EQ("Zoë", utf8::repaired("Z\xFFo\xC3\xAB\xC3"));
    EXPECT_EQ("Ωμέγα", utf8::repaired("Ωμέγα"));
    EXPECT_EQ("\xEF\xBF\xBD", utf8::repaired("\xEF\xBF\xBD"));  // a real U+FFFD stays
}

}  // namespace
