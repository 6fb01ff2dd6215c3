// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a command-line argument, a file name) made safe to print on a terminal.
#pragma once

#include <string>

// `text` with every control character (C0, DEL and the C1 range) and every
// byte that is not part of a valid UTF-8 sequence written as "\xHH", so that
// an escape sequence in an argument cannot drive the terminal. Printable
// UTF-8 (accented names) stays as it is.
std::string printableText(const std::string& text);
