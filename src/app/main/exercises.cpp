// An exercise's life: made at its start with its screen, status, clock and music; ended
// by Esc, a quit button or its time limit with the report; then dropped, and the start
// screen is back.

#include "form1.h"

#include "modal.h"
#include "reportform.h"
#include "screens/exercisescreen.h"
#include "widgets/qtgbk.h"

#include <QFile>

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

void TForm1::begin(ExerciseKind kind, ExerciseScreen *screen, std::unique_ptr<Exercise> model, const char *status)
{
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
    closeExercise();
    report_->present(figures);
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

Music TForm1::musicOf() const
{
    switch (kind_) {
    case ExerciseKind::ChineseTest:
        return Music::Test;
    case ExerciseKind::English:
        return Music::English;
    case ExerciseKind::Words:
        return Music::Words;
    default:
        return Music::Chinese;
    }
}

} // namespace tavi
