// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/time_chart.h"

#include <algorithm>
#include <cmath>

#include "render/text_run.h"
#include "render/text_style.h"
#include "sprites/clock_sprite.h"

namespace {

// ---- the scale ---------------------------------------------------------------

constexpr std::uint32_t kSecond = 1000u;
constexpr std::uint32_t kMinute = 60u * kSecond;
constexpr std::uint32_t kHour = 60u * kMinute;
// The steps of a scale, shortest first.
constexpr std::uint32_t kSteps[] = {
    kSecond,      2 * kSecond,  5 * kSecond,  10 * kSecond, 15 * kSecond,  30 * kSecond, kMinute,
    2 * kMinute,  5 * kMinute,  10 * kMinute, 15 * kMinute, 30 * kMinute,  kHour,        2 * kHour,
    3 * kHour,    6 * kHour,    12 * kHour,   24 * kHour,   48 * kHour,    120 * kHour};
constexpr int kFewestLines = 2;
constexpr int kMostLines = 5;
static_assert(std::uint64_t{kMostLines} * kSteps[sizeof kSteps / sizeof kSteps[0] - 1] >= ClockSprite::kMaxTime,
              "the longest step fits the longest time in a chart's lines");

// ---- the bars ----------------------------------------------------------------

constexpr int kMaxGap = 6;     // the gap beside a bar of kMaxBarWidth
constexpr int kLeastBar = 2;   // the height of the shortest time above 0

// ---- the layout --------------------------------------------------------------

constexpr int kLabelGap = 6;   // between the widest gridline label and the plot
constexpr int kTopRoom = 8;    // above the top gridline, for its label's letters
constexpr int kDash = 5;       // the best's line: dashes and the gaps between them
constexpr int kDashGap = 3;
constexpr int kLegendRoom = 18;  // below the zero line: the best's legend
constexpr int kLegendDashes = 3;  // a piece of the best's line before its label
constexpr int kLegendGap = 5;     // between that piece and the label's letters

// The colours (0xRRGGBBAA) of the gridlines, the zero line, the bars' top
// edges and the labels.
constexpr std::uint32_t kGridColour = 0xFFF4DE2Eu;
constexpr std::uint32_t kZeroColour = 0xFFF4DE70u;
constexpr std::uint32_t kBarEdge = 0xFFEFCCFFu;
constexpr std::uint32_t kBestBarEdge = 0xFFFFFFFFu;
constexpr std::uint8_t kLabelOpacity = 200;

// The menu's lettering at `em` px, its line's room worked out as the captions'.
TextStyle lettering(float em) {
    TextStyle s = menuFont();
    s.em = em;
    s.baseline = std::round(s.margin + 1.1f * em);
    s.lineHeight = std::round(s.baseline + 0.35f * em + s.margin);
    s.rim = 1.0f;
    return s;
}

// Kept for the program's life: the text runs know a style by its address.
const TextStyle& labelStyle() {
    static const TextStyle* style = new TextStyle(lettering(15.0f));
    return *style;
}

const TextStyle& emptyStyle() {
    static const TextStyle* style = new TextStyle(lettering(17.0f));
    return *style;
}

// The x to give a right-aligned run whose letters end at `right`: its
// picture starts at x less its advance and its letters a margin into it.
int runRightFor(const TextStyle& style, int right) { return right - static_cast<int>(std::lround(style.margin)); }

// The y of a text in `style` whose letters stand centred on the row `middle`.
int runTopFor(const TextSprite& text, const TextStyle& style, int middle) {
    const float scale = text.unitScale() ? 1.0f : text.scale;
    return static_cast<int>(std::lround(static_cast<float>(middle) + textMiddle(style, scale) - style.baseline * scale));
}

}  // namespace

