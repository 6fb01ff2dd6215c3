// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace E2 {

// Wraps the file calls that differ between Windows and POSIX systems and reports failure through
// the return value. A writer gets a descriptor from createNewFile, hands it to writeStreamOn,
// which owns it from then on, and can use syncFile before replaceFile to swap in a finished file.
// lockFile keeps its handle open and returns only the outcome, so nothing else can release the
// lock early by closing that handle.
bool syncFile(std::FILE* f) {
    // Syncing works on the descriptor and does not see bytes still in the stdio buffer, so the
    // caller has to fflush the stream first.
    const int fd = fileno(f);
    if (fd < 0) return true;
#ifdef _WIN32
    return _commit(fd) == 0;
#else
    return fsync(fd) == 0;
#endif
}

bool replaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
    // Without the replace flag the move fails when the target exists; write-through returns only
    // once the move has reached the disk.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool seekFile(std::FILE* f, long long offset) {
#ifdef _WIN32
    // Plain fseek takes a long, which has 32 bits on Windows.
    return _fseeki64(f, offset, SEEK_SET) == 0;
#else
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

#ifdef _WIN32
std::FILE* openRegularFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    struct _stat64 st;
    // The type is asked of the open stream, not of the path, so the file checked is the one that
    // will be read.
    if (_fstat64(_fileno(f), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

long long fileSize(std::FILE* f) {
    struct _stat64 st;
    return _fstat64(_fileno(f), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

bool entryExists(const std::string& path) {
    struct _stat64 st;
    return _stat64(path.c_str(), &st) == 0;
}

int createNewFile(const std::string& path) {
    // _O_EXCL makes the existence test and the creation one step; _O_BINARY stops newline
    // translation.
    return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

std::FILE* writeStreamOn(int fd) {
    std::FILE* f = _fdopen(fd, "wb");
    if (!f) {
        // _close may overwrite errno, and the caller is to see why _fdopen failed.
        const int error = errno;
        _close(fd);
        errno = error;
    }
    return f;
}
#else
std::FILE* openRegularFile(const std::string& path) {
    // Opening a FIFO without O_NONBLOCK waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // O_NONBLOCK was wanted for the open alone; it is cleared so that reads behave as on any other
    // stream.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

long long fileSize(std::FILE* f) {
    struct stat st;
    return fstat(fileno(f), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

bool entryExists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as an entry.
    return lstat(path.c_str(), &st) == 0;
}

int createNewFile(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

std::FILE* writeStreamOn(int fd) {
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}
#endif

#ifdef _WIN32
LockResult lockFile(const std::string& path) {
    // No sharing: a second CreateFile fails until the holder closes it or ends.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return LockResult::Taken;  // held until exit
    return GetLastError() == ERROR_SHARING_VIOLATION ? LockResult::HeldElsewhere : LockResult::Failed;
}
#else
LockResult lockFile(const std::string& path) {
    // A flock lock belongs to the open file description, so a child program that inherited fd
    // could keep the lock after this process ends; O_CLOEXEC prevents that.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return LockResult::Failed;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return LockResult::Taken;  // fd stays open until exit
    // Saved before close can change it, since only EWOULDBLOCK means that another holder has the
    // lock.
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Failed;
}
#endif

}  // namespace E2
