// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/auto_save.h"
#include "app/end_signals.h"
#include "app/sdl_input.h"
#include "audio/audio_device.h"
#include "audio/music_ctl.h"
#include "core/settings.h"
#include "core/tde.h"
#include "platform/os.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/picture_sets.h"
#include "render/video_mode.h"
#include "screens/options_screen.h"
#include "screens/screen_stack.h"
#include "sprites/pointer_sprite.h"

namespace {

constexpr std::uint32_t kStep = 10;
// At most this long of a pass goes to making pictures again for a new scale.
constexpr std::uint32_t kSharpenSlice = 12;
constexpr Uint32 kKeyMask = SDL_EVENTMASK(SDL_KEYDOWN) | SDL_EVENTMASK(SDL_KEYUP);
constexpr Uint32 kMouseMask = SDL_EVENTMASK(SDL_MOUSEMOTION) | SDL_EVENTMASK(SDL_MOUSEBUTTONDOWN) |
                              SDL_EVENTMASK(SDL_MOUSEBUTTONUP);

void discardQueued(Uint32 mask) {
    SDL_Event buffer[16];
    while (SDL_PeepEvents(buffer, 16, SDL_GETEVENT, mask) > 0) {
    }
}

// SDL_PeepEvents does not gather new events itself, hence the pump; the peek leaves the quit event
// in the queue.
bool quitWaiting() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUITMASK) > 0;
}

// Far outside every screen: whatever the pointer was over is left.
constexpr int kNowhere = -100000;

void handleActiveEvent(LoopState& state, const InputEvent& e) {
    state.appState = readAppState();
    TDE* top = topScreen();
    if (!top) return;
    if (e.focus & Focus::Pointer) {
        pointerSprite().inWindow = e.gained;
        // A button lit under the pointer would stay lit until the pointer
        // came back: the screen sees it leave for nowhere.
        if (!e.gained) top->handleEvent(pointerMovedEvent(kNowhere, kNowhere));
    }
    if (e.focus & Focus::Visible) {
        if (e.gained)
            top->activated(&state.appState);
        else
            top->deactivated(&state.appState);
    }
    if (e.focus & Focus::Keyboard) {
        if (e.gained)
            top->focusGained(&state.appState);
        else
            top->focusLost(&state.appState);
    }
}

// Keys and buttons are what change the players' data.
bool mayChangeData(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_MOUSEBUTTONDOWN ||
           e.type == SDL_MOUSEBUTTONUP;
}

// Input after which a sound may be asked for: the pointer moves before it clicks.
bool mayAskForSound(const SDL_Event& e) { return mayChangeData(e) || e.type == SDL_MOUSEMOTION; }

// SDL_WaitEvent, but a signal that ends the game also ends the wait.
bool waitEvent(SDL_Event& e) {
    while (!SDL_PollEvent(&e)) {
        if (endSignalled()) return false;
        E2::os().sleep(10);
    }
    return true;
}

// Hands one event to the top screen; false when event handling must stop.
bool dispatch(const InputEvent& e) {
    TDE* receiver = topScreen();
    if (!receiver) return false;
    receiver->handleEvent(e);
    if (!screensEmpty() && topScreen() != receiver) {
        discardQueued(kKeyMask);
        discardQueued(kMouseMask);
        visualChanged = false;
        return true;
    }
    if (visualChanged) {
        visualChanged = false;
        return false;
    }
    return true;
}

// F11 and Alt+Return switch between full screen and window on every screen.
bool isDisplayModeKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN) return false;
    const SDLKey key = e.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

// A window dragged to a new size sends a stream of sizes; only the last one
// queued is worth a new surface.
void resizeToLast(SDL_ResizeEvent resize) {
    SDL_Event later;
    while (SDL_PeepEvents(&later, 1, SDL_GETEVENT, SDL_EVENTMASK(SDL_VIDEORESIZE)) > 0) resize = later.resize;
    resizeWindow(resize.w, resize.h);
}

// After a change of scale the pictures are drawn stretched at first, so the
// new size shows at once; then a slice of each pass makes them again for the
// new scale, and once the last is made the whole screen is drawn with them.
// True while some are left.
bool sharpenPictures(const LoopSystem& system) {
    ImageCache& cache = imageCache();
    if (!cache.refreshPending()) return false;
    const std::uint32_t start = system.ticks();
    while (cache.refreshNext())
        if (system.ticks() - start >= kSharpenSlice) return true;
    displayList().invalidate();
    return false;
}

}  // namespace

