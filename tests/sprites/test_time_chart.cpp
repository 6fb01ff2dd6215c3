// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/time_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/display_list.h"
#include "render/screen_map.h"
#include "render/text_style.h"
#include "sdl_test_support.h"
#include "sprites/clock_sprite.h"

// Found by argument-dependent lookup, so at global scope; local to this file.
static bool operator==(const DisplayCmd& a, const DisplayCmd& b) {
    // The image is compared as well, so two drawings are equal only when a label with the same
    // words yields the same image value on each draw. The tests that compare whole frames rely on
    // that.
    return a.kind == b.kind && a.image == b.image && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
           a.value == b.value && a.opacity == b.opacity;
}

namespace {

// The units are unsigned because the largest scale used here, 600 * kHr, is 2,160,000,000 ms: more
// than a signed 32-bit int holds, but within an unsigned one.
constexpr std::uint32_t kSec = 1000u;
constexpr std::uint32_t kMin = 60u * kSec;
constexpr std::uint32_t kHr = 60u * kMin;

// ---- the scale -----------------------------------------------------------------

TEST(ChartScale, RoundStepsFromSecondsToDays) {
    // The lines counted are those above zero, so in each row top equals step times lines.
    struct Case {
        std::vector<std::uint32_t> times;
        std::uint32_t top, step;
        int lines;
    };
    // The smallest step that needs no more than five lines wins, and the top is the longest time
    // rounded up to that step. 7:42 would take eight lines of one minute, so it gets four of two
    // minutes and a top of 8:00. 25:00 fits exactly on five lines of five minutes, while one
    // millisecond more would need a sixth, so the step becomes ten minutes and the top 30:00. The
    // longest time stands at different places in the lists, so the order must not matter.
    const std::vector<Case> cases = {
        {{}, kMin, 30 * kSec, 2},  // nothing to show: still a scale
        {{0, 0}, kMin, 30 * kSec, 2},
        {{kSec}, 2 * kSec, kSec, 2},  // a single line is made two
        {{45 * kSec}, 50 * kSec, 10 * kSec, 5},
        {{76 * kSec}, 90 * kSec, 30 * kSec, 3},  // six lines of 15 s would be too many
        {{7 * kMin + 42 * kSec}, 8 * kMin, 2 * kMin, 4},
        {{12 * kMin, 9 * kMin, 14 * kMin + 2 * kSec, 8 * kMin, 10 * kMin}, 15 * kMin, 5 * kMin, 3},
        {{25 * kMin, 4 * kMin}, 25 * kMin, 5 * kMin, 5},  // the longest on the top line
        {{4 * kMin, 25 * kMin + 1}, 30 * kMin, 10 * kMin, 3},
        {{59 * kMin + 59 * kSec}, kHr, 15 * kMin, 4},
        {{30 * kSec, kHr}, kHr, 15 * kMin, 4},
        {{45 * kMin, 3 * kHr + 10 * kMin, 80 * kMin}, 4 * kHr, kHr, 4},
        {{50 * kHr}, 60 * kHr, 12 * kHr, 5},
        {{ClockSprite::kMaxTime}, 600 * kHr, 120 * kHr, 5},  // 596 h, the longest a game keeps
        {{0xFFFFFFFFu, kMin}, 600 * kHr, 120 * kHr, 5},      // longer counts as that
    };
    for (const Case& c : cases) {
        const ChartScale s = chartScaleFor(c.times);
        // Needed only to name the case in a failure message. An empty list has no maximum to
        // dereference, hence the 0.
        const std::uint32_t longest = c.times.empty() ? 0 : *std::max_element(c.times.begin(), c.times.end());
        EXPECT_EQ(c.top, s.top) << longest;
        EXPECT_EQ(c.step, s.step) << longest;
        EXPECT_EQ(c.lines, s.lines) << longest;
    }
}

TEST(ChartScale, EveryTimeGetsAFewLinesOverItsBarAndTheBarAtLeastHalfWayUp) {
    std::vector<std::uint32_t> sweep;
    // Grows by about 0.9 percent a turn, 1000, 1010, 1020 and so on, which tries short and long
    // times equally densely. The counter has 64 bits because t * 1009 would wrap in 32 bits from
    // about 71 minutes on.
    for (std::uint64_t t = kSec; t <= ClockSprite::kMaxTime; t = t * 1009 / 1000 + 1) sweep.push_back(static_cast<std::uint32_t>(t));
    // The edges of the steps: a whole number of them, and a millisecond more.
    for (std::uint32_t step : {kSec, 15 * kSec, kMin, 15 * kMin, kHr, 3 * kHr, 24 * kHr, 120 * kHr})
        for (std::uint32_t k = 1; k <= 6; ++k)
            if (std::uint64_t{step} * k < ClockSprite::kMaxTime) {
                // The test above is strict, so the extra millisecond added next never goes beyond
                // kMaxTime. For steps of 120 hours it ends the multiples at 480 hours, as 600
                // hours is already too long.
                sweep.push_back(step * k);
                sweep.push_back(step * k + 1);
            }
    sweep.push_back(ClockSprite::kMaxTime);
    for (const std::uint32_t t : sweep) {
        // The shorter time comes along to show that the longest alone sets the scale.
        const ChartScale s = chartScaleFor({t / 3, t});
        ASSERT_GE(s.top, t);
        ASSERT_GE(s.lines, 2) << t;
        ASSERT_LE(s.lines, 5) << t;
        // Multiplied in 64 bits, so that a product that wrapped around could not pass for the top.
        ASSERT_EQ(std::uint64_t{s.step} * static_cast<std::uint64_t>(s.lines), s.top) << t;
        ASSERT_EQ(0u, s.step % kSec) << t;  // labelled in whole seconds
        // Half of 120 pixels is the tightest result allowed: a time of 1 s gets a top of 2 s,
        // because a scale has at least two lines, and its bar is exactly 60 high.
        ASSERT_GE(barHeight(t, s.top, 120), 60) << t;
    }
}

// ---- the bars' places ------------------------------------------------------------

TEST(BarSpans, FewBarsStayNarrowAndManyShareTheWidth) {
    struct Case {
        int count, width;
        std::vector<BarSpan> spans;
    };
    // Few bars sit in slots of 24 pixels, 18 of bar with 3 free on either side, and leave the rest
    // of the plot empty at the right. In the row with 41 pixels the slots start at 0, 41 / 3 = 13
    // and 82 / 3 = 27, and each bar stands one pixel inside its slot.
    const std::vector<Case> cases = {
        {1, 150, {{3, 18}}},
        {2, 150, {{3, 18}, {27, 18}}},
        {3, 41, {{1, 10}, {14, 10}, {28, 10}}},  // slots of 13 and 14 sharing out the width
        {0, 150, {}},
        {5, 4, {}},  // narrower than a pixel a bar
    };
    for (const Case& c : cases) {
        const std::vector<BarSpan> spans = barSpans(c.count, c.width);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(c.spans.size(), spans.size()) << c.count << " in " << c.width;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(c.spans[i].x, spans[i].x) << c.count << " in " << c.width << ", bar " << i;
            EXPECT_EQ(c.spans[i].w, spans[i].w) << c.count << " in " << c.width << ", bar " << i;
        }
    }
}

