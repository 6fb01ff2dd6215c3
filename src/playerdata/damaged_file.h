// A user file the game could not read as its own is moved aside before the
// game writes over it, so that nothing a player made is lost without a trace.
#pragma once

#include <string>

// path + ".damaged".
std::string damagedCopyPath(const std::string& path);

// Renames `path` to damagedCopyPath(path) unless such a copy exists already
// (one copy per file: a file damaged again later does not pile up copies),
// and says so in one line on stderr, with `why` ("is cut short"). True when
// the file was moved aside.
bool keepDamagedFile(const std::string& path, const char* why);
