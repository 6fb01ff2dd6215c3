// SPDX-License-Identifier: GPL-3.0-or-later
// Linux platform services: XDG data folder, POSIX folders and environment,
// the window icon from the installation data through SDL, the X11 driver.
#pragma once

#include "platform/os.h"

namespace E2 {

class OS_Linux : public OS {
public:
    // $XDG_DATA_HOME when it is an absolute path (the XDG rule: a relative
    // one is ignored), else HOME/.local/share, where HOME is $HOME when that
    // is an absolute path and else the home folder of the password database;
    // "" without either.
    std::string appDataFolder() override;
    void setEnv(const std::string& name, const std::string& value) override;
    // Loads ".i/icon.png" (8-byte prefix, then PNG) and hands it to SDL.
    void setWindowIcon(const std::string& name, int resource) override;
    std::uint8_t queryColourDepth() override;
    void sleep(std::uint32_t ms) override;
    // Polls the X display connection (from SDL_GetWMInfo). Without one (no
    // window, or a video driver without X) it sleeps in 10 ms steps and
    // returns once SDL has an event queued.
    void waitForInput(std::uint32_t ms) override;
    std::string joinPath(const std::string& folder, const std::string& name) override;
    // Folders under ~/.local/share are already out of sight: succeeds when
    // the path exists.
    int setHidden(const std::string& path, bool hidden) override;
    bool makeDirectory(const std::string& path) override;
    const char* desktopVideoDriver() const override { return "x11"; }

    // Path of the icon picture, relative to the working folder.
    static constexpr const char* kIconPath = ".i/icon.png";

protected:
    // The home folder the password database gives the user, "" without one.
    virtual std::string passwordHome();

private:
    bool appDataKnown = false;
    std::string appData;
};

}  // namespace E2
