// SPDX-License-Identifier: GPL-3.0-or-later
// The lettering of the captions the game writes over its pictures, after
// the painters of those pictures (tools/pictures): each look at a size is one
// TextStyle, made on first use and kept, whose shadow, glow and rim keep the
// painter's widths in logical pixels at every size.
#pragma once

#include "render/text_style.h"
#include "screens/captions.h"

// The style of `look` with its face at `px` pixels per em.
const TextStyle& captionStyle(CaptionLook look, int px);
// The style of a caption of the table.
const TextStyle& captionStyle(const Caption& caption);
