#include "settings.h"

#include "rtf.h"
#include "textstore.h"

#include <charconv>

namespace tavi {

std::array<GbkString, kSettingLines> settingLines(std::string_view text)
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
    std::array<GbkString, kSettingLines> lines;
    for (std::size_t i = 0; i < lines.size() && i < found.size(); ++i)
        lines[i] = found[i].substr(0, kLongestSettingLine);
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

std::array<bool *, 8> switchesInFileOrder(Settings &settings)
{
    auto &music = settings.music;
    return {&music[0],
            &music[1],
            &music[2],
            &music[3],
            &music[4],
            &settings.keySound,
            &settings.desktopShortcut,
            &settings.menuShortcut};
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
    const std::array<GbkString, kSettingLines> lines = settingLines(text);
    Settings settings;
    std::array<int *, 3> limits{&settings.practiceMinutes, &settings.testMinutes, &settings.wordMinutes};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const auto value = wholeNumber(lines[i]);
        if (!value)
            return {std::nullopt, static_cast<int>(i)};
        *limits[i] = *value;
    }
    std::size_t line = limits.size();
    for (bool *on : switchesInFileOrder(settings))
        *on = lines[line++] == "true";
    return {settings, -1};
}

std::string settingsFileText(const Settings &settings)
{
    Settings copy = settings;
    std::vector<GbkString> lines{std::to_string(settings.practiceMinutes), std::to_string(settings.testMinutes),
                                 std::to_string(settings.wordMinutes)};
    for (const bool *on : switchesInFileOrder(copy))
        lines.emplace_back(*on ? "true" : "false");
    return rtfDocument(lines);
}

} // namespace tavi
