// SPDX-License-Identifier: GPL-3.0-or-later
#include "path/pathsession.h"

#include "exercise/radicaldrill.h"
#include "path/pathstages.h"

namespace tavi {

namespace {

// Items shown by their text, at most `most`, with how many there are when there are more.
std::string joined(const std::vector<GbkString> &items, std::size_t most)
{
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < most; ++i) {
        if (i > 0)
            text += ' ';
        text += gbkToUtf8(items[i]);
    }
    if (items.size() > most)
        text += " 等 " + std::to_string(items.size()) + " 个";
    return text;
}

std::string joinedWith(const std::vector<std::string> &parts, std::string_view between)
{
    std::string line;
    for (const std::string &part : parts) {
        if (!line.empty())
            line += between;
        line += part;
    }
    return line;
}

} // namespace

void PathSession::standAt(const std::function<ItemRecords(const std::string &track)> &records,
                          const std::optional<PathState> &state)
{
    for (const PathStage &stage : path_.stages())
        if (!path_.tracks().contains(stage.track))
            path_.tracks()[stage.track] = records(stage.track);
    if (state) {
        path_.setTargetMs(state->targetMs);
        path_.setUnlocked(state->unlocked);
    } else {
        path_.advance({});
    }
}

void PathSession::beginDrill()
{
    learnedBefore_ = path_.learnedInPlay();
    laid_.clear();
}

std::vector<GbkString> PathSession::radicalRows(int rows, const std::function<int(int)> &below)
{
    beginDrill();
    std::vector<GbkString> drawn;
    for (int r = 0; r < rows; ++r) {
        GbkString row;
        for (const GbkString &radical : path_.draw(kRadicalRowLength, below).items)
            row += radical;
        drawn.push_back(row);
    }
    return drawn;
}

GbkString PathSession::chinesePage(int units, const std::function<int(int)> &below)
{
    beginDrill();
    laid_ = path_.draw(units, below).items;
    GbkString text;
    for (const GbkString &item : laid_)
        text += item;
    return text;
}

std::string PathSession::englishLetters()
{
    beginDrill(); // each letter is its own item
    std::string letters;
    for (const GbkString &letter : path_.itemsInPlay())
        letters += letter;
    return letters;
}

char PathSession::focusLetter() const
{
    const std::vector<GbkString> focus = path_.focus();
    if (!focus.empty() && !focus.front().empty())
        return focus.front().front();
    const std::vector<GbkString> inPlay = path_.itemsInPlay();
    return inPlay.empty() || inPlay.front().empty() ? 'f' : inPlay.front().front();
}

std::string PathSession::status() const
{
    const PathStage &stage = path_.stage();
    const std::string &group = stage.groups[path_.groupIndex()].name;
    if (stage.track == kRadicalTrack) // one line: the focus's items only
        return "当前状态：学习路线之" + group + "！重点：" + joined(path_.focus(), 3);
    if (stage.track == kChineseTrack) // the page says why beside the hint
        return "当前状态：学习路线之" + stage.name + " " + group + "！";
    return std::string("当前状态：学习路线之字母！重点：") + focusLetter();
}

PathAdvance PathSession::drillEnded(std::int64_t started, PathDrillRecord &kept)
{
    const PathAdvance step = path_.advance(learnedBefore_);
    kept = {name(), {path_.unlocked(), path_.targetMs()}, started, path_.progress()};
    return step;
}

std::string PathSession::news(const PathAdvance &step, const std::vector<double> &recentProgress) const
{
    std::vector<std::string> news;
    if (!step.learned.empty())
        news.push_back("学会了：" + joined(step.learned, 12));
    if (!step.unlocked.empty()) {
        news.push_back("解锁了：" + joinedWith(step.unlocked, "、"));
    }
    if (step.finished) {
        news.emplace_back("整条路线都学会了！");
    } else if (step.unlocked.empty()) {
        std::string standing = path_.progressText();
        if (const std::optional<int> toGo = LearningPath::drillsToGo(recentProgress); toGo && *toGo > 0)
            standing += "，大约还要练 " + std::to_string(*toGo) + " 次";
        news.push_back(standing);
    }
    return joinedWith(news, "　");
}

} // namespace tavi
