// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: sixteen lines, three time limits in whole minutes, ten switches
// ("true" turns one on, anything else leaves it off), then the interface's size, the pause
// before a split shows and the daily goal, kept as rich text or as plain lines. The last
// two switches (the keyboard's), the size, the pause and the goal came later: a file
// without their lines has the shipped values for them.

#include "settings/settingsdefaults.h"
#include "text/gbk.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavi {

inline constexpr int kSettingLines = 16;
// The lines every settings file has had; those after them came later.
inline constexpr int kFirstSettingLines = 11;
inline constexpr int kLongestSettingLine = 299; // bytes; the rest of a longer line is not read
// The most of a settings file that is read: a sound one is a few hundred bytes, so a huge
// file (a million paragraph marks) cannot slow the start or fill the memory.
inline constexpr std::size_t kLongestSettingsFile = 64 * 1024;

// Lines 0 to 15 of a settings text, RTF or plain; a line that is not there reads as "".
std::array<GbkString, kSettingLines> settingLines(std::string_view text);

// The whole number of a time-limit line, as the program's integer conversion reads it:
// an optional sign and decimal digits, nothing else, within 32 bits.
std::optional<int> wholeNumber(std::string_view text);

// Who a switch of the music turns on: the start screen's tune, or an exercise's.
enum class Music { Main, Chinese, English, Words, Test };

struct Settings {
    int practiceMinutes = 0;     // minutes of a drill
    int testMinutes = 0;         // minutes of a Chinese test
    int wordMinutes = 0;         // minutes of the word drill
    std::array<bool, 5> music{}; // by Music
    bool keySound = false;       // kept in the file, not offered
    bool desktopShortcut = false;
    bool menuShortcut = false;
    bool nextKeyLit = false;    // the keyboard lights the next key (English, the code's caps)
    bool radicalKeyLit = false; // the radical drill lights the key of the radical asked, before the answer
    int interfacePercent = 100; // the size of the whole interface, applied at the next start
    int splitPauseSeconds = 3;  // a pause this long at a character shows its split; 0: never
    int dailyGoalMinutes = 15;  // a day that met it keeps the streak going

    bool musicFor(Music who) const { return music[static_cast<std::size_t>(who)]; }
    bool operator==(const Settings &) const = default;
};

// The ten switches in the order of their lines (3 to 12).
inline constexpr std::size_t kSwitches = 10;
std::array<bool *, kSwitches> switchesInFileOrder(Settings &settings);

// The sizes the interface is offered in, in percent.
inline constexpr std::array<int, 5> kInterfaceSizes{100, 125, 150, 175, 200};
// The offered size nearest to `percent`; `steps` sizes up or down from it (at most the ends).
int interfaceSize(int percent, int steps = 0);

// The settings the program ships with.
Settings defaultSettings();

// The settings of `text`, or the number (0, 1 or 2) of the first time-limit line that is
// not a whole number.
struct SettingsReading {
    std::optional<Settings> settings;
    int badLine = -1;
};
SettingsReading readSettings(std::string_view text);

// The longest pause the settings offer before a split shows, in seconds.
inline constexpr int kLongestSplitPause = 60;
// The daily goals the settings offer, in minutes.
inline constexpr int kShortestDailyGoal = 1;
inline constexpr int kLongestDailyGoal = 240;

// The text the settings dialog saves: the sixteen lines as an RTF document, the switches
// written "true" or "false".
std::string settingsFileText(const Settings &settings);

} // namespace tavi
