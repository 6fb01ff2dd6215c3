// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/safe_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#if defined(__GLIBC__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/files.h"

namespace {

// Temporary names tried in turn, so that an entry left at one of them (a
// folder, say) cannot block saves. A regular file at one is what a killed
// save left (only one copy of the game runs on a folder) and is replaced.
constexpr int kTempNames = 16;
// Set-aside copies of one file: "NAME.damaged", "NAME.damaged1" ...
constexpr int kDamagedNames = 100;

std::string tempName(const std::string& target, int i) {
    return target + ".tmp" + (i == 0 ? std::string() : std::to_string(i));
}

bool isRegularEntry(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) && !error;
}

std::set<std::string>& protectedFiles() {
    static std::set<std::string>* files = new std::set<std::string>();  // lives until exit
    return *files;
}

// Whether the file at `path` holds exactly the bytes of the open stream `written`.
bool sameBytes(const std::string& path, const std::string& written) {
    std::FILE* a = E2::openRegularFile(path);
    if (!a) return false;
    std::FILE* b = E2::openRegularFile(written);
    bool same = b && E2::fileSize(a) == E2::fileSize(b);
    char x[4096], y[4096];
    while (same) {
        const std::size_t n = std::fread(x, 1, sizeof x, a);
        same = std::fread(y, 1, sizeof y, b) == n && std::memcmp(x, y, n) == 0;
        if (n < sizeof x) break;
    }
    same = same && !std::ferror(a) && !std::ferror(b);
    std::fclose(a);
    if (b) std::fclose(b);
    return same;
}

std::string errorText(int error) { return error ? std::strerror(error) : "unknown error"; }

#if defined(__GLIBC__)
// A stream that passes writes through to a real file until its budget is
// spent and then fails like a full disk, so a test sees a save break off
// half-way with the first part already on the disk.
struct BudgetedFile {
    int fd;
    long remaining;
};

ssize_t budgetedWrite(void* cookie, const char* buf, size_t size) {
    BudgetedFile* f = static_cast<BudgetedFile*>(cookie);
    size_t allowed = size;
    if (f->remaining < static_cast<long>(size)) allowed = f->remaining > 0 ? f->remaining : 0;
    if (allowed == 0) {
        errno = ENOSPC;
        return -1;
    }
    ssize_t done = ::write(f->fd, buf, allowed);
    if (done < 0) return -1;
    f->remaining -= done;
    // The stream takes a short write as failed; it carries the reason.
    if (static_cast<size_t>(done) < size) errno = ENOSPC;
    return done;
}

int budgetedClose(void* cookie) {
    BudgetedFile* f = static_cast<BudgetedFile*>(cookie);
    int rc = ::close(f->fd);
    delete f;
    return rc;
}

std::FILE* openBudgeted(int fd, long budget) {
    cookie_io_functions_t io = {nullptr, budgetedWrite, nullptr, budgetedClose};
    return fopencookie(new BudgetedFile{fd, budget}, "wb", io);
}
#endif

// Null with errno set, and the descriptor closed, on failure.
std::FILE* streamOn(int fd) {
#if defined(__GLIBC__)
    if (safeFileFaults().failWriteAfter >= 0) {
        std::FILE* f = openBudgeted(fd, safeFileFaults().failWriteAfter);
        if (!f) ::close(fd);
        return f;
    }
#endif
    return E2::writeStreamOn(fd);
}

// Pushes the written bytes to the disk before the rename makes them the
// file; false with errno set when that fails (or a test says it does).
bool syncToDisk(std::FILE* file) {
    if (safeFileFaults().failSync) {
        errno = EIO;
        return false;
    }
    return E2::syncFile(file);
}

// Creates the first free temporary name beside `target`; null with `why` set.
std::FILE* createTemp(const std::string& target, std::string& temp, std::string& why) {
    if (safeFileFaults().failOpen) {
        why = errorText(EACCES);
        return nullptr;
    }
    for (int i = 0; i < kTempNames; ++i) {
        const std::string name = tempName(target, i);
        int fd = E2::createNewFile(name);
        if (fd < 0 && errno == EEXIST && isRegularEntry(name) && std::remove(name.c_str()) == 0)
            fd = E2::createNewFile(name);
        if (fd < 0) {
            why = errorText(errno);
            if (errno == EEXIST) continue;
            return nullptr;
        }
        std::FILE* f = streamOn(fd);
        if (!f) {
            why = errorText(errno);
            std::remove(name.c_str());
            return nullptr;
        }
        temp = name;
        return f;
    }
    return nullptr;
}

