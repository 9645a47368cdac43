// SPDX-License-Identifier: GPL-3.0-or-later
// Today's practice (the reviews due, the path's new items, the weak characters, one drill
// after another) and the drills of a set the learner chooses, on the usual screens.

#include "mainwindow.h"

#include "chosensetdialog.h"
#include "exercise/radicaldrill.h"
#include "exercise/typingpage.h"
#include "modal.h"
#include "path/pathstages.h"
#include "platform/localclock.h"
#include "questiondialog.h"
#include "screens/chinesescreen.h"
#include "screens/englishscreen.h"
#include "screens/radicalscreen.h"
#include "widgets/qtgbk.h"

namespace tavi {

namespace {

constexpr int kRadicalRows = 2;    // a drill of radicals: two rows of the drill
constexpr int kEnglishPages = 3;   // of letters: three pages of the two rows
constexpr int kReadyMadeSize = 20; // the slowest and the most missed

} // namespace

std::optional<TodayPlan> MainWindow::todayPlan(bool quiet)
{
    const std::shared_ptr<History> store = history();
    PlanInputs in;
    in.today = platform::today();
    in.pageUnits = ChineseScreen::pageCharacters();
    if (store) {
        for (const char *track : {kRadicalTrack, kChineseTrack, kEnglishTrack}) {
            Read<MemoryStates> states = store->reviews.states(track);
            if (states.failed && quiet)
                return std::nullopt;
            if (states.failed) {
                modal::warn(this, QStringLiteral("成绩记录现在无法读取（%1），排不出今天的练习。")
                                      .arg(QString::fromStdString(historyFailureInWords(states.error))));
                return std::nullopt;
            }
            in.states[track] = std::move(states.value);
        }
        in.msPerUnit = targetMsOf(kChineseTrack, *store);
    }
    if (std::optional<PathSession> path = loadPath(PathKind::Chinese, quiet)) {
        for (const GbkString &item : path->path().itemsInPlay())
            if (!path->path().learned(item))
                in.newItems.push_back(item);
    } else {
        return std::nullopt; // the learner has been told why
    }
    return planToday(in);
}

void MainWindow::startToday()
{
    hideMenus();
    std::optional<TodayPlan> plan = todayPlan();
    if (!plan)
        return;
    if (plan->empty()) {
        modal::inform(this, QStringLiteral("今天没有要复习的，学习路线也都学会了。"));
        return;
    }
    todaySession_.emplace(std::move(*plan));
    startTodayPart();
}

void MainWindow::startTodayPart()
{
    const PlanPart &part = todaySession_->current();
    const GbkString status = utf8ToGbk(todaySession_->status());
    if (part.kind == PlanPart::Kind::New) {
        std::optional<PathSession> path = loadPath(PathKind::Chinese);
        if (!path) {
            todaySession_.reset();
            return;
        }
        pathSession_ = std::move(path);
        startPathDrill();
        screen_->showStatus(status);
    } else {
        startChosenDrill(part.set, part.units(ChineseScreen::pageCharacters()), status);
    }
    run_.todayPart = true;
}

void MainWindow::todayPartEnded()
{
    todaySession_->partDone();
    if (todaySession_->done()) {
        todaySession_.reset();
        modal::inform(this, QStringLiteral("今天的练习都完成了。明天再来复习。"));
    } else if (questionDialog().ask(utf8ToGbk(todaySession_->nextQuestion()))) {
        startTodayPart();
        return;
    } else {
        todaySession_.reset();
    }
    showTodayOffer();
    musicByMainSwitch();
}

void MainWindow::showTodayOffer()
{
    if (!history_) { // nothing to plan from until the history is open
        todaySummary_->hide();
        todayButton_->hide();
        return;
    }
    const std::optional<TodayPlan> plan = todayPlan(true);
    todaySummary_->setCaption(plan ? utf8ToGbk(plan->summary()) : GbkString());
    todaySummary_->setVisible(plan.has_value());
    todayButton_->setVisible(plan && !plan->empty());
}

std::vector<ChosenSet> MainWindow::readyMadeSets()
{
    std::vector<ChosenSet> sets;
    for (int zone = 1; zone <= 5; ++zone)
        sets.push_back(radicalZone(zone, radicalTable_));
    if (const std::optional<PathSession> path = loadPath(PathKind::Chinese))
        for (const PathStage &stage : path->path().stages())
            if (stage.name.find("简码") != std::string::npos || stage.name.find("键名") != std::string::npos)
                for (const PathGroup &group : stage.groups)
                    sets.push_back({stage.track, group.items, stage.name + " · " + group.name});
    if (const std::shared_ptr<History> store = history()) {
        sets.push_back(slowestItems(store->paths.items(kChineseTrack).value, kChineseTrack, kReadyMadeSize));
        sets.push_back(mostMissed(store->exercises.characters(chineseKindIds()).value, kChineseTrack, kReadyMadeSize));
    }
    return sets;
}

void MainWindow::startChosenSet()
{
    hideMenus();
    const std::vector<ChosenSet> sets = readyMadeSets();
    QStringList names;
    for (const ChosenSet &set : sets)
        names << QString::fromStdString(set.name) + QStringLiteral("（%1 个）").arg(set.items.size());
    if (!chosenSetDialog_)
        chosenSetDialog_ = new ChosenSetDialog(*this);
    const std::optional<ChosenSetDialog::Choice> choice = chosenSetDialog_->open(names);
    if (!choice)
        return;
    const ChosenSet set = choice->readyMade >= 0 ? sets.at(static_cast<std::size_t>(choice->readyMade))
                                                 : chosenFromText(toGbk(choice->typed), false, radicalTable_);
    if (set.items.empty()) {
        modal::warn(this, QStringLiteral("这里面没有能练的字、字根或键。"));
        return;
    }
    startChosenDrill(set);
}

void MainWindow::startChosenDrill(const ChosenSet &set, int units, GbkString status)
{
    if (units <= 0)
        units = ChineseScreen::pageCharacters();
    if (status.empty())
        status = utf8ToGbk("当前状态：" + set.name);
    hideMenus();
    const auto below = [this](int n) { return drawBelow_(n); };
    std::vector<GbkString> laid;
    if (set.track == kRadicalTrack) {
        const std::vector<GbkString> drawn =
            chosenDrill(set.items, std::min(units, kRadicalRows * kRadicalRowLength), below);
        std::vector<GbkString> rows; // as many as the radicals fill
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (i % kRadicalRowLength == 0 && rows.size() < kRadicalRows)
                rows.emplace_back();
            rows.back() += drawn[i];
        }
        auto drill = std::make_unique<RadicalDrill>(radicalTable_, rows, monotonicMs_());
        RadicalDrill &shown = *drill;
        begin(ExerciseKind::Radicals, &radicalScreen(), std::move(drill), "", "chosen");
        radicalScreen().start(shown);
    } else if (set.track == kChineseTrack) {
        laid = chosenDrill(set.items, units, below);
        GbkString text;
        for (const GbkString &item : laid)
            text += item;
        auto page = std::make_unique<TypingPage>(text, PageShape{6, 2, chineseScreen().lineLength(), true, true}, 0,
                                                 monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::ChineseDrill, &chineseScreen(), std::move(page), "", "chosen");
        chineseScreen().start(shown, 0, false);
    } else {
        std::string letters;
        for (const GbkString &letter : set.items)
            letters += letter;
        const int length = std::min(units * 6, kEnglishPages * 2 * englishScreen().lineLength()); // words of letters
        auto page = std::make_unique<TypingPage>(
            englishDrillText(englishWords(), letters, letters.front(), length, below),
            PageShape{2, 1, englishScreen().lineLength(), false, true, true}, 0, monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::English, &englishScreen(), std::move(page), "", "chosen");
        englishScreen().start(shown);
    }
    screen_->showStatus(status);
    run_.laid = std::move(laid);
}

} // namespace tavi
