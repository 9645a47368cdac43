// SPDX-License-Identifier: GPL-3.0-or-later
#include "splits.h"

#include "wubi/splits.h"

#include <sstream>

namespace tavi::data {

namespace {

std::vector<std::string> words(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    // Splitting on any whitespace also drops a '\r' left at the end of a line, which matters
    // because the files are read in binary.
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// "型 1 末 4" → "I 1 4", "键名" → "K", "单笔" → "S", "笔 1 2 1" → "R ghg".
std::string endingOf(const std::vector<std::string> &ending)
{
    // The '?' fills place 0, so a stroke digit is its own index: 1 gives g and 5 gives n. Digits
    // outside 1 to 5 become '?' below.
    static const std::string strokeKeys = "?ghtyn";
    if (ending.empty())
        return {};
    if (ending[0] == "型" && ending.size() == 4 && ending[2] == "末")
        return "I " + ending[1] + ' ' + ending[3];
    if (ending[0] == "键名" && ending.size() == 1)
        return "K";
    if (ending[0] == "单笔" && ending.size() == 1)
        return "S";
    if (ending[0] == "笔" && ending.size() >= 3) {
        std::string keys;
        for (std::size_t i = 1; i < ending.size(); ++i)
            keys += ending[i].size() == 1 && ending[i][0] >= '1' && ending[i][0] <= '5' ? strokeKeys[ending[i][0] - '0']
                                                                                        : '?';
        return "R " + keys;
    }
    // An ending of no known form is passed on as "?" and not reported here; the line still has to
    // get through parseSplit.
    return "?";
}

// Radicals GBK has no character for, as the learner is shown them: the stroke forms as
// their stroke radicals, variant forms as the radical they are a form of (on the same
// key), and the rest by the name Wubi teaches them by.
const std::map<std::string, std::string> &shownAs()
{
    static const std::map<std::string, std::string> shown{
        {"㇒", "丿"},   {"㇓", "丿"},   {"㇏", "乀"}, {"㇔", "丶"}, {"㇝", "乀"}, {"㇀", "一"},   {"㇐", "一"},
        {"㇑", "丨"},   {"㇚", "亅"},   {"龰", "止"}, {"⺊", "卜"}, {"⺙", "攵"}, {"㔾", "卩"},   {"⺀", "冫"},
        {"⺼", "月"},   {"⺕", "彐"},   {"𧰨", "豕"}, {"⺍", "丷"}, {"𠃜", "乙"}, {"𧘇", "衣底"}, {"𦍌", "羊底"},
        {"䒑", "丷一"}, {"𢎘", "母头"}, {"𠂆", "⺁"}, {"㣺", "⺗"},
    };
    return shown;
}

// What GBK shows of `radical`: its own character, else its stand-in; "" for none.
std::string shown(const std::string &radical)
{
    if (const auto stand = shownAs().find(radical); stand != shownAs().end())
        return stand->second;
    const std::string_view strokes = "㇆㇈㇉㇕㇗㇙㇛㇜㇞㇟㇠㇡㇅㇇㇊㇋㇌㇍㇎㇖𠃊𠃍㇂㇃㇄㇁";
    // A byte search is enough here, since a whole UTF-8 character can match only where a character
    // begins.
    if (strokes.find(radical) != std::string_view::npos)
        return "乙"; // the radical of every stroke that turns
    // A radical in neither list comes back unchanged, whether or not GBK has it.
    return radical;
}

} // namespace

SplitTableResult makeSplitTable(std::string_view splits, std::string_view radicals,
                                const std::map<GbkString, std::string> &fullCodes)
{
    SplitTableResult result;
    std::map<std::string, char> keyOf; // UTF-8 radical → key; the first key a radical is given
    std::istringstream radicalLines{std::string(radicals)};
    for (std::string line; std::getline(radicalLines, line);) {
        const std::vector<std::string> all = words(line);
        // The size is in bytes, so a key must be a single ASCII character. The count is tested
        // first, which ensures that line[0] exists.
        if (all.size() < 2 || all[0].size() != 1 || line[0] == '#')
            continue;
        for (std::size_t i = 1; i < all.size(); ++i)
            keyOf.try_emplace(all[i], all[0][0]);
    }
    std::istringstream lines{std::string(splits)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Each line is counted, failing ones too, so the numbers in the messages match the file.
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        std::vector<std::string> parts;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');)
            parts.push_back(field);
        // std::getline yields no field after a final tab, so an empty ending arrives as two parts
        // just like a missing one. Both get an empty third part. A blank line has no parts and is
        // reported.
        if (parts.size() == 2)
            parts.emplace_back();
        if (parts.size() != 3) {
            result.problems.push_back(where + "not a character, its radicals and an ending");
            continue;
        }
        std::string tokens;
        for (const std::string &radical : words(parts[1])) {
            const auto key = keyOf.find(radical);
            if (key == keyOf.end()) {
                result.problems.push_back(where + radical + " is no radical of radicals.txt");
                // Emptying the tokens tells the code after the loop to leave the line, so an
                // unknown radical is reported once and not again as an unreadable split.
                tokens.clear();
                break;
            }
            if (!tokens.empty())
                tokens += ' ';
            tokens += shown(radical);
            tokens += key->second;
        }
        if (tokens.empty())
            continue;
        // The line is put in the program's own GBK format and read back with parseSplit, so the
        // check below runs on what the table's reader would see.
        const std::string gbkLine = utf8ToGbk(parts[0] + '\t' + tokens + '\t' + endingOf(words(parts[2])));
        const std::optional<CharacterSplit> split = parseSplit(gbkLine);
        if (!split) {
            result.problems.push_back(where + "cannot be read as a split (a radical GBK cannot show?)");
            continue;
        }
        const auto full = fullCodes.find(split->character);
        // The code worked out from the split must equal the dictionary's; a character the
        // dictionary lacks fails as well and is shown with "none".
        if (full == fullCodes.end() || full->second != split->code()) {
            result.problems.push_back(where + parts[0] + " splits to " + split->code() + ", its full code is " +
                                      (full == fullCodes.end() ? std::string("none") : full->second));
            continue;
        }
        // Lines that pass are added even when others have failed, so a caller must look at
        // `problems` before using the table.
        result.table += splitTableLine(*split) + "\r\n";
        ++result.splits;
    }
    return result;
}

} // namespace tavi::data
