// "Delete this player?", asked on the player selection screen.
#pragma once

#include "screens/confirm_dialog.h"

class DeleteDialog : public ConfirmDialog {
public:
    // Assigns the delete pictures (loaded later by the preloader).
    void load(ImageCache& cache) override;
};
