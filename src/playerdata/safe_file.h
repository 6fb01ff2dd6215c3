// Whole-file saves that never leave a half-written file behind. The bytes go
// to a temporary file beside the target, which is flushed, synced, closed and
// only then renamed over the old file. If anything fails on the way, the old
// file stays as it was and the temporary file is removed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

class SafeFile {
public:
    explicit SafeFile(const std::string& path);
    ~SafeFile();  // an uncommitted write is abandoned
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // The temporary file open for binary writing; null when it could not be created.
    std::FILE* stream() const { return file; }
    // Replaces the target with what was written; false (old file kept) on any failure.
    bool commit();

    const std::string& tempPath() const { return temp; }

private:
    void abandon();

    std::string target;
    std::string temp;
    std::FILE* file = nullptr;
};

// Opens a SafeFile on `path`, lets `body` write the contents and commits.
bool writeFileSafely(const std::string& path, const std::function<void(std::FILE*)>& body);

// Failures a test can force on the next saves; all off by default.
struct SafeFileFaults {
    long failWriteAfter = -1;  // bytes that reach the disk before writes fail as if it were full; -1: never
    bool failOpen = false;     // the temporary file cannot be created
    bool failRename = false;   // the final rename is refused
};

// The process-wide fault settings read by every SafeFile.
SafeFileFaults& safeFileFaults();
