// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen lines of the settings file as the program ships them: three time limits in
// minutes (practice, test, word drill), then ten switches (main music, Chinese, English,
// word-drill and test music, key sound, desktop and Start-menu shortcuts, the next key lit
// on the keyboard, the radical's key lit before the answer), then the interface's size in
// percent, the seconds of a pause at a character before its split shows (0: never), and the
// minutes a day the learner means to practise.

#include <array>

namespace tavi {

inline constexpr std::array<const char *, 16> kDefaultSettingLines{"10",    "5",    "30",    "true", "true", "true",
                                                                   "true",  "true", "false", "true", "true", "true",
                                                                   "false", "100",  "3",     "15"};

} // namespace tavi
