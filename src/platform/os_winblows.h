// SPDX-License-Identifier: GPL-3.0-or-later
// Windows platform services: shell folders, Win32 folders and attributes,
// the window icon from the executable's resources. Built only on Windows.
#pragma once

#include "platform/os.h"

namespace E2 {

class OS_Winblows : public OS {
public:
    std::string appDataFolder() override;
    void setEnv(const std::string& name, const std::string& value) override;
    void setWindowIcon(const std::string& name, int resource) override;
    std::uint8_t queryColourDepth() override;
    void sleep(std::uint32_t ms) override;
    // Waits for a message to the thread's windows, at most `ms`.
    void waitForInput(std::uint32_t ms) override;
    std::string joinPath(const std::string& folder, const std::string& name) override;
    int setHidden(const std::string& path, bool hidden) override;
    bool makeDirectory(const std::string& path) override;
    // GDI's: present on every Windows, where DirectX's may be refused.
    const char* desktopVideoDriver() const override { return "windib"; }

private:
    bool appDataKnown = false;
    std::string appData;
};

}  // namespace E2