TEST(BarSpans, InsideThePlotApartAndAlike) {
    for (int count = 1; count <= 30; ++count) {
        // Even the tightest pair, 30 bars in 100 pixels, leaves 3 pixels a bar, so the empty
        // result for too narrow a plot does not occur in this sweep.
        for (int width = 100; width <= 260; width += 3) {
            const std::vector<BarSpan> spans = barSpans(count, width);
            ASSERT_EQ(static_cast<std::size_t>(count), spans.size());
            ASSERT_GE(spans.front().x, 0);
            ASSERT_LE(spans.back().x + spans.back().w, width) << count << " in " << width;
            for (std::size_t i = 0; i < spans.size(); ++i) {
                ASSERT_GE(spans[i].w, 1);
                ASSERT_LE(spans[i].w, kMaxBarWidth);
                ASSERT_EQ(spans[0].w, spans[i].w);
                if (i > 0) {
                    // At least one free pixel between neighbours, or two bars would run together
                    // into one.
                    ASSERT_GE(spans[i].x, spans[i - 1].x + spans[i - 1].w + 1) << count << " in " << width;
                }
            }
        }
    }
    // Thirty bars use the width, up to less than a slot at the right.
    const std::vector<BarSpan> thirty = barSpans(30, 179);
    // Here 179 / 30 is 5, so the last bar must end at 174 or later. Slots of 5 whole pixels would
    // end at 150, so this holds only if the 29 pixels left over are shared out among the slots.
    EXPECT_GE(thirty.back().x + thirty.back().w, 179 - 179 / 30);
}

