// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/high_scores_screen.h"

#include "core/calendar.h"
#include "core/settings.h"
#include "playerdata/player_roster.h"
#include "render/image_cache.h"
#include "render/text_style.h"
#include "screens/dialog_support.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "screens/statistics_screen.h"
#include "screens/text_boxes.h"
#include "sprites/button_pictures.h"
#include "sprites/clock_sprite.h"

namespace {

// Shows one difficulty's table at a time and keeps tabs, rows and focus in step with it. Clicks,
// keys, a new score and the screen's opening all go through showDifficulty(), which stores the
// choice, relights the tabs and refills the rows from the hall. The rows are plain text sprites
// that hold copies, so a change to the hall shows only after refreshRows().
constexpr const char* kTabStem = ".i/menu/tab";
constexpr const char* kChosenTab = ".i/menu/tab_on.png";
constexpr const char* kTabGlow = ".i/menu/tab_glow.png";
constexpr int kTabX[kDifficultyCount] = {112, 315, 518, 721};
constexpr int kTabY = 120;
// Where a tab's words stand on its plate, and their size.
const Rect kTabFace(14, 5, 162, 40);
constexpr int kTabPx = 24;
// A row's text stands this far below the top of its stripe.
constexpr int kRowTextDrop = 5;

const ButtonPictures kToStatisticsPictures = {".i/menu/tostatistics", false, kMenuGlow};

void placeText(TextSprite& text, int x, int y, std::int32_t alignment) {
    text.font = &menuFont();
    text.setPosition(x, y);
    text.alignment = alignment;
}

// The day a row was made, or nothing for a row from before days were kept.
std::string dayText(const HallRow& row) { return row.day == 0 ? std::string() : formatDay(row.day); }

}  // namespace

HighScoresScreen::HighScoresScreen() {
    children.add(&background);
    children.add(&words);
    // The ring's order matters: the tabs come first, so a tab's index in the ring equals its
    // difficulty, and the back button follows at index kDifficultyCount. turnTabs() and settleAt()
    // rely on this.
    std::vector<ButtonSprite*> ring;
    for (ButtonSprite& tab : tabs) {
        children.add(&tab);
        ring.push_back(&tab);
    }
    for (ButtonSprite* b : {&back, &toStatistics}) {
        children.add(b);
        ring.push_back(b);
    }
    for (ButtonSprite* b : ring) b->addListener(this);
    focus.setButtons(ring);
    // Left and Right turn the tabs; Tab walks the ring.
    focus.setArrowsMove(false);
    for (int r = 0; r < kRows; ++r)
        for (TDE* column : {&nameColumn[r], &timeColumn[r], &dateColumn[r]}) children.add(column);
}

void HighScoresScreen::load(ImageCache& cache) {
    loadScores();
    // The background is only named here; onPushed() loads it and onPopped() unloads it, so it
    // takes up memory only while the screen is in use.
    background.image = cache.getLazy(".i/menu/highscores_bg.jpg");
    background.setPosition(0, 0);
    for (int d = 0; d < kDifficultyCount; ++d) {
        setUpButton(tabs[d], cache, {kTabStem, false, kTabGlow}, Point(kTabX[d], kTabY));
        tabs[d].caption = letterCaption(ButtonCaption{difficultyWords(d), kTabFace, kTabPx, ButtonLook::Plate});
    }
    cache.getPreloaded(kChosenTab);
    setUpButton(back, cache, kMainMenuPictures, Point(99, 666));
    setUpButton(toStatistics, cache, kToStatisticsPictures, Point(527, 666));
    for (int r = 0; r < kRows; ++r) {
        // The first row's text stands at 238 + 5 = 243 and each further row 38 lower, so the third
        // is at 243 + 76 = 319.
        const int y = kFirstRowY + kRowTextDrop + kRowHeight * r;
        placeText(nameColumn[r], kHallNameX, y, TextSprite::kAlignLeft);
        placeText(timeColumn[r], kHallTimeX, y, TextSprite::kAlignLeft);
        placeText(dateColumn[r], kHallDateRight, y, TextSprite::kAlignRight);
    }
    // Comes after the loop above, which gave each tab the ordinary plates; this puts the lit plate
    // on the shown one.
    lightTabs();
}

