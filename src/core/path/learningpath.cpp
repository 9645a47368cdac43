#include "path/learningpath.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace tavi {

namespace {

// A gap that is a time: there was a judged unit before it, and no pause.
bool isTimed(std::int64_t gap)
{
    return gap >= 0 && gap <= kPauseMs;
}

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

const char *countWord(std::size_t n)
{
    static constexpr const char *kWords[] = {"", "一个", "两个", "三个"};
    return kWords[std::min<std::size_t>(n, 3)];
}

} // namespace

std::string trackOfKind(const std::string &kind)
{
    if (kind == "chinese" || kind == "test" || kind == "weak" || kind == "loaded")
        return "chinese";
    if (kind == "radicals" || kind == "english")
        return kind;
    return {};
}

bool belongsToTrack(const std::string &track, const GbkString &item)
{
    if (track == "english")
        return item.size() == 1 && item[0] >= 'a' && item[0] <= 'z';
    if (item.empty() || !isAllDoubleByte(item))
        return false;
    return track == "chinese" || (track == "radicals" && item.size() == 2);
}

std::vector<ItemSample> itemSamples(const std::vector<Keystroke> &log, const std::vector<GbkString> &laid)
{
    std::vector<ItemSample> samples;
    std::vector<int> itemAt; // the laid item of each unit of the text
    for (std::size_t i = 0; i < laid.size(); ++i)
        itemAt.insert(itemAt.end(), static_cast<std::size_t>(characterCount(laid[i])), static_cast<int>(i));

    // Units judged at the same moment (a phrase committed at once) share the time since the
    // units judged before them.
    std::vector<std::int64_t> shares(log.size(), -1);
    for (std::size_t first = 0, previous = 0; first < log.size();) {
        std::size_t end = first;
        while (end < log.size() && log[end].ms == log[first].ms)
            ++end;
        const std::int64_t gap = first == 0 ? -1 : log[first].ms - log[previous].ms;
        for (std::size_t i = first; i < end; ++i)
            shares[i] = isTimed(gap) ? gap / static_cast<std::int64_t>(end - first) : -1;
        previous = first;
        first = end;
    }

    int open = -1;     // the laid item being typed, as a place in `laid`
    ItemSample typing; // its typing so far
    const auto close = [&] {
        if (open >= 0)
            samples.push_back(std::move(typing));
        open = -1;
    };
    for (std::size_t i = 0; i < log.size(); ++i) {
        const Keystroke &k = log[i];
        const std::int64_t gap = shares[i];
        if (laid.empty()) {
            if (!k.expected.empty())
                samples.push_back({k.expected, gap, k.right});
            continue;
        }
        const int item =
            k.place >= 0 && k.place < static_cast<int>(itemAt.size()) ? itemAt[static_cast<std::size_t>(k.place)] : -1;
        if (item != open) {
            close();
            if (item < 0)
                continue;
            open = item;
            typing = {laid[static_cast<std::size_t>(item)], 0, true};
        }
        typing.ms = typing.ms >= 0 && gap >= 0 ? typing.ms + gap : -1;
        typing.right = typing.right && k.right;
    }
    close();
    return samples;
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

LearningPath::LearningPath(std::vector<PathStage> stages, double targetMs)
    : stages_(std::move(stages)), targetMs_(targetMs)
{
}

const ItemRecord &LearningPath::record(const PathStage &stage, const GbkString &item) const
{
    static const ItemRecord kNever;
    const auto track = tracks_.find(stage.track);
    if (track == tracks_.end())
        return kNever;
    const auto found = track->second.find(item);
    return found == track->second.end() ? kNever : found->second;
}

int LearningPath::groupCount() const
{
    return std::accumulate(stages_.begin(), stages_.end(), 0,
                           [](int n, const PathStage &s) { return n + static_cast<int>(s.groups.size()); });
}

void LearningPath::setUnlocked(int groups)
{
    unlocked_ = std::clamp(groups, 1, std::max(1, groupCount()));
}

std::size_t LearningPath::stageIndex() const
{
    int before = 0;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        before += static_cast<int>(stages_[i].groups.size());
        if (unlocked_ <= before)
            return i;
    }
    return stages_.empty() ? 0 : stages_.size() - 1;
}

