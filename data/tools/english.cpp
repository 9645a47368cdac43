// SPDX-License-Identifier: GPL-3.0-or-later
#include "english.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tavi::data {

namespace {

constexpr std::size_t kDrillBytes = 4000;

// A small generator of our own, so the drills come out the same on every machine.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : state_(seed) {}
    std::size_t below(std::size_t n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % n;
    }
    template <class List> const auto &pick(const List &list) { return list[below(list.size())]; }

  private:
    std::uint32_t state_;
};

void append(std::string &text, const std::string &word)
{
    if (!text.empty())
        text += ' ';
    text += word;
}

// Finger drills open with a few key patterns, then practise words drawn at random.
std::string drill(const std::vector<std::string> &patterns, const std::vector<std::string> &words, std::uint32_t seed)
{
    std::string text;
    for (const std::string &pattern : patterns)
        append(text, pattern);
    Draw draw(seed);
    while (text.size() < kDrillBytes)
        append(text, draw.pick(words));
    return text;
}

} // namespace

std::string homeRowDrill()
{
    const std::vector<std::string> patterns{"fff jjj", "ddd kkk", "sss lll", "aaa ;;;", "fjf jfj",   "dkd kdk",
                                            "sls lsl", "a;a ;a;", "ggg hhh", "fgf jhj", "asdf jkl;", "gfds hjkl"};
    const std::vector<std::string> words{
        "a",     "as",      "ad",   "add",   "all",   "ask",   "dad",  "fad",   "gag",  "gal",   "gas",
        "had",   "has",     "jag",  "lad",   "lag",   "sad",   "sag",  "fall",  "hall", "gall",  "lash",
        "dash",  "gash",    "hash", "sash",  "flag",  "flak",  "half", "glad",  "shad", "flask", "flash",
        "salad", "shall",   "alas", "galas", "halls", "falls", "asks", "lads",  "dads", "flags", "slag",
        "gala",  "alfalfa", "jags", "lass",  "glass", "slash", "asdf", "jkl;",  "fjdk", "sl;a",  "hag",
        "dahl",  "skald",   "fads", "has;",  "all;",  "ask;",  "sad;", "flask;"};
    return drill(patterns, words, 11);
}

std::string letterRowsDrill()
{
    const std::vector<std::string> patterns{"qwert yuiop", "asdfg hjkl", "zxcvb nm", "frf juj", "ded kik",
                                            "sws lol",     "aqa ;p;",    "ftf jyj",  "fvf jmj", "dcd k,k"};
    const std::vector<std::string> words{
        "the",     "and",      "that",   "have",    "for",      "not",      "with",     "you",      "this",   "but",
        "his",     "from",     "they",   "say",     "her",      "she",      "will",     "one",      "all",    "would",
        "there",   "their",    "what",   "out",     "about",    "who",      "get",      "which",    "when",   "make",
        "can",     "like",     "time",   "just",    "him",      "know",     "take",     "people",   "into",   "year",
        "your",    "good",     "some",   "could",   "them",     "see",      "other",    "than",     "then",   "now",
        "look",    "only",     "come",   "its",     "over",     "think",    "also",     "back",     "after",  "use",
        "two",     "how",      "our",    "work",    "first",    "well",     "way",      "even",     "new",    "want",
        "because", "any",      "these",  "give",    "day",      "most",     "quick",    "brown",    "fox",    "jumps",
        "lazy",    "dog",      "zebra",  "quiet",   "queen",    "jazz",     "extra",    "vivid",    "maze",   "oxygen",
        "puzzle",  "keyboard", "typing", "finger",  "practice", "window",   "river",    "mountain", "yellow", "journey",
        "answer",  "number",   "market", "village", "picture",  "question", "exercise", "zero",     "pocket", "winter",
        "summer",  "bridge",   "garden", "orange",  "silver",   "wonder",   "breeze"};
    return drill(patterns, words, 23);
}

std::string fullKeyboardDrill()
{
    const std::vector<std::string> patterns{"1234 5678 90", "!@#$ %^&* ()", "Aa Bb Cc Dd", "- = [ ] \\ ; ' , . /",
                                            "_ + { } | : \" < > ?"};
    const std::vector<std::string> names{"Alice",  "Beijing", "Monday", "July",  "London", "Wang", "Oxford",  "Friday",
                                         "Sydney", "Chen",    "March",  "Kyoto", "Paris",  "Li",   "Dr. Zhou"};
    const std::vector<std::string> nouns{"boxes",  "tickets", "pages", "apples", "files",  "books", "chairs",
                                         "emails", "orders",  "seats", "lines",  "photos", "songs", "keys"};
    const std::vector<std::string> verbs{"sent", "sold", "typed", "found", "moved", "bought", "checked", "printed"};
    Draw draw(37);
    std::string text;
    for (const std::string &pattern : patterns)
        append(text, pattern);
    const auto number = [&draw] { return std::to_string(2 + draw.below(998)); };
    while (text.size() < kDrillBytes) {
        switch (draw.below(8)) {
        case 0:
            append(text, draw.pick(names) + " " + draw.pick(verbs) + " " + number() + " " + draw.pick(nouns) + ".");
            break;
        case 1:
            append(text, "Order #" + number() + ": " + number() + " " + draw.pick(nouns) + ", $" + number() + "." +
                             std::to_string(10 + draw.below(90)) + " each.");
            break;
        case 2:
            append(text, "Call (" + number() + ") " + number() + "-" + std::to_string(1000 + draw.below(9000)) + "!");
            break;
        case 3:
            append(text, "\"Did " + draw.pick(names) + " get the " + draw.pick(nouns) + "?\" she asked.");
            break;
        case 4:
            append(text, std::to_string(10 + draw.below(90)) + "% of " + number() + " = ?");
            break;
        case 5:
            append(text, "Mail " + std::string(1, static_cast<char>('a' + draw.below(26))) + "_" + number() +
                             "@example.com; ok?");
            break;
        case 6:
            append(text, "It's " + std::to_string(1 + draw.below(12)) + ":" + std::to_string(10 + draw.below(50)) +
                             " on " + draw.pick(names) + "'s clock.");
            break;
        default:
            append(text, "[" + draw.pick(nouns) + "] {" + number() + "} <" + draw.pick(verbs) + "> a/b & c*d | e~f");
            break;
        }
    }
    return text;
}

std::string versesText(const std::string &biblePrintPath)
{
    std::ifstream in(biblePrintPath);
    if (!in)
        throw std::runtime_error("cannot read " + biblePrintPath);
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        // A verse: blanks, its number, one blank, the words. Headings and blank lines go.
        std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || at == 0 || !std::isdigit(static_cast<unsigned char>(line[at])))
            continue;
        while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
            ++at;
        if (at >= line.size() || line[at] != ' ')
            continue;
        std::string verse = line.substr(at + 1);
        while (!verse.empty() && (verse.back() == ' ' || verse.back() == '\r'))
            verse.pop_back();
        append(text, verse);
    }
    if (text.empty())
        throw std::runtime_error(biblePrintPath + " holds no verses");
    return text;
}

} // namespace tavi::data