TEST(BarHeight, RoundedShortestVisibleLongestFull) {
    struct Case {
        std::uint32_t ms, top;
        int height, expected;
    };
    // Heights round to the nearest pixel with halves going up: 124 of 1000 in 100 pixels is 12.4
    // and gives 12, 125 is 12.5 and gives 13. One millisecond of an hour would round to 0 and is
    // raised to 2, but the plot's height still caps it. The row with kMaxTime needs a product
    // wider than 32 bits.
    const std::vector<Case> cases = {
        {0, kHr, 120, 0},
        {1, kHr, 120, 2},  // a time above 0 shows
        {1, kHr, 1, 1},    // ... but never above the plot
        {124, 1000, 100, 12},
        {125, 1000, 100, 13},
        {500, 1000, 120, 60},
        {1000, 1000, 120, 120},
        {1500, 1000, 120, 120},  // above the top: the whole height
        {ClockSprite::kMaxTime, 600 * kHr, 150, 149},  // no overflow
        {kMin, kHr, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, barHeight(c.ms, c.top, c.height)) << c.ms << " of " << c.top;
}

// ---- the chart -------------------------------------------------------------------

bool isRect(const DisplayCmd& c) { return c.kind == (kRect | kAlpha); }
bool isText(const DisplayCmd& c) { return c.kind == (kSurf | kAlpha); }
// A bar also has a lighter top edge, and the gridlines and dashes are rectangles too, so only the
// colour tells a bar's body from them.
bool isBody(const DisplayCmd& c) {
    return isRect(c) && (c.value == TimeChart::kBarColour || c.value == TimeChart::kBestBarColour);
}

class TimeChartTest : public testing::Test {
protected:
    void SetUp() override {
        screenMap().setPhysicalSize(1024, 768);
        displayList().init(1024, 768, 8);
        chart.setArea(kArea);
        chart.setEmptyText("No solves yet");
    }
    void TearDown() override { sdltest::startFrame(); }

    // Starts a new frame first, so the result holds the commands of this one draw. The chart is a
    // parameter so that a test can compare a second chart with the fixture's.
    static std::vector<DisplayCmd> drawn(TimeChart& c) {
        sdltest::startFrame();
        c.draw();
        return sdltest::frameCommands();
    }
    // Draws the chart again on each call. Sorting by x makes index 0 the oldest time, whatever
    // order the bars were drawn in.
    std::vector<DisplayCmd> bodies() {
        std::vector<DisplayCmd> out;
        for (const DisplayCmd& c : drawn(chart))
            if (isBody(c)) out.push_back(c);
        std::sort(out.begin(), out.end(), [](const DisplayCmd& a, const DisplayCmd& b) { return a.x < b.x; });
        return out;
    }
    // The rows of the best's dashes: its line over the bars, and its legend's.
    std::vector<int> dashRows() {
        // The dashes of one line share their y, so each row is kept once. After sorting, the line
        // over the bars comes first and the legend's piece, which lies lower, second.
        std::vector<int> rows;
        for (const DisplayCmd& c : drawn(chart))
            if (isRect(c) && c.value == TimeChart::kBestLineColour && std::find(rows.begin(), rows.end(), c.y) == rows.end())
                rows.push_back(c.y);
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static std::vector<std::uint32_t> minutes(std::initializer_list<std::uint32_t> m) {
        std::vector<std::uint32_t> out;
        for (std::uint32_t v : m) out.push_back(v * kMin);
        return out;
    }

    const Rect kArea{300, 200, 200, 150};
    const int kMargin = static_cast<int>(menuFont().margin);
    TimeChart chart;
};

TEST_F(TimeChartTest, ShowsTheLastThirtyOfTheTimesGivenOldestLeft) {
    std::vector<std::uint32_t> forty;
    for (std::uint32_t i = 1; i <= 40; ++i) forty.push_back(i * kMin);
    chart.setTimes(forty);
    const std::vector<DisplayCmd> shown = drawn(chart);
    const std::vector<DisplayCmd> bars = bodies();
    ASSERT_EQ(30u, bars.size());
    // y grows downwards, so a taller bar has the smaller y.
    for (std::size_t i = 1; i < bars.size(); ++i) EXPECT_LT(bars[i].y, bars[i - 1].y) << "rising times, rising bars";

    // A chart given just the newest thirty must give the same commands, labels included, so the
    // ten older times may not influence the scale either.
    TimeChart last;
    last.setArea(kArea);
    last.setTimes(std::vector<std::uint32_t>(forty.end() - 30, forty.end()));
    EXPECT_EQ(drawn(last), shown);
    // The oldest thirty must look different, which shows that the comparison above can fail.
    last.setTimes(std::vector<std::uint32_t>(forty.begin(), forty.begin() + 30));
    EXPECT_NE(drawn(last), shown);
}

TEST_F(TimeChartTest, LightsTheBarsOfTheBestAndDashesItsHeight) {
    struct Case {
        const char* name;
        std::uint32_t best;
        std::vector<std::uint32_t> lit;  // the body colours, oldest first
        bool dashed;
    };
    const std::uint32_t gold = TimeChart::kBarColour, cream = TimeChart::kBestBarColour;
    // The 7:00 best belongs to none of the five solves, so no bar is lit, yet it lies within the
    // scale and its line is still drawn. A best of 0 means there is none.
    const std::vector<Case> cases = {
        {"best twice among them", 8 * kMin, {gold, cream, gold, cream, gold}, true},
        {"an older best", 7 * kMin, {gold, gold, gold, gold, gold}, true},
        {"no best", 0, {gold, gold, gold, gold, gold}, false},
    };
    for (const Case& c : cases) {
        chart.setTimes(minutes({10, 8, 12, 8, 9}));
        chart.setBest(c.best);
        std::vector<std::uint32_t> colours;
        for (const DisplayCmd& b : bodies()) colours.push_back(b.value);
        EXPECT_EQ(c.lit, colours) << c.name;
        // No label for the best has been set, so there is no legend and its dashes cannot add a
        // second row.
        EXPECT_EQ(c.dashed ? 1u : 0u, dashRows().size()) << c.name;
    }
    // The line stands on the best's bars: the row of their lighter top edge.
    chart.setBest(8 * kMin);
    const std::vector<DisplayCmd> bars = bodies();
    ASSERT_EQ(1u, dashRows().size());
    // The body starts one row below the lighter edge, hence the 1. bars[1] is the second oldest
    // solve, one of the two of 8:00.
    EXPECT_EQ(bars[1].y - 1, dashRows()[0]);
}

TEST_F(TimeChartTest, TheBestsLegendStandsUnderTheBars) {
    chart.setTimes(minutes({10, 8, 12, 8, 9}));
    chart.setBest(8 * kMin);
    const std::vector<DisplayCmd> bare = drawn(chart);
    const int bareBottom = bodies().front().y + bodies().front().h;
    chart.setBestLabel("Best");
    const std::vector<DisplayCmd> named = drawn(chart);
    const int namedBottom = bodies().front().y + bodies().front().h;
    EXPECT_LT(namedBottom, bareBottom) << "the bars make room";
    // The times have not changed and neither has the scale, so the one extra text is the legend's.
    EXPECT_EQ(std::count_if(bare.begin(), bare.end(), isText) + 1, std::count_if(named.begin(), named.end(), isText));
    const std::vector<int> rows = dashRows();
    ASSERT_EQ(2u, rows.size()) << "the line and its piece in the legend";
    EXPECT_GT(rows[1], namedBottom);
    EXPECT_LT(rows[1], kArea.y + kArea.h);
    // Words too long for the room beside the piece of line are made smaller
    // and stand alone.
    chart.setBestLabel("Meilleur temps de tous les temps 8:00");
    EXPECT_EQ(1u, dashRows().size());
    // Back to the short label, so that the missing legend below can only come from the best's
    // value. The times reach 12:00 and the scale 15:00, which leaves 20:00 above the top line.
    chart.setBestLabel("Best");
    // A best above every gridline is drawn as no line, and no legend names it.
    chart.setBest(20 * kMin);
    EXPECT_TRUE(dashRows().empty());
    const std::vector<DisplayCmd> above = drawn(chart);
    EXPECT_EQ(std::count_if(bare.begin(), bare.end(), isText), std::count_if(above.begin(), above.end(), isText));
}

TEST_F(TimeChartTest, GridlinesWithTheirLabelsAndEverythingInsideTheArea) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> times;
        const char* bestLabel;
    };
    std::vector<std::uint32_t> thirty;
    // The minutes run from 4 to 25 in mixed order, and the added milliseconds stay below a minute
    // (29 * 1234 = 35,786). The shortest is exactly 4:00, at i = 0, which matches the label used
    // for this case.
    for (std::uint32_t i = 0; i < 30; ++i) thirty.push_back((4 + i * 7 % 22) * kMin + i * 1234);
    const std::vector<Case> cases = {
        {"one solve", {7 * kMin + 42 * kSec}, ""},
        {"five", minutes({12, 9, 14, 8, 10}), "Best"},
        {"thirty", thirty, "Best 4:00"},
        {"hours", {45 * kMin, 80 * kMin, 155 * kMin, 3 * kHr + 10 * kMin}, "Best"},
        {"the longest kept", {ClockSprite::kMaxTime, 2000000000u}, "Best"},
        {"long words for the best", minutes({12, 9, 14}), "Meilleur temps de tous les temps 9:00"},
    };
    for (const Case& c : cases) {
        chart.setTimes(c.times);
        // The shortest time shown is never above the top line, so the best's line is drawn in
        // every case and its legend appears whenever the label has words. The count of texts below
        // depends on this.
        chart.setBest(*std::min_element(c.times.begin(), c.times.end()));
        chart.setBestLabel(c.bestLabel);
        const ChartScale scale = chartScaleFor(c.times);
        const std::vector<DisplayCmd> cmds = drawn(chart);
        int texts = 0, wide = 0;
        for (const DisplayCmd& d : cmds) {
            if (isText(d)) {
                ++texts;
                // A run's picture holds a margin for the rim and shadow
                // beside its letters, and the line's room above and below.
                EXPECT_GE(d.x, kArea.x - kMargin) << c.name;
                EXPECT_LE(d.x + d.w, kArea.x + kArea.w + kMargin) << c.name;
                EXPECT_GE(d.y + d.h / 2, kArea.y) << c.name;
                EXPECT_LE(d.y + d.h / 2, kArea.y + kArea.h) << c.name;
                // Texts have had their own limits checked and must not reach the assertion that
                // what remains is a rectangle.
                continue;
            }
            ASSERT_TRUE(isRect(d)) << c.name;
            EXPECT_GE(d.x, kArea.x) << c.name;
            EXPECT_GE(d.y, kArea.y) << c.name;
            EXPECT_LE(d.x + d.w, kArea.x + kArea.w) << c.name;
            EXPECT_LE(d.y + d.h, kArea.y + kArea.h) << c.name;
            // Only lines across the plot are one pixel high and wider than any bar. The width
            // keeps out the dashes and the top edges of the bars.
            if (d.h == 1 && d.w > kMaxBarWidth) ++wide;
        }
        const int legend = *c.bestLabel ? 1 : 0;
        EXPECT_EQ(scale.lines + legend, texts) << c.name << ": a label per gridline";
        // scale.lines leaves out the zero line, which is drawn but has no label, so it adds one
        // here and nothing to the texts.
        EXPECT_EQ(scale.lines + 1, wide) << c.name << ": the gridlines and the zero line";
        // Every time in these cases is above 0 and so has a body, up to the thirty that are shown.
        EXPECT_EQ(std::min<std::size_t>(c.times.size(), 30), bodies().size()) << c.name;
    }
}

