// SPDX-License-Identifier: GPL-3.0-or-later
// Font files found through fontconfig. The library is loaded for each
// question and unloaded after it, with every table it read: the game asks
// a few questions at start and one per letter its faces lack, and would
// otherwise carry fontconfig and its XML parser in memory all along.
#pragma once

#include <string>
#include <vector>

struct FontQuery {
    const char* family = nullptr;  // null: any family
    int weight = 200;              // fontconfig's weight (FC_WEIGHT_BOLD is 200)
    char32_t covering = 0;         // a character the face must have; 0 for none
};

// The file of the scalable face that best matches the query ("" when
// fontconfig has none or cannot be loaded), its family in `family`. The
// game's own "fonts" folder of the working folder, when there is one, is
// searched as well as the system's.
std::string findFontFile(const FontQuery& query, std::string* family = nullptr);
// The answers to several questions asked in one loading of fontconfig, in
// their order, with their families in `families` when asked for.
std::vector<std::string> findFontFiles(const std::vector<FontQuery>& queries,
                                       std::vector<std::string>* families = nullptr);
