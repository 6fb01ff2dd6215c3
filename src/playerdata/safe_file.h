// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file saves that never leave a half-written file behind. The bytes go
// to a new temporary file beside the target, which is flushed, synced, closed
// and only then renamed over the old file. If anything fails on the way, the
// old file stays as it was, the temporary file is removed and one line on
// stderr names the file and the reason; the game goes on.
//
// A file that did not load as the game's own (foreign, short or damaged) is
// not simply replaced: the save that would overwrite it first keeps it as
// "NAME.damaged" ("NAME.damaged1" ... when that is taken). A file that exists
// but could not be read is never written over at all this run. A save whose
// bytes equal the file's leaves the file alone, so saving often is cheap.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class SafeFile {
public:
    explicit SafeFile(const std::string& path);
    ~SafeFile();  // an uncommitted write is abandoned
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // The temporary file open for binary writing; null when it could not be created.
    std::FILE* stream() const { return file; }
    // Replaces the target with what was written; false (old file kept, the
    // failure reported on stderr) on any failure. With keepOldAside the old
    // target is first kept as a damaged file (see keepAsideOnce).
    bool commit(bool keepOldAside = false);

    // "" until the temporary file is created.
    const std::string& tempPath() const { return temp; }

private:
    void abandon();
    bool fail(const std::string& why);

    std::string target;
    std::string temp;
    std::string openError;  // why the temporary file could not be created
    std::FILE* file = nullptr;
};

// Opens a SafeFile on `path`, lets `body` write the contents and commits.
bool writeFileSafely(const std::string& path, const std::function<void(std::FILE*)>& body,
                     bool keepOldAside = false);

// The name a file is kept under when it could not be read as the game's own:
// "NAME.damaged" for n 0, then "NAME.damaged1" ...
std::string damagedPath(const std::string& path, int n = 0);
// Moves `path` to the first free damagedPath(path, n), saying so in one
// stderr line (with `why`, e.g. "is cut short", or else "is not a file of
// this game"), unless `path` is no regular file. When every name is taken
// the file is left where it is and kept from being written over. True when
// `path` was moved.
bool keepAsideOnce(const std::string& path, const char* why = nullptr);
// Keeps `path` from being written over or removed for the rest of the run,
// saying so once on stderr with `why` ("cannot be read: Permission denied").
void protectFile(const std::string& path, const std::string& why);
bool isProtected(const std::string& path);
// protectFile without its line, for a refusal told once in other words
// (no user folder at all).
void protectFileQuietly(const std::string& path);
// Forgets every protected file (for tests, which start runs afresh).
void clearProtectedFiles();
// Removes the temporary files a killed save left beside each of `paths`
// ("NAME.tmp", "NAME.tmp1" ...): regular files only, nothing else.
void removeStaleTemporaryFiles(const std::vector<std::string>& paths);
// The one stderr line of a save that failed.
void reportSaveFailure(const std::string& path, const std::string& why);
// Opens a file of the player's data for reading: regular files only, never
// waiting on a FIFO or a device; null for anything else, as for a missing file.
// A file that exists but cannot be opened (permissions, an I/O error) gives
// null too, and is protected (see protectFile).
std::FILE* openDataFile(const std::string& path);

// Failures a test can force on the next saves; all off by default.
struct SafeFileFaults {
    long failWriteAfter = -1;  // bytes that reach the disk before writes fail as if it were full; -1: never
    bool failOpen = false;     // the temporary file cannot be created
    bool failRename = false;   // the final rename is refused
    bool failSync = false;     // pushing the bytes to the disk fails as on an I/O error
    std::string failReadOf;    // openDataFile cannot open this existing file, as without permission
};

// The process-wide fault settings read by every SafeFile.
SafeFileFaults& safeFileFaults();
