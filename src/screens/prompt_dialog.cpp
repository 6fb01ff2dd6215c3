// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/prompt_dialog.h"

#include "screens/dialog_support.h"

PromptDialog::PromptDialog() {
    panel.setPosition(120, 162);
    enterButton.setPosition(202, 466);
    enterButton.addListener(this);
    text.setEditable(true);
}

PromptDialog::~PromptDialog() = default;

void PromptDialog::tick(std::uint32_t now, std::uint32_t dt) {
    if (isOpen) children.tick(now, dt);
}

void PromptDialog::draw() {
    if (!isOpen) return;
    drawDialogDimmer();
    children.draw();
}

bool PromptDialog::handleEvent(const InputEvent& event) {
    if (!isOpen) return false;
    if (event.isKeyDown(Key::Escape)) {
        close();
        return true;
    }
    if (text.handleEvent(event)) {
        updateEnterButton();
    } else if (event.isKeyDown(Key::Return) || event.isKeyDown(Key::KeypadEnter)) {
        // The text field keeps Return to itself while it is empty.
        accept();
    } else if (!enterButton.handleEvent(event)) {
        panel.handleEvent(event);
    }
    return true;
}

void PromptDialog::settleAt(const Point& pointer) {
    if (isOpen) children.settleAt(pointer);
}

void PromptDialog::open(const std::string& s) {
    text.text = s;
    show();
}

void PromptDialog::show() {
    isOpen = true;
    accepted = false;
    updateEnterButton();
}

void PromptDialog::close() { isOpen = false; }

void PromptDialog::accept() {
    // Return gets here without regard to the button's state, so the text is tested again; without
    // a name the dialog stays open.
    if (playerNameFrom(text.text).empty()) return;
    close();
    accepted = true;
}

bool PromptDialog::buttonClicked(ButtonSprite& button) {
    if (!isOpen || &button != &enterButton) return false;
    accept();
    return true;
}

// Only a change of availability touches the button, so a button under the
// pointer keeps its lit look while the player types.
void PromptDialog::updateEnterButton() {
    const bool wanted = !playerNameFrom(text.text).empty();
    if (enterButton.isEnabled() != wanted) enterButton.setEnabled(wanted);
}
