// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a Chinese row takes of one typed character. Its model line is all double-byte, so
// no single key may shift the characters after it.

#include "text/gbk.h"

namespace tavi {

// A half-width space is dropped: it is the habitual space after an input method's
// automatic commit, or a space typed with nothing composing. Any other printable
// half-width character becomes its full-width form, so a key typed with the input method
// off is one wrong character at its own place. A character that GBK cannot hold (an
// emoji, a rare character) is refused: it has no place in a double-byte row. Everything
// else passes as it is.
GbkString chineseRowCharacter(std::string_view ch);

} // namespace tavi
