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

Settings defaultSettings()
{
    Settings settings;
    for (std::size_t i = 0; i < settings.lines.size(); ++i)
        settings.lines[i] = kDefaultSettingLines[i];
    settings.practicemin = wholeNumber(settings.lines[0]).value_or(0);
    settings.testmin = wholeNumber(settings.lines[1]).value_or(0);
    settings.wordmin = wholeNumber(settings.lines[2]).value_or(0);
    return settings;
}

SettingsReading readSettings(std::string_view text)
{
    Settings settings;
    settings.lines = settingLines(text);
    std::array<int *, 3> limits{&settings.practicemin, &settings.testmin, &settings.wordmin};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const auto value = wholeNumber(settings.lines[i]);
        if (!value)
            return {std::nullopt, static_cast<int>(i)};
        *limits[i] = *value;
    }
    return {settings, -1};
}

std::string settingsFileText(const std::array<GbkString, kSettingLines> &lines)
{
    return rtfDocument({lines.begin(), lines.end()});
}

} // namespace tavi
