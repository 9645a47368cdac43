// An exercise's life: made at its start with its screen, status, clock and music; ended
// by Esc, a quit button or its time limit with the report; then dropped, and the start
// screen is back.

#include "mainwindow.h"

#include "historywindow.h"
#include "modal.h"
#include "reportdialog.h"
#include "screens/exercisescreen.h"
#include "widgets/qtgbk.h"

#include "wubi/codehint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <map>

namespace tavi {

std::optional<TextStore> MainWindow::loadLesson(const char *fileName, LessonKind kind)
{
    TextStore lesson;
    QString problem;
    if (const auto error = lesson.loadFromFile(dataFile(fileName)))
        problem = QString::fromLocal8Bit(error->reason);
    else
        problem = lessonProblemText(lessonProblem(kind, lesson.text()));
    if (problem.isEmpty())
        return lesson;
    modal::warn(this,
                QStringLiteral("无法使用练习文件“%1”：%2").arg(QFile::decodeName(dataFile(fileName).c_str()), problem));
    return std::nullopt;
}

QString MainWindow::lessonProblemText(LessonProblem problem)
{
    switch (problem) {
    case LessonProblem::None:
        return {};
    case LessonProblem::Empty:
        return QStringLiteral("文件是空的。");
    case LessonProblem::NotDoubleByte:
        return QStringLiteral("其中有不是汉字或全角符号的内容。");
    case LessonProblem::NotPrintableAscii:
        return QStringLiteral("其中有不是英文字母、数字或符号的内容。");
    case LessonProblem::NoEntries:
        return QStringLiteral("其中没有“单词*释义”形式的行。");
    case LessonProblem::MostlyNotEntries:
        return QStringLiteral("其中大多数行不是“单词*释义”形式。");
    }
    return {};
}

void MainWindow::begin(ExerciseKind kind, ExerciseScreen *screen, std::unique_ptr<Exercise> model, const char *status,
                       const char *lesson)
{
    loadCodeTables();
    if (screen_)
        screen_->release();
    exercise_ = std::move(model);
    run_ = {kind, QDateTime::currentSecsSinceEpoch(), lesson ? lesson : ""};
    screen_ = screen;
    screen->setKeyLights({settings_.nextKeyLit, settings_.radicalKeyLit});
    makeRoomBelow(0); // until the screen asks for more
    screens_->setCurrentWidget(screen);
    screen->showStatus(gbk(status));
    screen->showClock(exercise_->clock().text());
    clock_->start();
    showRunningFigures();
    musicBySwitch(musicOf());
}

void MainWindow::exerciseTyped()
{
    if (!exercise_)
        return; // ended another way meanwhile
    if (run_.kind == ExerciseKind::LoadedText)
        segmentComplete_ = true;
    endExercise();
}

void MainWindow::quitExercise()
{
    if (run_.kind == ExerciseKind::ChineseTest)
        return; // a test is quit only by giving up its result
    endExercise();
}

void MainWindow::endExercise()
{
    if (!exercise_)
        return;
    screen_->countLast();
    const ExerciseRun run = run_;
    const ExerciseKind kind = run.kind;
    const std::unique_ptr<Exercise> finished = closeExercise();
    // From here on the exercise is over: ticks and keys find none, so windows may open.
    const ReportFigures figures = finished->figures();
    const KeyRecord keys = keyRecordOf(kind, *finished);
    keepInHistory(run, *finished, keys);
    keepItemRecords(run, *finished);
    QString resultLine; // of a segment of a loaded text, to copy
    if (kind == ExerciseKind::LoadedText)
        segmentEnded(figures, keys, finished->clock().shownSeconds(), &resultLine);
    const QString pathNews = run.pathDrill ? pathDrillEnded(run.startedAt) : QString();
    if (historyWindow_)
        historyWindow_->refresh();
    const QString title = kind == ExerciseKind::English    ? QStringLiteral("错键：")
                          : kind == ExerciseKind::Words    ? QStringLiteral("错词：")
                          : kind == ExerciseKind::Radicals ? QStringLiteral("错字根：")
                                                           : QStringLiteral("错字：");
    const std::optional<KeyReport> keyReport = keyReportOf(kind, *finished);
    reportDialog().present(
        figures, shownFigures(typingFigures(keys), figureSetOf(kind)), title, mistakesOf(kind, *finished),
        {resultLine, pathNews, keyReport ? &*keyReport : nullptr, figureSetOf(kind) == FigureSet::Chinese});
    if (kind == ExerciseKind::LoadedText) {
        offerNextSegment();
        return;
    }
    if (run.pathDrill) { // back to the path, to see how it stands and go on
        openPath(pathRun_->kind);
        return;
    }
    musicByMainSwitch();
}

FigureSet MainWindow::figureSetOf(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::English:
        return FigureSet::English;
    case ExerciseKind::Words:
    case ExerciseKind::Radicals:
        return FigureSet::Keys;
    default: // the Chinese pages
        return FigureSet::Chinese;
    }
}

