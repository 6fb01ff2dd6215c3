// SPDX-License-Identifier: GPL-3.0-or-later
// The kept window size: reading and writing "window.dat".
#include "playerdata/window_size_file.h"

#include <algorithm>
#include <cstdio>

#include "platform/os.h"
#include "playerdata/safe_file.h"

namespace {

// Reads the digits at text[i...] into value, saturating far above kMax;
// false when there are none.
bool readNumber(const std::string& text, std::size_t& i, long& value) {
    const std::size_t start = i;
    value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Growth stops once value passes kMax, so it peaks at 163849 (16384 * 10 + 9) and cannot
        // overflow a long; later digits are still consumed, so the caller finds the "x" after
        // them.
        if (value <= WindowSize::kMax) value = value * 10 + (text[i] - '0');
        ++i;
    }
    return i > start;
}

int clamped(long v) { return static_cast<int>(std::min<long>(std::max<long>(v, WindowSize::kMin), WindowSize::kMax)); }

}  // namespace

WindowSize parseWindowSize(const std::string& text) {
    long w = 0, h = 0;
    std::size_t i = 0;
    WindowSize size;
    // The bounds test has to come before text[i++], which also steps past the "x" to the height.
    if (!readNumber(text, i, w) || i >= text.size() || text[i++] != 'x' || !readNumber(text, i, h)) return size;
    if (i < text.size() && text[i] == '\n') ++i;
    // Zero is refused here because clamping would turn "0x600" into 200x600; "100x20000" passes
    // and becomes 200x16384.
    if (i != text.size() || w == 0 || h == 0) return size;
    size.width = clamped(w);
    size.height = clamped(h);
    return size;
}

std::string windowSizeText(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "\n";
}

std::string windowSizeFilePath() {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "window.dat");
}

WindowSize loadWindowSize() {
    std::FILE* in = openDataFile(windowSizeFilePath());
    // An existing file that would not open is protected by now, so a later saveWindowSize leaves
    // it alone.
    if (!in) return WindowSize();
    char buffer[32] = {};
    // Two ints of eleven characters each make a 24-byte line, so whatever windowSizeText writes
    // fits in these 31 bytes.
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, in);
    std::fclose(in);
    return parseWindowSize(std::string(buffer, n));
}

void saveWindowSize(const WindowSize& size) {
    const std::string text = windowSizeText(size);
    // The size goes out unclamped, as loading clamps it.
    writeFileSafely(windowSizeFilePath(), [&text](std::FILE* out) { std::fputs(text.c_str(), out); });
}
