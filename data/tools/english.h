// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English lessons: three finger drills made here and an article from the King James
// Bible. Each is one line of printable ASCII.

#include <string>

namespace tavi::data {

std::string homeRowDrill();      // the keys under the resting fingers
std::string letterRowsDrill();   // every letter key
std::string fullKeyboardDrill(); // capitals, digits and punctuation besides

// Verses as the `bible` program prints them ("  12 text" lines under chapter headings),
// joined into one paragraph.
std::string versesText(const std::string &biblePrintPath);

} // namespace tavi::data
