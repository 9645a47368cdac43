// SPDX-License-Identifier: GPL-3.0-or-later
// The learning paths: the path's window, its drills (the radical drill's screen for the
// radicals, a Chinese page with the hint for characters and phrases, the English rows for
// letters), and after every exercise the records of the items it typed.

#include "mainwindow.h"

#include "exercise/typingpage.h"
#include "modal.h"
#include "path/pathstages.h"
#include "pathdialog.h"
#include "practice/chosenset.h"
#include "practice/exercisereviews.h"
#include "screens/chinesescreen.h"
#include "screens/englishscreen.h"
#include "screens/radicalscreen.h"
#include "widgets/qtgbk.h"

#include <cstdio>

namespace tavi {

namespace {

constexpr int kRadicalRows = 2;  // a path drill of radicals: two rows of the drill
constexpr int kEnglishPages = 3; // of letters: three pages of the two rows

} // namespace

const std::vector<std::string> &MainWindow::englishWords()
{
    if (englishWords_.empty()) {
        // The words of the lists (each entry's word, before its '*') and of the article.
        for (const char *file : {"xxyy.eng", "czhyy.eng", "gzhyy.eng", "yy14.eng", "yy56.eng", "gmat.eng", "gre.eng",
                                 "tf6000.eng", "yjlx.eng", "Elesson.txt"}) {
            TextStore text;
            if (text.loadFromFile(dataFile(file)))
                continue; // a list that cannot be read only gives fewer words
            for (int i = 0; i < text.lineCount(); ++i) {
                const GbkString line = text.line(i);
                for (std::string &word : wordsOf(std::string_view(line).substr(0, line.find('*'))))
                    englishWords_.push_back(std::move(word));
            }
        }
    }
    return englishWords_;
}

const std::vector<PathStage> *MainWindow::chineseStages(bool quiet)
{
    if (chineseStages_.empty()) {
        loadShortCodes();
        const auto lesson = [&](const char *file) {
            if (!quiet)
                return loadLesson(file, LessonKind::Chinese);
            TextStore text;
            const bool usable = !text.loadFromFile(dataFile(file)) &&
                                lessonProblem(LessonKind::Chinese, text.text()) == LessonProblem::None;
            return usable ? std::optional<TextStore>(std::move(text)) : std::nullopt;
        };
        const std::optional<TextStore> common = lesson("cyz.tav");
        const std::optional<TextStore> levelTwo = common ? lesson("Ejjm.tav") : std::nullopt;
        const std::optional<TextStore> phrases = levelTwo ? lesson("ezcz.tav") : std::nullopt;
        if (!phrases)
            return nullptr;
        chineseStages_ =
            chinesePathStages(radicalTable_, {shortCodes_.text(), common->text(), levelTwo->text(), phrases->text()});
    }
    return &chineseStages_;
}

std::optional<PathSession> MainWindow::loadPath(PathKind kind, bool quiet)
{
    const bool english = kind == PathKind::English;
    std::vector<PathStage> stages;
    if (english) {
        englishWords(); // read before the drills need them
        stages = englishPathStages();
    } else if (const std::vector<PathStage> *chinese = chineseStages(quiet)) {
        stages = *chinese;
    } else {
        return std::nullopt;
    }
    PathSession session(english, LearningPath(std::move(stages), english ? kEnglishTargetMs : kChineseTargetMs));
    const std::shared_ptr<History> store = history();
    std::string failure; // the first read that failed
    const auto records = [&](const std::string &track) {
        Read<ItemRecords> read = store ? store->paths.items(track) : Read<ItemRecords>{};
        if (read.failed && failure.empty())
            failure = read.error;
        return read.value;
    };
    Read<std::optional<PathState>> state;
    if (store)
        state = store->paths.state(session.name());
    session.standAt(records, state.value);
    if (state.failed && failure.empty())
        failure = state.error;
    if (!failure.empty() && quiet)
        return std::nullopt;
    if (!failure.empty()) { // a path drawn from nothing would start the learner over
        modal::warn(this, QStringLiteral("成绩记录现在无法读取（%1），学习路线打不开。")
                              .arg(QString::fromStdString(historyFailureInWords(failure))));
        return std::nullopt;
    }
    return session;
}

void MainWindow::openPath(PathKind kind)
{
    hideMenus();
    std::optional<PathSession> session = loadPath(kind);
    if (!session)
        return;
    const std::shared_ptr<History> store = history();
    const LearningPath &path = session->path();
    const std::vector<double> recent =
        store ? store->paths.progress(session->name(), path.unlocked()).value : std::vector<double>{};
    const std::optional<PathDialog::Outcome> outcome =
        pathDialog().open({&path, LearningPath::drillsToGo(recent), kind == PathKind::English});
    if (!outcome) {
        pathSession_.reset();
        musicByMainSwitch();
        return;
    }
    const double targetMs = 60000.0 / outcome->target;
    if (targetMs != path.targetMs()) {
        session->path().setTargetMs(targetMs);
        std::string error;
        if (store && store->paths.keepDrill({session->name(), {path.unlocked(), targetMs}, 0, 0}, &error) != Saved::Yes)
            std::fprintf(stderr, "tavi: the path's target could not be kept: %s\n", error.c_str());
    }
    if (!outcome->chosen.empty()) { // a drill of the items picked, outside the path's own
        const ChosenSet set = pickedItems(session->path().stage().track, outcome->chosen, "选定");
        pathSession_.reset();
        startChosenDrill(set);
        return;
    }
    pathSession_ = std::move(session);
    startPathDrill();
}

void MainWindow::startPathDrill()
{
    hideMenus();
    PathSession &session = *pathSession_;
    const std::string track = session.path().stage().track;
    const auto below = [this](int n) { return drawBelow_(n); };
    if (track == kRadicalTrack) {
        auto drill =
            std::make_unique<RadicalDrill>(radicalTable_, session.radicalRows(kRadicalRows, below), monotonicMs_());
        RadicalDrill &shown = *drill;
        begin(ExerciseKind::Radicals, &radicalScreen(), std::move(drill), "", "path");
        radicalScreen().showStatus(utf8ToGbk(session.status()));
        radicalScreen().start(shown);
    } else if (track == kChineseTrack) {
        const int units = ChineseScreen::pageCharacters();
        auto page =
            std::make_unique<TypingPage>(session.chinesePage(units, below),
                                         PageShape{6, 2, chineseScreen().lineLength(), true, true}, 0, monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::ChineseDrill, &chineseScreen(), std::move(page), "", "path");
        chineseScreen().showStatus(utf8ToGbk(session.status()));
        chineseScreen().start(shown, 0, false);
        chineseScreen().showAside(QString::fromStdString(session.path().focusText()));
        chineseScreen().introduce(session.path().newInPlay());
    } else {
        const std::string letters = session.englishLetters();
        const int length = kEnglishPages * 2 * englishScreen().lineLength();
        auto page = std::make_unique<TypingPage>(
            englishDrillText(englishWords_, letters, session.focusLetter(), length, below),
            PageShape{2, 1, englishScreen().lineLength(), false, true, true}, 0, monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::English, &englishScreen(), std::move(page), "", "path");
        englishScreen().showStatus(utf8ToGbk(session.status()));
        englishScreen().start(shown);
    }
    run_.pathDrill = true;
    run_.laid = session.laid();
}

void MainWindow::takeItemRecords(const ExerciseRun &run, const Exercise &finished, const History *store,
                                 FinishedExercise &keep)
{
    const std::string track = factsOf(run.kind).track;
    if (track.empty())
        return;
    ItemRecords records;
    if (store) {
        Read<ItemRecords> read = store->paths.items(track);
        if (read.failed) { // records moved from nothing would overwrite the learner's
            std::fprintf(stderr, "tavi: the records of the items typed could not be read: %s\n", read.error.c_str());
            return;
        }
        records = std::move(read.value);
    } else if (run.pathDrill) {
        records = pathSession_->path().tracks()[track]; // no history: the path goes on in memory
    }
    keep.track = track;
    const std::vector<ItemSample> samples = itemSamples(finished.log(), run.laid);
    keep.items = takeExercise(records, samples, track);
    if (store && keep.day) {
        Read<MemoryStates> states = store->reviews.states(track);
        if (!states.failed) // states moved from nothing would start the learner's reviews over
            keep.memories = reviewTypings(states.value, samples, records, targetMsOf(track, *store), *keep.day);
    }
    if (pathSession_)
        pathSession_->path().tracks()[track] = std::move(records);
}

double MainWindow::targetMsOf(const std::string &track, const History &store) const
{
    const bool english = track == kEnglishTrack;
    if (pathSession_ && pathSession_->english() == english)
        return pathSession_->path().targetMs();
    const std::optional<PathState> state = store.paths.state(english ? "english" : "chinese").value;
    return state && state->targetMs > 0 ? state->targetMs : english ? kEnglishTargetMs : kChineseTargetMs;
}

QString MainWindow::pathNews(const PathAdvance &step)
{
    const std::shared_ptr<History> store = history_; // as keeping the drill left it
    const std::vector<double> recent =
        store ? store->paths.progress(pathSession_->name(), pathSession_->path().unlocked()).value
              : std::vector<double>{};
    return QString::fromStdString(pathSession_->news(step, recent));
}

} // namespace tavi
