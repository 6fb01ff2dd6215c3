// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: a throw-away user folder, file helpers and a
// check that turns a broken promise into a crash libFuzzer reports.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "playerdata/safe_file.h"

#define FUZZ_CHECK(cond)                                                             \
    do {                                                                             \
        if (!(cond)) {                                                               \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                            \
        }                                                                            \
    } while (0)

namespace fuzzsupport {

// Points HOME and XDG_DATA_HOME at a fresh folder under $TMPDIR (else in
// memory when /dev/shm exists, so the synced saves stay fast, else /tmp)
// before anything asks for the user-data folder; returns the folder.
inline std::string useTempUserFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const char* base = tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/velmora-fuzz-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    const std::string home = buf.data();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    return home;
}

// Each input is a run of its own: no copies kept aside by earlier inputs, no
// file held back from saving by them.
inline void startRun(const std::vector<std::string>& paths) {
    clearProtectedFiles();
    for (const std::string& path : paths)
        for (int n = 0; n < 100; ++n) std::remove(damagedPath(path, n).c_str());
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(static_cast<bool>(out));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace fuzzsupport
