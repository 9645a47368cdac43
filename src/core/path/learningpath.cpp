// SPDX-License-Identifier: GPL-3.0-or-later
#include "path/learningpath.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace tavi {

namespace {

const char *countWord(std::size_t n)
{
    static constexpr const char *kWords[] = {"", "一个", "两个", "三个"};
    return kWords[std::min<std::size_t>(n, 3)];
}

} // namespace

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

std::vector<GbkString> LearningPath::newInPlay() const
{
    std::vector<GbkString> fresh;
    for (const GbkString &item : itemsInPlay())
        if (record(stage(), item).drills == 0)
            fresh.push_back(item);
    return fresh;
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

std::string LearningPath::progressText() const
{
    return "在练的 " + std::to_string(itemsInPlay().size()) + " 个进度 " +
           std::to_string(static_cast<int>(progress() * 100)) + "%";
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
        bool learned; // what holds the group back first
        double confidence;
        double negatedErrors; // more misses first
        std::size_t at;       // then the order of the items
        bool operator<(const Rank &o) const
        {
            return std::tie(learned, confidence, negatedErrors, at) <
                   std::tie(o.learned, o.confidence, o.negatedErrors, o.at);
        }
    };
    std::vector<Rank> ranks;
    std::size_t unlearned = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemRecord &r = record(stage(), items[i]);
        const bool done = isLearned(r, targetMs_);
        unlearned += done ? 0 : 1;
        ranks.push_back({done, confidence(r, targetMs_), -recentErrorRate(r), i});
    }
    const std::size_t count = std::min<std::size_t>(3, unlearned > 0 ? unlearned : ranks.size());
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
