// SPDX-License-Identifier: GPL-3.0-or-later
// The words the player reads, in the player's language: gettext's catalogue
// of the text domain "velmora-sudoku", or the English of the sources while
// no catalogue is in use. Texts are marked for xgettext with tr, trn and N_
// (po/ holds the template and the catalogues).
#pragma once

#include <string>
#include <vector>

// Marks a text for translation where it stands in a table; tr() translates
// it where it is shown.
#define N_(text) text

// The translation of `text` (itself without a catalogue or a translation).
const char* tr(const char* text);
// The translation for the count `n`: the forms differ by language.
const char* trn(const char* singular, const char* plural, unsigned long n);
// The translation of `text` where `context` tells it from the same English
// said elsewhere.
const char* trc(const char* context, const char* text);

// `pattern` with {1} ... {9} replaced by the first to the ninth argument;
// translators move them where their language puts them. A placeholder
// without an argument stays as it is.
std::string formatText(const std::string& pattern, const std::vector<std::string>& args);

// The text domain of the game's catalogues.
constexpr const char* kTextDomain = "velmora-sudoku";

// Translates through the catalogue `language` (as "de": its folder name
// under `localeDir`, which holds LANG/LC_MESSAGES/velmora-sudoku.mo), or
// back into English for "". The catalogue is found whatever locales the
// system has generated. False when gettext cannot be made to use it (the
// game then speaks English).
bool useCatalogue(const std::string& language, const std::string& localeDir);
// The catalogue in use; "" for English.
const std::string& catalogueInUse();

// The path of a catalogue file under a locale folder.
std::string cataloguePath(const std::string& localeDir, const std::string& language);
