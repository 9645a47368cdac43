// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadedtext/loadedtext.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace tavi {

namespace {

// The code point starting at `at` and its length in bytes; the text is valid UTF-8.
std::pair<char32_t, std::size_t> codePointAt(std::string_view s, std::size_t at)
{
    const auto b = static_cast<unsigned char>(s[at]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t i = 1; i < n && at + i < s.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return {cp, n};
}

bool isSpace(char32_t cp)
{
    return cp <= 0x20 || cp == 0x7F || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x2028 ||
           cp == 0x2029 || cp == 0xFEFF;
}

// The mark the input method types for a half-width punctuation key; quotes open and close in turn.
char32_t inputMethodMark(char c, bool &doubleOpen, bool &singleOpen)
{
    switch (c) {
    case ',':
        return 0xFF0C; // ，
    case '.':
        return 0x3002; // 。
    case '\\':
        return 0x3001; // 、
    case '<':
        return 0x300A; // 《
    case '>':
        return 0x300B; // 》
    case '[':
        return 0x3010; // 【
    case ']':
        return 0x3011; // 】
    case '"':
        doubleOpen = !doubleOpen;
        return doubleOpen ? 0x201C : 0x201D; // “ ”
    case '\'':
        singleOpen = !singleOpen;
        return singleOpen ? 0x2018 : 0x2019; // ‘ ’
    default:
        return 0xFF01 + static_cast<char32_t>(c - '!'); // the full-width form, as a row takes the key
    }
}

bool anyFollowsItself(const std::vector<std::string_view> &order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i] == order[i - 1])
            return true;
    return false;
}

// Whether a GB18030 reading of `bytes` has anything GB2312 lacks: a double-byte character
// outside its rows, a four-byte one, or a byte that starts no character.
bool beyondGb2312(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
            continue;
        if (i + 1 >= bytes.size())
            return true;
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE)
            return true;
        ++i;
    }
    return false;
}

} // namespace

DecodedText decodeText(std::string_view bytes, std::optional<TextEncoding> encoding)
{
    DecodedText decoded;
    if (bytes.size() > kLargestText) {
        decoded.problem = TextProblem::TooLarge;
        return decoded;
    }
    const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
    if ((little || big) && bytes.size() % 2 == 0) {
        decoded.utf8 = utf16ToUtf8(bytes.substr(2), big);
        decoded.encoding = big ? TextEncoding::Utf16Be : TextEncoding::Utf16Le;
        if (decoded.utf8.find('\0') != std::string::npos)
            decoded.problem = TextProblem::Binary;
        else if (decoded.utf8.find_first_not_of(" \t\r\n\f\v") == std::string::npos)
            decoded.problem = TextProblem::Empty;
        return decoded;
    }
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            decoded.problem = TextProblem::Binary;
            return decoded;
        }
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v')
            ++controls;
    }
    if (controls * 100 > bytes.size()) {
        decoded.problem = TextProblem::Binary;
        return decoded;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF" && isValidUtf8(bytes.substr(3))) {
        decoded.utf8 = bytes.substr(3);
        decoded.encoding = TextEncoding::Utf8WithBom;
    } else if (isValidUtf8(bytes)) {
        decoded.utf8 = bytes;
    } else if (encoding == TextEncoding::Big5) {
        decoded.utf8 = big5ToUtf8(bytes);
        decoded.encoding = TextEncoding::Big5;
    } else {
        decoded.utf8 = gbkToUtf8(bytes);
        decoded.encoding = TextEncoding::Gb18030;
        decoded.mayBeAnother = encoding != TextEncoding::Gb18030 && beyondGb2312(bytes);
    }
    if (decoded.utf8.find_first_not_of(" \t\r\n\f\v") == std::string::npos)
        decoded.problem = TextProblem::Empty;
    return decoded;
}

TypableText typableText(std::string_view utf8, const TextProgress &going)
{
    TypableText typable;
    typable.text.reserve(utf8.size() * 2 / 3); // a CJK character: three bytes in, two out
    bool doubleOpen = false, singleOpen = false;
    std::string mapped;
    // In pieces of whole characters, each converted at once: the learner sees it go, and
    // can stop it.
    for (std::size_t at = 0; at < utf8.size();) {
        if (going && !going(at)) {
            typable.stopped = true;
            return typable;
        }
        mapped.clear();
        const std::size_t end = std::min(utf8.size(), at + kTextPiece);
        while (at < end) { // the last character of a piece may end past it
            const auto [cp, n] = codePointAt(utf8, at);
            if (cp < 0x7F && !isSpace(cp))
                mapped += utf8Of(inputMethodMark(static_cast<char>(cp), doubleOpen, singleOpen));
            else if (!isSpace(cp))
                mapped.append(utf8.substr(at, n));
            at += n;
        }
        const GbkString gbk = utf8ToGbk(mapped);
        for (std::size_t i = 0; i < gbk.size();) {
            // GB18030 gives a character GBK lacks four bytes, the second a digit.
            if (i + 3 < gbk.size() && gbk[i + 1] >= '0' && gbk[i + 1] <= '9') {
                const std::string character = gbkToUtf8(gbk.substr(i, 4));
                ++typable.leftOutCount;
                if (std::find(typable.leftOut.begin(), typable.leftOut.end(), character) == typable.leftOut.end())
                    typable.leftOut.push_back(character);
                i += 4;
            } else {
                typable.text.append(gbk, i, 2);
                i += 2;
            }
        }
    }
    typable.text.shrink_to_fit(); // kept for the practice: its characters once, no more
    return typable;
}

