#include "playerdata/safe_file.h"

#include <cerrno>

#if defined(__GLIBC__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/files.h"

namespace {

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
        return 0;
    }
    ssize_t done = ::write(f->fd, buf, allowed);
    if (done < 0) return 0;
    f->remaining -= done;
    return done;
}

int budgetedClose(void* cookie) {
    BudgetedFile* f = static_cast<BudgetedFile*>(cookie);
    int rc = ::close(f->fd);
    delete f;
    return rc;
}

std::FILE* openBudgeted(const std::string& path, long budget) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return nullptr;
    cookie_io_functions_t io = {nullptr, budgetedWrite, nullptr, budgetedClose};
    std::FILE* f = fopencookie(new BudgetedFile{fd, budget}, "wb", io);
    if (!f) ::close(fd);
    return f;
}
#endif

std::FILE* openTemp(const std::string& path) {
    const SafeFileFaults& faults = safeFileFaults();
    if (faults.failOpen) return nullptr;
#if defined(__GLIBC__)
    if (faults.failWriteAfter >= 0) return openBudgeted(path, faults.failWriteAfter);
#endif
    return std::fopen(path.c_str(), "wb");
}

bool replaceFile(const std::string& from, const std::string& to) {
    if (safeFileFaults().failRename) return false;
    return E2::replaceFile(from, to);
}

}  // namespace

SafeFile::SafeFile(const std::string& path) : target(path), temp(path + ".tmp") {
    file = openTemp(temp);
}

SafeFile::~SafeFile() { abandon(); }

bool SafeFile::commit() {
    if (!file) return false;
    bool ok = std::fflush(file) == 0 && !std::ferror(file) && E2::syncFile(file);
    ok = std::fclose(file) == 0 && ok;
    file = nullptr;
#if !defined(__GLIBC__)
    if (safeFileFaults().failWriteAfter >= 0) ok = false;  // no budgeted streams here
#endif
    if (ok) ok = replaceFile(temp, target);
    if (!ok) std::remove(temp.c_str());
    return ok;
}

void SafeFile::abandon() {
    if (!file) return;
    std::fclose(file);
    file = nullptr;
    std::remove(temp.c_str());
}

bool writeFileSafely(const std::string& path, const std::function<void(std::FILE*)>& body) {
    SafeFile out(path);
    if (!out.stream()) return false;
    body(out.stream());
    return out.commit();
}

SafeFileFaults& safeFileFaults() {
    static SafeFileFaults* faults = new SafeFileFaults();  // lives until exit
    return *faults;
}
