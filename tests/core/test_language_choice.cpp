// SPDX-License-Identifier: GPL-3.0-or-later
// The language from the desktop's variables: LANGUAGE's list first, then
// LC_ALL, LC_MESSAGES and LANG as POSIX orders them; English when no
// catalogue matches.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/language_choice.h"

namespace {

using Names = std::vector<std::string>;

// The encoding after the dot is dropped. With both a territory and a modifier the territory goes
// first, so sr_RS@latin tries sr@latin before sr_RS. C, POSIX and a name with nothing before the
// dot give no names at all.
TEST(LanguageChoice, ALocaleNameIsTriedFromTheMostExactCatalogueDown) {
    const struct {
        const char* locale;
        Names names;
    } cases[] = {
        {"de", {"de"}},
        {"de_AT.UTF-8", {"de_AT", "de"}},
        {"fr_CA", {"fr_CA", "fr"}},
        {"es.utf8", {"es"}},
        {"sr_RS@latin", {"sr_RS@latin", "sr@latin", "sr_RS", "sr"}},
        {"ca_ES.UTF-8@valencia", {"ca_ES@valencia", "ca@valencia", "ca_ES", "ca"}},
        {"C", {}},
        {"POSIX", {}},
        {"C.UTF-8", {}},
        {"", {}},
        {".UTF-8", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogueNames(c.locale), c.names) << c.locale;
}

TEST(LanguageChoice, TheVariablesAreReadInTheirOrderOfPrecedence) {
    const struct {
        const char* what;
        // The rows fill this in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr stands for
        // a variable that is not set.
        LanguageEnvironment env;
        Names preferences;
    } cases[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {nullptr, nullptr, nullptr, "de_DE.UTF-8"}, {"de_DE", "de"}},
        {"LC_MESSAGES over LANG", {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr_FR", "fr"}},
        {"LC_ALL over both", {nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"es_ES", "es"}},
        {"an empty LC_ALL counts as unset", {nullptr, "", "fr_FR", "de_DE"}, {"fr_FR", "fr"}},
        {"LANGUAGE's list first, then the locale",
         {"fr:de_CH", nullptr, nullptr, "es_ES.UTF-8"},
         {"fr", "de_CH", "de", "es_ES", "es"}},
        {"LANGUAGE even under the C locale", {"de", nullptr, nullptr, "C"}, {"de"}},
        {"empty entries and repeats skipped", {"de::de_AT:", nullptr, nullptr, "de_DE"}, {"de", "de_AT", "de_DE"}},
        {"an empty LANGUAGE counts as unset", {"", nullptr, nullptr, "fr_BE.UTF-8"}, {"fr_BE", "fr"}},
        {"the C locale asks for nothing", {nullptr, "C", nullptr, "de_DE"}, {}},
    };
    // Each name keeps its first place in the list. "de::de_AT:" with LANG de_DE gives de, then
    // de_AT, whose fallback de is a repeat, then de_DE, whose de is one again.
    for (const auto& c : cases) EXPECT_EQ(languagePreferences(c.env), c.preferences) << c.what;
}

TEST(LanguageChoice, TheFirstPreferenceWithACatalogueWinsAndEnglishIsBuiltIn) {
    const std::set<std::string> shipped = {"de", "es", "fr"};
    // Stands in for the search for installed catalogues, so the test needs no files.
    const auto has = [&](const std::string& name) { return shipped.count(name) > 0; };
    const struct {
        Names preferences;
        const char* chosen;
    } cases[] = {
        {{"de_AT", "de"}, "de"},
        {{"it", "fr_CA", "fr"}, "fr"},
        {{"en_GB", "en", "de"}, ""},  // English asked for before German
        {{"it", "pt"}, ""},
        {{}, ""},
    };
    // An empty result means the built-in English, whether it was asked for or nothing matched.
    // en_GB has no catalogue here, yet it ends the search before de is reached; it and pt are both
    // tried and missed.
    for (const auto& c : cases) {
        // Joined only to name the failing row.
        std::string list;
        for (const std::string& p : c.preferences) list += p + " ";
        EXPECT_EQ(chooseLanguage(c.preferences, has), c.chosen) << list;
    }
}

}  // namespace
