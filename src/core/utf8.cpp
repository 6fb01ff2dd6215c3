// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf8.h"

namespace utf8 {

namespace {

// Reads and writes UTF-8. decode turns the bytes at an index into a code point and reports how
// many it used; length, popBack and repaired step through the text by that count, which is at
// least 1 inside the text, so their loops end. append does the reverse, choosing one to four bytes
// by the size of the code point.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length a lead byte announces and the bits it carries; 0 for a byte
// that cannot start a sequence.
std::size_t leadLength(unsigned char c, char32_t* bits) {
    if (c < 0x80) return *bits = c, 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) return *bits = c & 0x1F, 2;
    if (c >= 0xE0 && c <= 0xEF) return *bits = c & 0x0F, 3;
    if (c >= 0xF0 && c <= 0xF4) return *bits = c & 0x07, 4;
    return 0;
}

// The smallest code point a sequence of n bytes may encode (shorter forms
// are damaged text).
char32_t smallest(std::size_t n) { return n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000; }

}  // namespace

char32_t decode(const std::string& text, std::size_t at, std::size_t* length) {
    if (at >= text.size()) return *length = 0, 0;
    char32_t cp = 0;
    const std::size_t n = leadLength(static_cast<unsigned char>(text[at]), &cp);
    *length = 1;
    // From here a failure leaves the length at 1, so reading resumes at the very next byte and a
    // good character after a cut-short sequence survives.
    if (n == 0) return kReplacement;
    if (n == 1) return cp;
    if (at + n > text.size()) return kReplacement;
    for (std::size_t i = 1; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[at + i]);
        if (!continuation(c)) return kReplacement;
        // Each continuation byte adds six bits: for C3 A9 the lead gives 3, and 3 << 6 | 0x29 is
        // 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // The byte checks alone let E0 80 80 through; it decodes to 0, below the 0x800 that three
    // bytes need.
    if (cp < smallest(n) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    *length = n;
    return cp;
}

void append(std::string& text, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        text.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        text.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        text.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        text.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t length(const std::string& text) {
    std::size_t count = 0, n = 0;
    for (std::size_t at = 0; at < text.size(); at += n, ++count) decode(text, at, &n);
    return count;
}

void popBack(std::string& text) {
    std::size_t at = 0, n = 0, last = 0;
    for (; at < text.size(); at += n) {
        last = at;
        decode(text, at, &n);
    }
    // For an empty text last is still 0, and erasing from 0 removes nothing.
    text.erase(last);
}

std::string repaired(const std::string& text) {
    std::string out;
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); at += n) {
        const char32_t cp = decode(text, at, &n);
        // A genuine U+FFFD in the text takes three bytes and is kept; a damaged byte gives the
        // same code point with n at 1.
        if (cp != kReplacement || n > 1) out.append(text, at, n);
    }
    return out;
}

}  // namespace utf8
