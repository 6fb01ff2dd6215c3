// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/safe_file.h"

#include <cerrno>
#include <cstring>

#if defined(__GLIBC__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/files.h"

namespace {

// Temporary names tried in turn, so that an entry left at one of them (a
// folder, a file of a crashed run, another instance's save) cannot block saves.
constexpr int kTempNames = 16;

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

// Creates the first free temporary name beside `target`; null with `why` set.
std::FILE* createTemp(const std::string& target, std::string& temp, std::string& why) {
    if (safeFileFaults().failOpen) {
        why = errorText(EACCES);
        return nullptr;
    }
    for (int i = 0; i < kTempNames; ++i) {
        const std::string name = target + ".tmp" + (i == 0 ? std::string() : std::to_string(i));
        const int fd = E2::createNewFile(name);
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
    if (!file) return fail(openError);
    // A write that failed inside the body left its reason in errno.
    const int earlier = std::ferror(file) ? errno : 0;
    errno = 0;
    bool ok = std::fflush(file) == 0 && !std::ferror(file) && E2::syncFile(file);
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

std::string damagedPath(const std::string& path) { return path + ".damaged"; }

bool keepAsideOnce(const std::string& path, const char* why) {
    const std::string kept = damagedPath(path);
    const char* what = why ? why : "is not a file of this game";
    if (E2::entryExists(kept)) {
        if (why)
            std::fprintf(stderr, "velmora-sudoku: %s %s; ignored (an earlier copy is kept as %s)\n", path.c_str(),
                         why, kept.c_str());
        return false;
    }
    if (!isRegularFile(path)) return false;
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

std::FILE* openDataFile(const std::string& path) { return E2::openRegularFile(path); }

SafeFileFaults& safeFileFaults() {
    static SafeFileFaults* faults = new SafeFileFaults();  // lives until exit
    return *faults;
}
