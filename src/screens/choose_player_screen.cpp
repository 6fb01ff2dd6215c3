// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/choose_player_screen.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "playerdata/player_statistics.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/enter_name_dialog.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "sprites/button_pictures.h"
#include "sprites/pointer_sprite.h"
#include "sudoku/player_deals.h"

namespace {

// Places in the screen's pixels. The Dx-less pairs are absolute, while kNameDy and kMarkDy count
// down from the top of a row, rowY(i) = 163 + 101 * i. Row 2 starts at 365, so its name stands at
// 393 and the mark, when it is there, at 388.
constexpr int kBackX = 313, kBackY = 670;
constexpr int kRowX = 41;
constexpr int kEndButtonX = 826;
constexpr int kNameX = 129, kNameDy = 28;
constexpr int kMarkX = 64, kMarkDy = 23;

const char* const kEndGlow = ".i/menu/createdelete_glow.png";

// The walk over the row pictures hands on whatever each button holds, and a state without a
// picture gives null, so null is passed over here and in unloadPicture.
void loadPicture(Image* image) {
    if (image) imageCache().load(image);
}

void unloadPicture(Image* image) {
    if (image) imageCache().unload(image);
}

}  // namespace

// Listeners are set once here, so a second load cannot double them.
ChoosePlayerScreen::ChoosePlayerScreen() {
    // The dialogs tick and draw only while open, and take no event while closed.
    children.add({&background, &words, &back, &rows, &currentMark, &deleteDialog, &enterNameDialog()});
    back.addListener(this);
    // The order fixes the focus numbers: row i takes 3 * i, its create button 3 * i + 1, its
    // delete button 3 * i + 2, and back comes last at 3 * kSlots, which is 15 for five slots.
    // settleAt counts on this, so a button added to the rows must change the number there too.
    std::vector<ButtonSprite*> order;
    for (int i = 0; i < kSlots; ++i) {
        // Of the two end buttons only the one in use is enabled, so the focus
        // passes the other by.
        for (ButtonSprite* b : {&rowButton[i], &createButton[i], &deleteButton[i]}) {
            b->addListener(this);
            order.push_back(b);
        }
    }
    order.push_back(&back);
    focus.setButtons(order);
}

void ChoosePlayerScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(".i/menu/chooseplayer_bg.jpg");
    background.setPosition(0, 0);
    setUpButton(back, cache, kMainMenuPictures, Point(kBackX, kBackY));
    for (int i = 0; i < kSlots; ++i) {
        // A row looks the same in every state; only its glow shows the pointer.
        setSharedPicture(rowButton[i], cache.getLazy(".i/menu/player_up.png"),
                         {ButtonState::Up, ButtonState::Over, ButtonState::Down, ButtonState::Off});
        rowButton[i].glow = cache.getLazy(".i/menu/player_over.png");
        rowButton[i].setPosition(kRowX, rowY(i));
        // Create and delete stand on the same spot, so refresh must never leave both enabled in
        // one row.
        setButtonPictures(createButton[i], cache, {".i/menu/create", false, kEndGlow}, &ImageCache::getLazy);
        createButton[i].setPosition(kEndButtonX, rowY(i));
        setButtonPictures(deleteButton[i], cache, {".i/menu/delete", true, kEndGlow}, &ImageCache::getLazy);
        deleteButton[i].setPosition(kEndButtonX, rowY(i));
        nameText[i].font = &menuFont();
        nameText[i].alignment = TextSprite::kAlignLeft;
        nameText[i].setPosition(kNameX, rowY(i) + kNameDy);
        nameText[i].setEditable(false);
    }
    currentMark.image = cache.getLazy(".i/menu/checkbox.png");
    deleteDialog.load(cache);
}

// Loading and unloading share this one walk, so whatever onPushed loads onPopped gives back. Back
// is left out because its pictures are preloaded. The four states of a row hold the same picture,
// so an action must bear being called more than once for one image.
void ChoosePlayerScreen::forEachRowPicture(void (*action)(Image*)) {
    action(background.image);
    for (int i = 0; i < kSlots; ++i) {
        for (ButtonSprite* b : {&rowButton[i], &createButton[i], &deleteButton[i]}) {
            for (Image* image : b->images) action(image);
            action(b->glow);
        }
    }
    action(currentMark.image);
}

void ChoosePlayerScreen::onPushed() {
    focus.clear();
    forEachRowPicture(loadPicture);
}

void ChoosePlayerScreen::onPopped() { forEachRowPicture(unloadPicture); }

void ChoosePlayerScreen::settleAt(const Point& pointer) {
    MenuTDE::settleAt(pointer);
    focus.open(3 * kSlots);  // Main menu, after the rows
}

void ChoosePlayerScreen::Rows::tick(std::uint32_t now, std::uint32_t dt) {
    for (int i = 0; i < kSlots; ++i)
        for (TDE* w : std::initializer_list<TDE*>{&screen.rowButton[i], &screen.createButton[i],
                                                  &screen.deleteButton[i], &screen.nameText[i]})
            w->tick(now, dt);
}

// The shortest rest of any widget counts. Both end buttons are asked, as both are ticked, even
// though one of them is not drawn.
std::uint32_t ChoosePlayerScreen::Rows::restTime() const {
    std::uint32_t rest = kRestForever;
    for (int i = 0; i < kSlots; ++i)
        for (const TDE* w : std::initializer_list<const TDE*>{&screen.rowButton[i], &screen.createButton[i],
                                                              &screen.deleteButton[i], &screen.nameText[i]})
            rest = std::min(rest, w->restTime());
    return rest;
}

// The name comes last so that it lies over its row's picture.
void ChoosePlayerScreen::Rows::draw() {
    for (int i = 0; i < kSlots; ++i)
        for (TDE* w : std::initializer_list<TDE*>{&screen.rowButton[i], &screen.endButton(i), &screen.nameText[i]})
            w->draw();
}

