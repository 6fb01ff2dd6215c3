// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the unit tests.
#pragma once

#include <string>

namespace testsupport {

// Creates a fresh folder under $TMPDIR (or /tmp) and returns its path.
std::string makeTempDir(const std::string& prefix);

// Removes a folder and everything in it; quiet if it does not exist.
void removeTree(const std::string& path);

// Whole file contents as bytes ("" when it cannot be read).
std::string readFile(const std::string& path);

// Writes bytes to a file, replacing it.
bool writeFile(const std::string& path, const std::string& bytes);

// The folder that holds the shipped installation data (resources/).
std::string resourcesDir();

// Sets an environment variable for the life of the object (null: unsets it)
// and puts the old value (or its absence) back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name;
    bool hadValue = false;
    std::string saved;
};

}  // namespace testsupport
