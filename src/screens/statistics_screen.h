// SPDX-License-Identifier: GPL-3.0-or-later
// The current player's statistics: for each difficulty the games started,
// solved and abandoned, the hints used and the best, median and last
// times as a small table, the days in a row with a solve, and under each
// difficulty a chart of its last solves with the best time marked. It
// leads back to the main menu or on to the hall of fame.
#pragma once

#include <string>

#include "core/child_list.h"
#include "core/tde.h"
#include "playerdata/difficulty.h"
#include "playerdata/player_statistics.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"
#include "sprites/time_chart.h"

class StatisticsScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    // The table's rows, top to bottom.
    enum Row { kStarted, kSolved, kAbandoned, kHints, kBest, kMedian, kLast, kRowCount };

    // Listens to its buttons from construction on and lists its widgets.
    StatisticsScreen();

    void load(ImageCache& cache) override;
    // Escape acts as the back button.
    bool handleEvent(const InputEvent& event) override;
    // Reads the current player's statistics and shows them.
    void onPushed() override;
    void onPopped() override;
    void settleAt(const Point& pointer) override;
    bool buttonClicked(ButtonSprite& button) override;

    // Shows `stats` as of the day `today`.
    void show(const PlayerStatistics& stats, std::uint32_t today);

    Sprite background;
    PictureWords words{".i/menu/statistics_bg.jpg"};  // the title, the headings and the rows' names
    ButtonSprite back;
    ButtonSprite toHallOfFame;
    FocusRing focus;
    TextSprite figures[kRowCount][kDifficultyCount];
    TextSprite streakLine;
    TimeChart charts[kDifficultyCount];
};

// The text of one figure of the table: a count, or a time ("–" for none).
std::string statisticsFigure(const DifficultyStatistics& stats, StatisticsScreen::Row row);

// The one screen, built on first use and kept until exit.
StatisticsScreen& statisticsScreen();
