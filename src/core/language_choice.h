// SPDX-License-Identifier: GPL-3.0-or-later
// Which catalogue the player's desktop asks for, as plain functions of the
// environment's values: LANGUAGE's colon list first (honoured even under the
// "C" locale, which the game never inherits), then the locale of messages as
// POSIX sets it (LC_ALL, else LC_MESSAGES, else LANG). English is the empty
// name, and what is left when nothing matches.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The locale variables as the environment holds them; null when unset.
struct LanguageEnvironment {
    const char* language = nullptr;    // LANGUAGE
    const char* lcAll = nullptr;       // LC_ALL
    const char* lcMessages = nullptr;  // LC_MESSAGES
    const char* lang = nullptr;        // LANG
};

// The environment of this process.
LanguageEnvironment processLanguageEnvironment();

// The catalogue names a locale name may be found under, most exact first:
// "de_AT.UTF-8" gives "de_AT", "de"; "sr_RS@latin" gives "sr_RS@latin",
// "sr@latin", "sr_RS", "sr"; "C", "POSIX" and "" give none.
std::vector<std::string> catalogueNames(const std::string& locale);

// Every catalogue name the environment asks for, in order and without repeats.
std::vector<std::string> languagePreferences(const LanguageEnvironment& env);

// The first of `preferences` for which `hasCatalogue` holds; "" (English)
// when none does.
std::string chooseLanguage(const std::vector<std::string>& preferences,
                           const std::function<bool(const std::string&)>& hasCatalogue);
