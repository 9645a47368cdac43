// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise's life: made at its start with its screen, status, clock and music; ended
// by Esc, a quit button or its time limit with the report; then dropped, and the start
// screen is back.

#include "mainwindow.h"

#include "historywindow.h"
#include "modal.h"
#include "platform/localclock.h"
#include "reportdialog.h"
#include "screens/exercisescreen.h"
#include "widgets/qtgbk.h"

#include "keyboard/historykeys.h"
#include "wubi/codehint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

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
    showHint({}); // what the start screen or the last report said is over
    loadCodeTables();
    if (screen_)
        screen_->release();
    exercise_ = std::move(model);
    if (factsOf(kind).chinese())
        exercise_->keys().knowPhrases([tables = hintTables()](std::string_view letters, std::string_view text) {
            return charactersTypedBy(tables, letters, text);
        });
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
    if (isLoadedText(run_.kind))
        segmentComplete_ = true;
    exercise_->keys().endedOnCommit(monotonicMs_());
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
    const ExerciseKindFacts &kind = factsOf(run.kind);
    const std::unique_ptr<Exercise> finished = closeExercise();
    // From here on the exercise is over: ticks and keys find none, so windows may open.
    const ReportFigures figures = finished->figures();
    const KeyRecord keys = keyRecordOf(run.kind, *finished);
    FinishedExercise keep = whatToKeep(run, *finished, keys);
    QString resultLine; // of a segment of a loaded text, to copy
    if (isLoadedText(run.kind))
        resultLine = segmentEnded(figures, keys, finished->clock().shownSeconds(), keep);
    std::optional<PathAdvance> step;
    if (run.pathDrill)
        step = pathSession_->drillEnded(run.startedAt, keep.pathDrill.emplace());
    const bool textUnkept = isLoadedText(run.kind) && !loadedText_->kept();
    keepInHistory(keep,
                  textUnkept ? QStringLiteral("这篇文章也还没有存进成绩记录，以后不能从这里接着练。") : QString());
    if (isLoadedText(run.kind))
        segmentKept(keep);
    const QString news = step ? pathNews(*step) : QString();
    if (historyWindow_)
        historyWindow_->refresh();
    const std::optional<KeyReport> keyReport = keyReportOf(run.kind, *finished);
    const double speed = unitsPerMinute(figures.total, keys.keyMs, finished->clock().shownSeconds());
    reportDialog().present(figures, shownFigures(typingFigures(keys), kind.figures, speed, kind.unit),
                           QString::fromUtf8(kind.mistakesTitle), mistakesOf(run.kind, *finished),
                           {resultLine, news, keyReport ? &*keyReport : nullptr, kind.chinese()});
    if (isLoadedText(run.kind)) {
        offerNextSegment();
        return;
    }
    if (run.todayPart) {
        todayPartEnded();
        return;
    }
    if (run.pathDrill) { // back to the path, to see how it stands and go on
        openPath(pathSession_->english() ? PathKind::English : PathKind::Chinese);
        return;
    }
    showTodayOffer();
    musicByMainSwitch();
}

KeyRecord MainWindow::keyRecordOf(ExerciseKind kind, const Exercise &exercise) const
{
    // The fewest keys only where a Chinese text was typed: they need the tables.
    const bool chinese = factsOf(kind).chinese();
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
    if (!exercise_) {
        statusBar_->setPanelText(2, gbk(kProgramKind));
        return;
    }
    // So far: the characters committed to the rows and not taken back, from the first key.
    const KeyRecord keys = exercise_->keyRecord();
    const double speed = unitsPerMinute(keys.committed - keys.takenBack, keys.keyMs, exercise_->clock().shownSeconds());
    statusBar_->setPanelText(2, runningFigures(typingFigures(keys), factsOf(run_.kind).figures, speed));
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

FinishedExercise MainWindow::whatToKeep(const ExerciseRun &run, const Exercise &finished, const KeyRecord &keys)
{
    FinishedExercise keep;
    keep.day = platform::localDayOf(run.startedAt);
    const ReportFigures figures = finished.figures();
    // Nothing typed: the report shows it, but it would only put a zero on the learner's chart.
    if (figures.total != 0 || !finished.log().empty()) {
        ExerciseRecord &record = keep.exercise.emplace(ExerciseRecord{run.startedAt,
                                                                      factsOf(run.kind).id,
                                                                      run.lesson,
                                                                      finished.clock().shownSeconds(),
                                                                      figures.total,
                                                                      figures.right,
                                                                      figures.wrong,
                                                                      figures.speed,
                                                                      {},
                                                                      {},
                                                                      keys});
        tallyLog(finished.log(), record);
        // What it adds to the history's keyboard of its kind.
        const FigureSet shown = factsOf(run.kind).figures;
        if (shown == FigureSet::Chinese || shown == FigureSet::English)
            keep.keySums = exerciseKeySums(record, shown == FigureSet::Chinese,
                                           [this](const GbkString &character) { return fullCodeOf(character); });
    }
    std::shared_ptr<History> store = history_;
    if (keep.exercise || run.pathDrill || isLoadedText(run.kind)) {
        if (history_ && history_->readOnly() && !historyNewer_)
            history_.reset(); // it may have been made writable since
        store = history(true);
    }
    takeItemRecords(run, finished, store.get(), keep);
    return keep;
}

std::optional<KeyReport> MainWindow::keyReportOf(ExerciseKind kind, const Exercise &finished) const
{
    switch (factsOf(kind).figures) {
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
    return fullCode(lookUpHint(hintTables(), character));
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

QString MainWindow::codeOf(const GbkString &character, bool radical) const
{
    if (byteLength(character) != 2)
        return {};
    if (const Radical *found = radicalTable_.find(character); radical && found)
        return toQt(found->keyText());
    // What the hint teaches: its codes, flags and all, and the radicals it splits into.
    QString codes = toQt(hintCodes(lookUpHint(hintTables(), character)));
    if (const std::optional<CharacterSplit> split = splits_.find(character); split && !codes.isEmpty()) {
        QString radicals;
        for (const SplitRadical &r : split->radicals)
            radicals += toQt(r.radical);
        codes += u'（' + radicals + u'）';
    }
    return codes;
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
