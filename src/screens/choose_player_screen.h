// SPDX-License-Identifier: GPL-3.0-or-later
// The player selection screen: pick, create or delete one of five players.
// Each row is a button over the player's name with a create or a delete
// button at its end; the current player's row carries a check mark. Tab
// and the arrows move a focus over the rows, their end buttons and back;
// Return or Space picks the focused row (or presses the focused button).
#pragma once

#include <cstdint>

#include "core/child_list.h"
#include "core/tde.h"
#include "playerdata/player_roster.h"
#include "screens/delete_dialog.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class ChoosePlayerScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    static constexpr int kSlots = PlayerRoster::kSlotCount;

    // The top of row i.
    static int rowY(int i) { return 163 + 101 * i; }

    // Listens to every button and lists the widgets.
    ChoosePlayerScreen();

    // Assigns every picture (only the back button's are preloaded) and ends
    // with the delete question's load.
    void load(ImageCache& cache) override;
    // Loads the row pictures and the mark; the screen's contents come from
    // refresh.
    void onPushed() override;
    // Frees what onPushed loaded.
    void onPopped() override;
    // The buttons take the pointer's look, then Main menu the focus.
    void settleAt(const Point& pointer) override;
    // An open dialog takes every event; Escape acts as back; then the focus
    // keys; then the rows, back.
    bool handleEvent(const InputEvent& event) override;
    // The buttons' enabled states, the names and the mark from the roster;
    // the main menu's welcome line follows.
    void refresh() override;

    bool buttonClicked(ButtonSprite& button) override;

    Sprite background;
    PictureWords words{".i/menu/chooseplayer_bg.jpg"};  // the background's title and captions
    ButtonSprite back;
    ButtonSprite rowButton[kSlots];
    ButtonSprite createButton[kSlots];
    ButtonSprite deleteButton[kSlots];  // shares its row's place with the create button
    TextSprite nameText[kSlots];
    DeleteDialog deleteDialog;
    int deleteIndex = -1;  // the slot the delete question is about
    int createIndex = -1;  // the slot the name dialog would fill
    Sprite currentMark;

private:
    // The five rows as one child: each row's button, its end button and its name.
    class Rows : public TDE {
    public:
        explicit Rows(ChoosePlayerScreen& screen) : screen(screen) {}
        // Both end buttons of a row tick; only the one in use is drawn.
        void tick(std::uint32_t now, std::uint32_t dt) override;
        std::uint32_t restTime() const override;
        void draw() override;
        // Every row and every end button but the current player's sees the
        // event, whatever the others did with it; false, so back hears it too.
        bool handleEvent(const InputEvent& event) override;
        // Every row button and both end buttons of every row.
        void settleAt(const Point& pointer) override;

    private:
        ChoosePlayerScreen& screen;
    };

    // Slot i holds no player and is not the current one.
    static bool isFree(int i);
    // The create button for a free slot, else the delete button.
    ButtonSprite& endButton(int i);
    // After the name dialog closed: an accepted name makes the slot the
    // current player; a cancelled dialog changes nothing.
    void takeName();
    void forEachRowPicture(void (*action)(Image*));

    Rows rows{*this};
    FocusRing focus;  // row by row: the row, its end button; then back
};

// The one screen, built on first use and kept until exit.
ChoosePlayerScreen& choosePlayerScreen();

// A slot that is deleted, or becomes a new player, keeps nothing of whoever
// held it before: its deals and statistics files go (unless protected).
void forgetPlayerRecords(int slot);
