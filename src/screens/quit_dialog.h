// SPDX-License-Identifier: GPL-3.0-or-later
// The quit question asked from the main menu.
#pragma once

#include "screens/confirm_dialog.h"

class QuitDialog : public ConfirmDialog {
public:
    // Assigns the quit pictures, then loads them at once.
    void load(ImageCache& cache) override;
};
