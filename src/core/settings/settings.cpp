// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include "text/rtf.h"
#include "text/textstore.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace tavi {

namespace {

// The lines the text has, at most kSettingLines, each cut to its first kLongestSettingLine bytes.
std::vector<GbkString> linesOf(std::string_view text)
{
    std::vector<GbkString> found;
    if (looksLikeRtf(text)) {
        found = rtfParagraphs(text);
    } else {
        TextStore plain;
        plain.setText(GbkString(text));
        for (int i = 0; i < plain.lineCount() && i < kSettingLines; ++i)
            found.push_back(plain.line(i));
    }
    if (found.size() > static_cast<std::size_t>(kSettingLines))
        found.resize(kSettingLines);
    for (GbkString &line : found)
        line = line.substr(0, kLongestSettingLine);
    return found;
}

} // namespace

std::array<GbkString, kSettingLines> settingLines(std::string_view text)
{
    const std::vector<GbkString> found = linesOf(text);
    std::array<GbkString, kSettingLines> lines;
    std::copy(found.begin(), found.end(), lines.begin());
    return lines;
}

std::optional<int> wholeNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::array<bool *, kSwitches> switchesInFileOrder(Settings &settings)
{
    auto &music = settings.music;
    return {&music[0],
            &music[1],
            &music[2],
            &music[3],
            &music[4],
            &settings.keySound,
            &settings.desktopShortcut,
            &settings.menuShortcut,
            &settings.nextKeyLit,
            &settings.radicalKeyLit};
}

int interfaceSize(int percent, int steps)
{
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < kInterfaceSizes.size(); ++i)
        if (std::abs(kInterfaceSizes[i] - percent) < std::abs(kInterfaceSizes[nearest] - percent))
            nearest = i;
    const auto at = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(nearest) + steps, 0,
                                               static_cast<std::ptrdiff_t>(kInterfaceSizes.size()) - 1);
    return kInterfaceSizes[static_cast<std::size_t>(at)];
}

Settings defaultSettings()
{
    std::string text;
    for (const char *line : kDefaultSettingLines)
        text += std::string(line) + "\r\n";
    return *readSettings(text).settings;
}

SettingsReading readSettings(std::string_view text)
{
    const std::vector<GbkString> found = linesOf(text);
    const auto lineAt = [&found](std::size_t i) { return i < found.size() ? found[i] : GbkString(); };
    Settings settings;
    std::array<int *, 3> limits{&settings.practiceMinutes, &settings.testMinutes, &settings.wordMinutes};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const auto value = wholeNumber(lineAt(i));
        if (!value)
            return {std::nullopt, static_cast<int>(i)};
        *limits[i] = *value;
    }
    std::size_t line = limits.size();
    for (bool *on : switchesInFileOrder(settings)) {
        // A switch of a line every file has is off when its line is missing; one added
        // later keeps its shipped value in a file written before it.
        if (line >= static_cast<std::size_t>(kFirstSettingLines) && line >= found.size())
            *on = std::string_view(kDefaultSettingLines[line]) == "true";
        else
            *on = lineAt(line) == "true";
        ++line;
    }
    // The size: an offered one, the nearest where the file says another; the shipped one
    // where it says no number at all, which a line added later must not make an error.
    const std::optional<int> size = line < found.size() ? wholeNumber(lineAt(line)) : std::nullopt;
    settings.interfacePercent = interfaceSize(size.value_or(*wholeNumber(kDefaultSettingLines[line])));
    ++line;
    // The pause: within what the dialog offers; the shipped one where the line says none.
    const std::optional<int> pause = line < found.size() ? wholeNumber(lineAt(line)) : std::nullopt;
    settings.splitPauseSeconds =
        std::clamp(pause.value_or(*wholeNumber(kDefaultSettingLines[line])), 0, kLongestSplitPause);
    ++line;
    const std::optional<int> goal = line < found.size() ? wholeNumber(lineAt(line)) : std::nullopt;
    settings.dailyGoalMinutes =
        std::clamp(goal.value_or(*wholeNumber(kDefaultSettingLines[line])), kShortestDailyGoal, kLongestDailyGoal);
    return {settings, -1};
}

std::string settingsFileText(const Settings &settings)
{
    Settings copy = settings;
    std::vector<GbkString> lines{std::to_string(settings.practiceMinutes), std::to_string(settings.testMinutes),
                                 std::to_string(settings.wordMinutes)};
    for (const bool *on : switchesInFileOrder(copy))
        lines.emplace_back(*on ? "true" : "false");
    lines.push_back(std::to_string(settings.interfacePercent));
    lines.push_back(std::to_string(settings.splitPauseSeconds));
    lines.push_back(std::to_string(settings.dailyGoalMinutes));
    return rtfDocument(lines);
}

} // namespace tavi