std::size_t LearningPath::groupIndex() const
{
    int before = 0;
    for (std::size_t i = 0; i < stageIndex(); ++i)
        before += static_cast<int>(stages_[i].groups.size());
    return static_cast<std::size_t>(unlocked_ - before - 1);
}

std::vector<GbkString> LearningPath::itemsInPlay() const
{
    std::vector<GbkString> items;
    if (stages_.empty())
        return items;
    const PathStage &now = stage();
    for (std::size_t g = 0; g <= groupIndex() && g < now.groups.size(); ++g)
        items.insert(items.end(), now.groups[g].items.begin(), now.groups[g].items.end());
    return items;
}

bool LearningPath::learned(const GbkString &item) const
{
    return isLearned(record(stage(), item), targetMs_);
}

std::vector<GbkString> LearningPath::learnedInPlay() const
{
    std::vector<GbkString> learned;
    for (const GbkString &item : itemsInPlay())
        if (this->learned(item))
            learned.push_back(item);
    return learned;
}

double LearningPath::progress() const
{
    const std::vector<GbkString> items = itemsInPlay();
    if (items.empty())
        return 1;
    double sum = 0;
    for (const GbkString &item : items)
        sum += learned(item) ? 1 : std::min(0.9, confidence(record(stage(), item), targetMs_));
    return sum / static_cast<double>(items.size());
}

double LearningPath::distance(const GbkString &item) const
{
    const ItemRecord &r = record(stage(), item);
    if (isLearned(r, targetMs_))
        return 0;
    double d = std::max(0.0, 1 - confidence(r, targetMs_));
    if (r.attempts < kLeastAttempts)
        d += 0.5;
    if (const double errors = recentErrorRate(r); errors >= kErrorLimit)
        d += 0.5 + errors;
    return d;
}

PathAdvance LearningPath::advance(const std::vector<GbkString> &learnedBefore)
{
    PathAdvance advance;
    for (const GbkString &item : learnedInPlay())
        if (std::find(learnedBefore.begin(), learnedBefore.end(), item) == learnedBefore.end())
            advance.learned.push_back(item);
    while (!stages_.empty() && learnedInPlay().size() == itemsInPlay().size()) {
        if (unlocked_ >= groupCount()) {
            advance.finished = true;
            break;
        }
        ++unlocked_;
        const PathStage &now = stage();
        advance.unlocked.push_back(now.name + "：" + now.groups[groupIndex()].name);
    }
    return advance;
}

std::vector<GbkString> LearningPath::focus() const
{
    const std::vector<GbkString> items = itemsInPlay();
    struct Rank {
        double confidence;
        double negatedErrors; // more misses first
        std::size_t at;       // then the order of the items
        bool operator<(const Rank &o) const
        {
            return std::tie(confidence, negatedErrors, at) < std::tie(o.confidence, o.negatedErrors, o.at);
        }
    };
    std::vector<Rank> ranks;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemRecord &r = record(stage(), items[i]);
        ranks.push_back({confidence(r, targetMs_), -recentErrorRate(r), i});
    }
    const std::size_t count = std::min<std::size_t>(3, ranks.size());
    std::partial_sort(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(count), ranks.end());
    std::vector<GbkString> slowest;
    for (std::size_t i = 0; i < count; ++i)
        slowest.push_back(items[ranks[i].at]);
    return slowest;
}

std::string LearningPath::focusText() const
{
    return focusTextOf(focus());
}

std::string LearningPath::focusTextOf(const std::vector<GbkString> &slowest) const
{
    std::string text = "重点：";
    bool anyTimed = false;
    for (std::size_t i = 0; i < slowest.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += gbkToUtf8(slowest[i]);
        anyTimed = anyTimed || record(stage(), slowest[i]).ms > 0;
    }
    return text + " — " + (anyTimed ? "最慢的" : "还没练过的") + countWord(slowest.size());
}

