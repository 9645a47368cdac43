// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/keyboard.h"

#include "exercise/itemsamples.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace tavi {

namespace {

// A row's character keys: what each types alone and with Shift, and its finger by number
// (0 the left little finger … 7 the right one).
struct CharacterRow {
    std::string_view plain, shifted, fingers;
};
constexpr CharacterRow kRows[4]{
    {"`1234567890-=", "~!@#$%^&*()_+", "0012334456777"},
    {"qwertyuiop[]\\", "QWERTYUIOP{}|", "0123344567777"},
    {"asdfghjkl;'", "ASDFGHJKL:\"", "01233445677"},
    {"zxcvbnm,./", "ZXCVBNM<>?", "0123344567"},
};

std::string capOf(char plain)
{
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(plain))));
}

std::vector<KeyPlace> makeKeyboard()
{
    std::vector<KeyPlace> keys;
    const auto add = [&](std::string name, int row, double &x, double width, Finger finger, char plain = 0,
                         char shifted = 0) {
        keys.push_back({std::move(name), plain, shifted, row, x, width, finger, false});
        x += width;
    };
    // The keys that type no character, at the ends of the rows.
    const struct {
        const char *left;
        double leftWidth;
        const char *right;
        double rightWidth;
    } ends[4]{{nullptr, 0, "Backspace", 2},
              {"Tab", 1.5, nullptr, 0},
              {"Caps", 1.75, "Enter", 2.25},
              {"Shift", 2.25, "Shift", 2.75}};
    for (int row = 0; row < 4; ++row) {
        const CharacterRow &r = kRows[row];
        double x = 0;
        if (ends[row].left)
            add(ends[row].left, row, x, ends[row].leftWidth, Finger::LeftPinky);
        for (std::size_t i = 0; i < r.plain.size(); ++i) {
            const bool last = i + 1 == r.plain.size();
            // The row without a key at its right end has a wider last key (\).
            const double width = last && !ends[row].right ? kKeyboardWidth - x : 1;
            add(capOf(r.plain[i]), row, x, width, static_cast<Finger>(r.fingers[i] - '0'), r.plain[i], r.shifted[i]);
        }
        if (ends[row].right)
            add(ends[row].right, row, x, kKeyboardWidth - x, Finger::RightPinky);
    }
    double x = 0;
    add("Ctrl", 4, x, 1.5, Finger::LeftPinky);
    add("Alt", 4, x, 1.25, Finger::Thumb);
    add("Space", 4, x, 9.5, Finger::Thumb, ' ', ' ');
    add("Alt", 4, x, 1.25, Finger::Thumb);
    add("Ctrl", 4, x, 1.5, Finger::RightPinky);
    for (KeyPlace &key : keys)
        key.home = key.row == 2 && std::string_view("ASDFJKL;").find(key.name) != std::string_view::npos &&
                   key.name.size() == 1;
    return keys;
}

// Most frequent first, ties in the order first missed.
void sortMisses(std::vector<KeyMiss> &misses)
{
    std::stable_sort(misses.begin(), misses.end(),
                     [](const KeyMiss &a, const KeyMiss &b) { return a.times > b.times; });
}

// The misses of a report as they are added, each key and the key pressed instead found by
// an index: a long history adds hundreds of thousands of them.
class MissTally {
  public:
    explicit MissTally(KeyReport &report) : report_(report) {}
    void add(const std::string &wanted, const std::string &pressed, int times)
    {
        report_.keys[wanted].errors += times;
        const auto [at, added] = places_.try_emplace({wanted, pressed}, report_.misses.size());
        if (added)
            report_.misses.push_back({wanted, pressed, times});
        else
            report_.misses[at->second].times += times;
    }
    void sort() { sortMisses(report_.misses); } // once all are in

  private:
    KeyReport &report_;
    std::map<std::pair<std::string, std::string>, std::size_t> places_;
};

std::optional<std::string> capFor(char character)
{
    const std::optional<KeyStroke> stroke = strokeFor(character);
    return stroke ? std::optional(usKeyboard()[static_cast<std::size_t>(stroke->key)].name) : std::nullopt;
}

// The key a mistyped character's code went wrong on, and the key pressed there instead.
std::optional<std::pair<std::string, std::string>> codeMiss(const std::string &wanted, const std::string &typed)
{
    std::size_t at = 0;
    while (at < wanted.size() && at < typed.size() && wanted[at] == typed[at])
        ++at;
    if (at >= wanted.size()) // the same code (a choice among candidates), or a longer one
        return std::nullopt;
    return std::pair{capOf(wanted[at]), at < typed.size() ? capOf(typed[at]) : std::string("Space")};
}

bool isChineseCharacter(const GbkString &text)
{
    return text.size() == 2 && isAllDoubleByte(text);
}

// The keys that put `typed` where a character was asked for: its code, or the key of the
// full-width letter or digit the row took in its place (a letter typed with the input
// method off).
std::string keysThatTyped(const GbkString &typed, const std::function<std::string(const GbkString &)> &codeOf)
{
    std::string code = codeOf(typed);
    if (!code.empty() || typed.size() != 2 || static_cast<unsigned char>(typed[0]) != 0xA3)
        return code;
    const char half = static_cast<char>(static_cast<unsigned char>(typed[1]) - 0x80);
    if (std::isalnum(static_cast<unsigned char>(half)))
        code = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(half))));
    return code;
}

} // namespace

const char *fingerName(Finger finger)
{
    static constexpr const char *kNames[]{"左手小指", "左手无名指", "左手中指", "左手食指", "右手食指",
                                          "右手中指", "右手无名指", "右手小指", "拇指"};
    return kNames[static_cast<int>(finger)];
}