TEST_F(TimeChartTest, WithoutTimesOnlyTheLineSetForThatIsShownCentred) {
    // With no times, a best and its label must add neither a line nor a legend.
    chart.setBest(5 * kMin);
    chart.setBestLabel("Best");
    const std::vector<DisplayCmd> cmds = drawn(chart);
    ASSERT_EQ(1u, cmds.size());
    ASSERT_TRUE(isText(cmds[0]));
    EXPECT_NEAR(kArea.x + kArea.w / 2, cmds[0].x + cmds[0].w / 2, 2);
    EXPECT_NEAR(kArea.y + kArea.h / 2, cmds[0].y + cmds[0].h / 2, 4);
    chart.setEmptyText("Aucune grille résolue dans ce niveau jusqu'ici");  // made smaller to fit
    const std::vector<DisplayCmd> fitted = drawn(chart);
    ASSERT_EQ(1u, fitted.size());
    EXPECT_GE(fitted[0].x, kArea.x - kMargin);
    EXPECT_LE(fitted[0].x + fitted[0].w, kArea.x + kArea.w + kMargin);
    chart.setEmptyText("");
    EXPECT_TRUE(drawn(chart).empty());
    chart.setTimes({0, 0});  // times, though none to draw a bar for: the grid of a minute
    EXPECT_TRUE(bodies().empty());
    const std::vector<DisplayCmd> grid = drawn(chart);
    // One label each for 30 s and 1 min. The best of 5 minutes set at the start is above this
    // scale, so no legend adds a third text.
    EXPECT_EQ(2, std::count_if(grid.begin(), grid.end(), isText));
}

