// SPDX-License-Identifier: GPL-3.0-or-later
// A bar chart of durations in ms: one bar per time, oldest at the left,
// under faint gridlines labelled with their times ("5:00", "1:00:00"); the
// bars equal to the best time lit, a dashed line at the best's height and,
// under the bars, a legend naming it.
// Plain rectangles and a few text runs, laid out again only when something
// set changes. The scale and the bars' places are pure functions below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "render/display_list.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

// The chart's height stands for 0 to top; gridlines at step, 2 step ... top.
struct ChartScale {
    std::uint32_t top = 0;
    std::uint32_t step = 0;
    int lines = 0;  // gridlines above 0, the last at top (top = lines * step)
};

// A round step from a table (1 s ... 30 min, 1 h ... 120 h) giving 2 to 5
// lines with top at or above the longest time, so that from a second on
// the longest bar reaches at least half way up. Times above
// ClockSprite::kMaxTime count as it. No times, or only zeros: a minute in
// two lines.
ChartScale chartScaleFor(const std::vector<std::uint32_t>& times);

// A bar's left edge (from the plot's left) and width, in logical pixels.
struct BarSpan {
    int x = 0;
    int w = 0;
};

// The widest a bar is drawn, however few there are.
constexpr int kMaxBarWidth = 18;

// `count` bars side by side from the left of a plot `width` wide, each in
// a slot of an equal share of the width (at most kMaxBarWidth and its gap),
// a gap of about a quarter of the slot between neighbours (none when a
// slot is a single pixel). Empty when count < 1 or the slots would be
// narrower than a pixel.
std::vector<BarSpan> barSpans(int count, int width);

// The height of a bar of `ms` on a plot `height` high whose top stands for
// `top` ms: rounded, at least 2 px for any time above 0, at most `height`.
int barHeight(std::uint32_t ms, std::uint32_t top, int height);

class TimeChart : public Sprite {
public:
    // The most bars shown: the last of the times given.
    static constexpr std::size_t kMostBars = 30;
    // The colours (0xRRGGBBAA) of a bar's body below its lighter top edge,
    // of the body of a bar equal to the best, and of the best's dashes.
    static constexpr std::uint32_t kBarColour = 0xF6D48CFFu;
    static constexpr std::uint32_t kBestBarColour = 0xFFF4DEFFu;
    static constexpr std::uint32_t kBestLineColour = 0xFFF4DED0u;

    TimeChart();
    ~TimeChart() override;

    // Where the chart, labels included, stands in logical pixels.
    void setArea(const Rect& area);
    // The times in ms, oldest first; the last kMostBars are shown.
    void setTimes(const std::vector<std::uint32_t>& oldestFirst);
    // The best time in ms (0 for none): its bars lit, a dashed line at its height.
    void setBest(std::uint32_t ms);
    // The words of the best's legend under the bars (translated by the
    // caller), made smaller if they would run out of the area; "" for no legend.
    void setBestLabel(const std::string& words);
    // The line shown centred instead of the chart when there are no times,
    // made smaller if it is wider than the area.
    void setEmptyText(const std::string& words);

    // Lays the chart out again first when a setter changed it.
    void draw() override;
    // The area.
    Rect getRect() const override;
    // Moves the area's top left corner there.
    void setPosition(int px, int py) override;

private:
    void layout();
    void layoutGrid(const ChartScale& scale, const Rect& plot);
    void layoutBars(const ChartScale& scale, const Rect& plot);
    void layoutBest(const ChartScale& scale, const Rect& plot);
    // The best's dashed line along `row` from x `from` up to `to`.
    void addDashes(int from, int to, int row);
    void addRect(const Rect& r, std::uint32_t colour);

    Rect area;
    std::vector<std::uint32_t> times;  // the shown ones, oldest first
    std::uint32_t best = 0;
    bool stale = true;  // the rectangles and labels below are to be made again
    bool bestShown = false;  // the best's legend under the plot
    std::vector<DisplayCmd> rects;
    TextSprite gridLabels[5];  // one per gridline: a scale has at most 5
    int gridLabelCount = 0;
    TextSprite bestLabel;
    TextSprite emptyText;
};
