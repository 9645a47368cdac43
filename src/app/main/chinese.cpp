// SPDX-License-Identifier: GPL-3.0-or-later
// The Chinese drills and tests: the drills over a lesson, the radical drill, the drill of
// weak characters, and the tests over the test text.

#include "mainwindow.h"

#include "exercise/typingpage.h"
#include "history/records.h"
#include "modal.h"
#include "questiondialog.h"
#include "screens/chinesescreen.h"
#include "screens/radicalscreen.h"
#include "widgets/qtgbk.h"

namespace tavi {

void MainWindow::startChineseDrill(const char *status, const char *fileName, int drillCodeLength)
{
    startChinesePage(ExerciseKind::ChineseDrill, status, fileName, true, drillCodeLength);
}

void MainWindow::startChineseTest(const char *status, bool randomStart)
{
    startChinesePage(ExerciseKind::ChineseTest, status, "ctest.txt", randomStart, 0);
}

void MainWindow::startChinesePage(ExerciseKind kind, const char *status, const char *fileName, bool randomStart,
                                  int drillCodeLength)
{
    hideMenus();
    std::optional<TextStore> lesson = loadLesson(fileName, LessonKind::Chinese);
    if (!lesson)
        return;
    const int start = randomStart ? TypingPage::randomStart(lesson->text(), drawBelow_) : 0;
    auto page = std::make_unique<TypingPage>(lesson->text(), PageShape{6, 2, chineseScreen().lineLength(), true}, start,
                                             monotonicMs_());
    TypingPage &shown = *page;
    begin(kind, &chineseScreen(), std::move(page), status, fileName);
    chineseScreen().start(shown, drillCodeLength, kind == ExerciseKind::ChineseTest);
}

void MainWindow::giveUpTest()
{
    if (!exercise_)
        return;
    // The test's clock stands while the question is up: its time limit cannot end the test
    // under it, and the answer always finds the test.
    clock_->stop();
    exercise_->clock().hold(monotonicMs_());
    const bool givenUp = questionDialog().ask(gbk("这样退出将没有成绩，你确定吗？"));
    exercise_->clock().release(monotonicMs_());
    if (!givenUp) {
        clock_->start();
        return;
    }
    closeExercise();
    musicByMainSwitch();
}

void MainWindow::startWeakCharacterDrill()
{
    hideMenus();
    const std::shared_ptr<History> store = history();
    Read<std::vector<CharacterTally>> tallies;
    if (store)
        tallies = store->exercises.characters(chineseKindIds());
    if (tallies.failed) { // not "nothing was ever mistyped"
        modal::warn(this, QStringLiteral("无法读取成绩记录（%1），现在不能练习易错字。")
                              .arg(QString::fromStdString(historyFailureInWords(tallies.error))));
        return;
    }
    const GbkString lesson = weakCharacterLesson(tallies.value);
    if (lesson.empty()) {
        modal::warn(this, QStringLiteral("还没有打错过的汉字记录。先做几次中文练习，再来练习易错字吧。"));
        return;
    }
    auto page =
        std::make_unique<TypingPage>(lesson, PageShape{6, 2, chineseScreen().lineLength(), true}, 0, monotonicMs_());
    TypingPage &shown = *page;
    begin(ExerciseKind::WeakCharacters, &chineseScreen(), std::move(page), "当前状态：中文练习之易错字练习！", nullptr);
    chineseScreen().start(shown, 0, false);
}

void MainWindow::startRadicalDrill()
{
    hideMenus();
    auto drill = std::make_unique<RadicalDrill>(radicalTable_, random_, monotonicMs_());
    RadicalDrill &shown = *drill;
    begin(ExerciseKind::Radicals, &radicalScreen(), std::move(drill), "当前状态：中文练习之字根练习！", nullptr);
    radicalScreen().start(shown);
}

} // namespace tavi
