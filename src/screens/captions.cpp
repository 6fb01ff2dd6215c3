// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/captions.h"

#include <cstring>

#include "core/translate.h"
#include "screens/text_boxes.h"

namespace {

// A button's words stay off its rounded ends: the plate's margin and the
// room a caption keeps from its rim (widgets.button in tools/pictures).
Rect buttonFace(int w, int h) { return Rect(24, 6, w - 48, h - 12); }

// The name of row `row` of the statistics' table, left of its figures.
Rect statsLabel(int row) {
    // Rows count from 0 and stand directly under each other, each box as high as the row itself,
    // so row 2 starts two row heights below kStatsFirstRowY. The table below uses rows 0 to 6; the
    // order of the names there has to match the order in which the figures are drawn.
    return Rect(kStatsLabelX, kStatsFirstRowY + kStatsRowHeight * row, kStatsLabelWidth, kStatsRowHeight);
}

// A line set across a whole picture, `side` pixels kept clear at each end.
Rect across(int w, int y, int h, int side) { return Rect(side, y, w - 2 * side, h); }

}  // namespace

// One row per text, tied to its picture by name. A name with .png or .jpg is a whole picture and
// may have several rows, each with its own box; a name without an ending is a button's stem.
// captionForStem stops at the first row of a stem, so a second row for the same button would never
// show. Words alone do not identify a row: "Easy" stands twice on the statistics' background, once
// over the table and once under the charts.
const std::vector<Caption>& captions() {
    // Rows are filled by position, and those that stop early leave the look and the alignment to
    // Caption's defaults. Boxes are x, y, width, height within the picture: buttonFace(398, 84)
    // gives (24, 6, 350, 72), and across(784, 54, 48, 40), which takes width, y, height and side,
    // gives (40, 54, 704, 48). N_ follows the gettext convention of marking a literal for
    // translation while leaving it in its source language, so the words here are keys to look up,
    // and rewording one parts it from its existing translations.
    static const std::vector<Caption>* all = new std::vector<Caption>{
        // the title screen
        {".i/menu/clicktobegin.png", N_("Click to begin"), Rect(30, 8, 338, 80), 38, 1, CaptionLook::Prompt},
        {".i/menu/loading.png", N_("Loading..."), Rect(30, 8, 338, 80), 36, 1, CaptionLook::Prompt},
        // the menus' large buttons
        {".i/menu/play", N_("Play"), buttonFace(398, 84), 36, 1},
        {".i/menu/options", N_("Options"), buttonFace(398, 84), 36, 1},
        {".i/menu/highscores", N_("High scores"), buttonFace(398, 84), 36, 1},
        {".i/menu/statistics", N_("Statistics"), buttonFace(398, 84), 36, 1},
        {".i/menu/help", N_("Help"), buttonFace(398, 84), 36, 1},
        {".i/menu/quit", N_("Quit"), buttonFace(398, 84), 36, 1},
        {".i/menu/mainmenu", N_("Main menu"), buttonFace(398, 96), 38, 1},
        {".i/menu/continue", N_("Continue"), buttonFace(398, 96), 38, 1},
        {".i/menu/backtogame", N_("Back to game"), buttonFace(398, 96), 38, 1},
        {".i/menu/tostatistics", N_("Statistics"), buttonFace(398, 96), 38, 1},
        {".i/menu/tohalloffame", N_("Hall of fame"), buttonFace(398, 96), 38, 1},
        // the player rows' small buttons
        {".i/menu/create", N_("Create"), buttonFace(160, 90), 28, 1},
        {".i/menu/delete", N_("Delete"), buttonFace(160, 90), 28, 1},
        // the dialogs: heading, line, buttons
        {".i/menu/popup_quit_bg.png", N_("Leaving already?"), across(784, 54, 48, 40), 34, 1, CaptionLook::Heading},
        {".i/menu/popup_quit_bg.png", N_("Do you really want to quit the game?"), across(784, 132, 36, 40), 22, 1, CaptionLook::Line},
        {".i/menu/popup_deleteplayer_bg.png", N_("Delete this player?"), across(784, 54, 48, 40), 34, 1, CaptionLook::Heading},
        // TRANSLATORS: the player's name stands between the heading and this line.
        {".i/menu/popup_deleteplayer_bg.png", N_("The player's ranks and settings will be lost."),
         across(784, 194, 36, 40), 22, 1, CaptionLook::Line},
        {".i/menu/popup_typename_bg.png", N_("Please type your name"), across(784, 54, 48, 40), 34, 1, CaptionLook::Heading},
        {".i/menu/popup_newpuzzle_bg.png", N_("Start a new puzzle?"), across(784, 54, 48, 40), 34, 1, CaptionLook::Heading},
        {".i/menu/popup_newpuzzle_bg.png", N_("This game will be lost."), across(784, 172, 36, 40), 22, 1, CaptionLook::Line},
        {".i/menu/popup_alreadyopen_bg.png", N_("Velmora Sudoku is already open"), across(640, 44, 44, 60), 34, 1, CaptionLook::Heading},
        {".i/menu/popup_alreadyopen_bg.png", N_("Go on playing in the window that is open."), across(640, 126, 32, 20),
         22, 1, CaptionLook::Line},
        {".i/menu/popup_alreadyopen_bg.png", N_("Your games and players are safe there."), across(640, 158, 32, 20),
         22, 1, CaptionLook::Line},
        {".i/menu/popup_alreadyopen_bg.png", N_("Press any key or click to close this one."),
         across(640, 208, 28, 20), 18, 1, CaptionLook::Remark},
        {".i/menu/popup_quit", N_("Quit"), buttonFace(300, 90), 34, 1},
        {".i/menu/popup_cancel", N_("Cancel"), buttonFace(300, 90), 34, 1},
        {".i/menu/popup_delete", N_("Delete"), buttonFace(300, 90), 34, 1},
        {".i/menu/popup_newpuzzle", N_("New puzzle"), buttonFace(300, 90), 34, 1},
        {".i/menu/popup_enter", N_("Enter"), buttonFace(300, 90), 34, 1},
        // the screens' backgrounds
        {".i/menu/chooseplayer_bg.jpg", N_("Choose a player"), across(1024, 50, 68, 62), 54, 1, CaptionLook::Title},
        {".i/menu/newplayer_bg.jpg", N_("Welcome!"), across(1024, 76, 88, 62), 70, 1, CaptionLook::Title},
        {".i/menu/newplayer_bg.jpg", N_("Type your name, then press Enter or click Continue."),
         across(1024, 214, 36, 32), 26, 1},
        {".i/menu/options_bg.jpg", N_("Options"), across(1024, 60, 72, 62), 64, 1, CaptionLook::Title},
        // the names of the settings, right-aligned before their sliders and boxes
        {".i/menu/options_bg.jpg", N_("Music"), Rect(126, 286, 209, 36), 28, 1, CaptionLook::Label, CaptionAlign::Right},
        {".i/menu/options_bg.jpg", N_("Sound effects"), Rect(126, 369, 209, 36), 28, 1, CaptionLook::Label, CaptionAlign::Right},
        {".i/menu/options_bg.jpg", N_("Effects level"), Rect(126, 449, 209, 36), 28, 1, CaptionLook::Label, CaptionAlign::Right},
        {".i/menu/options_bg.jpg", N_("Display"), Rect(126, 522, 209, 36), 28, 1, CaptionLook::Label, CaptionAlign::Right},
        // the ends of the sliders, each under its half of the track
        {".i/menu/options_bg.jpg", N_("quiet"), Rect(361, 326, 146, 20), 15, 1, CaptionLook::LabelMuted, CaptionAlign::Left},
        {".i/menu/options_bg.jpg", N_("loud"), Rect(515, 326, 146, 20), 15, 1, CaptionLook::LabelMuted, CaptionAlign::Right},
        {".i/menu/options_bg.jpg", N_("off"), Rect(361, 489, 146, 20), 15, 1, CaptionLook::LabelMuted, CaptionAlign::Left},
        {".i/menu/options_bg.jpg", N_("full"), Rect(515, 489, 146, 20), 15, 1, CaptionLook::LabelMuted, CaptionAlign::Right},
        {".i/menu/options_bg.jpg", N_("Full screen"), Rect(412, 522, 482, 36), 26, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/options_bg.jpg", N_("Windowed"), Rect(412, 581, 482, 36), 26, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/highscores_bg.jpg", N_("Hall of fame"), across(1024, 24, 72, 62), 64, 1, CaptionLook::Title},
        // the columns' headings: the name's, the time's, the day's (right-aligned)
        {".i/menu/highscores_bg.jpg", N_("Name"), Rect(150, 192, 300, 28), 22, 1, CaptionLook::LabelGold, CaptionAlign::Left},
        {".i/menu/highscores_bg.jpg", N_("Time"), Rect(520, 192, 170, 28), 22, 1, CaptionLook::LabelGold, CaptionAlign::Left},
        // TRANSLATORS: the heading of the column of the days the times were made.
        {".i/menu/highscores_bg.jpg", N_("Date"), Rect(702, 192, 170, 28), 22, 1, CaptionLook::LabelGold, CaptionAlign::Right},
        {".i/menu/statistics_bg.jpg", N_("Statistics"), across(1024, 24, 72, 62), 64, 1, CaptionLook::Title},
        // the table's columns, one per difficulty
        {".i/menu/statistics_bg.jpg", N_("Easy"), Rect(355, 118, 140, 30), 22, 1, CaptionLook::LabelGold},
        {".i/menu/statistics_bg.jpg", N_("Medium"), Rect(505, 118, 140, 30), 22, 1, CaptionLook::LabelGold},
        {".i/menu/statistics_bg.jpg", N_("Difficult"), Rect(655, 118, 140, 30), 22, 1, CaptionLook::LabelGold},
        {".i/menu/statistics_bg.jpg", N_("Expert"), Rect(805, 118, 140, 30), 22, 1, CaptionLook::LabelGold},
        // the table's rows
        {".i/menu/statistics_bg.jpg", N_("Games started"), statsLabel(0), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/statistics_bg.jpg", N_("Solved"), statsLabel(1), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        // TRANSLATORS: games given up for another before they were solved.
        {".i/menu/statistics_bg.jpg", N_("Abandoned"), statsLabel(2), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/statistics_bg.jpg", N_("Hints used"), statsLabel(3), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/statistics_bg.jpg", N_("Best time"), statsLabel(4), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        // TRANSLATORS: the time half of the recent solves were faster than.
        {".i/menu/statistics_bg.jpg", N_("Median time"), statsLabel(5), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/statistics_bg.jpg", N_("Last time"), statsLabel(6), 20, 1, CaptionLook::Label, CaptionAlign::Left},
        {".i/menu/statistics_bg.jpg", N_("Your last 30 solves"), across(1024, 430, 26, 80), 20, 1, CaptionLook::LabelGold},
        // under the charts
        {".i/menu/statistics_bg.jpg", N_("Easy"), Rect(80, 620, 200, 26), 20, 1},
        {".i/menu/statistics_bg.jpg", N_("Medium"), Rect(302, 620, 200, 26), 20, 1},
        {".i/menu/statistics_bg.jpg", N_("Difficult"), Rect(524, 620, 200, 26), 20, 1},
        {".i/menu/statistics_bg.jpg", N_("Expert"), Rect(746, 620, 200, 26), 20, 1},
        {".i/menu/howtoplay_bg.jpg", N_("How to play"), across(1024, 40, 64, 62), 58, 1, CaptionLook::Title},
        // the caption of the check box, right of the box and inside its click area
        {".i/menu/howtoplay_bg.jpg", N_("Show this before every new game"), Rect(60, 692, 224, 54), 19, 2, CaptionLook::Label, CaptionAlign::Left},
        {".i/game/choosedifficulty_bg.jpg", N_("Choose a difficulty"), across(1024, 52, 68, 62), 54, 1, CaptionLook::Title},
        {".i/game/choosedifficulty_bg.jpg", N_("Easy"), Rect(193, 266, 144, 28), 22, 1},
        {".i/game/choosedifficulty_bg.jpg", N_("Medium"), Rect(358, 266, 144, 28), 22, 1},
        {".i/game/choosedifficulty_bg.jpg", N_("Difficult"), Rect(523, 266, 144, 28), 22, 1},
        {".i/game/choosedifficulty_bg.jpg", N_("Expert"), Rect(688, 266, 144, 28), 22, 1},
        {".i/game/choosedifficulty_bg.jpg", N_("Click a difficulty to choose it, then press Continue."),
         Rect(222, 446, 580, 30), 22, 1},
        {".i/game/choosedifficulty_bg.jpg", N_("A double click starts the game at once."), Rect(222, 484, 580, 30),
         22, 1},
        {".i/game/choosedifficulty_bg.jpg", N_("The stars show your best rank at each difficulty."),
         Rect(222, 542, 580, 28), 19, 1, CaptionLook::LabelSoft},
        // the play screen
        {".i/game/paused.png", N_("Paused"), across(666, 386, 80, 40), 64, 1, CaptionLook::Title},
        {".i/game/paused.png", N_("The clock has stopped. Press P or click to go on."), across(666, 490, 34, 24), 24,
         1, CaptionLook::Line},
        {".i/game/newpuzzle", N_("New puzzle"), buttonFace(304, 50), 20, 1},
        {".i/game/clear", N_("Clear"), buttonFace(304, 50), 20, 1},
        {".i/game/changedifficulty", N_("Change difficulty"), buttonFace(304, 50), 20, 1},
        {".i/game/mainmenu", N_("Main menu"), buttonFace(304, 50), 20, 1},
        // the captions above the clock and above the difficulty's name
        {".i/game/time_diff_bg.png", N_("Time"), Rect(12, 12, 280, 22), 17, 1, CaptionLook::PanelCaption},
        {".i/game/time_diff_bg.png", N_("Difficulty"), Rect(12, 68, 280, 22), 17, 1, CaptionLook::PanelCaption},
        // right of the icon on the two wide buttons under the pad
        {".i/game/erase", N_("Erase"), Rect(40, 6, 104, 42), 20, 1},
        {".i/game/pencil", N_("Pencil"), Rect(40, 6, 104, 42), 20, 1},
        {".i/game/pencil_on", N_("Pencil on"), Rect(40, 6, 104, 42), 20, 1},
        // under the icon of the small square buttons, where their painter set them
        {".i/game/undo", N_("Undo"), Rect(9, 40, 42, 18), 13, 1},
        {".i/game/redo", N_("Redo"), Rect(9, 40, 42, 18), 13, 1},
        {".i/game/marks", N_("Marks"), Rect(9, 40, 42, 18), 13, 1},
        {".i/game/hint", N_("Hint"), Rect(9, 40, 42, 18), 13, 1},
        {".i/game/pause", N_("Pause"), Rect(9, 40, 42, 18), 13, 1},
        // the puzzle-solved dialog
        {".i/game/congrats.png", N_("Congratulations!"), across(420, 0, 60, 20), 46, 1, CaptionLook::Celebration},
        {".i/game/congrats_newrank.png", N_("You have reached a new rank!"), across(630, 0, 48, 20), 34, 1, CaptionLook::Celebration},
        {".i/game/congrats_halloffame.png", N_("Your time has entered the hall of fame!"), across(788, 0, 56, 20), 36,
         1, CaptionLook::CelebrationRose},
        {".i/game/congrats2.png", N_("OK"), buttonFace(400, 90), 40, 1, CaptionLook::ButtonFace},
    };
    // The same vector is returned on each call. It is const and never freed, so references and
    // pointers to its rows stay good until the program ends; captionsOf relies on that. Building
    // it on the first call also means that it does not depend on the order in which the globals of
    // different source files are set up.
    return *all;
}

// Collects the rows of one picture in the table's order, comparing the whole name with its ending.
// ".i/menu/popup_alreadyopen_bg.png" yields four rows: the heading, two lines and the remark.
// ".i/menu/popup_quit_bg.png" yields the dialog's two texts, while ".i/menu/popup_quit" yields
// just the button's "Quit". The name must not be null, since strcmp reads it.
std::vector<const Caption*> captionsOf(const char* picture) {
    // Stays empty when no row names the picture, so a picture without captions is an ordinary
    // result and not an error.
    std::vector<const Caption*> out;
    // The loop variable has to be a reference: the address of c is what gets stored, and with a
    // copy it would point to an object gone at the end of each turn. Each call goes through the
    // whole table, because the rows of one picture need not stand together.
    for (const Caption& c : captions())
        if (std::strcmp(c.picture, picture) == 0) out.push_back(&c);
    // The vector belongs to the caller, but the captions it points to belong to the table and must
    // not be deleted.
    return out;
}

// Five pairs of a heading and a text, in reading order. The texts describe behaviour that is coded
// elsewhere: keys such as H, M, P and Ctrl+Z, five stars for six minutes or less, one minute added
// for each hint. Nothing here ties the words to that code, so a change to a key or to the scoring
// has to be carried over by hand, and into the translations as well.
const std::vector<HowToPlaySection>& howToPlaySections() {
    // The compiler joins neighbouring literals into one string, and the whole string is what gets
    // translated. Each piece that continues therefore ends in its own space: "from 1 " and "to 9
    // once" would otherwise read "from 1to 9 once". Moving a break between pieces does not alter
    // the string, but changing a single character of it makes a new key for the translators.
    static const std::vector<HowToPlaySection>* all = new std::vector<HowToPlaySection>{
        {N_("The goal"), N_("Fill the grid so that every row, every column and every 3 x 3 box holds each digit from 1 "
                            "to 9 once. Blue digits are given and stay.")},
        {N_("Playing"),
         N_("Click a cell, then a digit on the pad (or type it); 0 erases it. A digit that clashes with another in its "
            "row, column or box turns red. Ctrl+Z undoes, Clear too; Ctrl+Y redoes. Tab and Return work menus.")},
        {N_("Pencil marks"),
         N_("Right-click a cell, press Space or click Pencil: in pencil mode a digit marks the cell, again it goes; "
            "Ctrl+digit marks it in either mode. Backspace clears the cell's marks; M fills in every possible one.")},
        {N_("Stars, and a game that waits"),
         N_("The faster you solve, the more stars: five for six minutes or less. Each game is kept until solved; New "
            "puzzle asks before it is lost. P pauses it: the clock stops and the board hides until you go on.")},
        {N_("Stuck? Ask for a hint"),
         N_("H lights where to look; again, it says why, drawing the candidates it uses; again shows the move, once "
            "more makes it (M keeps those marks). A wrong digit is named, then taken out. Each hint adds one minute.")},
    };
    // Like the captions' table, the list is built once and never freed, so the reference may be
    // kept. The headings and texts are still the marked source strings and need translating before
    // they are shown.
    return *all;
}

// The rectangle starts 40 pixels in from the panel's left edge and 16 below its top. It ends at x
// = 110 + 680 = 790, which leaves 164 pixels up to the panel's right edge at 954 for the examples,
// and at y = 138 + 520 = 658, exactly the panel's bottom. A larger height would run out of the
// panel, and a larger width would take room from the examples. The numbers after the rectangle are
// filled in by position, so their order has to follow the fields of HowToPlayColumn.
const HowToPlayColumn& howToPlayColumn() {
    // Left of the examples beside the rules, inside the glass panel (70, 122
    // to 954, 658), from the first heading's top.
    static const HowToPlayColumn column = {Rect(110, 138, 680, 520), 25, 31, 20, 24, 4};
    // The column is a static object, so the reference outlives the call and is the same one each
    // time. It is const: the layout is the same for all languages, and a longer translation does
    // not get a larger rectangle from here.
    return column;
}
