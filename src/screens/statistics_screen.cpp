// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/statistics_screen.h"

#include <algorithm>

#include "core/settings.h"
#include "core/translate.h"
#include "playerdata/player_roster.h"
#include "render/image_cache.h"
#include "render/text_style.h"
#include "screens/dialog_support.h"
#include "screens/high_scores_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "screens/text_boxes.h"
#include "sprites/button_pictures.h"
#include "sprites/clock_sprite.h"

namespace {

// Lays out one player's statistics as a table with a column per difficulty, a streak line and a
// chart under each column. load() gives the sprites their fonts, places and chart areas, and
// show() then fills in the texts and fits them to the room of their column. onPushed() joins the
// two halves: it reads the current player's statistics on each visit and passes them to show()
// with today's date. Clicks and the Escape key both end in buttonClicked(), which picks the next
// screen.
constexpr const char* kBackground = ".i/menu/statistics_bg.jpg";
const ButtonPictures kToHallPictures = {".i/menu/tohalloffame", false, kMenuGlow};

// The chart plates of the background, one under each difficulty's column,
// and the room the charts keep from the plates' rims.
constexpr int kChartX = 80, kChartStep = 222, kChartY = 462, kChartWidth = 200, kChartHeight = 154;
constexpr int kChartInsetX = 6, kChartInsetY = 8;

// A figure's text sits this far below its row's top.
constexpr int kFigureDrop = 1;
constexpr float kFigureScale = 0.8f;

// Zero is the mark for "no time yet", so it becomes a dash and is not formatted as a clock time.
std::string timeOrNone(std::uint32_t ms) { return ms == 0 ? std::string("–") : formatClock(ms); }

// Keeps the order of `recent` and takes only the elapsed times; with no solves the list is empty.
std::vector<std::uint32_t> solveTimes(const DifficultyStatistics& stats) {
    std::vector<std::uint32_t> times;
    for (const SolveRecord& solve : stats.recent) times.push_back(solve.elapsed);
    return times;
}

}  // namespace

std::string statisticsFigure(const DifficultyStatistics& stats, StatisticsScreen::Row row) {
    switch (row) {
    case StatisticsScreen::kStarted: return std::to_string(stats.started);
    case StatisticsScreen::kSolved: return std::to_string(stats.solved);
    case StatisticsScreen::kAbandoned: return std::to_string(stats.abandoned);
    case StatisticsScreen::kHints: return std::to_string(stats.hints);
    case StatisticsScreen::kBest: return timeOrNone(stats.best);
    case StatisticsScreen::kMedian: return timeOrNone(stats.median());
    case StatisticsScreen::kLast: return timeOrNone(stats.last());
    // kRowCount is no row of its own and ends up here, as an empty text.
    default: return std::string();
    }
}

StatisticsScreen::StatisticsScreen() {
    children.add({&background, &words, &back, &toHallOfFame});
    for (auto& row : figures)
        for (TextSprite& figure : row) children.add(&figure);
    children.add(&streakLine);
    for (TimeChart& chart : charts) children.add(&chart);
    back.addListener(this);
    toHallOfFame.addListener(this);
    focus.setButtons({&back, &toHallOfFame});
}

void StatisticsScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(kBackground);
    background.setPosition(0, 0);
    setUpButton(back, cache, kMainMenuPictures, Point(99, 666));
    setUpButton(toHallOfFame, cache, kToHallPictures, Point(527, 666));
    for (int r = 0; r < kRowCount; ++r)
        for (int d = 0; d < kDifficultyCount; ++d) {
            TextSprite& figure = figures[r][d];
            figure.font = &menuFont();
            figure.alignment = TextSprite::kAlignCentre;
            // Rows are 30 px apart from y 160, so the last one (r = 6) lands at 160 + 180 + 1 =
            // 341, above the streak line at 376. kStatsColumnX has four entries, which is the most
            // difficulties this loop can serve.
            figure.setPosition(kStatsColumnX[d], kStatsFirstRowY + kStatsRowHeight * r + kFigureDrop);
        }
    streakLine.font = &menuFont();
    streakLine.alignment = TextSprite::kAlignCentre;
    streakLine.setPosition(512, kStatsStreakY);
    for (int d = 0; d < kDifficultyCount; ++d) {
        // The inset comes off both sides, hence twice in the size: each chart is 200 - 12 = 188 by
        // 154 - 16 = 138 px. The second one starts at x = 80 + 222 + 6 = 308.
        charts[d].setArea(Rect(kChartX + kChartStep * d + kChartInsetX, kChartY + kChartInsetY,
                               kChartWidth - 2 * kChartInsetX, kChartHeight - 2 * kChartInsetY));
        charts[d].setEmptyText(tr("No solves yet"));
    }
}

void StatisticsScreen::show(const PlayerStatistics& stats, std::uint32_t today) {
    for (int d = 0; d < kDifficultyCount; ++d) {
        const DifficultyStatistics& s = stats.byDifficulty[d];
        for (int r = 0; r < kRowCount; ++r) {
            TextSprite& figure = figures[r][d];
            // The cast holds because the rows are numbered from 0 without gaps and r stays below
            // kRowCount.
            figure.text = statisticsFigure(s, static_cast<Row>(r));
            fitText(figure, kStatsColumnWidth);
            // The cap must follow fitText(), which sets the scale from the text's width. A figure
            // that fits at 1.0 is drawn at 0.8, while one that had to shrink to 0.7 stays at 0.7.
            figure.scale = std::min(figure.scale, kFigureScale);
        }
        charts[d].setTimes(solveTimes(s));  // the chart shows the last of them
        charts[d].setBest(s.best);
        // TRANSLATORS: under a chart of solving times; {1} is the best time, "4:12".
        charts[d].setBestLabel(s.best == 0 ? std::string() : formatText(tr("Best: {1}"), {formatClock(s.best)}));
    }
    // The longest run decides, not the current one, so a player whose run has ended still sees
    // both numbers.
    if (stats.longestStreak == 0) {
        streakLine.text = tr("Solve a puzzle to start a run of days.");
    } else {
        // TRANSLATORS: {1} and {2} are numbers of days.
        streakLine.text = formatText(tr("Days in a row with a solve: {1}    Longest run: {2}"),
                                     {std::to_string(stats.currentStreak(today)), std::to_string(stats.longestStreak)});
    }
    fitText(streakLine, kStatsStreakWidth);
    streakLine.scale = std::min(streakLine.scale, kFigureScale);
    visualChanged = true;
}

bool StatisticsScreen::handleEvent(const InputEvent& event) {
    // Escape is tested first, so neither the focus ring nor the widgets can take it. The ring
    // comes next, and what it handles does not reach the buttons.
    if (event.isKeyDown(Key::Escape)) return buttonClicked(back);
    if (focus.handleEvent(event)) return true;
    return children.handleEvent(event);
}

void StatisticsScreen::onPushed() {
    // load() only fetched the record of the background; its pixels are held from here until
    // onPopped().
    background.loadImage();
    show(statisticsFiles().load(playerRoster().currentIndex()), today());
}

void StatisticsScreen::onPopped() { background.unloadImage(); }

void StatisticsScreen::settleAt(const Point& pointer) {
    MenuTDE::settleAt(pointer);
    focus.open(0);
}

bool StatisticsScreen::buttonClicked(ButtonSprite& button) {
    // Buttons are told apart by address, so one that is not a member of this screen is left
    // unhandled.
    if (&button == &back) {
        switchScreen(&mainMenuScreen());
    } else if (&button == &toHallOfFame) {
        switchScreen(&highScoresScreen());
    } else {
        return false;
    }
    return true;
}

StatisticsScreen& statisticsScreen() {
    static StatisticsScreen* screen = new StatisticsScreen();  // lives until exit
    return *screen;
}