std::vector<LearningPath::StageStanding> LearningPath::standings() const
{
    std::vector<StageStanding> all;
    int before = 0;
    for (const PathStage &s : stages_) {
        const int groups = static_cast<int>(s.groups.size());
        all.push_back({s.name, groups, std::clamp(unlocked_ - before, 0, groups)});
        before += groups;
    }
    return all;
}

std::vector<LearningPath::ItemStanding> LearningPath::newestItems() const
{
    std::vector<ItemStanding> items;
    if (stages_.empty())
        return items;
    for (const GbkString &item : stage().groups[groupIndex()].items)
        items.push_back({item, confidence(record(stage(), item), targetMs_), learned(item)});
    return items;
}

PathDrill LearningPath::draw(int units, const std::function<int(int)> &below) const
{
    PathDrill drill;
    const std::vector<GbkString> items = itemsInPlay();
    if (items.empty())
        return drill;
    drill.focus = focus();
    drill.focusText = focusTextOf(drill.focus);

    // Weights in thousandths: a little for a learned item, so that it is kept up; for one not
    // yet learned more, and the more the farther it is, the newest group's more again. The
    // focus is drawn twice as often, and takes a quarter of the drill however many items
    // are in play.
    const std::vector<GbkString> &newest = stage().groups[groupIndex()].items;
    const auto inFocus = [&](const GbkString &item) {
        return std::find(drill.focus.begin(), drill.focus.end(), item) != drill.focus.end();
    };
    std::vector<double> shares;
    double others = 0;
    for (const GbkString &item : items) {
        const double d = distance(item);
        double w = d == 0 ? 0.15 : 0.3 + d;
        if (d > 0 && std::find(newest.begin(), newest.end(), item) != newest.end())
            w += 0.3;
        shares.push_back(w);
        others += inFocus(item) ? 0 : w;
    }
    std::vector<int> weights;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double w = inFocus(items[i]) ? std::max(2 * shares[i], others / 9) : shares[i];
        weights.push_back(static_cast<int>(std::lround(w * 1000)));
    }
    const int all = std::accumulate(weights.begin(), weights.end(), 0);
    std::size_t last = items.size();
    for (int filled = 0; filled < units;) {
        // Drawn from all but the last; an item longer than the room left ends the drill.
        const int total = all - (last < items.size() && items.size() > 1 ? weights[last] : 0);
        int draw = below(total);
        std::size_t next = 0;
        for (; next < items.size(); ++next) {
            const int w = next == last && items.size() > 1 ? 0 : weights[next];
            if (draw < w)
                break;
            draw -= w;
        }
        next = std::min(next, items.size() - 1);
        const int length = std::max(1, characterCount(items[next]));
        if (filled + length > units)
            break;
        drill.items.push_back(items[next]);
        filled += length;
        last = next;
    }
    return drill;
}

std::optional<int> LearningPath::drillsToGo(const std::vector<double> &recentProgress)
{
    if (!recentProgress.empty() && recentProgress.back() >= 1)
        return 0;
    if (recentProgress.size() < 2)
        return std::nullopt;
    // The least-squares slope of the last five drills.
    const std::size_t n = std::min<std::size_t>(5, recentProgress.size());
    const auto first = recentProgress.end() - static_cast<std::ptrdiff_t>(n);
    double meanX = (static_cast<double>(n) - 1) / 2, meanY = std::accumulate(first, recentProgress.end(), 0.0) / n;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < n; ++i) {
        covariance += (static_cast<double>(i) - meanX) * (first[static_cast<std::ptrdiff_t>(i)] - meanY);
        variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
    }
    const double slope = covariance / variance;
    if (slope <= 1e-6)
        return std::nullopt;
    const double toGo = (1 - recentProgress.back()) / slope;
    if (toGo > 99)
        return std::nullopt;
    return std::max(1, static_cast<int>(std::ceil(toGo - 1e-9))); // 4.0000001 is four
}

} // namespace tavi
