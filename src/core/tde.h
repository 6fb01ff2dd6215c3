// SPDX-License-Identifier: GPL-3.0-or-later
// The base of everything that is drawn, animated or receives input: screens,
// dialogs, sprites. Containers call these operations on their children.
#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "core/geometry.h"
#include "core/input_event.h"

class ImageCache;

// A rest time that only input ends.
inline constexpr std::uint32_t kRestForever = 0xFFFFFFFFu;

class TDE {
public:
    virtual ~TDE() = default;
    virtual void tick(std::uint32_t now, std::uint32_t dt);
    // How long this element can go without an update before it looks
    // different on its own, in ms: 0 while it changes at every update (the
    // default, so an element that says nothing is never left waiting),
    // kRestForever when only input changes it. The main loop sleeps that
    // long when nothing else needs it; a longer update then catches up.
    virtual std::uint32_t restTime() const;
    virtual void draw();
    // False for a Quit event and the Escape key, true for everything else.
    virtual bool handleEvent(const InputEvent& event);
    virtual void load(ImageCache& cache);
    virtual void refresh();
    virtual void focusLost(AppState* state);
    virtual void focusGained(AppState* state);
    virtual void activated(AppState* state);
    virtual void deactivated(AppState* state);
    virtual void onPushed();
    virtual void onPopped();
    // Told where the pointer is (logical) when the element is shown again
    // after motions it did not see: a widget takes the look that position
    // gives it, a container tells its children. Nothing by default.
    virtual void settleAt(const Point& pointer);
};
