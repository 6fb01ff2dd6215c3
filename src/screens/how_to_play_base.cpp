// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/how_to_play_base.h"

#include <algorithm>

#include "playerdata/player_roster.h"
#include "screens/screen_stack.h"

// Shows a set of help pages, one at a time, with buttons to turn them, a button to go on and a
// checkbox for showing the help again. The screen owns the pages and keeps only the current one's
// picture loaded, swapping it in showPage(). onPushed() builds the focus order and fills the
// checkbox from the current player; onPopped() writes the box back and saves.
HowToPlayBase::HowToPlayBase() {
    prevButton.addListener(this);
    nextButton.addListener(this);
    leaveButton.addListener(this);
}

HowToPlayBase::~HowToPlayBase() {
    for (Sprite* p : pages) delete p;
}

// Returns null when there are no pages or the index is outside the list, so callers test the
// result before using it.
Sprite* HowToPlayBase::page() const {
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= pages.size()) return nullptr;
    return pages[static_cast<std::size_t>(pageIndex)];
}

void HowToPlayBase::tick(std::uint32_t now, std::uint32_t dt) {
    if (Sprite* p = page()) p->tick(now, dt);
    if (paged()) {
        prevButton.tick(now, dt);
        nextButton.tick(now, dt);
    }
    leaveButton.tick(now, dt);
    showCheckbox.tick(now, dt);
}

// Takes the shortest rest of the visible parts, so the one that needs attention soonest sets the
// pace.
std::uint32_t HowToPlayBase::restTime() const {
    std::uint32_t rest = std::min(leaveButton.restTime(), showCheckbox.restTime());
    if (const Sprite* p = page()) rest = std::min(rest, p->restTime());
    if (paged()) rest = std::min({rest, prevButton.restTime(), nextButton.restTime()});
    return rest;
}

void HowToPlayBase::draw() {
    if (Sprite* p = page()) p->draw();
    drawControls();
}

void HowToPlayBase::drawControls() {
    if (paged()) {
        prevButton.draw();
        nextButton.draw();
    }
    leaveButton.draw();
    showCheckbox.draw();
}

void HowToPlayBase::settleAt(const Point& pointer) {
    for (ButtonSprite* b : {&prevButton, &nextButton, &leaveButton}) b->settleAt(pointer);
    // The index must match the order given to the ring in onPushed(): the leave button is third
    // when there are page buttons and first when there are none.
    focus.open(paged() ? 2 : 0);  // the way on: Main menu, or Continue to the game
}

bool HowToPlayBase::handleEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) return buttonClicked(leaveButton);
    if (focus.handleEvent(event)) return true;
    if (paged() && (prevButton.handleEvent(event) || nextButton.handleEvent(event))) return true;
    if (leaveButton.handleEvent(event) || showCheckbox.handleEvent(event)) return true;
    // The page gets only what the controls left over, and its answer does not count.
    if (Sprite* p = page()) p->handleEvent(event);
    return false;
}

void HowToPlayBase::onPushed() {
    // The page buttons show only when there are pages to turn; top to
    // bottom, the way on above the box.
    if (paged()) {
        focus.setItems({&prevButton, &nextButton, &leaveButton, &showCheckbox});
    } else {
        focus.setItems({&leaveButton, &showCheckbox});
    }
    if (Sprite* p = page()) p->loadImage();
    nextButton.loadImage();
    prevButton.loadImage();
    leaveButton.loadImage();
    showCheckbox.loadImage();
    refreshControls();
}

void HowToPlayBase::onPopped() {
    // Only the box's state at leaving counts, and leaving always writes every player.
    playerRoster().current().showHowToPlay = showCheckbox.checked;
    playerRoster().saveAll();
    if (Sprite* p = page()) p->unloadImage();
}

void HowToPlayBase::showPage(int i) {
    if (i == pageIndex) return;
    // The old page is unloaded before the index changes, because page() finds it through that
    // index.
    if (Sprite* p = page()) p->unloadImage();
    pageIndex = i;
    if (Sprite* p = page()) p->loadImage();
}

int HowToPlayBase::currentPage() const { return pageIndex; }
bool HowToPlayBase::wrapAround() const { return wraps; }
void HowToPlayBase::setWrapAround(bool on) { wraps = on; }

void HowToPlayBase::nextPage() {
    const int count = static_cast<int>(pages.size());
    // The count check also guards the remainder against dividing by zero. With three pages and
    // wrapping on, page 2 leads to 3 % 3 = 0.
    if (count > 0 && (pageIndex + 1 < count || wraps)) showPage((pageIndex + 1) % count);
}

void HowToPlayBase::previousPage() {
    const int count = static_cast<int>(pages.size());
    // Adding the count avoids a negative index: from page 0 of three, (0 + 3 - 1) % 3 = 2.
    if (count > 0 && (pageIndex > 0 || wraps)) showPage((pageIndex + count - 1) % count);
}

void HowToPlayBase::leave() {
    // Without a next screen set, leaving does nothing.
    if (next) switchScreen(next);
}

void HowToPlayBase::setNextScreen(TDE* screen) { next = screen; }

void HowToPlayBase::refreshControls() {
    const int count = static_cast<int>(pages.size());
    // With three pages and no wrapping, the first page disables the previous button and the last
    // page the next button.
    prevButton.setEnabled(pageIndex > 0 || wraps);
    nextButton.setEnabled(pageIndex + 1 < count || wraps);
    showCheckbox.setChecked(playerRoster().current().showHowToPlay);
}

bool HowToPlayBase::buttonClicked(ButtonSprite& button) {
    if (&button == &prevButton)
        previousPage();
    else if (&button == &nextButton)
        nextPage();
    else if (&button == &leaveButton)
        leave();
    else
        return false;
    return true;
}
