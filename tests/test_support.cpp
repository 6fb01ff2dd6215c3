// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace testsupport {

// Gives tests scratch folders, whole-file access and environment variables that are put back when
// a scope ends.
std::string makeTempDir(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return buf.data();
}

void removeTree(const std::string& path) {
    // With an error code given, remove_all reports a failure there instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string resourcesDir() { return VELMORA_RESOURCES_DIR; }

ScopedVariable::ScopedVariable(const char* name, const char* value) : name(name) {
    const char* old = std::getenv(name);
    // Kept apart from the text, since a variable set to "" must come back as set and not be
    // removed.
    hadValue = old != nullptr;
    // Copied before the change below, which may invalidate the pointer from getenv.
    if (old) saved = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
    if (hadValue)
        setenv(name.c_str(), saved.c_str(), 1);
    else
        unsetenv(name.c_str());
}

}  // namespace testsupport
