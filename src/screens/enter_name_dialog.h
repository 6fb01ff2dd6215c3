// SPDX-License-Identifier: GPL-3.0-or-later
// The prompt for a new player's name (at most 14 characters), shared by
// every screen that asks for one. Tab moves the focus between the text
// field, which takes the typing while it has the focus, and Enter.
#pragma once

#include "playerdata/player_profile.h"
#include "screens/prompt_dialog.h"
#include "sprites/focus_ring.h"

class EnterNameDialog : public PromptDialog {
public:
    // The longest name the player files hold.
    static constexpr int kMaxNameLength = static_cast<int>(PlayerProfile::kMaxNameLength);

    EnterNameDialog();

    // Assigns the pictures and places the button, text and caret.
    void load(ImageCache& cache) override;
    // While open: Escape cancels; then the focus keys (Tab; Return and
    // Space on a focused Enter); then the prompt's own handling.
    bool handleEvent(const InputEvent& event) override;
    // Opens with the focus on the text field.
    void show() override;

private:
    FieldFocus fieldFocus{text};
    FocusRing focus;  // the field (home) and Enter; Tab only
};

// The one name dialog, built on first use and kept until exit.
EnterNameDialog& enterNameDialog();
