// The learning paths: the path's window, its drills (the radical drill's screen for the
// radicals, a Chinese page with the hint for characters and phrases, the English rows for
// letters), and after every exercise the records of the items it typed.

#include "mainwindow.h"

#include "exercise/typingpage.h"
#include "path/pathstages.h"
#include "pathdialog.h"
#include "screens/chinesescreen.h"
#include "screens/englishscreen.h"
#include "screens/radicalscreen.h"
#include "widgets/qtgbk.h"

#include <cstdio>

namespace tavi {

namespace {

constexpr int kRadicalRows = 2;  // a path drill of radicals: two rows of the drill
constexpr int kEnglishPages = 3; // of letters: three pages of the two rows

const char *pathName(bool english)
{
    return english ? "english" : "chinese";
}

QString joined(const std::vector<GbkString> &items, std::size_t most)
{
    QStringList shown;
    for (std::size_t i = 0; i < items.size() && i < most; ++i)
        shown << toQt(items[i]);
    QString text = shown.join(u' ');
    if (items.size() > most)
        text += QStringLiteral(" 等 %1 个").arg(items.size());
    return text;
}

} // namespace

std::optional<LearningPath> MainWindow::loadPath(PathKind kind)
{
    const bool english = kind == PathKind::English;
    std::vector<PathStage> stages;
    if (english) {
        if (englishWords_.empty()) {
            // The words of the lists (each entry's word, before its '*') and of the article.
            for (const char *file : {"xxyy.eng", "czhyy.eng", "gzhyy.eng", "yy14.eng", "yy56.eng", "gmat.eng",
                                     "gre.eng", "tf6000.eng", "yjlx.eng", "Elesson.txt"}) {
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
        stages = englishPathStages();
    } else {
        loadCodeTables();
        const std::optional<TextStore> common = loadLesson("cyz.tav", LessonKind::Chinese);
        const std::optional<TextStore> levelTwo = common ? loadLesson("Ejjm.tav", LessonKind::Chinese) : std::nullopt;
        const std::optional<TextStore> phrases = levelTwo ? loadLesson("ezcz.tav", LessonKind::Chinese) : std::nullopt;
        if (!phrases)
            return std::nullopt;
        stages =
            chinesePathStages(radicalTable_, {shortCodes_.text(), common->text(), levelTwo->text(), phrases->text()});
    }
    LearningPath path(std::move(stages), english ? kEnglishTargetMs : kChineseTargetMs);
    const std::shared_ptr<HistoryStore> store = history();
    for (const PathStage &stage : path.stages())
        if (!path.tracks().contains(stage.track))
            path.tracks()[stage.track] = store ? store->itemRecords(stage.track) : ItemRecords{};
    if (const std::optional<PathState> state = store ? store->pathState(pathName(english)) : std::nullopt) {
        path.setTargetMs(state->targetMs);
        path.setUnlocked(state->unlocked);
    } else {
        path.advance({}); // a learner who typed before the path starts where the records say
    }
    return path;
}

void MainWindow::openPath(PathKind kind)
{
    hideMenus();
    std::optional<LearningPath> path = loadPath(kind);
    if (!path)
        return;
    const bool english = kind == PathKind::English;
    const std::shared_ptr<HistoryStore> store = history();
    const std::vector<double> recent =
        store ? store->pathProgress(pathName(english), path->unlocked()) : std::vector<double>{};
    const std::optional<int> target = pathDialog().open({&*path, LearningPath::drillsToGo(recent), english});
    if (!target) {
        pathRun_.reset();
        musicByMainSwitch();
        return;
    }
    const double targetMs = 60000.0 / *target;
    if (targetMs != path->targetMs()) {
        path->setTargetMs(targetMs);
        std::string error;
        if (store && store->keepPathDrill(pathName(english), {path->unlocked(), targetMs}, 0, 0, &error) !=
                         HistoryStore::Saved::Yes)
            std::fprintf(stderr, "tavi: the path's target could not be kept: %s\n", error.c_str());
    }
    pathRun_ = PathRun{kind, std::move(*path), {}, {}};
    startPathDrill();
}

void MainWindow::startPathDrill()
{
    hideMenus();
    PathRun &run = *pathRun_;
    const LearningPath &path = run.path;
    run.learnedBefore = path.learnedInPlay();
    const PathStage &stage = path.stage();
    const QString group = QString::fromStdString(stage.groups[path.groupIndex()].name);
    // The status has one line: the focus's items only; the Chinese page says why beside the hint.
    const QString focus = QStringLiteral("重点：") + joined(path.focus(), 3);
    const auto below = [this](int n) { return drawBelow_(n); };

    if (stage.track == kRadicalTrack) {
        std::vector<GbkString> rows;
        for (int r = 0; r < kRadicalRows; ++r) {
            GbkString row;
            for (const GbkString &radical : path.draw(kRadicalRowLength, below).items)
                row += radical;
            rows.push_back(row);
        }
        auto drill = std::make_unique<RadicalDrill>(radicalTable_, std::move(rows), monotonicMs_());
        RadicalDrill &shown = *drill;
        begin(ExerciseKind::Radicals, &radicalScreen(), std::move(drill), "", "path");
        radicalScreen().showStatus(toGbk(QStringLiteral("当前状态：学习路线之%1！%2").arg(group, focus)));
        radicalScreen().start(shown);
    } else if (stage.track == kChineseTrack) {
        const int units = 6 * chineseScreen().lineLength() / 2; // a page
        run.laid = path.draw(units, below).items;
        GbkString text;
        for (const GbkString &item : run.laid)
            text += item;
        auto page = std::make_unique<TypingPage>(text, PageShape{6, 2, chineseScreen().lineLength(), true, true}, 0,
                                                 monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::ChineseDrill, &chineseScreen(), std::move(page), "", "path");
        chineseScreen().showStatus(
            toGbk(QStringLiteral("当前状态：学习路线之%1 %2！").arg(QString::fromStdString(stage.name), group)));
        chineseScreen().start(shown, 0, false);
        chineseScreen().showAside(QString::fromStdString(path.focusText()));
    } else {
        std::string letters;
        for (const GbkString &letter : path.itemsInPlay())
            letters += letter;
        const char focusLetter = path.focus().empty() ? letters.front() : path.focus().front().front();
        const int length = kEnglishPages * 2 * englishScreen().lineLength();
        run.laid.clear(); // each letter is its own item
        auto page =
            std::make_unique<TypingPage>(englishDrillText(englishWords_, letters, focusLetter, length, below),
                                         PageShape{2, 1, englishScreen().lineLength(), false, true}, 0, monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::English, &englishScreen(), std::move(page), "", "path");
        englishScreen().showStatus(
            toGbk(QStringLiteral("当前状态：学习路线之字母！重点：%1").arg(QChar::fromLatin1(focusLetter))));
        englishScreen().start(shown);
    }
    run_.pathDrill = true;
}

void MainWindow::keepItemRecords(const ExerciseRun &run, const Exercise &finished)
{
    const std::string track = trackOfKind(kindName(run.kind));
    if (track.empty())
        return;
    // The history as keeping the exercise left it: asked again, a busy or missing one would
    // be reported a second time.
    const std::shared_ptr<HistoryStore> store = history_;
    ItemRecords records = store ? store->itemRecords(track) : ItemRecords{};
    if (!store && run.pathDrill)
        records = pathRun_->path.tracks()[track]; // no history: the path goes on in memory
    const std::vector<ItemSample> samples =
        itemSamples(finished.log(), run.pathDrill ? pathRun_->laid : std::vector<GbkString>{});
    const auto counts = [&](const GbkString &item) { return belongsToTrack(track, item); };
    takeSamples(records, samples, counts);
    ItemRecords changed;
    for (const ItemSample &sample : samples)
        if (counts(sample.item))
            changed[sample.item] = records.at(sample.item);
    std::string error;
    if (store && !changed.empty() && store->keepItems(track, changed, &error) != HistoryStore::Saved::Yes)
        std::fprintf(stderr, "tavi: the records of the items typed could not be kept: %s\n", error.c_str());
    if (pathRun_)
        pathRun_->path.tracks()[track] = std::move(records);
}

QString MainWindow::pathDrillEnded(std::int64_t startedAt)
{
    LearningPath &path = pathRun_->path;
    const bool english = pathRun_->kind == PathKind::English;
    const PathAdvance step = path.advance(pathRun_->learnedBefore);
    const std::shared_ptr<HistoryStore> store = history_; // as keeping the exercise left it
    std::string error;
    if (store && store->keepPathDrill(pathName(english), {path.unlocked(), path.targetMs()}, startedAt, path.progress(),
                                      &error) != HistoryStore::Saved::Yes)
        std::fprintf(stderr, "tavi: the path drill could not be kept: %s\n", error.c_str());

    QStringList news;
    if (!step.learned.empty())
        news << QStringLiteral("学会了：%1").arg(joined(step.learned, 12));
    if (!step.unlocked.empty()) {
        QStringList names;
        for (const std::string &name : step.unlocked)
            names << QString::fromStdString(name);
        news << QStringLiteral("解锁了：%1").arg(names.join(QStringLiteral("、")));
    }
    if (step.finished) {
        news << QStringLiteral("整条路线都学会了！");
    } else if (step.unlocked.empty()) {
        QString standing = QStringLiteral("这一组进度 %1%").arg(static_cast<int>(path.progress() * 100));
        const std::vector<double> recent =
            store ? store->pathProgress(pathName(english), path.unlocked()) : std::vector<double>{};
        if (const std::optional<int> toGo = LearningPath::drillsToGo(recent); toGo && *toGo > 0)
            standing += QStringLiteral("，大约还要练 %1 次").arg(*toGo);
        news << standing;
    }
    return news.join(QStringLiteral("　"));
}

} // namespace tavi
