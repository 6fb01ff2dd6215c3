// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/confirm_dialog.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"

// Asks a yes-or-no question and turns keys and clicks into one stored answer. open() clears the
// old answer and restarts the clock that acceptsInput() checks. Escape, the yes keys and both
// buttons all end in close(), which stores the answer and shuts the dialog. While it is closed,
// ticks, drawing and events do nothing.
ConfirmDialog::ConfirmDialog() {
    panel.setPosition(120, 162);
    // Both buttons are placed by offsets from the panel's corner: yes lands at (202, 466) and no
    // at (523, 466).
    yesButton.setPosition(120 + 82, 162 + 304);
    noButton.setPosition(120 + 403, 162 + 304);
    // Listening from construction on, so a repeated load never adds the
    // dialog twice.
    yesButton.addListener(this);
    noButton.addListener(this);
    focus.setButtons({&yesButton, &noButton});
}

ConfirmDialog::~ConfirmDialog() = default;

void ConfirmDialog::tick(std::uint32_t now, std::uint32_t dt) {
    if (!isOpen) return;
    elapsed += dt;
    children.tick(now, dt);
}

void ConfirmDialog::draw() {
    if (!isOpen) return;
    drawDimmer();
    drawPanel();
    drawButtons();
}

bool ConfirmDialog::handleEvent(const InputEvent& event) {
    if (!isOpen || !acceptsInput()) return false;
    if (event.isKeyDown(Key::Escape)) {
        close(false);
        return true;
    }
    // The focus ring goes before the yes keys below, so that Return or Space on a focused button
    // presses that button; were the order reversed, Return on a focused no button would answer
    // yes.
    if (focus.handleEvent(event)) return true;
    if (event.isKeyDown(Key::Space) || event.isKeyDown(Key::Return) || event.isKeyDown(Key::KeypadEnter)) {
        close(true);
        return true;
    }
    return yesButton.handleEvent(event) || noButton.handleEvent(event) || panel.handleEvent(event);
}

void ConfirmDialog::load(ImageCache&) {
    panel.loadImage();
    yesButton.loadImage();
    noButton.loadImage();
}

void ConfirmDialog::loadQuestion(ImageCache& cache, const char* panelPath, const ButtonPictures& yes) {
    panel.image = cache.getPreloaded(panelPath);
    setButtonPictures(yesButton, cache, yes);
    setButtonPictures(noButton, cache, kCancelPictures);
    yesButton.setState(ButtonState::Up);
    noButton.setState(ButtonState::Up);
    panel.loadImage();
    yesButton.loadImage();
    noButton.loadImage();
}

void ConfirmDialog::settleAt(const Point& pointer) {
    if (isOpen) children.settleAt(pointer);
}

void ConfirmDialog::open() {
    result = false;
    isOpen = true;
    elapsed = 0;
    focus.clear();  // a new question: Return answers yes until Tab says otherwise
}

// The comparison is strict: at 500 ms the dialog is still deaf, at 501 ms it listens.
bool ConfirmDialog::acceptsInput() const { return elapsed > kDeafTime; }

void ConfirmDialog::drawDimmer() { drawDialogDimmer(); }

void ConfirmDialog::drawPanel() {
    panel.draw();
    words.draw();
}

void ConfirmDialog::drawButtons() {
    yesButton.draw();
    noButton.draw();
}

void ConfirmDialog::close(bool answer) {
    result = answer;
    isOpen = false;
}

bool ConfirmDialog::buttonClicked(ButtonSprite& button) {
    if (!isOpen) return false;
    // The buttons are told apart by address, and a button that is neither of the two is reported
    // as not handled.
    if (&button == &yesButton)
        close(true);
    else if (&button == &noButton)
        close(false);
    else
        return false;
    return true;
}