bool isRegularFile(const std::string& path) {
    std::FILE* f = E2::openRegularFile(path);
    if (f) std::fclose(f);
    return f != nullptr;
}

}  // namespace

SafeFile::SafeFile(const std::string& path) : target(path) { file = createTemp(target, temp, openError); }

SafeFile::~SafeFile() { abandon(); }

bool SafeFile::fail(const std::string& why) {
    if (!temp.empty()) std::remove(temp.c_str());
    reportSaveFailure(target, why);
    return false;
}

bool SafeFile::commit(bool keepOldAside) {
    if (isProtected(target)) {  // said once already
        abandon();
        return false;
    }
    if (!file) return fail(openError);
    // A write that failed inside the body left its reason in errno.
    const int earlier = std::ferror(file) ? errno : 0;
    errno = 0;
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    if (ok && !keepOldAside && sameBytes(target, temp)) {
        abandon();
        return true;
    }
    ok = ok && syncToDisk(file);
    int error = earlier ? earlier : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    file = nullptr;
#if !defined(__GLIBC__)
    if (safeFileFaults().failWriteAfter >= 0) {  // no budgeted streams here
        ok = false;
        error = ENOSPC;
    }
#endif
    if (!ok) return fail(errorText(error));
    if (keepOldAside) keepAsideOnce(target);
    if (safeFileFaults().failRename) return fail(errorText(EACCES));
    if (!E2::replaceFile(temp, target)) return fail(errorText(errno));
    return true;
}

void SafeFile::abandon() {
    if (!file) return;
    std::fclose(file);
    file = nullptr;
    std::remove(temp.c_str());
}

bool writeFileSafely(const std::string& path, const std::function<void(std::FILE*)>& body, bool keepOldAside) {
    SafeFile out(path);
    if (out.stream()) body(out.stream());
    return out.commit(keepOldAside);
}

std::string damagedPath(const std::string& path, int n) {
    return path + ".damaged" + (n == 0 ? std::string() : std::to_string(n));
}

bool keepAsideOnce(const std::string& path, const char* why) {
    const char* what = why ? why : "is not a file of this game";
    if (!isRegularFile(path) || isProtected(path)) return false;
    int n = 0;
    while (n < kDamagedNames && E2::entryExists(damagedPath(path, n))) ++n;
    if (n == kDamagedNames) {
        protectFile(path, std::string(what) + " and every name to keep it aside under is taken");
        return false;
    }
    const std::string kept = damagedPath(path, n);
    if (!E2::replaceFile(path, kept)) {
        std::fprintf(stderr, "velmora-sudoku: %s %s and could not be kept aside: %s\n", path.c_str(), what,
                     errorText(errno).c_str());
        return false;
    }
    std::fprintf(stderr, "velmora-sudoku: %s %s; its old contents are kept in %s\n", path.c_str(), what,
                 kept.c_str());
    return true;
}

void reportSaveFailure(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "velmora-sudoku: could not save %s: %s\n", path.c_str(), why.c_str());
}

void protectFile(const std::string& path, const std::string& why) {
    if (!protectedFiles().insert(path).second) return;
    std::fprintf(stderr, "velmora-sudoku: %s %s; it is left as it is and not saved this time\n", path.c_str(),
                 why.c_str());
}

void protectFileQuietly(const std::string& path) { protectedFiles().insert(path); }

bool isProtected(const std::string& path) { return protectedFiles().count(path) != 0; }

void clearProtectedFiles() { protectedFiles().clear(); }

void removeStaleTemporaryFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        for (int i = 0; i < kTempNames; ++i)
            if (isRegularEntry(tempName(path, i))) std::remove(tempName(path, i).c_str());
}

std::FILE* openDataFile(const std::string& path) {
    const bool refused = !safeFileFaults().failReadOf.empty() && safeFileFaults().failReadOf == path;
    std::FILE* f = refused ? nullptr : E2::openRegularFile(path);
    const int error = refused ? EACCES : errno;
    // A regular file that would not open is there all the same: not a missing one.
    std::error_code ec;
    if (!f && std::filesystem::is_regular_file(path, ec))
        protectFile(path, "cannot be read: " + errorText(error ? error : EIO));
    return f;
}

SafeFileFaults& safeFileFaults() {
    static SafeFileFaults* faults = new SafeFileFaults();  // lives until exit
    return *faults;
}
