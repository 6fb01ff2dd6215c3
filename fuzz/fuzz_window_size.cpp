// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "window.dat": loading gives no size or both sides in range,
// saving that size writes one line, and loading it gives the same size.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "playerdata/window_size_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The folder exists once a size has been saved.
    static const bool ready = (saveWindowSize(WindowSize{1024, 768}), true);
    (void)ready;
    fuzzsupport::writeFile(windowSizeFilePath(), data, size);
    const WindowSize loaded = loadWindowSize();
    if (loaded.width == 0 || loaded.height == 0) {
        FUZZ_CHECK(loaded.width == 0 && loaded.height == 0);
        return 0;
    }
    FUZZ_CHECK(loaded.width >= WindowSize::kMin && loaded.width <= WindowSize::kMax);
    FUZZ_CHECK(loaded.height >= WindowSize::kMin && loaded.height <= WindowSize::kMax);
    // What parses from the file parses alike from its text.
    const WindowSize parsed = parseWindowSize(std::string(reinterpret_cast<const char*>(data), size));
    if (size < 31) FUZZ_CHECK(parsed.width == loaded.width && parsed.height == loaded.height);

    saveWindowSize(loaded);
    const std::string text = fuzzsupport::readFile(windowSizeFilePath());
    FUZZ_CHECK(text == std::to_string(loaded.width) + "x" + std::to_string(loaded.height) + "\n");
    const WindowSize again = loadWindowSize();
    FUZZ_CHECK(again.width == loaded.width && again.height == loaded.height);
    return 0;
}
