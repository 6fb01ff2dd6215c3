// SPDX-License-Identifier: GPL-3.0-or-later
// Where each input leads from the player, new-player, difficulty and options
// screens: the real screens on the real stack, fed hand-made SDL events.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "screens/how_to_play_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/play_screen.h"
#include "screens/player_menu_test_support.h"

using namespace playermenutest;

namespace {

// Two tables of data drive two tests here. Each row of kSteps becomes its own LeadsTo case, which
// sets up two players, shows the row's starting screen, plays its input and compares the top of
// the screen stack with the expected screen. The focus test instead loops over focusOrders() in
// one body, tabbing once round each screen and then one step back. Both work on shared screen
// objects, so state left by one case can reach the next unless it is reset. gNow is the time that
// clickDifficulty sets and the difficulty screen reads through fakeTicks.
std::uint32_t gNow = 0;
// Has the signature of SDL_GetTicks, so it can stand in for it in the difficulty screen's ticks
// pointer.
std::uint32_t fakeTicks() { return gNow; }

struct Step {
    const char* what;
    // A function rather than a pointer to the screen, so the screen is looked up when the case
    // runs and not while the static table is being built.
    TDE* (*screen)();
    // Copied to the current player before the screen opens; it decides whether leaving the
    // difficulty screen leads to the instructions or straight to play.
    bool showHowToPlay;
    std::function<void()> input;
    // The same function as screen means that the input must leave the player where he was.
    TDE* (*expected)();
};

// Test listings and failures show the step by its description.
void PrintTo(const Step& step, std::ostream* out) { *out << '"' << step.what << '"'; }

// These wrappers give accessors with different return types the one signature that the tables
// store.
TDE* choosePlayer() { return &choosePlayerScreen(); }
TDE* newPlayer() { return &newPlayerScreen(); }
TDE* chooseGame() { return &chooseGameScreen(); }
TDE* options() { return &optionsScreen(); }
TDE* mainMenu() { return &mainMenuScreen(); }
TDE* howToPlay() { return &howToPlayScreen(); }
TDE* play() { return &playScreen(); }

// A click on difficulty k's hot spot at the fake clock's time t.
void clickDifficulty(int k, std::uint32_t t) {
    // The time has to be set before the click is sent, because the screen reads the clock while
    // handling it. The x below is 265 for k = 0 and 430 for k = 1.
    gNow = t;
    sendClick(185 + 165 * k + 80, 230);
}

// The screen fixture is a plain one, so the parameter interface is mixed in beside it.
class MenuNavigationTest : public MenuScreenTest, public ::testing::WithParamInterface<Step> {};

TEST_P(MenuNavigationTest, LeadsTo) {
    const Step& step = GetParam();
    setPlayers({{0, "ann"}, {2, "bob"}}, 0);
    playerRoster().current().showHowToPlay = step.showHowToPlay;
    chooseGameScreen().ticks = fakeTicks;
    // Forgets the difficulty clicked in an earlier case, which could otherwise count as the first
    // half of a double click.
    chooseGameScreen().lastClickIndex = -1;
    choosePlayerScreen().refresh();
    show(*step.screen());
    step.input();
    EXPECT_EQ(topScreen(), step.expected());
    // The screen outlives the case, so the real clock goes back. EXPECT_EQ does not return on
    // failure, so this runs after a mismatch too.
    chooseGameScreen().ticks = SDL_GetTicks;
}

const Step kSteps[] = {
    {"player: Escape", choosePlayer, true, [] { sendKey(Key::Escape); }, mainMenu},
    {"player: back", choosePlayer, true, [] { sendClick(500, 700); }, mainMenu},
    {"player: another row", choosePlayer, true, [] { sendClick(300, 400); }, choosePlayer},
    {"player: create", choosePlayer, true, [] { sendClick(900, 300); }, choosePlayer},
    {"new player: Escape", newPlayer, true, [] { sendKey(Key::Escape); }, newPlayer},
    {"new player: Return without a name", newPlayer, true, [] { sendKey(Key::Return); }, newPlayer},
    {"new player: name and Return", newPlayer, true,
     [] {
         sendText("dee");
         sendKey(Key::Return);
     },
     mainMenu},
    {"new player: name and keypad Enter", newPlayer, true,
     [] {
         sendText("dee");
         sendKey(Key::KeypadEnter);
     },
     mainMenu},
    {"new player: name and Continue", newPlayer, true,
     [] {
         sendText("dee");
         sendClick(500, 700);
     },
     mainMenu},
    {"difficulty: Escape, instructions wanted", chooseGame, true, [] { sendKey(Key::Escape); }, howToPlay},
    {"difficulty: Escape, no instructions", chooseGame, false, [] { sendKey(Key::Escape); }, play},
    {"difficulty: Continue", chooseGame, false, [] { sendClick(500, 700); }, play},
    {"difficulty: one click", chooseGame, false, [] { clickDifficulty(1, 1000); }, chooseGame},
    {"difficulty: double click", chooseGame, true,
     [] {
         // 300 ms apart on the same difficulty counts as a double click; the 500 ms of the next
         // row does not.
         clickDifficulty(1, 1000);
         clickDifficulty(1, 1300);
     },
     howToPlay},
    {"difficulty: two slow clicks", chooseGame, false,
     [] {
         clickDifficulty(1, 1000);
         clickDifficulty(1, 1500);
     },
     chooseGame},
    {"difficulty: quick clicks on two difficulties", chooseGame, false,
     [] {
         // Only 200 ms apart, so it is the change of difficulty, not the time, that keeps this
         // from being a double click.
         clickDifficulty(0, 1000);
         clickDifficulty(1, 1200);
     },
     chooseGame},
    {"options: Escape", options, true, [] { sendKey(Key::Escape); }, mainMenu},
    {"player: Return at once", choosePlayer, true, [] { sendKey(Key::Return); }, mainMenu},
    {"difficulty: Return at once, instructions wanted", chooseGame, true, [] { sendKey(Key::Return); }, howToPlay},
    {"difficulty: Return at once, no instructions", chooseGame, false, [] { sendKey(Key::Return); }, play},
    {"options: Return at once", options, true, [] { sendKey(Key::Return); }, mainMenu},
    {"options: back", options, true, [] { sendClick(500, 700); }, mainMenu},
};

// Which widget of a screen has the focus, by name, in the order the screen
// shows them; Tab walks them in this order from the one the screen opens on.
struct FocusOrder {
    const char* what;
    TDE* (*screen)();
    std::vector<std::pair<const char*, std::function<bool()>>> widgets;
    // Must be one of the names in widgets, since the test searches for it to find where the walk
    // starts.
    const char* opening;
    // The empty default lets the test call it for every screen without a check.
    std::function<void()> prepare = [] {};  // after the screen opened
};

// The returned check reads the button afresh on each call, so it can be built before the screen is
// shown. It keeps a reference, so the button must outlive it. A disabled button never counts as
// lit, whatever its state.
std::function<bool()> lit(const ButtonSprite& b) {
    return [&b] { return b.isEnabled() && b.state == ButtonState::Over; };
}

std::vector<FocusOrder> focusOrders() {
    ChoosePlayerScreen& p = choosePlayerScreen();
    ChooseGameScreen& g = chooseGameScreen();
    OptionsScreen& o = optionsScreen();
    NewPlayerScreen& n = newPlayerScreen();
    // ann in slot 0 (current), bob in slot 2: no delete for the current
    // player, create on the free rows.
    return {
        {"player",
         choosePlayer,
         {{"ann", lit(p.rowButton[0])}, {"create 1", lit(p.createButton[1])}, {"bob", lit(p.rowButton[2])},
          {"delete bob", lit(p.deleteButton[2])}, {"create 3", lit(p.createButton[3])},
          {"create 4", lit(p.createButton[4])}, {"main menu", lit(p.back)}},
         "main menu"},
        {"new player (Continue waits for a name)",
         newPlayer,
         {{"name", [&n] { return n.nameEntry.editable; }}, {"continue", lit(n.continueButton)}},
         "name",
         [] { sendText("dee"); }},
        {"difficulty",
         chooseGame,
         {{"easy", lit(g.difficultyButton[0])}, {"medium", lit(g.difficultyButton[1])},
          {"hard", lit(g.difficultyButton[2])}, {"expert", lit(g.difficultyButton[3])},
          {"continue", lit(g.continueButton)}},
         "continue"},
        {"options",
         options,
         {{"music", [&o] { return o.musicSlider.focused; }}, {"sound", [&o] { return o.soundSlider.focused; }},
          {"effects", [&o] { return o.effectsSlider.focused; }}, {"full screen", [&o] { return o.fullScreenBox.focused; }},
          {"window", [&o] { return o.windowedBox.focused; }}, {"main menu", lit(o.back)}},
         "main menu"},
    };
}

TEST_F(MenuScreenTest, TabFollowsTheScreenTopToBottomFromTheWidgetItOpensOn) {
    setPlayers({{0, "ann"}, {2, "bob"}}, 0);
    choosePlayerScreen().refresh();
    for (const FocusOrder& screen : focusOrders()) {
        SCOPED_TRACE(screen.what);
        clearScreens();
        show(*screen.screen());
        screen.prepare();
        // Joins the names of all the widgets that have the focus, so two at once give "ann, bob"
        // and none gives an empty string; both fail the comparisons below.
        auto focused = [&screen] {
            std::string names;
            for (const auto& w : screen.widgets)
                if (w.second()) names += std::string(names.empty() ? "" : ", ") + w.first;
            return names;
        };
        EXPECT_EQ(focused(), screen.opening);
        std::size_t at = 0;
        while (screen.widgets[at].first != std::string(screen.opening)) ++at;
        const std::size_t n = screen.widgets.size();
        // Goes one full round and ends where it began. The player screen opens on index 6 of 7: k
        // = 1 gives 7 % 7 = 0, "ann", and k = 7 gives 13 % 7 = 6, "main menu" again.
        for (std::size_t k = 1; k <= n; ++k) {
            sendKey(Key::Tab);
            EXPECT_EQ(focused(), screen.widgets[(at + k) % n].first) << k;
        }
        send(inputtest::keyDown(Key::Tab, Mod::Shift));
        // Adding n - 1 steps back without taking the unsigned index below zero: from 0 of 2 on the
        // new-player screen it gives 1, "continue".
        EXPECT_EQ(focused(), screen.widgets[(at + n - 1) % n].first);
    }
}

// "difficulty: Escape, no instructions" is named difficulty_Escape_no_instructions.
std::string stepName(const ::testing::TestParamInfo<Step>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        // The cast matters because isalnum is undefined for negative char values other than EOF.
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuNavigationTest, ::testing::ValuesIn(kSteps), stepName);

}  // namespace