bool looksEnglish(std::string_view utf8)
{
    bool letters = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [cp, n] = codePointAt(utf8, at);
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || cp >= 0x20000)
            return false; // a Chinese character or a radical
        letters |= (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        at += n;
    }
    return letters;
}

TypableText typableEnglish(std::string_view utf8, const TextProgress &going)
{
    TypableText typable;
    typable.text.reserve(utf8.size());
    const auto leaveOut = [&](std::string_view character) {
        ++typable.leftOutCount;
        if (std::find(typable.leftOut.begin(), typable.leftOut.end(), character) == typable.leftOut.end())
            typable.leftOut.emplace_back(character);
    };
    for (std::size_t at = 0, piece = 0; at < utf8.size();) {
        if (at >= piece && going) {
            if (!going(at)) {
                typable.stopped = true;
                return typable;
            }
            piece = at + kTextPiece;
        }
        const auto [cp, n] = codePointAt(utf8, at);
        char c = 0;
        if (isSpace(cp) || cp == 0xA0 || cp == 0x3000)
            c = ' ';
        else if (cp > 0x20 && cp < 0x7F)
            c = static_cast<char>(cp);
        else if (cp >= 0xFF01 && cp <= 0xFF5E) // full-width forms
            c = static_cast<char>(cp - 0xFF01 + 0x21);
        else if (cp == 0x2018 || cp == 0x2019)
            c = '\'';
        else if (cp == 0x201C || cp == 0x201D)
            c = '"';
        else if (cp == 0x2013 || cp == 0x2014)
            c = '-';
        if (c == ' ' && (typable.text.empty() || typable.text.back() == ' '))
            ; // one blank between words, none before the first
        else if (c != 0)
            typable.text += c;
        else
            leaveOut(utf8.substr(at, n));
        at += n;
    }
    while (!typable.text.empty() && typable.text.back() == ' ')
        typable.text.pop_back();
    return typable;
}

std::string textTitle(std::string_view utf8, const std::string &fallback)
{
    constexpr std::size_t kLongest = 16; // characters
    std::size_t start = 0;
    while (start < utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        std::string line;
        std::size_t characters = 0;
        for (std::size_t at = start; at < end && characters <= kLongest;) {
            const auto [cp, n] = codePointAt(utf8, at);
            if (!isSpace(cp) || !line.empty()) {
                line.append(utf8.substr(at, n));
                ++characters;
            }
            at += n;
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.pop_back();
        if (!line.empty()) {
            if (characters > kLongest) { // cut after whole characters
                std::size_t cut = 0, kept = 0;
                while (cut < line.size() && kept < kLongest) {
                    cut += codePointAt(line, cut).second;
                    ++kept;
                }
                line = line.substr(0, cut) + "…";
            }
            return line;
        }
        start = end + 1;
    }
    return fallback;
}

GbkString shuffleWords(std::string_view text, const std::function<int(int)> &below)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    for (std::size_t i = words.size(); i > 1; --i)
        std::swap(words[i - 1], words[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i] == words[i - 1])
            for (std::size_t j = i + 1; j < words.size(); ++j)
                if (words[j] != words[i]) {
                    std::swap(words[i], words[j]);
                    break;
                }
    GbkString shuffled;
    shuffled.reserve(text.size());
    for (const std::string_view word : words) {
        if (!shuffled.empty())
            shuffled += ' ';
        shuffled += word;
    }
    return shuffled;
}

GbkString shuffleCharacters(std::string_view text, const std::function<int(int)> &below)
{
    std::vector<std::string_view> order = gbkCharacters(text);
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    // Each character that follows itself changes place with the next one that differs.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i] != order[i - 1])
            continue;
        std::size_t j = i + 1;
        while (j < order.size() && order[j] == order[i - 1])
            ++j;
        if (j < order.size())
            std::swap(order[i], order[j]);
    }
    if (anyFollowsItself(order)) {
        // What is left is a run at the end: the sure way, the commonest characters on every
        // other place from the first, then the rest on the places between.
        std::map<std::string_view, int> counts;
        for (const std::string_view c : order)
            ++counts[c];
        std::vector<std::pair<int, std::string_view>> byCount;
        for (const auto &[c, n] : counts)
            byCount.emplace_back(n, c);
        std::stable_sort(byCount.begin(), byCount.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        std::size_t place = 0;
        for (const auto &[n, c] : byCount)
            for (int k = 0; k < n; ++k) {
                order[place] = c;
                place += 2;
                if (place >= order.size())
                    place = 1;
            }
    }
    GbkString shuffled;
    shuffled.reserve(text.size());
    for (const std::string_view c : order)
        shuffled += c;
    return shuffled;
}

