// SPDX-License-Identifier: GPL-3.0-or-later
// A paged picture viewer: pages, previous and next buttons (only with two or
// more pages), a leave button that goes on to a chosen screen, and a check
// box mirroring the current player's "show before each game" choice.
#pragma once

#include <cstddef>
#include <vector>

#include "core/tde.h"
#include "screens/menu_music.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/checkbox_sprite.h"
#include "sprites/sprite.h"

class HowToPlayBase : public MenuTDE, public ButtonSprite::Listener {
public:
    // Listens to its three buttons from construction on.
    HowToPlayBase();
    // Deletes the pages.
    ~HowToPlayBase() override;
    HowToPlayBase(const HowToPlayBase&) = delete;
    HowToPlayBase& operator=(const HowToPlayBase&) = delete;

    // The current page, the page buttons (two pages or more), leave button, box.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The shortest of what tick updates.
    std::uint32_t restTime() const override;
    void draw() override;
    // Escape leaves; otherwise the controls in drawing order, then the page (false).
    bool handleEvent(const InputEvent& event) override;
    void settleAt(const Point& pointer) override;
    // Loads the pictures of the page and the controls, then refreshControls.
    void onPushed() override;
    // Stores the box in the current player, saves every player, frees the page.
    void onPopped() override;

    // Frees the shown page's picture and loads page i's; nothing for the page already shown.
    virtual void showPage(int i);
    virtual int currentPage() const;
    virtual bool wrapAround() const;
    virtual void setWrapAround(bool on);
    virtual void nextPage();
    virtual void previousPage();
    // Switches to the screen set by setNextScreen; nothing while none is set.
    virtual void leave();
    virtual void setNextScreen(TDE* screen);
    // Page buttons enabled where paging can go; the box from the current player.
    virtual void refreshControls();

    bool buttonClicked(ButtonSprite& button) override;

    TDE* nextScreen() const { return next; }
    std::size_t pageCount() const { return pages.size(); }
    // The page shown, or null when currentPage names no page.
    Sprite* page() const;

    std::vector<Sprite*> pages;  // owned
    ButtonSprite prevButton;
    ButtonSprite nextButton;
    ButtonSprite leaveButton;
    FocusRing focus;  // Tab, arrows, Return and Space over the buttons and the box
    CheckboxSprite showCheckbox;

protected:
    bool paged() const { return pages.size() >= 2; }
    // The page buttons (when paged), the leave button and the box.
    void drawControls();

    int pageIndex = 0;
    bool wraps = true;
    TDE* next = nullptr;  // not owned
};