KeyRecord MainWindow::keyRecordOf(ExerciseKind kind, const Exercise &exercise) const
{
    // The fewest keys only where a Chinese text was typed: they need the tables.
    const bool chinese = figureSetOf(kind) == FigureSet::Chinese;
    return exercise.keyRecord(chinese ? fewestKeys(hintTables(), exercise.typedModelText()) : 0);
}

std::unique_ptr<Exercise> MainWindow::closeExercise()
{
    clock_->stop();
    if (screen_)
        screen_->release();
    screen_ = nullptr;
    screens_->setCurrentWidget(startScreen_);
    makeRoomBelow(0);
    std::unique_ptr<Exercise> closed = std::move(exercise_);
    showRunningFigures();
    return closed;
}

void MainWindow::onClockTick()
{
    if (!exercise_)
        return;
    exercise_->clock().tick(monotonicMs_());
    screen_->showClock(exercise_->clock().text());
    showRunningFigures();
    // Whole minutes since the start, so that a limit of an hour or more is reached too;
    // at or past it, in case a tick came late.
    if (exercise_->clock().elapsedMinutes() >= timeLimit())
        endExercise();
}

void MainWindow::showRunningFigures()
{
    statusBar_->setPanelText(2, exercise_
                                    ? runningFigures(typingFigures(exercise_->keyRecord()), figureSetOf(run_.kind))
                                    : gbk(kProgramKind));
}

int MainWindow::timeLimit() const
{
    switch (run_.kind) {
    case ExerciseKind::ChineseTest:
        return settings_.testMinutes;
    case ExerciseKind::Words:
        return settings_.wordMinutes;
    default:
        return settings_.practiceMinutes;
    }
}

const char *MainWindow::kindName(ExerciseKind kind)
{
    static const std::map<ExerciseKind, const char *> kNames{
        {ExerciseKind::ChineseDrill, "chinese"}, {ExerciseKind::ChineseTest, "test"},
        {ExerciseKind::English, "english"},      {ExerciseKind::Words, "words"},
        {ExerciseKind::Radicals, "radicals"},    {ExerciseKind::WeakCharacters, "weak"},
        {ExerciseKind::LoadedText, "loaded"}};
    return kNames.at(kind);
}

void MainWindow::keepInHistory(const ExerciseRun &run, const Exercise &finished, const KeyRecord &keys)
{
    const ReportFigures figures = finished.figures();
    // Nothing typed: the report shows it, but it would only put a zero on the learner's chart.
    if (figures.total == 0 && finished.log().empty())
        return;
    if (history_ && history_->readOnly())
        history_.reset(); // it may have been made writable since
    const std::shared_ptr<HistoryStore> store = history(true);
    if (!store)
        return;
    ExerciseRecord record{run.startedAt,
                          kindName(run.kind),
                          run.lesson,
                          finished.clock().shownSeconds(),
                          figures.total,
                          figures.right,
                          figures.wrong,
                          figures.speed,
                          {},
                          {},
                          keys};
    tallyLog(finished.log(), record);
    std::string error;
    QString said;
    switch (store->add(record, &error)) {
    case HistoryStore::Saved::Yes:
        return;
    case HistoryStore::Saved::Busy:
        said = QStringLiteral("成绩记录“%1”正被另一个程序占用，这次的成绩没有保存。");
        break;
    case HistoryStore::Saved::ReadOnly:
        said = QStringLiteral("成绩记录“%1”不能写入（只读），这次的成绩没有保存。");
        break;
    case HistoryStore::Saved::Failed:
        said = QStringLiteral("无法把这次的成绩写入成绩记录“%1”（写入文件失败）。");
        break;
    }
    std::fprintf(stderr, "tavi: the exercise could not be kept in the history: %s\n", error.c_str());
    modal::warn(this, said.arg(historyPath()));
}

std::optional<KeyReport> MainWindow::keyReportOf(ExerciseKind kind, const Exercise &finished) const
{
    switch (figureSetOf(kind)) {
    case FigureSet::English:
        return englishKeyReport(finished.log());
    case FigureSet::Chinese:
        return codeKeyReport(finished.log(), [this](const GbkString &character) { return fullCodeOf(character); });
    default: // words and radicals: their keys are not a text's
        return std::nullopt;
    }
}

std::string MainWindow::fullCodeOf(const GbkString &character) const
{
    // The last of the codes the hint teaches, its flag left off.
    std::string code = codeOf(character).section(u' ', -1).toStdString();
    if (!code.empty() && code.back() == '*')
        code.pop_back();
    return code;
}

