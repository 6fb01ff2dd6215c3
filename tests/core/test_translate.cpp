// SPDX-License-Identifier: GPL-3.0-or-later
// Texts through the game's catalogues: the placeholders translators move,
// and a built catalogue loaded whatever locales the system has generated.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "core/translate.h"
#include "test_support.h"

namespace {

TEST(FormatText, NumberedPlaceholdersTakeTheirArgumentsWhereverTheyStand) {
    const struct {
        const char* pattern;
        std::string shown;
    } cases[] = {
        {"Look at {1}: one cell can hold a {2}.", "Look at row 1: one cell can hold a 7."},
        {"{2} in {1}", "7 in row 1"},
        {"{1}{1}", "row 1row 1"},
        {"no placeholder", "no placeholder"},
        {"{3} has no argument, {0} and {x} are no placeholders", "{3} has no argument, {0} and {x} are no placeholders"},
        {"cut {1", "cut {1"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(formatText(c.pattern, {"row 1", "7"}), c.shown) << c.pattern;
}

TEST(FormatText, AnArgumentIsNotReadAgainForPlaceholders) {
    EXPECT_EQ(formatText("Welcome, {1}!", {"{2}"}), "Welcome, {2}!");
}

TEST(Translate, EnglishIsTheSourceTextInEveryForm) {
    ASSERT_TRUE(useCatalogue("", ""));
    EXPECT_STREQ(tr("Welcome, {1}! If this is not you, click here."), "Welcome, {1}! If this is not you, click here.");
    EXPECT_STREQ(trn("{1} cell", "{1} cells", 1), "{1} cell");
    EXPECT_STREQ(trn("{1} cell", "{1} cells", 3), "{1} cells");
    EXPECT_EQ(catalogueInUse(), "");
}

// The build's German and French catalogues, under the C locale and with a LANGUAGE that
// asks for another: as a CI machine without generated locales runs the game.
TEST(Translate, TheBuiltCataloguesTranslateUnderTheCLocale) {
    testsupport::ScopedVariable language("LANGUAGE", "fr");
    testsupport::ScopedVariable all("LC_ALL", "C");
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(useCatalogue("de", VELMORA_LOCALE_BUILD_DIR));
    EXPECT_EQ(catalogueInUse(), "de");
    EXPECT_STREQ(tr("Welcome, {1}! If this is not you, click here."),
                 "Willkommen, {1}! Wenn du das nicht bist, klicke hier.");
    EXPECT_STREQ(tr("a text of no catalogue"), "a text of no catalogue");
    // Another language at once, not what gettext looked up before.
    ASSERT_TRUE(useCatalogue("fr", VELMORA_LOCALE_BUILD_DIR));
    EXPECT_STREQ(tr("Welcome, {1}! If this is not you, click here."),
                 "Bienvenue, {1}\u00A0! Si ce n’est pas vous, cliquez ici.");
    ASSERT_TRUE(useCatalogue("", ""));
    EXPECT_STREQ(tr("Welcome, {1}! If this is not you, click here."), "Welcome, {1}! If this is not you, click here.");
    std::setlocale(LC_ALL, "C");
}

TEST(Translate, ACataloguePathFollowsTheSystemsLayout) {
    EXPECT_EQ(cataloguePath("/usr/share/locale", "de"), "/usr/share/locale/de/LC_MESSAGES/velmora-sudoku.mo");
}

}  // namespace
