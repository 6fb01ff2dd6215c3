// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/enter_name_dialog.h"

#include "render/text_style.h"
#include "render/image_cache.h"
#include "sprites/button_pictures.h"

EnterNameDialog::EnterNameDialog() {
    focus.setItems({&fieldFocus, &enterButton});
    focus.setArrowsMove(false);  // the arrows belong to the field
    focus.setHome(0);
}

void EnterNameDialog::load(ImageCache& cache) {
    panel.image = cache.getPreloaded(".i/menu/popup_typename_bg.png");
    // No glow, so the button makes no sound when the pointer arrives.
    setUpButton(enterButton, cache, {".i/menu/popup_enter", true, nullptr}, Point(362, 466));
    enterButton.disable();
    text.font = &menuFont();
    text.alignment = TextSprite::kAlignCentre;
    text.setPosition(512, 334);
    text.maxLength = kMaxNameLength;
    // The text field moves the caret to the end of the text as it draws;
    // only this y stays.
    text.caret.image = cache.getPreloaded(".i/menu/cursor.png");
    text.caret.setPosition(509, 322);
}

bool EnterNameDialog::handleEvent(const InputEvent& event) {
    if (!isOpen) return false;
    if (!event.isKeyDown(Key::Escape) && focus.handleEvent(event)) return true;
    return PromptDialog::handleEvent(event);
}

void EnterNameDialog::show() {
    focus.clear();
    PromptDialog::show();
}

// Built on first use (at start-up, by whoever loads it first), never destroyed.
EnterNameDialog& enterNameDialog() {
    static EnterNameDialog* dialog = new EnterNameDialog;
    return *dialog;
}
