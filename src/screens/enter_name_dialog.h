// The prompt for a new player's name (at most 14 characters), shared by
// every screen that asks for one.
#pragma once

#include "playerdata/player_profile.h"
#include "screens/prompt_dialog.h"

class EnterNameDialog : public PromptDialog {
public:
    // The longest name the player files hold.
    static constexpr int kMaxNameLength = static_cast<int>(PlayerProfile::kMaxNameLength);

    // Assigns the pictures and places the button, text and caret.
    void load(ImageCache& cache) override;
};

// The one name dialog, built on first use and kept until exit.
EnterNameDialog& enterNameDialog();
