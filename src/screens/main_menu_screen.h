// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, the hub every menu screen returns to: seven particle buttons,
// a welcome line naming the current player, and the quit question.
#pragma once

#include "core/child_list.h"
#include "core/tde.h"
#include "screens/menu_music.h"
#include "screens/quit_dialog.h"
#include "sprites/button_sprite.h"
#include "sprites/particle_button.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class MainMenuScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    static constexpr int kButtonCount = 7;

    // Listens to its buttons from construction on, so a repeated load adds no
    // listener, and lists its widgets.
    MainMenuScreen();

    // Pictures are taken once here and never freed, so onPushed and onPopped
    // keep the empty defaults.
    void load(ImageCache& cache) override;
    // The open question first, then everything else in drawing order.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The open question's and the children's.
    std::uint32_t restTime() const override;
    // While the question is open only the background and the dialog show.
    void draw() override;
    // The open question takes every event; a yes saves every player and
    // ends the program. Escape asks the question.
    bool handleEvent(const InputEvent& event) override;
    // The buttons take the pointer's look, then Play the focus.
    void settleAt(const Point& pointer) override;
    // Navigation; false for a button that is not one of ours.
    bool buttonClicked(ButtonSprite& button) override;

    // The seven buttons in the order they are ticked, drawn and offered events.
    ParticleButton* const* buttons() const { return order; }

    Sprite background;
    ParticleButton play;
    ParticleButton options;
    ParticleButton help;
    ParticleButton highScores;
    ParticleButton statistics;
    ParticleButton quit;
    ParticleButton changePlayer;  // an invisible hot spot over the welcome line
    QuitDialog quitDialog;
    TextSprite welcome;

private:
    ParticleButton* const order[kButtonCount] = {&play, &options, &help, &highScores, &statistics, &quit, &changePlayer};
    // The buttons hear events in their order rather than from the top down:
    // the first button that takes a motion event ends the walk, so when the
    // pointer jumps from one button to another only the first of them in
    // this order changes its look on that event.
    ChildList eventOrder;
    FocusRing focus;  // Tab, arrows, Return and Space over the buttons
};

// Rebuilds the main menu's welcome line for the current player. Called
// whenever the current player may have changed; the menu never does it itself.
void refreshWelcome();

// The one screen, built on first use and kept until exit.
MainMenuScreen& mainMenuScreen();
