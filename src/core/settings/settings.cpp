#include "settings/settings.h"

#include "text/rtf.h"
#include "text/textstore.h"

#include <algorithm>
#include <charconv>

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
