#include "sprites/focus_ring.h"

#include "sprites/button_sprite.h"

void FocusRing::setButtons(std::vector<ButtonSprite*> inOrder) {
    clear();
    buttons = std::move(inOrder);
}

ButtonSprite* FocusRing::focused() {
    if (current >= 0 && buttons[current]->state != ButtonState::Over) current = -1;
    return current >= 0 ? buttons[current] : nullptr;
}

void FocusRing::clear() {
    ButtonSprite* b = focused();
    if (b && b->isEnabled() && b->state == ButtonState::Over) b->changeState(ButtonState::Up);
    current = -1;
}

void FocusRing::move(int step) {
    const int n = static_cast<int>(buttons.size());
    if (n == 0) return;
    focused();  // drops a stale focus
    // From no focus, forward starts at the first button and backward at the last.
    int at = current >= 0 ? current : (step > 0 ? n - 1 : 0);
    for (int tries = 0; tries < n; ++tries) {
        at = (at + step + n) % n;
        if (!buttons[at]->isEnabled()) continue;
        if (at == current) return;
        clear();
        current = at;
        buttons[at]->changeState(ButtonState::Over);
        return;
    }
    clear();  // every button is off
}

bool FocusRing::press() {
    ButtonSprite* b = focused();
    if (!b || !b->isEnabled()) return false;
    b->pressTransition(ButtonState::Down);
    b->pressTransition(ButtonState::Over);
    return true;
}

bool FocusRing::handleEvent(const SDL_Event* event) {
    if (!event) return false;
    if (event->type == SDL_MOUSEMOTION) {
        clear();
        return false;
    }
    if (event->type != SDL_KEYDOWN) return false;
    const SDLKey sym = event->key.keysym.sym;
    const bool shift = (event->key.keysym.mod & KMOD_SHIFT) != 0;
    switch (sym) {
        case SDLK_TAB:
            move(shift ? -1 : 1);
            return true;
        case SDLK_DOWN:
        case SDLK_RIGHT:
            if (!arrowsMove) return false;
            move(1);
            return true;
        case SDLK_UP:
        case SDLK_LEFT:
            if (!arrowsMove) return false;
            move(-1);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return press();
        default:
            return false;
    }
}
