// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32
#include "platform/os_winblows.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace E2 {

// Implements the OS services with Win32 calls in their ANSI forms, so paths and texts are in the
// process's code page. The data folder is looked up once and kept, while the colour depth is asked
// of the screen at each query. The window icon goes to the window that SDL reports, so the window
// has to exist before setWindowIcon can act.
std::string OS_Winblows::appDataFolder() {
    if (!appDataKnown) {
        static const int kFolders[] = {CSIDL_APPDATA, CSIDL_LOCAL_APPDATA, CSIDL_PROFILE};
        char buf[MAX_PATH];
        // Stands only if all three lookups below fail; otherwise the first folder found wins,
        // roaming data before local data before the profile.
        appData = "C:\\Documents and Settings\\Application Data";
        for (int folder : kFolders) {
            if (SUCCEEDED(SHGetFolderPathA(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, buf))) {
                appData = buf;
                break;
            }
        }
        appDataKnown = true;
    }
    return appData;
}

// An empty value gives "NAME=", which _putenv takes as a request to remove the variable.
void OS_Winblows::setEnv(const std::string& name, const std::string& value) {
    // _putenv keeps the pointer, so the copy stays allocated.
    std::string entry = name + "=" + value;
    char* copy = static_cast<char*>(std::malloc(entry.size() + 1));
    if (!copy) return;
    std::memcpy(copy, entry.c_str(), entry.size() + 1);
    _putenv(copy);
}

void OS_Winblows::setWindowIcon(const std::string& name, int resource) {
    SDL_SysWMinfo info;
    // SDL_GetWMInfo checks this version, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1) return;
    HINSTANCE module = GetModuleHandleA(nullptr);
    // Not named "small": the Windows SDK's rpcndr.h defines that word as char.
    HICON bigIcon = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(resource), IMAGE_ICON, 32, 32, LR_DEFAULTSIZE));
    HICON smallIcon = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(resource), IMAGE_ICON, 16, 16, LR_DEFAULTSIZE));
    // Both sizes must load, or neither is set. WM_SETICON does not copy an icon, so the handles
    // are not destroyed while the window uses them.
    if (bigIcon && smallIcon) {
        SendMessageA(info.window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
        SendMessageA(info.window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
        return;
    }
    // Read at once, before another call replaces the error code.
    DWORD error = GetLastError();
    char text[512] = "";
    // No arguments are supplied for placeholders in the system text, hence the flag that leaves
    // them alone. If formatting fails, text stays empty.
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                   MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
    char message[1024];
    std::snprintf(message, sizeof message, "Could not load winblows icon file '%s': error %d: %s\n",
                  name.c_str(), static_cast<int>(error), text);
    MessageBoxA(nullptr, message, "Error", MB_OK);
}

std::uint8_t OS_Winblows::queryColourDepth() {
    HDC dc = GetDC(nullptr);
    if (!dc) return 0;
    int bits = GetDeviceCaps(dc, BITSPIXEL);
    // A device context from GetDC has to be given back.
    ReleaseDC(nullptr, dc);
    return static_cast<std::uint8_t>(bits);
}

void OS_Winblows::sleep(std::uint32_t ms) { Sleep(ms); }

void OS_Winblows::waitForInput(std::uint32_t ms) {
    // Events already in SDL's queue have left the Windows message queue and would not end the wait
    // below.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
}

std::string OS_Winblows::joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    char buf[MAX_PATH];
    // PathCombineA needs a buffer of MAX_PATH characters and fails when the result does not fit.
    // An absolute name replaces the folder.
    if (!PathCombineA(buf, folder.c_str(), name.c_str())) return std::string();
    return buf;
}

int OS_Winblows::setHidden(const std::string& path, bool hidden) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return -1;
    if (hidden)
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    else
        attributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN);
    // Nonzero on success and 0 when the change is refused. The other attributes are kept, since
    // the new set starts from the current one.
    return SetFileAttributesA(path.c_str(), attributes);
}

bool OS_Winblows::makeDirectory(const std::string& path) {
    if (path.empty()) return false;
    // Creates the last level only and fails if it exists, as makeDirectories expects.
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

}  // namespace E2
#endif
