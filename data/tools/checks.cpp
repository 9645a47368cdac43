// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "gbkcheck.h"
#include "settings/settings.h"
#include "text/gbk.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace tavi::data {

namespace {

constexpr std::size_t kMostReported = 5;

void report(Problems &problems, std::string what)
{
    if (problems.size() < kMostReported)
        problems.push_back(std::move(what));
}

// The file's lines when every line ends in CR LF and no CR or LF stands alone.
std::vector<std::string_view> crLfLines(std::string_view bytes, Problems &problems)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t brk = bytes.find("\r\n", start);
        const std::string_view line = bytes.substr(start, brk == std::string_view::npos ? brk : brk - start);
        if (brk == std::string_view::npos)
            report(problems, "the last line does not end in CR LF");
        if (line.find_first_of("\r\n") != std::string_view::npos)
            report(problems, "line " + std::to_string(lines.size() + 1) + " holds a lone CR or LF");
        lines.push_back(line);
        if (brk == std::string_view::npos)
            break;
        start = brk + 2;
    }
    return lines;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

Problems checkChineseLesson(std::string_view bytes)
{
    Problems problems;
    if (bytes.empty())
        report(problems, "empty");
    if (!isAllDoubleByte(bytes)) {
        for (std::size_t i = 0; i < bytes.size(); i += 2)
            if (i + 1 >= bytes.size() || !isGbkLead(static_cast<unsigned char>(bytes[i])) ||
                !isGbkTrail(static_cast<unsigned char>(bytes[i + 1]))) {
                report(problems, "byte " + std::to_string(i + 1) + " does not begin a double-byte character");
                break;
            }
    }
    return problems;
}

Problems checkEnglishLesson(std::string_view bytes)
{
    Problems problems;
    if (bytes.empty())
        report(problems, "empty");
    const auto bad = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c < 0x20 || c > 0x7E; });
    if (bad != bytes.end())
        report(problems, "byte " + std::to_string(bad - bytes.begin() + 1) + " is not printable ASCII");
    return problems;
}

Problems checkCodeTable(std::string_view bytes, int characters)
{
    Problems problems;
    const std::size_t keyLength = 2 * static_cast<std::size_t>(characters);
    const std::string_view filler = characters == 1 ? "     " : "";
    std::unordered_map<std::string_view, std::size_t> entryOf; // key -> offset of its entry
    std::size_t offset = 0;
    for (const std::string_view line : crLfLines(bytes, problems)) {
        const std::string_view key = line.substr(0, keyLength);
        const std::string_view rest = line.substr(std::min(line.size(), keyLength));
        std::string_view code = rest.substr(std::min(rest.size(), filler.size()));
        if (characters > 1 && code.ends_with('*'))
            code.remove_suffix(1); // flagged: look at the candidates
        const bool codeOk = !code.empty() && code.size() <= 4 &&
                            std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'y'; });
        if (key.size() != keyLength || !isAllDoubleByte(key) || !rest.starts_with(filler) || !codeOk)
            report(problems, "entry at byte " + std::to_string(offset) + " is not key, filler, code");
        else if (!entryOf.emplace(key, offset).second)
            report(problems, "the key at byte " + std::to_string(offset) + " has an entry before");
        offset += line.size() + 2;
    }
    // Where each key occurs first, at any byte, aligned or not.
    std::unordered_map<std::string_view, std::size_t> firstSeen;
    for (std::size_t at = 0; at + keyLength <= bytes.size(); ++at) {
        const std::string_view window = bytes.substr(at, keyLength);
        if (entryOf.count(window))
            firstSeen.try_emplace(window, at);
    }
    for (const auto &[key, entry] : entryOf)
        if (firstSeen.at(key) != entry)
            report(problems, "the key of the entry at byte " + std::to_string(entry) + " occurs first at byte " +
                                 std::to_string(firstSeen.at(key)));
    return problems;
}

