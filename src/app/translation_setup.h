// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language at start-up: the desktop's choice (see
// core/language_choice.h) among the catalogues found in the locale folders.
#pragma once

#include <string>
#include <vector>

// The folders searched for catalogues, in order: `fromEnvironment`
// (VELMORA_LOCALEDIR, which the launcher sets) when given, the locale/
// folder beside the program (a build's), then `installed`. Empty entries
// are left out.
std::vector<std::string> localeFolders(const char* fromEnvironment, const std::string& programPath,
                                       const std::string& installed);

// Chooses the language from the environment and loads its catalogue from
// the first folder that has it; English when none does.
void startTranslation(const std::string& programPath);
