// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os.h"

#ifdef _WIN32
#include "platform/os_winblows.h"
#else
#include "platform/os_linux.h"
#endif

namespace E2 {

// Builds the shared OS services on the virtual calls of the platform class that os() creates: the
// data folder, the cached colour depth and the creation of nested folders.
std::string OS::userDataFolder(const std::string& relative) {
    const std::string base = appDataFolder();
    if (base.empty()) return base;
    std::string folder = joinPath(base, relative);
    // Either step may fail; the caller's file open then fails and is handled there.
    makeDirectories(folder);
    setHidden(folder, true);
    return folder;
}

std::uint8_t OS::colourDepth() {
    // A separate flag, because 0 is a possible answer and is cached too.
    if (!depthKnown) {
        depth = queryColourDepth();
        depthKnown = true;
    }
    return depth;
}

std::string OS::parentPath(const std::string& path) {
    std::string::size_type cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return std::string();
    return path.substr(0, cut);
}

bool OS::makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    // Tries the deepest level first and climbs only on failure. With only "a" present, "a/b/c"
    // fails, the recursion creates "a/b", and the second attempt creates "a/b/c".
    if (makeDirectory(path)) return true;
    std::string parent = parentPath(path);
    if (!parent.empty() && makeDirectories(parent)) return makeDirectory(path);
    return false;
}

OS& os() {
#ifdef _WIN32
    static OS* instance = new OS_Winblows();  // lives until exit
#else
    static OS* instance = new OS_Linux();  // lives until exit
#endif
    return *instance;
}

}  // namespace E2
