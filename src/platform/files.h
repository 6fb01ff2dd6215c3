// SPDX-License-Identifier: GPL-3.0-or-later
// File operations whose system calls differ between Linux and Windows.
#pragma once

#include <cstdio>
#include <string>

namespace E2 {

// Pushes a stream's written data to the disk, so that a rename cannot overtake
// it; true for a stream that is not backed by a plain descriptor.
bool syncFile(std::FILE* f);
// Renames `from` to `to`, replacing an existing `to`.
bool replaceFile(const std::string& from, const std::string& to);
// Moves the stream to `offset` bytes from its start, also past 2 GiB.
bool seekFile(std::FILE* f, long long offset);
// Opens a file for binary reading only if it is a regular file, without ever
// waiting on it: a FIFO, a device, a folder or a socket gives null, as a
// missing file does.
std::FILE* openRegularFile(const std::string& path);
// The size in bytes of the file under a stream; -1 when it cannot be told.
long long fileSize(std::FILE* f);
// Whether any entry (file, folder, link, FIFO ...) has this name.
bool entryExists(const std::string& path);
// Creates `path` for writing, failing (-1, errno set) when any entry of that
// name exists already; the descriptor otherwise.
int createNewFile(const std::string& path);
// A binary write stream on a descriptor of createNewFile; on failure null,
// errno set and the descriptor closed.
std::FILE* writeStreamOn(int fd);

// Takes the lock on `path` (created when missing) for as long as the process
// runs; the system lets it go when the process ends, however it ends, so a
// killed holder leaves no lock behind.
enum class LockResult { Taken, HeldElsewhere, Failed };
LockResult lockFile(const std::string& path);

}  // namespace E2
