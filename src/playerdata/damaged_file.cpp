/*
 * Moves an unreadable user file aside under a second name and reports the outcome on stderr. When
 * the result is false the file has not been moved.
 */
#include "playerdata/damaged_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

// symlink_status does not follow links, so a dangling link also counts as present.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

}  // namespace

std::string damagedCopyPath(const std::string& path) { return path + ".damaged"; }

bool keepDamagedFile(const std::string& path, const char* why) {
    const std::string copy = damagedCopyPath(path);
    // Must come before the rename, because replaceFile would overwrite the earlier copy.
    if (exists(copy)) {
        std::fprintf(stderr, "velmora-sudoku: %s %s; ignored (an earlier copy is kept as %s)\n", path.c_str(), why,
                     copy.c_str());
        return false;
    }
    if (!E2::replaceFile(path, copy)) {
        std::fprintf(stderr, "velmora-sudoku: %s %s; ignored (it cannot be renamed)\n", path.c_str(), why);
        return false;
    }
    std::fprintf(stderr, "velmora-sudoku: %s %s; kept as %s\n", path.c_str(), why, copy.c_str());
    return true;
}
