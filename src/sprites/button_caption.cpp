// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/button_caption.h"

#include <cmath>
#include <map>
#include <tuple>

#include "core/translate.h"
#include "render/display_list.h"
#include "render/text_run.h"
#include "sprites/button_sprite.h"

namespace {

// Captions pass through two steps: letterCaption translates and fits the words once, and
// drawCaption places and submits them at each draw, both using the style records of captionStyle.
// The finder has to be installed before buttons get their pictures, because the words are looked
// up at that moment and kept in the button. Until then each lookup yields a caption without words.
CaptionFinder finder = nullptr;

// The painted plates' letter colours by state (Up, Over, Down, Off).
constexpr std::uint32_t kPlateFill[] = {0xF6D48CFFu, 0xFFF2D2FFu, 0xFFD682FFu, 0x9692A0FFu};
// Indexed by ButtonState like kPlateFill, so the order has to stay Up, Over, Down, Off.
constexpr std::uint32_t kGoldPlateFill[] = {0x301E46FFu, 0x28183CFFu, 0x301E46FFu, 0x504650FFu};
constexpr std::uint32_t kOutline = 0x22162CC8u;
// Room around the letters for the rim, the shadow and the glow.
constexpr float kGlowRoom = 12.0f;
constexpr float kRoom = 4.0f;

TextStyle makeStyle(ButtonLook look, ButtonState state, int px) {
    const int s = static_cast<int>(state);
    const bool off = state == ButtonState::Off;
    const bool glows = look == ButtonLook::Plate;
    TextStyle t;
    t.em = static_cast<float>(px);
    // The room depends on the look, not on the state, so a plate has the same margin, baseline and
    // line height whether or not it glows, and its letters stay put when the pointer arrives.
    const float room = glows ? kGlowRoom : kRoom;
    t.margin = room;
    // For a plate at px 30 the baseline is 32 + 12 = 44 and the line height 44 + 11 + 12 = 67; the
    // tool looks, with room 4, get 36 and 51.
    t.baseline = std::ceil(t.em * 1.05f) + room;
    t.lineHeight = t.baseline + std::ceil(t.em * 0.35f) + room;
    t.fillTop = t.fillBottom = look == ButtonLook::ToolOn ? kGoldPlateFill[s] : kPlateFill[s];
    t.rim = off || look == ButtonLook::ToolOn ? 0.0f : look == ButtonLook::Plate ? 1.2f : 1.0f;
    t.rimColour = kOutline;
    t.shadowBlur = 2.0f;
    t.shadowDrop = 2.0f;
    t.shadowColour = off ? 0x0000003Cu : 0x000000AAu;
    if (glows && state == ButtonState::Over) t.glowColour = 0xFFDC965Au;
    t.glowBlur = 6.0f;
    return t;
}

}  // namespace

void setCaptionFinder(CaptionFinder f) { finder = f; }

ButtonCaption findCaption(const std::string& stem) { return finder ? finder(stem) : ButtonCaption{}; }

LetteredCaption letterCaption(const ButtonCaption& caption) {
    LetteredCaption out;
    // The result keeps its empty text, which drawCaption takes as nothing to draw. Refusing a px
    // of 0 also keeps the share below from dividing by zero.
    if (!caption.words || caption.px <= 0) return out;
    out.text = tr(caption.words);
    out.box = caption.box;
    out.look = caption.look;
    out.px = caption.px;
    // One measurement in the Up style serves all states, since the em depends on px alone.
    const TextStyle& style = captionStyle(caption.look, ButtonState::Up, caption.px);
    const int least = static_cast<int>(std::ceil(caption.px * kLeastShare));
    // Tries whole sizes downwards and stops at the first that fits. With px 24 the least size is
    // ceil(19.2) = 20, so 24 down to 20 are tried and the share ends no lower than 20/24. Words
    // too wide even then keep that last share and overrun the box.
    for (int size = caption.px; size >= least; --size) {
        out.share = static_cast<float>(size) / static_cast<float>(caption.px);
        if (textAdvance(style, out.share, out.text) <= caption.box.w) break;
    }
    return out;
}

const TextStyle& captionStyle(ButtonLook look, ButtonState state, int px) {
    // Inserting into a std::map never moves its elements, so references handed out earlier stay
    // good as new combinations are added.
    static std::map<std::tuple<int, int, int>, TextStyle>* styles = new std::map<std::tuple<int, int, int>, TextStyle>;
    const auto key = std::make_tuple(static_cast<int>(look), static_cast<int>(state), px);
    auto found = styles->find(key);
    if (found == styles->end()) found = styles->emplace(key, makeStyle(look, state, px)).first;
    return found->second;
}

int captionLift(ButtonState state) { return state == ButtonState::Down ? 2 : 0; }

Point captionPlace(const LetteredCaption& caption, ButtonState state, Point at, int advance, int inset) {
    const TextStyle& style = captionStyle(caption.look, state, caption.px);
    const float middle = static_cast<float>(at.y + caption.box.y + captionLift(state)) + caption.box.h / 2.0f;
    const float baseline = middle + textMiddle(style, caption.share);
    // The advance is centred in the box, then the inset is taken off because the run's picture
    // begins that far left of its letters. With at.x 200, box.x 10, box.w 100, advance 60 and
    // inset 12 the picture goes to 218 and the letters start at 230.
    const int left = at.x + caption.box.x + (caption.box.w - advance) / 2 - inset;
    return Point(left, static_cast<int>(std::lround(baseline - style.baseline * caption.share)));
}

void drawCaption(const LetteredCaption& caption, ButtonState state, Point at) {
    if (caption.text.empty()) return;
    const TextRun& run = textRuns().run(captionStyle(caption.look, state, caption.px), caption.share, caption.text);
    if (!run.image || !run.image->isLoaded()) return;
    const Point p = captionPlace(caption, state, at, run.advance, run.inset);
    displayList().submit(makeCmd(Rect(p.x, p.y, 0, 0), kSurf, kAlpha, run.image, 255, 255));
}
