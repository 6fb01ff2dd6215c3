// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's interface to the operating system for what SDL does not cover:
// environment, sleeping, waiting for input, the window icon, the desktop colour depth and the
// per-user data folder. One instance per process, reached through E2::os().
#pragma once

#include <cstdint>
#include <string>

namespace E2 {

class OS {
public:
    virtual ~OS() = default;

    // Base of the per-user folders (cached after the first call); "" when
    // the user has none the game can tell, and nothing is to be saved.
    virtual std::string appDataFolder() = 0;
    // appDataFolder joined with `relative`, created and made hidden; "" when
    // appDataFolder is "" (nothing is created then).
    virtual std::string userDataFolder(const std::string& relative);
    // The SDL video driver of the player's desktop ("x11", "windib"). SDL 1.2
    // left to choose falls back, without a display, to drivers that draw in
    // the terminal or the console (aalib, caca, fbcon).
    virtual const char* desktopVideoDriver() const = 0;
    virtual void setEnv(const std::string& name, const std::string& value) = 0;
    virtual void setWindowIcon(const std::string& name, int resource) = 0;
    virtual std::uint8_t queryColourDepth() = 0;
    // queryColourDepth on the first call, cached afterwards.
    std::uint8_t colourDepth();
    virtual void sleep(std::uint32_t ms) = 0;
    // Sleeps until input may be waiting for the window, or at most `ms`
    // (a signal ends it early too). SDL 1.2's own waiting polls every
    // 10 ms; this waits on the window system itself, so a program at rest
    // does not wake up. The caller then pumps SDL's events as usual.
    virtual void waitForInput(std::uint32_t ms) = 0;
    // Everything before the last '/' or '\\'; "" when there is none.
    virtual std::string parentPath(const std::string& path);
    virtual std::string joinPath(const std::string& folder, const std::string& name) = 0;
    // Sets or clears the hidden attribute; -1 when the path cannot be read.
    virtual int setHidden(const std::string& path, bool hidden) = 0;
    // Creates one folder level; false when empty, existing or refused.
    virtual bool makeDirectory(const std::string& path) = 0;
    // Creates a folder and any missing parents; false for an existing folder.
    bool makeDirectories(const std::string& path);

protected:
    bool depthKnown = false;
    std::uint8_t depth = 0;
};

// The folder below the application-data folder that holds every per-user file.
inline constexpr const char* kUserDataFolder = "Quorvane/Velmora Sudoku";

// The platform-services object of the process, created on first use.
OS& os();

}  // namespace E2
