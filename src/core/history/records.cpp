// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/records.h"

#include "exercise/report.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

namespace tavi {

void tallyLog(const std::vector<Keystroke> &log, ExerciseRecord &record)
{
    std::map<GbkString, std::size_t> characterAt;
    std::map<std::pair<GbkString, GbkString>, std::size_t> mistakeAt;
    for (const Keystroke &key : log) {
        if (key.expected.empty())
            continue;
        auto [found, isNew] = characterAt.try_emplace(key.expected, record.characters.size());
        if (isNew)
            record.characters.push_back({key.expected});
        CharacterTally &tally = record.characters[found->second];
        ++tally.attempts;
        if (key.right)
            continue;
        ++tally.errors;
        auto [way, isNewWay] = mistakeAt.try_emplace({key.expected, key.typed}, record.mistakes.size());
        if (isNewWay)
            record.mistakes.push_back({key.expected, key.typed});
        ++record.mistakes[way->second].times;
    }
}

std::vector<GbkString> mostMistyped(const std::vector<Keystroke> &log, std::size_t limit)
{
    ExerciseRecord record;
    tallyLog(log, record);
    std::vector<CharacterTally> missed;
    std::copy_if(record.characters.begin(), record.characters.end(), std::back_inserter(missed),
                 [](const CharacterTally &t) { return t.errors > 0; });
    // Stable: among equals the first mistyped stays first.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const CharacterTally &a, const CharacterTally &b) { return a.errors > b.errors; });
    std::vector<GbkString> characters;
    for (std::size_t i = 0; i < missed.size() && i < limit; ++i)
        characters.push_back(missed[i].character);
    return characters;
}

double errorRateLowerBound(const CharacterTally &t)
{
    return errorRateLowerBound(t.errors, t.attempts);
}

double errorRateLowerBound(double errors, double attempts)
{
    if (attempts <= 0)
        return 0;
    constexpr double z = 1.96; // 95%
    const double n = attempts;
    const double p = std::min(1.0, errors / n);
    const double centre = p + z * z / (2 * n);
    const double margin = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    return std::max(0.0, (centre - margin) / (1 + z * z / n));
}

std::vector<CharacterTally> weakestCharacters(std::vector<CharacterTally> tallies, std::size_t limit)
{
    std::erase_if(tallies, [](const CharacterTally &t) { return t.errors == 0; });
    std::sort(tallies.begin(), tallies.end(), [](const CharacterTally &a, const CharacterTally &b) {
        const bool aKnown = a.attempts >= kEnoughAttempts, bKnown = b.attempts >= kEnoughAttempts;
        if (aKnown != bKnown)
            return aKnown;
        const double aBound = errorRateLowerBound(a), bBound = errorRateLowerBound(b);
        if (aBound != bBound)
            return aBound > bBound;
        if (a.errors != b.errors)
            return a.errors > b.errors;
        return a.character < b.character;
    });
    if (tallies.size() > limit)
        tallies.resize(limit);
    return tallies;
}

namespace {

constexpr std::size_t kWeakCharacters = 20;
constexpr int kLeastRepeats = 3;
constexpr int kMostRepeats = 9;
constexpr int kPageCharacters = 6 * 33;

// The error rate with one miss and one hit added, so a single try is not taken for certain.
double smoothedRate(const CharacterTally &t)
{
    return (t.errors + 1.0) / (t.attempts + 2.0);
}

} // namespace

GbkString weakCharacterLesson(const std::vector<CharacterTally> &tallies)
{
    std::vector<CharacterTally> chinese;
    // Characters of the lessons: a full-width letter or mark typed by mistake is none.
    std::copy_if(tallies.begin(), tallies.end(), std::back_inserter(chinese),
                 [](const CharacterTally &t) { return isHanzi(t.character); });
    const std::vector<CharacterTally> weak = weakestCharacters(std::move(chinese), kWeakCharacters);
    if (weak.empty())
        return {};

    // Each character's repeats in a round: more for a higher error rate, but never more than
    // all the others together, so that no character need follow itself anywhere.
    std::vector<int> perRound;
    int all = 0;
    for (const CharacterTally &t : weak) {
        perRound.push_back(
            std::clamp(static_cast<int>(smoothedRate(t) * (kMostRepeats + 1)), kLeastRepeats, kMostRepeats));
        all += perRound.back();
    }
    if (weak.size() > 1) {
        for (int &repeats : perRound) {
            const int others = all - repeats;
            all -= repeats - std::min(repeats, others);
            repeats = std::min(repeats, others);
        }
    }
    // Rounds enough to fill a page, laid out as one: each next character is the one with the
    // most repeats left that is not the one just placed (among equals the weakest).
    const int rounds = (kPageCharacters + all - 1) / all;
    std::vector<int> left;
    for (const int repeats : perRound)
        left.push_back(repeats * rounds);
    GbkString lesson;
    std::size_t last = weak.size();
    for (int placed = 0; placed < all * rounds; ++placed) {
        std::size_t next = weak.size();
        for (std::size_t i = 0; i < weak.size(); ++i)
            if (left[i] > 0 && (i != last || weak.size() == 1) && (next == weak.size() || left[i] > left[next]))
                next = i;
        if (next == weak.size())
            break;
        --left[next];
        lesson += weak[next].character;
        last = next;
    }
    return lesson;
}

namespace {

std::string csvField(const std::string &field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string localTime(std::int64_t secondsSinceEpoch)
{
    const std::time_t at = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm parts{};
    localtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace

double speedOf(const ExerciseRecord &record)
{
    return unitsPerMinute(record.total, record.keys ? record.keys->keyMs : 0, record.seconds);
}

double speedOf(const ProgressRecord &record)
{
    return unitsPerMinute(record.total, record.keys ? record.keys->keyMs : 0, record.seconds);
}

std::string historyCsv(const std::vector<ExerciseRecord> &exercises)
{
    std::string csv = "date,kind,lesson,seconds,total,right,wrong,score,speed,keys,keys_per_second,keys_per_character,"
                      "fewest_keys_per_character,ime_backspaces,taken_back,reselections,word_share,key_accuracy\r\n";
    for (const ExerciseRecord &e : exercises) {
        csv += localTime(e.started) + ',' + csvField(e.kind) + ',' + csvField(e.lesson) + ',' +
               std::to_string(e.seconds) + ',' + std::to_string(e.total) + ',' + std::to_string(e.right) + ',' +
               std::to_string(e.wrong) + ',' + std::to_string(e.speed) + ',' + decimals(speedOf(e), 1);
        if (e.keys) {
            const TypingFigures f = typingFigures(*e.keys);
            csv += ',' + std::to_string(f.keys) + ',' + decimals(f.keysPerSecond, 2) + ',' +
                   decimals(f.keysPerCharacter, 2) + ',' +
                   (e.keys->textCharacters > 0 ? decimals(f.fewestPerCharacter, 2) : "") + ',' +
                   std::to_string(f.imeBackspaces) + ',' + std::to_string(f.takenBack) + ',' +
                   std::to_string(f.reselections) + ',' + decimals(f.wordShare, 3) + ',' + decimals(f.keyAccuracy, 3);
        } else {
            csv += ",,,,,,,,,";
        }
        csv += "\r\n";
    }
    return csv;
}

std::string mistakesCsv(const std::vector<std::pair<std::string, std::vector<CharacterTally>>> &byKind)
{
    std::string csv = "kind,character,attempts,errors,error_rate\r\n";
    for (const auto &[kind, tallies] : byKind)
        for (const CharacterTally &t : tallies) {
            const int percent = t.attempts > 0 ? 100 * t.errors / t.attempts : 0;
            csv += csvField(kind) + ',' + csvField(gbkToUtf8(t.character)) + ',' + std::to_string(t.attempts) + ',' +
                   std::to_string(t.errors) + ',' + std::to_string(percent) + "%\r\n";
        }
    return csv;
}

} // namespace tavi