LoopSystem realLoopSystem() {
    return {[] { return static_cast<std::uint32_t>(SDL_GetTicks()); }, [](std::uint32_t ms) { E2::os().sleep(ms); },
            [](SDL_Surface* screen, int count, SDL_Rect* rects) { SDL_UpdateRects(screen, count, rects); }};
}

AppState readAppState() { return appStateFromFocus(focusOf(SDL_GetAppState())); }

void updateAll(std::uint32_t now, std::uint32_t dt) {
    if (TDE* top = topScreen()) top->tick(now, dt);
    audioDevice().tick(now);
    MusicCtl::instance().tick(now, dt);
    pointerSprite().tick(now, dt);
}

int drawFrame(const LoopSystem& system) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen) return 0;
    if (TDE* top = topScreen()) top->draw();
    PointerSprite& pointer = pointerSprite();
    if (pointer.shown) pointer.draw();
    DisplayList& list = displayList();
    list.recalc();
    list.exec(screen);
    SDL_Rect* rects = nullptr;
    int count = list.updateRects(&rects);
    if (count > 0) system.showFrame(screen, count, rects);
    list.endFrame();
    return count;
}

int handleEvents(LoopState& state) {
    int taken = 0;
    for (;; ++taken) {
        SDL_Event e;
        if (endSignalled()) {
            clearScreens();
            return taken + 1;
        }
        if (!state.appState.active && !state.woken) {
            if (!waitEvent(e)) continue;
            state.woken = true;
            state.waited = true;
        } else if (!SDL_PollEvent(&e)) {
            state.woken = false;
            return taken;
        }
        if (mayChangeData(e)) autoSave().inputTaken(state.system.ticks());
        if (mayAskForSound(e)) audioDevice().inputTaken(state.system.ticks());
        if (e.type == SDL_QUIT || quitWaiting()) {
            clearScreens();
            return taken + 1;
        }
        if (isDisplayModeKey(e)) {
            switchDisplayModeByKey();
            continue;
        }
        switch (e.type) {
        case SDL_VIDEOEXPOSE:
            displayList().invalidate();
            break;
        case SDL_VIDEORESIZE:
            resizeToLast(e.resize);
            break;
        case SDL_ACTIVEEVENT:
            handleActiveEvent(state, inputEventOf(e));
            break;
        default:
            if (!dispatch(inputEventOf(e))) return taken + 1;
            break;
        }
        if (screensEmpty()) return taken + 1;
    }
}

std::uint32_t restTime() {
    TDE* top = topScreen();
    if (!top) return 0;
    return std::min({top->restTime(), MusicCtl::instance().restTime(), pointerSprite().restTime()});
}

void restWhileQuiet(LoopState& state) {
    if (!state.quiet || screensEmpty()) return;
    const std::uint32_t rest =
        std::min({restTime(), autoSave().restTime(state.lastTick), audioDevice().restTime(state.lastTick)});
    if (rest <= kStep) return;
    const std::uint32_t since = state.system.ticks() - state.lastTick;
    if (since >= rest) return;
    // Once the wait ends the next pass updates with the whole time waited,
    // so every animation's timing stays as it is with 10 ms steps.
    E2::os().waitForInput(rest == kRestForever ? kRestForever : rest - since);
}

bool runPass(LoopState& state) {
    std::uint32_t now = state.system.ticks();
    std::uint32_t dt = now - state.lastTick;
    if (dt < kStep) {
        state.system.sleep(kStep - dt);
        return true;
    }
    state.lastTick = now;
    // The time spent waiting for an event (minimised, say) is not playing
    // time: the clock must not count it and animations must not jump.
    if (state.waited) {
        dt = kStep;
        state.waited = false;
    }
    updateAll(now, dt);
    if (screensEmpty() || !SDL_GetVideoSurface()) return false;
    const int drawn = drawFrame(state.system);
    if (screensEmpty()) return false;
    const int taken = handleEvents(state);
    if (!screensEmpty()) autoSave().saveIfDue(state.system.ticks());
    const bool sharpening = sharpenPictures(state.system);
    // The pictures of a screen about to come load one a pass while the fade runs.
    const bool loading = pictureSets().loadNext();
    // A pass that drew may rest too: what it drew says through restTime when
    // it changes next, so a slow animation costs one wake-up a frame instead
    // of a step's sleep and then the rest.
    (void)drawn;
    state.quiet = taken == 0 && !sharpening && !loading;
    return true;
}

void runMainLoop(LoopState& state) {
    while (!screensEmpty()) {
        if (!runPass(state)) break;
        restWhileQuiet(state);
    }
}
