// An exercise's life: made at its start with its screen, status, clock and music; ended
// by Esc, a quit button or its time limit with the report; then dropped, and the start
// screen is back.

#include "form1.h"

#include "modal.h"
#include "reportform.h"
#include "screens/exercisescreen.h"
#include "widgets/qtgbk.h"

#include "codehint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <map>

namespace tavi {

std::optional<TextStore> TForm1::loadLesson(const char *fileName, LessonKind kind)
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

QString TForm1::lessonProblemText(LessonProblem problem)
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
    }
    return {};
}

void TForm1::begin(ExerciseKind kind, ExerciseScreen *screen, std::unique_ptr<Exercise> model, const char *status,
                   const char *lesson)
{
    startedAt_ = QDateTime::currentSecsSinceEpoch();
    lesson_ = lesson ? lesson : "";
    if (screen_)
        screen_->release();
    exercise_ = std::move(model);
    kind_ = kind;
    screen_ = screen;
    screens_->setCurrentWidget(screen);
    screen->showStatus(gbk(status));
    screen->showClock(exercise_->clock().text());
    Timer1->start();
    musicBySwitch(musicOf());
}

void TForm1::esckeydo()
{
    if (kind_ == ExerciseKind::ChineseTest)
        return; // a test is quit only by giving up its result
    endExercise();
}

void TForm1::endExercise()
{
    if (!exercise_)
        return;
    screen_->countLast();
    const ReportFigures figures = exercise_->figures();
    keepInHistory(figures);
    const QString mistakes = mistakesOfExercise();
    const QString title = kind_ == ExerciseKind::English ? QStringLiteral("错键：")
                          : kind_ == ExerciseKind::Words ? QStringLiteral("错词：")
                                                         : QStringLiteral("错字：");
    closeExercise();
    report_->present(figures, title, mistakes);
    musicByMainSwitch();
}

void TForm1::closeExercise()
{
    Timer1->stop();
    if (screen_)
        screen_->release();
    screen_ = nullptr;
    exercise_.reset();
    screens_->setCurrentWidget(startScreen_);
}

void TForm1::Timer1Timer()
{
    if (!exercise_)
        return;
    exercise_->clock().tick(monotonicMs_());
    screen_->showClock(exercise_->clock().text());
    // Whole minutes since the start, so that a limit of an hour or more is reached too;
    // at or past it, in case a tick came late.
    if (exercise_->clock().elapsedMinutes() >= timeLimit())
        endExercise();
}

int TForm1::timeLimit() const
{
    switch (kind_) {
    case ExerciseKind::ChineseTest:
        return settings_.testmin;
    case ExerciseKind::Words:
        return settings_.wordmin;
    default:
        return settings_.practicemin;
    }
}

void TForm1::keepInHistory(const ReportFigures &figures)
{
    HistoryStore *store = history();
    if (!store)
        return;
    static const std::map<ExerciseKind, const char *> kNames{
        {ExerciseKind::ChineseDrill, "chinese"}, {ExerciseKind::ChineseTest, "test"},
        {ExerciseKind::English, "english"},      {ExerciseKind::Words, "words"},
        {ExerciseKind::Radicals, "radicals"},    {ExerciseKind::WeakCharacters, "weak"}};
    ExerciseRecord record{startedAt_,
                          kNames.at(kind_),
                          lesson_,
                          exercise_->clock().shownSeconds(),
                          figures.total,
                          figures.right,
                          figures.wrong,
                          figures.speed,
                          {},
                          {}};
    tallyLog(exercise_->log(), record);
    if (std::string error; !store->add(record, &error))
        std::fprintf(stderr, "tavi: the exercise could not be kept in the history: %s\n", error.c_str());
}

QString TForm1::mistakesOfExercise() const
{
    QStringList shown;
    for (const GbkString &character : mostMistyped(exercise_->log(), 8)) {
        const QString code = codeOf(character, kind_ == ExerciseKind::Radicals);
        const QString name = character == " " ? QStringLiteral("空格") : toQt(character);
        shown << (code.isEmpty() || code == name ? name : name + u' ' + code);
    }
    return shown.join(QStringLiteral("　"));
}

HistoryStore *TForm1::history()
{
    if (historyTried_)
        return history_.get();
    historyTried_ = true;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/TaviType");
    const QString path = folder + QStringLiteral("/history.db");
    if (!QDir().mkpath(folder)) {
        modal::warn(this, QStringLiteral("无法建立成绩记录的文件夹“%1”，这次的成绩不会保存。").arg(folder));
        return nullptr;
    }
    HistoryStore::Opening opening = HistoryStore::open(QFile::encodeName(path).toStdString());
    if (!opening.setAsideAs.empty())
        modal::warn(this, QStringLiteral("成绩记录“%1”无法使用（%2），已改名为“%3”保存，现在开始新的记录。")
                              .arg(path, QString::fromStdString(opening.problem),
                                   QFile::decodeName(opening.setAsideAs.c_str())));
    else if (!opening.store)
        modal::warn(this, QStringLiteral("无法打开成绩记录“%1”（%2），这次的成绩不会保存。")
                              .arg(path, QString::fromStdString(opening.problem)));
    history_ = std::move(opening.store);
    return history_.get();
}

QString TForm1::codeOf(const GbkString &character, bool radical) const
{
    if (byteLength(character) != 2)
        return {};
    if (const int found = findRadical(zgtable_, character); radical && found >= 0)
        return toQt(keyOf(zgtable_[static_cast<std::size_t>(found)]));
    const CodeHint hint = lookUpHint(hintTables(), character);
    const QString shown = toQt(hint.character);
    return shown.isEmpty() ? QString() : shown.section(u' ', -1).remove(u'重');
}

Music TForm1::musicOf() const
{
    switch (kind_) {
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
