#pragma once
// The eleven lines of the settings file as the program ships them: three time limits in
// minutes (practice, test, word drill), then eight switches (main music, Chinese, English,
// word-drill and test music, key sound, desktop and Start-menu shortcuts).

#include <array>

namespace tavi {

inline constexpr std::array<const char *, 11> kDefaultSettingLines{"10",   "5",    "30",    "true", "true", "true",
                                                                   "true", "true", "false", "true", "true"};

} // namespace tavi