QString MainWindow::mistakesOf(ExerciseKind kind, const Exercise &finished) const
{
    // A character and its codes keep together on a line (their blanks do not break);
    // entries part at the ideographic space, and a long sentence of the word drill at its own.
    constexpr QChar kNoBreak(0x00A0);
    QStringList shown;
    for (const GbkString &character : mostMistyped(finished.log(), 8)) {
        const QString code = codeOf(character, kind == ExerciseKind::Radicals);
        const QString name = character == " " ? QStringLiteral("空格") : toQt(character);
        shown << (code.isEmpty() || code == name ? name : name + kNoBreak + QString(code).replace(u' ', kNoBreak));
    }
    return shown.join(QStringLiteral("　"));
}

QString MainWindow::historyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/TaviType/history.db");
}

std::shared_ptr<HistoryStore> MainWindow::history(bool toKeepAnExercise)
{
    if (history_ || historyGivenUp_)
        return history_;
    const QString path = historyPath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        historyGivenUp_ = true;
        modal::warn(this, QStringLiteral("无法建立成绩记录的文件夹“%1”，成绩不会保存。").arg(folder));
        return nullptr;
    }
    HistoryStore::Opening opening =
        historyOpening_.valid() ? historyOpening_.get() : HistoryStore::open(QFile::encodeName(path).toStdString());
    if (!opening.detail.empty()) // SQLite's own words, for whoever looks into it
        std::fprintf(stderr, "tavi: the history %s: %s\n", QFile::encodeName(path).constData(), opening.detail.c_str());
    using Problem = HistoryStore::Problem;
    if (!opening.setAsideAs.empty()) {
        const QString why = opening.problem == Problem::Newer     ? QStringLiteral("它由较新版本的程序写成")
                            : opening.problem == Problem::NotOurs ? QStringLiteral("它不是本程序的成绩记录")
                                                                  : QStringLiteral("文件已损坏");
        modal::warn(this, QStringLiteral("成绩记录“%1”无法使用（%2），已改名为“%3”保存，现在开始新的记录。")
                              .arg(path, why, QFile::decodeName(opening.setAsideAs.c_str())));
    }
    if (!opening.store) {
        switch (opening.problem) {
        case Problem::Busy: // tried again the next time
            modal::warn(this, QStringLiteral("成绩记录“%1”正被另一个程序占用，%2")
                                  .arg(path, toKeepAnExercise ? QStringLiteral("这次的成绩没有保存。")
                                                              : QStringLiteral("现在无法查看。")));
            break;
        case Problem::CannotOpen:
            historyGivenUp_ = true;
            modal::warn(this,
                        QStringLiteral("无法打开或建立成绩记录“%1”（文件夹不能写入，或文件无法打开），成绩不会保存。")
                            .arg(path));
            break;
        default: // no history of ours, and it could not be set aside
            historyGivenUp_ = true;
            modal::warn(this, QStringLiteral("成绩记录“%1”无法使用，也无法改名保存，成绩不会保存。").arg(path));
            break;
        }
    }
    history_ = std::move(opening.store);
    return history_;
}

void MainWindow::openHistoryInBackground()
{
    const QString path = historyPath();
    // A folder that cannot be made is told of by history(), when the history is needed.
    if (history_ || historyGivenUp_ || historyOpening_.valid() || !QDir().mkpath(QFileInfo(path).path()))
        return;
    historyOpening_ = std::async(std::launch::async,
                                 [file = QFile::encodeName(path).toStdString()] { return HistoryStore::open(file); });
    if (!historyOpened_) {
        historyOpened_ = new QTimer(this);
        historyOpened_->setInterval(20);
        connect(historyOpened_, &QTimer::timeout, this, &MainWindow::takeOpenedHistory);
    }
    historyOpened_->start();
}

void MainWindow::takeOpenedHistory()
{
    if (!historyOpening_.valid()) {
        historyOpened_->stop(); // taken already, by an exercise or the history window
        return;
    }
    if (historyOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    historyOpened_->stop();
    // What it may have to say never interrupts an exercise: one that runs takes it at its end.
    if (!exercise_)
        history();
}

QString MainWindow::codeOf(const GbkString &character, bool radical) const
{
    if (byteLength(character) != 2)
        return {};
    if (const Radical *found = radicalTable_.find(character); radical && found)
        return toQt(found->keyText());
    // What the hint teaches: its codes, shortest first, flags and all.
    const QString shown = toQt(lookUpHint(hintTables(), character).character);
    return shown.section(u' ', 1);
}

Music MainWindow::musicOf() const
{
    switch (run_.kind) {
    case ExerciseKind::ChineseTest:
        return Music::Test;
    case ExerciseKind::English:
        return Music::English;
    case ExerciseKind::Words:
        return Music::Words;
    default: // the Chinese drills
        return Music::Chinese;
    }
}

} // namespace tavi
