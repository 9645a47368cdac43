// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/itemrecords.h"

#include "exercise/kinds.h"

namespace tavi {

namespace {

struct DrillTally {
    double timedMs = 0;
    int timed = 0;
    int attempts = 0;
    int errors = 0;
};

void takeTally(ItemRecord &record, const DrillTally &t)
{
    if (t.timed > 0) {
        const double mean = t.timedMs / t.timed;
        record.ms = record.ms <= 0 ? mean : record.ms + kTimeWeight * (mean - record.ms);
    }
    record.attempts = record.attempts * kRecentKeep + t.attempts;
    record.errors = record.errors * kRecentKeep + t.errors;
    ++record.drills;
}

} // namespace

double confidence(const ItemRecord &record, double targetMs)
{
    return record.ms > 0 ? targetMs / record.ms : 0;
}

double recentErrorRate(const ItemRecord &record)
{
    return errorRateLowerBound(record.errors, record.attempts);
}

bool isLearned(const ItemRecord &record, double targetMs)
{
    return confidence(record, targetMs) >= 1 && record.attempts >= kLeastAttempts &&
           recentErrorRate(record) < kErrorLimit;
}

std::string trackOfKind(const std::string &kind)
{
    const ExerciseKindFacts *facts = kindWithId(kind);
    return facts ? facts->track : "";
}

bool belongsToTrack(const std::string &track, const GbkString &item)
{
    if (track == "english")
        return item.size() == 1 && item[0] >= 'a' && item[0] <= 'z';
    if (item.empty() || !isAllDoubleByte(item))
        return false;
    return track == "chinese" || (track == "radicals" && item.size() == 2);
}

void takeSamples(ItemRecords &records, const std::vector<ItemSample> &samples,
                 const std::function<bool(const GbkString &)> &counts)
{
    std::map<GbkString, DrillTally> drill;
    for (const ItemSample &s : samples) {
        if (!counts(s.item))
            continue;
        DrillTally &t = drill[s.item];
        ++t.attempts;
        t.errors += s.right ? 0 : 1;
        if (s.ms >= 0) {
            t.timedMs += static_cast<double>(s.ms);
            ++t.timed;
        }
    }
    for (const auto &[item, tally] : drill)
        takeTally(records[item], tally);
}

void takeTallies(ItemRecords &records, const std::vector<CharacterTally> &tallies, double meanMs,
                 const std::function<bool(const GbkString &)> &counts)
{
    for (const CharacterTally &t : tallies)
        if (counts(t.character) && t.attempts > 0)
            takeTally(records[t.character], {meanMs * t.attempts, meanMs > 0 ? t.attempts : 0, t.attempts, t.errors});
}

ItemRecords takeExercise(ItemRecords &records, const std::vector<ItemSample> &samples, const std::string &track)
{
    const auto counts = [&](const GbkString &item) { return belongsToTrack(track, item); };
    takeSamples(records, samples, counts);
    ItemRecords changed;
    for (const ItemSample &sample : samples)
        if (counts(sample.item))
            changed[sample.item] = records.at(sample.item);
    return changed;
}

} // namespace tavi