bool ChoosePlayerScreen::Rows::handleEvent(const InputEvent& event) {
    for (int i = 0; i < kSlots; ++i) {
        screen.rowButton[i].handleEvent(event);
        // For the current player endButton gives the delete button, which must not hear the event.
        // The index is read afresh for each row, as a click on a row button can change the current
        // player during this loop.
        if (i != playerRoster().currentIndex()) screen.endButton(i).handleEvent(event);
    }
    return false;
}

void ChoosePlayerScreen::Rows::settleAt(const Point& pointer) {
    for (int i = 0; i < kSlots; ++i)
        for (ButtonSprite* b : {&screen.rowButton[i], &screen.createButton[i], &screen.deleteButton[i]})
            b->settleAt(pointer);
}

// A dialog that closes leaves the rows as the pointer finds them, not lit
// from the click that opened it.
bool ChoosePlayerScreen::handleEvent(const InputEvent& event) {
    if (deleteDialog.isOpen) {
        // The dialog may close during this call, so its state is looked at again afterwards. The
        // event that closes it ends here and does not reach the rows.
        const bool r = deleteDialog.handleEvent(event);
        if (!deleteDialog.isOpen) {
            if (deleteDialog.result) {
                playerRoster().reset(deleteIndex);
                forgetPlayerRecords(deleteIndex);
                refresh();
            }
            // The children are settled rather than the whole screen, because the screen's own
            // settleAt would also move the focus to Main menu.
            children.settleAt(pointerSprite().getPosition());
        }
        return r;
    }
    EnterNameDialog& nameDialog = enterNameDialog();
    if (nameDialog.isOpen) {
        const bool r = nameDialog.handleEvent(event);
        if (!nameDialog.isOpen) {
            takeName();
            children.settleAt(pointerSprite().getPosition());
        }
        return r;
    }
    if (event.isKeyDown(Key::Escape)) return buttonClicked(back);
    if (focus.handleEvent(event)) return true;
    // From the top down the closed dialogs and the mark pass, the rows all
    // see it, then back.
    return children.handleEvent(event);
}

// The slot becomes a player only with an accepted name; Escape leaves it
// free and the current player as it was.
void ChoosePlayerScreen::takeName() {
    const EnterNameDialog& dialog = enterNameDialog();
    // The dialog also closes without a name, and the slot is checked once more before anything of
    // it is wiped.
    if (dialog.accepted && createIndex >= 0 && isFree(createIndex)) {
        forgetPlayerRecords(createIndex);
        // Selecting must come before the name is written: current() means the new slot only from
        // here on, and the other way round the old player would be renamed.
        playerRoster().select(createIndex);
        playerRoster().current().name = playerNameFrom(dialog.text.text);
    }
    createIndex = -1;
    refresh();
}

// Each slot falls into one of three cases: the current player has only the row button enabled, a
// free slot only create, and another player both the row and delete. Call this after any change to
// the roster, or the buttons and names show the old state.
void ChoosePlayerScreen::refresh() {
    PlayerRoster& roster = playerRoster();
    for (int i = 0; i < kSlots; ++i) {
        const bool current = i == roster.currentIndex();
        const bool free = isFree(i);
        rowButton[i].setEnabled(!free);
        createButton[i].setEnabled(free);
        deleteButton[i].setEnabled(!current && !free);
        if (current) currentMark.setPosition(kMarkX, rowY(i) + kMarkDy);
        nameText[i].text = roster.profile(i).name;
    }
    refreshWelcome();
}

// Also called directly for Escape, with back. A click on one of this screen's buttons counts as
// taken even when the slot's state forbids the action.
bool ChoosePlayerScreen::buttonClicked(ButtonSprite& button) {
    if (&button == &back) {
        switchScreen(&mainMenuScreen());
        return true;
    }
    PlayerRoster& roster = playerRoster();
    for (int i = 0; i < kSlots; ++i) {
        // Another existing player: the current slot and free slots are
        // checked again here although their buttons are disabled.
        const bool other = i != roster.currentIndex() && !roster.profile(i).isEmpty;
        if (&button == &rowButton[i]) {
            if (other) {
                roster.select(i);
                refresh();
                rowButton[i].setState(ButtonState::Over);  // the pointer is still on it
            }
            return true;
        }
        if (&button == &deleteButton[i]) {
            if (other) {
                // The answer comes with a later event, so the slot is remembered until handleEvent
                // sees the question closed.
                deleteIndex = i;
                deleteDialog.openFor(roster.profile(i).name);
            }
            return true;
        }
        if (&button == &createButton[i]) {
            if (isFree(i)) {
                createIndex = i;
                // The dialog keeps its text between uses, so the last name typed is removed before
                // it shows again.
                enterNameDialog().text.text.clear();
                enterNameDialog().show();
            }
            return true;
        }
    }
    return false;
}

bool ChoosePlayerScreen::isFree(int i) {
    PlayerRoster& roster = playerRoster();
    // The current slot never counts as free, even if its profile is marked empty, so it cannot be
    // offered for creation.
    return i != roster.currentIndex() && roster.profile(i).isEmpty;
}

ButtonSprite& ChoosePlayerScreen::endButton(int i) { return isFree(i) ? createButton[i] : deleteButton[i]; }

// The profile itself is not touched: the callers reset or select the slot in the roster
// themselves.
void forgetPlayerRecords(int slot) {
    playerDeals().reset(slot);
    statisticsFiles().reset(slot);
}

ChoosePlayerScreen& choosePlayerScreen() {
    static ChoosePlayerScreen* screen = new ChoosePlayerScreen();  // lives until exit
    return *screen;
}
