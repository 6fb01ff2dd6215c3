// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/button_captions.h"

#include "screens/captions.h"

namespace {

// The play screen's icon buttons, lettered more finely than the plates.
const char* const kTools[] = {".i/game/erase", ".i/game/pencil", ".i/game/undo", ".i/game/redo",
                              ".i/game/marks", ".i/game/hint",   ".i/game/pause"};
constexpr const char* kLitPencil = ".i/game/pencil_on";

// Stems are compared whole, so ".i/game/pencil_on" does not match the ".i/game/pencil" in kTools
// and needs a test of its own.
ButtonLook lookOf(const std::string& stem) {
    if (stem == kLitPencil) return ButtonLook::ToolOn;
    for (const char* tool : kTools)
        if (stem == tool) return ButtonLook::Tool;
    return ButtonLook::Plate;
}

}  // namespace

// The first row whose picture equals the stem wins; a stem without a row gets a default
// ButtonCaption.
ButtonCaption captionForStem(const std::string& stem) {
    for (const Caption& c : captions())
        if (stem == c.picture) return ButtonCaption{c.words, c.box, c.px, lookOf(stem)};
    return ButtonCaption{};
}

void letterButtonsFromCaptions() { setCaptionFinder(&captionForStem); }