void HighScoresScreen::refreshRows() {
    const auto& rows = hall.rows(shown);
    for (int r = 0; r < kRows; ++r) {
        const HallRow& row = rows[r];
        // An elapsed time of 0 marks an unused row, which is why a time of 0 can never enter a
        // table.
        const bool empty = row.elapsed == 0;
        nameColumn[r].text = empty ? std::string() : row.name;
        // Runs after the text is set, since it fits the current name into the column's width.
        fitText(nameColumn[r], kHallNameWidth);
        timeColumn[r].text = empty ? std::string() : formatClock(row.elapsed);
        dateColumn[r].text = empty ? std::string() : dayText(row);
    }
}

void HighScoresScreen::showDifficulty(std::int32_t difficulty) {
    // A difficulty out of range, for example from a player's stored profile, falls back to easy,
    // so that it never indexes outside the tabs or tables.
    if (difficulty < 0 || difficulty >= kDifficultyCount) difficulty = kEasy;
    if (difficulty != shown) visualChanged = true;
    shown = difficulty;
    // Both run even when the difficulty is unchanged, because addScore() may have altered the rows
    // of the table already shown.
    lightTabs();
    refreshRows();
}

// The chosen tab shows its lit plate while up or under the pointer.
void HighScoresScreen::lightTabs() {
    Image* chosen = imageCache().getPreloaded(kChosenTab);
    for (int d = 0; d < kDifficultyCount; ++d) {
        ButtonSprite& tab = tabs[d];
        for (ButtonState s : {ButtonState::Up, ButtonState::Over})
            tab.images[static_cast<int>(s)] =
                d == shown ? chosen : imageCache().getPreloaded(buttonPicturePath(kTabStem, s));
        // The tab may be showing one of the replaced pictures right now, so its current image is
        // picked again from the state it is in.
        tab.image = tab.images[static_cast<int>(tab.state)];
    }
}

bool HighScoresScreen::handleEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) return buttonClicked(back);
    // The turning keys are taken before the focus ring and the widgets see the event, so they work
    // wherever the focus is.
    if (event.isKeyDown(Key::Left) || event.isKeyDown(Key::PageUp)) return turnTabs(-1);
    if (event.isKeyDown(Key::Right) || event.isKeyDown(Key::PageDown)) return turnTabs(1);
    if (focus.handleEvent(event)) return true;
    return children.handleEvent(event);
}

// A focus on a tab moves along to the tab now chosen.
bool HighScoresScreen::turnTabs(int step) {
    const ButtonSprite* had = focus.focused();
    // Noted before the tables turn; a focus on Main menu or the statistics button stays where it
    // is.
    const bool onTab = had >= tabs && had < tabs + kDifficultyCount;
    // Adding the count keeps the sum from going negative: from table 0, a step of -1 gives (0 + 4
    // - 1) % 4 = 3, and from table 3, a step of +1 gives 8 % 4 = 0.
    showDifficulty((shown + kDifficultyCount + step) % kDifficultyCount);
    if (onTab) focus.focusAt(shown);
    return true;
}

void HighScoresScreen::onPushed() {
    background.loadImage();
    showDifficulty(playerRoster().current().difficulty);
}

void HighScoresScreen::onPopped() { background.unloadImage(); }

void HighScoresScreen::settleAt(const Point& pointer) {
    MenuTDE::settleAt(pointer);
    focus.open(kDifficultyCount);  // Main menu, so Return leaves at once
}

bool HighScoresScreen::buttonClicked(ButtonSprite& button) {
    for (int d = 0; d < kDifficultyCount; ++d) {
        if (&button != &tabs[d]) continue;
        showDifficulty(d);
        return true;
    }
    if (&button == &back) {
        switchScreen(&mainMenuScreen());
    } else if (&button == &toStatistics) {
        switchScreen(&statisticsScreen());
    } else {
        return false;
    }
    return true;
}

void HighScoresScreen::loadScores() {
    hall.load();
    shared.loadScores();
    refreshRows();
}

bool HighScoresScreen::qualifies(std::int32_t difficulty, std::uint32_t elapsedMs) const {
    return hall.qualifies(difficulty, elapsedMs);
}

int HighScoresScreen::addScore(std::int32_t difficulty, const std::string& name, std::uint32_t elapsedMs,
                               std::uint32_t day) {
    // The two tables decide separately: a time can miss the shared one and still take a row in its
    // own difficulty's, or the other way round.
    if (shared.qualifies(elapsedMs)) shared.addScore(name, elapsedMs, difficulty);
    const int row = hall.add(difficulty, name, elapsedMs, day);
    // A solve that took no row leaves the shown table as it was.
    if (row >= 0) showDifficulty(difficulty);
    return row;
}

HighScoresScreen& highScoresScreen() {
    static HighScoresScreen* screen = new HighScoresScreen();  // lives until exit
    return *screen;
}
