// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cutting a practice text into model lines. Positions are 1-based bytes; 0 stands for
// the start of the text. Starts are kept odd, so in an all double-byte text every line
// begins on the first byte of a character.

#include "text/gbk.h"

#include <array>

namespace tavi {

// The bound below which the random start is drawn: half the text.
int startBound(std::string_view text);

// The start for a draw from 0 to startBound - 1: an even draw moves on one byte; a start
// that reaches the bound goes back to the beginning.
int startFromDraw(int draw, int bound);

struct Page {
    std::array<GbkString, 6> lines;
    int nextPosition = 0; // where the page after this one starts
};

// The line at `position` and the position of the line after it. Lines follow each
// other without gap or overlap; past the end of the text the next line starts again
// from the beginning. Chinese lines keep odd starts; English lines (`oddStarts` false)
// step by whole lines from wherever they start.
GbkString cutLine(std::string_view text, int &position, int lineLength, bool oddStarts = true);

Page cutPage(std::string_view text, int position, int lineLength);

// The same for a text of words (the program's English drills): a line ends at a word's
// end, and the next one starts at the next word; the blank between them is no one's to
// type. A word longer than a line is cut where the line ends.
GbkString cutWords(std::string_view text, int &position, int lineLength);

} // namespace tavi
