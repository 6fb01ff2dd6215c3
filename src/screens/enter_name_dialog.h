// The prompt for a new player's name (at most 14 characters), shared by
// every screen that asks for one.
#pragma once

#include "screens/prompt_dialog.h"

class EnterNameDialog : public PromptDialog {
public:
    static constexpr int kMaxNameLength = 14;

    // Assigns the pictures and places the button, text and caret.
    void load(ImageCache& cache) override;
};

// The one name dialog, built on first use and kept until exit.
EnterNameDialog& enterNameDialog();
