// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons' captions from the captions' table: every button whose
// pictures' stem stands in the table gets its words lettered over its plates.
#pragma once

#include <string>

#include "sprites/button_caption.h"

// The table's caption for a button stem, in the look its plates were painted for.
ButtonCaption captionForStem(const std::string& stem);

// Makes every button set up from now on find its caption in the table.
void letterButtonsFromCaptions();