std::vector<std::string> missedTargets(const SegmentTargets &t, const SegmentResult &r)
{
    std::vector<std::string> missed;
    const int judged = r.right + r.wrong;
    if (t.speed > 0 && r.speed < t.speed)
        missed.emplace_back("速度");
    if (t.accuracy > 0 && (judged == 0 || std::int64_t{r.right} * 100 < std::int64_t{t.accuracy} * judged))
        missed.emplace_back("正确率");
    if (t.mostWrong >= 0 && r.wrong > t.mostWrong)
        missed.emplace_back("错字");
    if (t.keysPerSecond > 0 && r.keys.keysPerSecond < t.keysPerSecond)
        missed.emplace_back("击键");
    if (t.keysPerCharacter > 0 && (r.keys.keysPerCharacter == 0 || r.keys.keysPerCharacter > t.keysPerCharacter))
        missed.emplace_back("码长");
    if (t.keyAccuracy > 0 && r.keys.keyAccuracy * 100 < t.keyAccuracy)
        missed.emplace_back("键准");
    return missed;
}

std::vector<std::string> resultFigures(int segment, const SegmentResult &r)
{
    char keys[160];
    std::snprintf(keys, sizeof keys, "击键%.2f 码长%.2f 回改%d 错字%d 键准%.1f%% 用时%lld:%02lld", r.keys.keysPerSecond,
                  r.keys.keysPerCharacter, r.keys.takenBack, r.wrong, r.keys.keyAccuracy * 100, r.seconds / 60,
                  r.seconds % 60);
    std::vector<std::string> figures{"第" + std::to_string(segment) + "段", "速度" + decimals(r.speed, 1)};
    std::string_view rest = keys;
    for (std::size_t space; (space = rest.find(' ')) != std::string_view::npos; rest.remove_prefix(space + 1))
        figures.emplace_back(rest.substr(0, space));
    figures.emplace_back(rest);
    return figures;
}

std::string resultLine(const std::string &title, int segment, const SegmentResult &r)
{
    std::string line = title;
    for (const std::string &figure : resultFigures(segment, r))
        line += " " + figure;
    return line;
}

SegmentedText::SegmentedText(LoadedTextRecord record) : record_(std::move(record))
{
    cutSegment();
}

LoadedTextRecord SegmentedText::begin(std::string title, GbkString source, const PracticePlan &plan,
                                      const std::function<int(int)> &below, std::int64_t now)
{
    LoadedTextRecord record{0, std::move(title), std::move(source), {}, plan, 1, 0, 0, now};
    record.served = !plan.shuffled ? record.source
                    : plan.english ? shuffleWords(record.source, below)
                                   : shuffleCharacters(record.source, below);
    return SegmentedText(std::move(record)).record(); // with its count of segments
}

void SegmentedText::cutSegment()
{
    // A typable text is all of one width (letters, or double-byte characters): a segment is
    // found by its place, not by cutting all.
    const std::string &served = record_.served;
    const std::size_t width = record_.plan.english ? 1 : 2;
    const std::size_t characters = served.size() / width;
    const std::size_t length =
        record_.plan.segmentCharacters > 0 ? static_cast<std::size_t>(record_.plan.segmentCharacters) : characters;
    record_.segments = length == 0 ? 0 : static_cast<int>((characters + length - 1) / length);
    if (record_.nextSegment >= record_.segments)
        record_.nextSegment = 0; // a plan or text that changed under it: from the start
    const std::size_t from = width * length * static_cast<std::size_t>(record_.nextSegment);
    if (!record_.plan.english) {
        segment_ = served.substr(std::min(served.size(), from), 2 * length);
        return;
    }
    // Where the word a place is in ends: a segment begins after it, and the one before ends there.
    const auto wordBoundary = [&](std::size_t at) {
        if (at == 0 || at >= served.size() || served[at - 1] == ' ')
            return std::min(at, served.size());
        const std::size_t blank = served.find(' ', at);
        return blank == std::string::npos ? served.size() : blank + 1;
    };
    const std::size_t begin = wordBoundary(from), end = wordBoundary(from + length);
    segment_ = begin < end ? served.substr(begin, end - begin) : served.substr(from, length); // a word longer than it
    while (!segment_.empty() && segment_.back() == ' ')
        segment_.pop_back();
}

void SegmentedText::typed(bool passed, const std::function<int(int)> &below, std::int64_t now)
{
    record_.used = now;
    if (!passed) {
        if (record_.plan.retryShuffled)
            segment_ = record_.plan.english ? shuffleWords(segment_, below) : shuffleCharacters(segment_, below);
        return;
    }
    if (++record_.nextSegment >= record_.segments) {
        ++record_.round;
        record_.nextSegment = 0;
        if (record_.plan.shuffled)
            record_.served =
                record_.plan.english ? shuffleWords(record_.source, below) : shuffleCharacters(record_.source, below);
    }
    cutSegment();
}

} // namespace tavi