ChartScale chartScaleFor(const std::vector<std::uint32_t>& times) {
    std::uint32_t longest = 0;
    for (const std::uint32_t t : times) longest = std::max(longest, std::min(t, ClockSprite::kMaxTime));
    if (longest == 0) return ChartScale{kMinute, 30 * kSecond, kFewestLines};
    ChartScale scale;
    for (const std::uint32_t step : kSteps) {
        // No overflow: longest is below 2^31 and so is every step.
        const std::uint32_t lines = (longest + step - 1) / step;
        if (lines > static_cast<std::uint32_t>(kMostLines)) continue;
        scale.lines = std::max(static_cast<int>(lines), kFewestLines);
        scale.step = step;
        scale.top = static_cast<std::uint32_t>(scale.lines) * step;
        break;
    }
    return scale;
}

std::vector<BarSpan> barSpans(int count, int width) {
    std::vector<BarSpan> spans;
    if (count < 1 || width < count) return spans;
    const int widest = kMaxBarWidth + kMaxGap;
    const bool capped = width / count >= widest;
    const int slot = capped ? widest : width / count;
    const int gap = slot < 2 ? 0 : std::clamp(slot / 4, 1, kMaxGap);
    const int bar = slot - gap;  // at most kMaxBarWidth: a slot is at most `widest`
    spans.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Uncapped slots share out the whole width, so a slot's left edge is
        // rounded down and some slots are a pixel wider than others.
        const int left = capped ? i * widest : static_cast<int>(std::int64_t{i} * width / count);
        spans.push_back(BarSpan{left + (slot - bar) / 2, bar});
    }
    return spans;
}

int barHeight(std::uint32_t ms, std::uint32_t top, int height) {
    if (ms == 0 || height <= 0) return 0;
    if (ms >= top) return height;
    const std::uint64_t rounded = (std::uint64_t{ms} * static_cast<std::uint64_t>(height) + top / 2) / top;
    return std::clamp(static_cast<int>(rounded), std::min(kLeastBar, height), height);
}

// ---- the chart ---------------------------------------------------------------

TimeChart::TimeChart() {
    for (TextSprite& label : gridLabels) {
        label.font = &labelStyle();
        label.alignment = TextSprite::kAlignRight;
        label.opacity = kLabelOpacity;
    }
    bestLabel.font = &labelStyle();
    bestLabel.alignment = TextSprite::kAlignRight;
    emptyText.font = &emptyStyle();
    emptyText.alignment = TextSprite::kAlignCentre;
    emptyText.opacity = kLabelOpacity;
}

TimeChart::~TimeChart() = default;

void TimeChart::setArea(const Rect& where) {
    if (where == area) return;
    area = where;
    x = area.x;
    y = area.y;
    stale = true;
}

void TimeChart::setTimes(const std::vector<std::uint32_t>& oldestFirst) {
    const std::size_t skipped = oldestFirst.size() - std::min(oldestFirst.size(), kMostBars);
    const std::vector<std::uint32_t> shown(oldestFirst.begin() + static_cast<std::ptrdiff_t>(skipped),
                                           oldestFirst.end());
    if (shown == times) return;
    times = shown;
    stale = true;
}

void TimeChart::setBest(std::uint32_t ms) {
    if (ms == best) return;
    best = ms;
    stale = true;
}

void TimeChart::setBestLabel(const std::string& words) {
    if (words == bestLabel.text) return;
    bestLabel.text = words;
    stale = true;
}

void TimeChart::setEmptyText(const std::string& words) {
    if (words == emptyText.text) return;
    emptyText.text = words;
    stale = true;  // fitted to the area again
}

Rect TimeChart::getRect() const { return area; }

void TimeChart::setPosition(int px, int py) { setArea(Rect(px, py, area.w, area.h)); }

void TimeChart::draw() {
    if (stale) layout();
    if (times.empty()) {
        emptyText.draw();
        return;
    }
    for (const DisplayCmd& r : rects) displayList().submit(r);
    for (int i = 0; i < gridLabelCount; ++i) gridLabels[i].draw();
    if (bestShown) bestLabel.draw();
}

