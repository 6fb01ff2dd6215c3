// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
#include "platform/os_linux.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <errno.h>
#include <poll.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace E2 {

namespace {

bool absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string OS_Linux::passwordHome() {
    const struct passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string OS_Linux::appDataFolder() {
    if (!appDataKnown) {
        const char* xdg = getenv("XDG_DATA_HOME");
        const char* home = getenv("HOME");
        // A relative folder would be found from wherever the game was started
        // (the installed data folder, through the launcher).
        if (absolute(xdg)) {
            appData = xdg;
        } else if (absolute(home)) {
            appData = joinPath(home, ".local/share");
        } else {
            const std::string found = passwordHome();
            appData = absolute(found.c_str()) ? joinPath(found, ".local/share") : "";
        }
        appDataKnown = true;
    }
    return appData;
}

void OS_Linux::setEnv(const std::string& name, const std::string& value) {
    // The final 1 replaces a value that is already set.
    setenv(name.c_str(), value.c_str(), 1);
}

void OS_Linux::setWindowIcon(const std::string& name, int resource) {
    (void)resource;  // icons are files here, not executable resources
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // no window to give an icon to
    SDL_RWops* rw = SDL_RWFromFile(kIconPath, "rb");
    SDL_Surface* icon = nullptr;
    if (rw) {
        // IMG_Load_RW reads from the current position, so the prefix has to be skipped first. Its
        // argument 1 makes it close rw, also when loading fails.
        SDL_RWseek(rw, 8, RW_SEEK_CUR);
        icon = IMG_Load_RW(rw, 1);
    }
    if (!icon) {
        std::fprintf(stderr, "velmora-sudoku: could not load window icon '%s' (%s): %s\n",
                     name.c_str(), kIconPath, IMG_GetError());
        return;
    }
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

std::uint8_t OS_Linux::queryColourDepth() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 0;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!info || !info->vfmt) return 0;
    return info->vfmt->BitsPerPixel;
}

void OS_Linux::sleep(std::uint32_t ms) {
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    // tv_nsec must stay below one second: 1500 ms becomes 1 s and 500000000 ns.
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    // An interrupted nanosleep writes the time left back into ts, so the retry sleeps only the
    // remainder.
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

namespace {

// The descriptor of the X display connection, or -1.
int displayDescriptor() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GetVideoSurface()) return -1;
    SDL_SysWMinfo info;
    // SDL_GetWMInfo reads the version from the struct, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return -1;
    return ConnectionNumber(info.info.x11.display);
}

bool sdlEventQueued() {
    // SDL_PeepEvents does not gather new input itself, hence the pump; SDL_PEEKEVENT leaves the
    // events queued for the caller.
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

}  // namespace

void OS_Linux::waitForInput(std::uint32_t ms) {
    // Pumping first moves everything Xlib has already read into SDL's queue
    // and flushes our requests, so the poll below only waits for the new.
    if (sdlEventQueued()) return;
    const int fd = displayDescriptor();
    if (fd < 0) {
        // The queue is checked before each nap, and the last nap is cut to fit: 25 ms gives 10, 10
        // and 5.
        for (std::uint32_t slept = 0; slept < ms && !sdlEventQueued(); slept += 10) sleep(std::min<std::uint32_t>(10, ms - slept));
        return;
    }
    struct pollfd p;
    p.fd = fd;
    p.events = POLLIN;
    p.revents = 0;
    // poll takes a signed int, so a longer wait such as 0xFFFFFFFF becomes -1, which waits without
    // limit.
    const int timeout = ms > 0x7fffffffu ? -1 : static_cast<int>(ms);
    poll(&p, 1, timeout);  // EINTR (a signal) simply returns to the loop
}

std::string OS_Linux::joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    // An absolute name replaces the folder altogether.
    if (name[0] == '/') return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

int OS_Linux::setHidden(const std::string& path, bool hidden) {
    (void)hidden;
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? 1 : -1;
}

bool OS_Linux::makeDirectory(const std::string& path) {
    if (path.empty()) return false;
    // Mode 0700 keeps the folder to its owner. mkdir makes one level and fails when the parent is
    // missing, which sends makeDirectories up a level.
    return mkdir(path.c_str(), 0700) == 0;
}

}  // namespace E2
#endif
