// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text as the game keeps it (names, composed sentences): code points
// read one by one, counted, appended and taken off the end. Bytes that do not
// form a well-made sequence read as one U+FFFD each.
#pragma once

#include <cstddef>
#include <string>

namespace utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[at] and, in `length`, how many bytes it
// takes (1 for a damaged byte, 0 at the end of the text).
char32_t decode(const std::string& text, std::size_t at, std::size_t* length);
// Appends the code point's bytes; one outside Unicode or a surrogate appends U+FFFD.
void append(std::string& text, char32_t cp);
// How many code points the text holds.
std::size_t length(const std::string& text);
// Takes the last code point off; nothing for an empty text.
void popBack(std::string& text);
// The text with every damaged byte left out.
std::string repaired(const std::string& text);

}  // namespace utf8