const std::vector<KeyPlace> &usKeyboard()
{
    static const std::vector<KeyPlace> keys = makeKeyboard();
    return keys;
}

int keyIndex(std::string_view name)
{
    const std::vector<KeyPlace> &keys = usKeyboard();
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const KeyPlace &k) { return k.name == name; });
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

int rightShiftIndex()
{
    const std::vector<KeyPlace> &keys = usKeyboard();
    for (std::size_t i = keys.size(); i-- > 0;)
        if (keys[i].name == kLeftShift)
            return static_cast<int>(i);
    return -1;
}

int backspaceIndex()
{
    return keyIndex("Backspace");
}

std::optional<KeyStroke> strokeFor(char character)
{
    const std::vector<KeyPlace> &keys = usKeyboard();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyPlace &k = keys[i];
        if (k.plain == 0 || (character != k.plain && character != k.shifted))
            continue;
        if (character == k.plain || k.name == "Space")
            return KeyStroke{static_cast<int>(i), -1};
        // Shift is held by the other hand.
        return KeyStroke{static_cast<int>(i), isLeftHand(k.finger) ? rightShiftIndex() : keyIndex(kLeftShift)};
    }
    return std::nullopt;
}

KeyReport englishKeyReport(const std::vector<Keystroke> &log)
{
    KeyReport report;
    MissTally misses(report);
    const std::vector<ItemSample> samples = itemSamples(log);
    std::size_t sample = 0;
    for (const Keystroke &k : log) {
        if (k.expected.empty())
            continue;
        const std::int64_t ms = samples[sample++].ms;
        const std::optional<std::string> wanted = k.expected.size() == 1 ? capFor(k.expected[0]) : std::nullopt;
        if (!wanted)
            continue;
        KeyTally &tally = report.keys[*wanted];
        ++tally.asked;
        if (ms >= 0) {
            tally.ms += static_cast<double>(ms);
            ++tally.timed;
        }
        if (k.right)
            continue;
        const std::optional<std::string> pressed = k.typed.size() == 1 ? capFor(k.typed[0]) : std::nullopt;
        // The right key with the wrong Shift: Shift went wrong.
        misses.add(*wanted, pressed ? (*pressed == *wanted ? std::string("Shift") : *pressed) : "?", 1);
    }
    misses.sort();
    return report;
}

KeyReport englishKeyReport(const std::vector<CharacterTally> &tallies, const std::vector<MistakeTally> &mistakes)
{
    KeyReport report;
    MissTally misses(report);
    for (const CharacterTally &t : tallies)
        if (const auto wanted = t.character.size() == 1 ? capFor(t.character[0]) : std::nullopt)
            report.keys[*wanted].asked += t.attempts;
    for (const MistakeTally &m : mistakes) {
        const auto wanted = m.expected.size() == 1 ? capFor(m.expected[0]) : std::nullopt;
        const auto pressed = m.typed.size() == 1 ? capFor(m.typed[0]) : std::nullopt;
        if (wanted)
            misses.add(*wanted, pressed ? (*pressed == *wanted ? std::string("Shift") : *pressed) : "?", m.times);
    }
    misses.sort();
    return report;
}

KeyReport codeKeyReport(const std::vector<Keystroke> &log, const std::function<std::string(const GbkString &)> &codeOf)
{
    std::vector<CharacterTally> tallies;
    std::vector<MistakeTally> mistakes;
    for (const Keystroke &k : log) {
        if (!isChineseCharacter(k.expected))
            continue;
        tallies.push_back({k.expected, 1, k.right ? 0 : 1});
        if (!k.right && isChineseCharacter(k.typed))
            mistakes.push_back({k.expected, k.typed, 1});
    }
    return codeKeyReport(tallies, mistakes, codeOf);
}

KeyReport codeKeyReport(const std::vector<CharacterTally> &tallies, const std::vector<MistakeTally> &mistakes,
                        const std::function<std::string(const GbkString &)> &lookUp)
{
    // A character's code looked up once: a long history has thousands of mistakes of the
    // same few thousand characters.
    std::unordered_map<GbkString, std::string> codes;
    const std::function<std::string(const GbkString &)> codeOf = [&](const GbkString &character) {
        const auto [at, added] = codes.try_emplace(character);
        if (added)
            at->second = lookUp(character);
        return at->second;
    };
    KeyReport report;
    MissTally misses(report);
    for (const CharacterTally &t : tallies)
        if (isChineseCharacter(t.character))
            for (const char letter : codeOf(t.character))
                report.keys[capOf(letter)].asked += t.attempts;
    for (const MistakeTally &m : mistakes)
        if (const auto miss = codeMiss(codeOf(m.expected), keysThatTyped(m.typed, codeOf)))
            misses.add(miss->first, miss->second, m.times);
    misses.sort();
    return report;
}

KeySums sumsOf(const KeyReport &report)
{
    KeySums sums;
    for (const auto &[key, tally] : report.keys)
        sums.keys[key] = {tally.asked, tally.errors};
    for (const KeyMiss &m : report.misses)
        sums.misses.push_back({m.wanted, m.pressed, m.times});
    return sums;
}

KeyReport reportOf(const KeySums &sums)
{
    KeyReport report;
    for (const auto &[key, k] : sums.keys) {
        report.keys[key].asked = k.asked;
        report.keys[key].errors = k.errors;
    }
    for (const KeySums::Miss &m : sums.misses)
        report.misses.push_back({m.wanted, m.pressed, m.times});
    sortMisses(report.misses);
    return report;
}

} // namespace tavi
