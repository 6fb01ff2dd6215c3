// The question asked before a player is erased on the player selection screen.
#pragma once

#include "screens/confirm_dialog.h"

class DeleteDialog : public ConfirmDialog {
public:
    // Assigns the delete pictures (loaded later by the preloader).
    void load(ImageCache& cache) override;
};
