// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/caption_look.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Colours are 0xRRGGBBAA: kShadow is black with alpha 0xC8 of 0xFF, about 78 percent.
constexpr std::uint32_t kCream = 0xFFF8DEFFu;
constexpr std::uint32_t kGold = 0xF6D48CFFu;
constexpr std::uint32_t kShadow = 0x000000C8u;

// Fill, effects in logical pixels, as the painters give them.
struct Look {
    Typeface face;
    std::uint32_t fillTop, fillBottom;
    float shadowBlur, shadowDrop;
    std::uint32_t shadowColour;
    float glowBlur = 0.0f;
    std::uint32_t glowColour = 0;
    float rim = 0.0f;
    std::uint32_t rimColour = 0;
};

// Each case fills Look by position, and fields left off the end keep their defaults: Label stops
// after its shadow and so has no glow or rim. ButtonFace has to write 0, 0 for the glow to reach
// its rim of 1.2.
Look lookOf(CaptionLook look) {
    switch (look) {
        case CaptionLook::Label: return {Typeface::Round, 0xFAF0DCFFu, 0xFAF0DCFFu, 2, 1, kShadow};
        case CaptionLook::LabelGold: return {Typeface::Round, kGold, kGold, 2, 1, kShadow};
        case CaptionLook::LabelMuted: return {Typeface::Round, 0xC8BEDCFFu, 0xC8BEDCFFu, 2, 1, kShadow};
        case CaptionLook::LabelSoft: return {Typeface::Round, 0xDCD2ECFFu, 0xDCD2ECFFu, 2, 1, kShadow};
        case CaptionLook::PanelCaption: return {Typeface::Round, kGold, kGold, 1, 1, kShadow};
        case CaptionLook::Title:
            return {Typeface::Round, kCream, 0xF0B85CFFu, 3, 3, 0x000000AAu, 10, 0x140A28A0u};
        case CaptionLook::Heading: return {Typeface::Round, kCream, 0xF0BE64FFu, 2, 2, kShadow};
        case CaptionLook::Line: return {Typeface::RoundRegular, 0xF0EAFAFFu, 0xF0EAFAFFu, 2, 1, kShadow};
        case CaptionLook::Remark: return {Typeface::RoundRegular, 0xF6D48CE6u, 0xF6D48CE6u, 2, 1, kShadow};
        case CaptionLook::Celebration:
            return {Typeface::Round, 0xFFF6D2FFu, 0xF0B450FFu, 3, 2, kShadow, 8, 0x140A1EC8u, 2, 0x301A14F0u};
        case CaptionLook::CelebrationRose:
            return {Typeface::Round, 0xFFF0ECFFu, 0xEC9682FFu, 3, 2, kShadow, 8, 0x140A1EC8u, 2, 0x301A14F0u};
        case CaptionLook::ButtonFace:
            return {Typeface::Round, kGold, kGold, 2, 2, 0x000000AAu, 0, 0, 1.2f, 0x22162CC8u};
        case CaptionLook::Paragraph: return {Typeface::SansRegular, 0xF0ECFAFFu, 0xF0ECFAFFu, 2, 1, kShadow};
        case CaptionLook::Prompt:
            return {Typeface::Round, 0xFFF8DCFFu, 0xF4C46EFFu, 2, 2, 0x000000C8u, 6, 0xFFC87850u};
    }
    // Reached only by a value that matches no case above, which then looks like a Label.
    return lookOf(CaptionLook::Label);
}

TextStyle styleOf(const Look& look, int px) {
    TextStyle s;
    s.face = look.face;
    s.em = static_cast<float>(px);
    s.fillTop = look.fillTop;
    s.fillBottom = look.fillBottom;
    s.shadowBlur = look.shadowBlur;
    s.shadowDrop = look.shadowDrop;
    s.shadowColour = look.shadowColour;
    s.glowBlur = look.glowBlur;
    s.glowColour = look.glowColour;
    s.rim = look.rim;
    s.rimColour = look.rimColour;
    // Room around the letters for what is painted beyond them: a blur
    // reaches about two and a half of its widths.
    const float reach = std::max({2.5f * look.glowBlur, 2.5f * look.shadowBlur + look.shadowDrop, look.rim + 1.0f});
    // The farthest effect sets the margin. Title: glow 2.5 * 10 = 25, shadow 2.5 * 3 + 3 = 10.5,
    // rim 0 + 1, so 25. At 54 px the baseline is then round(25 + 59.4) = 84 and the line height
    // round(84 + 18.9 + 25) = 128, with the margin counted once above the letters and once below.
    s.margin = std::ceil(reach);
    s.baseline = std::round(s.margin + 1.1f * s.em);  // above it the tallest accented capitals
    s.lineHeight = std::round(s.baseline + 0.35f * s.em + s.margin);
    return s;
}

}  // namespace

// A style is built the first time its pair of look and size is asked for, and kept from then on.
// Callers may hold on to the reference: a std::map does not move its elements when others are
// added, and the map is never freed.
const TextStyle& captionStyle(CaptionLook look, int px) {
    static std::map<std::pair<int, int>, TextStyle>* styles = new std::map<std::pair<int, int>, TextStyle>;
    const std::pair<int, int> key(static_cast<int>(look), px);
    auto found = styles->find(key);
    if (found == styles->end()) found = styles->emplace(key, styleOf(lookOf(look), px)).first;
    return found->second;
}

const TextStyle& captionStyle(const Caption& caption) { return captionStyle(caption.look, caption.px); }