TEST_F(TimeChartTest, MovingTheAreaMovesEveryCommand) {
    chart.setTimes(minutes({10, 8, 12}));
    chart.setBest(8 * kMin);
    chart.setBestLabel("Best");
    const std::vector<DisplayCmd> before = drawn(chart);
    chart.setPosition(kArea.x + 30, kArea.y - 20);
    EXPECT_EQ(Rect(kArea.x + 30, kArea.y - 20, kArea.w, kArea.h), chart.getRect());
    // The expected frame is the old one shifted by hand. Sizes, colours and images must stay as
    // they were.
    std::vector<DisplayCmd> moved = before;
    for (DisplayCmd& c : moved) {
        c.x += 30;
        c.y -= 20;
    }
    EXPECT_EQ(moved, drawn(chart));
}

TEST_F(TimeChartTest, AFrameRedrawsTheChartOnlyWhenSomethingSetChangedIt) {
    // Runs one whole frame through the display list. The rectangles are copied before endFrame
    // closes the frame, and the next call is then measured against what this one drew.
    auto frame = [this] {
        chart.draw();
        displayList().recalc();
        const std::vector<Rect> redrawn = displayList().execRects();
        displayList().endFrame();
        return redrawn;
    };
    chart.setTimes(minutes({10, 8, 12}));
    chart.setBestLabel("Best");
    sdltest::startFrame();
    EXPECT_FALSE(frame().empty());
    // The same values again: nothing to redraw.
    chart.setTimes(minutes({10, 8, 12}));
    chart.setBestLabel("Best");
    EXPECT_TRUE(frame().empty());
    chart.setTimes(minutes({10, 8, 12, 9}));
    const std::vector<Rect> redrawn = frame();
    ASSERT_FALSE(redrawn.empty());
    for (const Rect& r : redrawn) {
        // Allows a few pixels on either side, since the pictures of the labels reach past their
        // letters by a margin.
        EXPECT_GE(r.x, kArea.x - 8);
        EXPECT_LE(r.x + r.w, kArea.x + kArea.w + 8);
    }
    // The added solve costs one redraw only; the frame after it is quiet again.
    EXPECT_TRUE(frame().empty());
}

}  // namespace
