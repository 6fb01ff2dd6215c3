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

}  // namespace E2