Problems checkShortCodeTable(std::string_view bytes)
{
    Problems problems;
    std::unordered_map<std::string_view, std::size_t> lineOf; // character -> offset of its line
    std::size_t offset = 0;
    for (const std::string_view line : crLfLines(bytes, problems)) {
        const std::string_view character = line.substr(0, 2);
        std::size_t lastLength = 0;
        bool codesOk = line.size() > 2 && line[2] == ' ';
        for (std::string_view rest = line.substr(std::min<std::size_t>(line.size(), 3)); codesOk && !rest.empty();) {
            const std::size_t blank = rest.find(' ');
            std::string_view code = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
            if (code.ends_with('*'))
                code.remove_suffix(1);
            codesOk = code.size() > lastLength && code.size() <= 4 &&
                      std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'y'; });
            lastLength = code.size();
        }
        if (!isAllDoubleByte(character) || !codesOk)
            report(problems, "line at byte " + std::to_string(offset) + " is not a character and its codes");
        else if (!lineOf.emplace(character, offset).second)
            report(problems, "the character at byte " + std::to_string(offset) + " has a line before");
        offset += line.size() + 2;
    }
    for (std::size_t at = 0; at + 2 <= bytes.size(); ++at) {
        const auto own = lineOf.find(bytes.substr(at, 2));
        if (own != lineOf.end() && own->second > at)
            report(problems, "the character of the line at byte " + std::to_string(own->second) +
                                 " occurs first at byte " + std::to_string(at));
    }
    return problems;
}

Problems checkWordList(std::string_view bytes)
{
    Problems problems;
    std::unordered_set<std::string_view> words;
    int number = 0;
    for (const std::string_view line : crLfLines(bytes, problems)) {
        ++number;
        const std::size_t star = line.find('*');
        const std::string where = "line " + std::to_string(number);
        if (star == std::string_view::npos || star == 0 || star + 1 == line.size())
            report(problems, where + " is not word*meaning");
        else if (!words.insert(line.substr(0, star)).second)
            report(problems, where + " repeats the word " + std::string(line.substr(0, star)));
        if (utf8ToGbk(gbkToUtf8(line)) != line)
            report(problems, where + " is not GBK text");
    }
    if (number == 0)
        report(problems, "empty");
    return problems;
}

Problems checkMidiFile(std::string_view bytes)
{
    Problems problems;
    if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd" || bigEndian(bytes, 4, 4) != 6) {
        report(problems, "no MIDI header");
        return problems;
    }
    const std::uint32_t format = bigEndian(bytes, 8, 2);
    const std::uint32_t tracks = bigEndian(bytes, 10, 2);
    if (format > 1 || tracks == 0 || (format == 0 && tracks != 1) || bigEndian(bytes, 12, 2) == 0)
        report(problems, "header format " + std::to_string(format) + " with " + std::to_string(tracks) + " tracks");
    std::size_t at = 14;
    for (std::uint32_t track = 0; track < tracks; ++track) {
        if (at + 8 > bytes.size() || bytes.substr(at, 4) != "MTrk") {
            report(problems, "track " + std::to_string(track + 1) + " missing");
            return problems;
        }
        const std::size_t length = bigEndian(bytes, at + 4, 4);
        if (at + 8 + length > bytes.size()) {
            report(problems, "track " + std::to_string(track + 1) + " cut short");
            return problems;
        }
        if (length < 3 || bytes.substr(at + 8 + length - 3, 3) != std::string_view("\xFF\x2F\x00", 3))
            report(problems, "track " + std::to_string(track + 1) + " has no end");
        at += 8 + length;
    }
    if (at != bytes.size())
        report(problems, "bytes after the last track");
    return problems;
}

Problems checkSettingsFile(std::string_view bytes)
{
    Problems problems;
    const std::vector<std::string_view> lines = crLfLines(bytes, problems);
    constexpr auto kLines = static_cast<std::size_t>(kSettingLines);
    if (lines.size() != kLines) {
        report(problems, std::to_string(lines.size()) + " lines, not " + std::to_string(kLines));
        return problems;
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (lines[i].empty() || lines[i].find_first_not_of("0123456789") != std::string_view::npos)
            report(problems, "line " + std::to_string(i) + " is not a whole number");
    constexpr std::size_t kSizeLine = 13, kPauseLine = 14, kGoalLine = 15;
    for (std::size_t i = 3; i < kSizeLine; ++i)
        if (lines[i] != "true" && lines[i] != "false")
            report(problems, "line " + std::to_string(i) + " is not true or false");
    const std::optional<int> size = wholeNumber(lines[kSizeLine]);
    if (!size || interfaceSize(*size) != *size)
        report(problems, "line 13 is not an interface size the dialog offers");
    const std::optional<int> pause = wholeNumber(lines[kPauseLine]);
    if (!pause || *pause < 0 || *pause > kLongestSplitPause)
        report(problems, "line 14 is not a pause the dialog offers");
    const std::optional<int> goal = wholeNumber(lines[kGoalLine]);
    if (!goal || *goal < kShortestDailyGoal || *goal > kLongestDailyGoal)
        report(problems, "line 15 is not a daily goal the dialog offers");
    return problems;
}

} // namespace tavi::data