void TimeChart::layout() {
    stale = false;
    rects.clear();
    gridLabelCount = 0;
    bestShown = false;
    if (times.empty()) {
        fitText(emptyText, area.w);
        emptyText.setPosition(area.x + area.w / 2, runTopFor(emptyText, emptyStyle(), area.y + area.h / 2));
        return;
    }
    const ChartScale scale = chartScaleFor(times);
    int labelWidth = 0;
    gridLabelCount = scale.lines;
    for (int i = 0; i < gridLabelCount; ++i) {
        gridLabels[i].text = formatClock(scale.step * static_cast<std::uint32_t>(i + 1));
        labelWidth = std::max(labelWidth, gridLabels[i].layoutWidth());
    }
    // The plot's rows stand above the zero line: the last row of the area,
    // or of what the best's legend leaves.
    bestShown = best != 0 && best <= scale.top && !bestLabel.text.empty();
    const int left = area.x + labelWidth + kLabelGap;
    const int top = area.y + kTopRoom;
    const int zero = area.y + area.h - 1 - (bestShown ? kLegendRoom : 0);
    const Rect plot(left, top, area.x + area.w - left, zero - top);
    layoutGrid(scale, plot);
    layoutBars(scale, plot);
    layoutBest(scale, plot);
}

void TimeChart::layoutGrid(const ChartScale& scale, const Rect& plot) {
    const int zero = plot.y + plot.h;
    addRect(Rect(plot.x, zero, plot.w, 1), kZeroColour);
    for (int i = 0; i < gridLabelCount; ++i) {
        const int row = zero - barHeight(scale.step * static_cast<std::uint32_t>(i + 1), scale.top, plot.h);
        addRect(Rect(plot.x, row, plot.w, 1), kGridColour);
        gridLabels[i].setPosition(runRightFor(labelStyle(), plot.x - kLabelGap), runTopFor(gridLabels[i], labelStyle(), row));
    }
}

void TimeChart::layoutBars(const ChartScale& scale, const Rect& plot) {
    const int zero = plot.y + plot.h;
    const std::vector<BarSpan> spans = barSpans(static_cast<int>(times.size()), plot.w);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const int h = barHeight(times[i], scale.top, plot.h);
        if (h == 0) continue;
        const bool lit = best != 0 && times[i] == best;
        // A lighter top edge over the body.
        addRect(Rect(plot.x + spans[i].x, zero - h, spans[i].w, 1), lit ? kBestBarEdge : kBarEdge);
        if (h > 1) addRect(Rect(plot.x + spans[i].x, zero - h + 1, spans[i].w, h - 1), lit ? kBestBarColour : kBarColour);
    }
}

void TimeChart::layoutBest(const ChartScale& scale, const Rect& plot) {
    if (best == 0 || best > scale.top) return;
    const int right = plot.x + plot.w;
    addDashes(plot.x, right, plot.y + plot.h - barHeight(best, scale.top, plot.h));
    if (!bestShown) return;
    // Under the bars at the right, where it hides none of them: a piece of
    // the line and the words. Words too long for both are made smaller and
    // left alone: a smaller text's width at a larger window scale is known
    // only to a few pixels.
    const int middle = plot.y + plot.h + 1 + kLegendRoom / 2;
    const int piece = kLegendDashes * (kDash + kDashGap) - kDashGap + kLegendGap;
    fitText(bestLabel, right - area.x - piece);
    const bool withPiece = bestLabel.unitScale();
    if (!withPiece) fitText(bestLabel, right - area.x);
    bestLabel.setPosition(runRightFor(labelStyle(), right), runTopFor(bestLabel, labelStyle(), middle));
    const int dashesRight = right - bestLabel.layoutWidth() - kLegendGap;
    if (withPiece) addDashes(dashesRight - piece + kLegendGap, dashesRight, middle);
}

void TimeChart::addDashes(int from, int to, int row) {
    for (int dash = from; dash < to; dash += kDash + kDashGap)
        addRect(Rect(dash, row, std::min(kDash, to - dash), 1), kBestLineColour);
}

// A rectangle of alpha mode takes its opacity from the command, not the colour.
void TimeChart::addRect(const Rect& r, std::uint32_t colour) {
    rects.push_back(makeCmd(r, kRect, kAlpha, nullptr, colour, static_cast<std::uint8_t>(colour & 255u)));
}
