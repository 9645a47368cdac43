// SPDX-License-Identifier: GPL-3.0-or-later
// Today's practice driven through its drills with real key and input-method events, the
// calendar over a year of history, and drills of a chosen set.

#include "fixture.h"

#include "chosensetdialog.h"
#include "history/history.h"
#include "historywindow.h"
#include "pathdialog.h"
#include "platform/localclock.h"
#include "questiondialog.h"
#include "reportdialog.h"
#include "widgets/calendarview.h"
#include "wubi/radicals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tavi::testing {
namespace {

// A memory state reviewed last `ago` days back, due `dueIn` days from today.
MemoryState reviewedAgo(int ago, int dueIn, int misses = 0)
{
    MemoryState state = reviewed({}, true, false, platform::today() - ago);
    state.due = platform::today() + dueIn;
    state.misses = misses;
    return state;
}

class TodayTest : public ProgramTest {
  protected:
    void prepareAppdir() override { writeSmallChinesePath(); }
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().setTimeSource([this] { return nowMs; });
    }

    std::unique_ptr<History> openStore()
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(historyFile()).path()));
        History::Opening opening = History::open(historyFile().toStdString());
        EXPECT_TRUE(opening.store) << opening.detail;
        return std::move(opening.store);
    }
    // The learner's memory: 的 and 在 due, 是 in the error book and not due, the radical 王 due.
    void rememberSome()
    {
        std::unique_ptr<History> store = openStore();
        FinishedExercise chinese;
        chinese.track = "chinese";
        chinese.memories = {{utf8ToGbk("的"), reviewedAgo(9, 0)},
                            {utf8ToGbk("在"), reviewedAgo(20, -3)},
                            {utf8ToGbk("是"), reviewedAgo(1, 4, 3)}};
        ASSERT_EQ(store->keep(chinese), Saved::Yes);
        FinishedExercise radicals;
        radicals.track = "radicals";
        radicals.memories = {{utf8ToGbk("王"), reviewedAgo(5, 0)}};
        ASSERT_EQ(store->keep(radicals), Saved::Yes);
    }

    // Every part's status as it began, the questions between the parts, and the last word.
    QStringList statuses, questions, said;
    int reports = 0;
    ModalAnswers answers{[this](QDialog &dialog) {
        if (qobject_cast<ReportDialog *>(&dialog)) {
            ++reports;
            return int(QDialog::Accepted);
        }
        if (qobject_cast<QuestionDialog *>(&dialog)) {
            questions << toQt(dialog.findChild<GbkLabel *>("question")->caption());
            return int(QDialog::Accepted);
        }
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            said << box->text();
        return int(QDialog::Accepted);
    }};

    QString status(const char *screen) { return toQt(find<GbkLabel>("status", screen)->caption()); }
    // The items of the Chinese rows, as the drill laid them out.
    QString chineseText()
    {
        QString text;
        for (int row = 1; row <= 6; ++row)
            text += toQt(find<GbkLabel>(qPrintable(QStringLiteral("modelLine%1").arg(row)), "chinesePage")->caption());
        return text;
    }
    // Commits each character the rows show, one each 900 ms, until the drill ends.
    void typeChinese()
    {
        const int before = reports;
        for (const QChar c : chineseText()) {
            if (reports != before)
                break;
            nowMs += 900;
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(form().focusWidget(), &commit);
            QTest::keyRelease(form().focusWidget(), Qt::Key_Space);
            QCoreApplication::processEvents();
        }
    }
    // Answers each radical asked with its key, one each 400 ms, until the drill ends; the
    // radicals asked.
    std::vector<GbkString> answerRadicals()
    {
        std::vector<GbkString> asked;
        const int before = reports;
        for (int n = 0; n < 200 && reports == before; ++n) {
            const GbkString row = find<GbkLabel>("radicals", "radicalPage")->caption();
            const int place = (byteLength(find<GbkLabel>("radicalMarks", "radicalPage")->caption()) - 2) / 2;
            const GbkString radical = substring(row, 2 * place + 1, 2);
            asked.push_back(radical);
            nowMs += 400;
            QTest::keyClick(find<RowEdit>("radicalKeys", "radicalPage"), table.find(radical)->key);
            QCoreApplication::processEvents();
        }
        return asked;
    }

    const RadicalTable table;
    qint64 nowMs = 5'000'000;
};

TEST_F(TodayTest, TheReviewsDueThenTheNewItemsThenTheWeakCharactersEachAsADrill)
{
    rememberSome();
    chooseMenu(1, "todayEntry");
    // First the radical due, then the characters due, then the path's first radicals, then 是.
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(status("radicalPage"), QStringLiteral("今日练习 1/4：复习字根，1 个"));
    EXPECT_EQ(answerRadicals(), std::vector<GbkString>(3, utf8ToGbk("王"))); // only 王, three times

    EXPECT_EQ(questions.value(0), QStringLiteral("下一项：复习，2 个。接着练吗？"));
    EXPECT_EQ(status("chinesePage"), QStringLiteral("今日练习 2/4：复习，2 个"));
    const QString reviewed = chineseText();
    EXPECT_EQ(reviewed.size(), 6);
    EXPECT_EQ(QString(reviewed).remove(QStringLiteral("的")).remove(QStringLiteral("在")), QString());
    typeChinese();

    EXPECT_EQ(status("radicalPage").left(9), QStringLiteral("今日练习 3/4：")); // the path's drill
    answerRadicals();
    EXPECT_EQ(status("chinesePage"), QStringLiteral("今日练习 4/4：错字，1 个"));
    EXPECT_EQ(chineseText(), QStringLiteral("是是是"));
    typeChinese();
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(said.value(0), QStringLiteral("今天的练习都完成了。明天再来复习。"));
    EXPECT_TRUE(onStartScreen());

    // Typed right and fast: each reviewed today and due again later; 是 still in the book.
    std::unique_ptr<History> store = openStore();
    const MemoryStates states = store->reviews.states("chinese").value;
    for (const char *character : {"的", "在", "是"}) {
        const MemoryState &state = states.at(utf8ToGbk(character));
        EXPECT_EQ(state.lastReview, platform::today()) << character;
        EXPECT_GT(state.due, platform::today()) << character;
    }
    EXPECT_TRUE(states.at(utf8ToGbk("是")).inErrorBook());
    EXPECT_EQ(store->reviews.states("radicals").value.at(utf8ToGbk("王")).lastReview, platform::today());
}

TEST_F(TodayTest, TheStartScreenOffersTodayOnceTheHistoryIsOpen)
{
    rememberSome();
    restart(); // the history is opened at the first idle moment
    ASSERT_TRUE(QTest::qWaitFor([this] { return find("todayButton")->isVisible(); }, 5000));
    EXPECT_EQ(find<GbkLabel>("todaySummary")->caption(),
              utf8ToGbk("今天：复习 3 个，新学 31 个，错字 1 个，约 5 分钟"));
    QTest::mouseClick(find("todayButton"), Qt::LeftButton);
    EXPECT_EQ(status("radicalPage"), QStringLiteral("今日练习 1/4：复习字根，1 个"));
}

TEST_F(TodayTest, AChosenSetTypedIntoTheBoxIsDrilledAlone)
{
    ModalAnswers choose([](QDialog &dialog) {
        const auto *example = dialog.findChild<QLabel *>("chosenExample");
        EXPECT_LE(example->sizeHint().width(), example->width()); // whole on its line
        auto *box = dialog.findChild<QLineEdit *>("chosenText");
        box->setFocus();
        QInputMethodEvent commit; // as the input method types it
        commit.setCommitString(QStringLiteral("在的在"));
        QApplication::sendEvent(box, &commit);
        QTest::mouseClick(dialog.findChild<QWidget *>("startDrill"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "chosenSetEntry");
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(status("chinesePage"), QStringLiteral("当前状态：选定的字：在 的"));
    const QString text = chineseText();
    EXPECT_GT(text.size(), 20); // a page
    EXPECT_EQ(QString(text).remove(QStringLiteral("的")).remove(QStringLiteral("在")), QString());
    for (int i = 1; i < text.size(); ++i)
        EXPECT_NE(text[i], text[i - 1]) << i;
}

TEST_F(TodayTest, AReadyMadeRadicalZoneHoldsOnlyItsKeysRadicals)
{
    ModalAnswers choose([this](QDialog &dialog) {
        if (!qobject_cast<ChosenSetDialog *>(&dialog)) { // the report at the end
            ++reports;
            return int(QDialog::Accepted);
        }
        auto *sets = dialog.findChild<QComboBox *>("readyMade");
        EXPECT_TRUE(sets->itemText(0).startsWith(QStringLiteral("字根横区（"))) << sets->itemText(0).toStdString();
        dialog.findChild<QRadioButton *>("readyChoice")->setChecked(true);
        sets->setCurrentIndex(0);
        QTest::mouseClick(dialog.findChild<QWidget *>("startDrill"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "chosenSetEntry");
    ASSERT_NE(form().exercise(), nullptr);
    const std::vector<GbkString> asked = answerRadicals();
    EXPECT_EQ(reports, 1);
    EXPECT_GT(asked.size(), 20u);
    for (const GbkString &radical : asked)
        EXPECT_NE(std::string("gfdsa").find(table.find(radical)->key), std::string::npos) << radical;
}

// A year of history: the calendar shows the streaks and, pointed at, what a day held.
TEST_F(TodayTest, TheCalendarShowsAYearOfDaysTheStreaksAndWhatADayHeld)
{
    {
        std::unique_ptr<History> store = openStore();
        const std::int64_t noon = QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch();
        for (int ago = 365; ago >= 0; --ago) {
            if (ago > 3 && ago % 3 == 0)
                continue; // a day off now and then; none in the last four days
            FinishedExercise finished;
            finished.exercise =
                ExerciseRecord{noon - ago * 86400, "chinese", "Gpz.tav", 900, 300, 290, 10, 20, {}, {}, {}};
            finished.day = platform::today() - ago;
            ASSERT_EQ(store->keep(finished), Saved::Yes);
        }
    }
    waitForTheHistory();
    chooseMenu(5, "historyEntry");
    auto &window = dialog<HistoryWindow>();
    window.findChild<QComboBox *>("chartFigures")->setCurrentIndex(3);
    auto *calendar = window.findChild<CalendarView *>("calendar");
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_FALSE(window.findChild<QWidget *>("mistakes")->isVisible());
    EXPECT_EQ(window.findChild<QLabel *>("streaks")->text(),
              QStringLiteral("每天目标 15 分钟　　连续达标：6 天　　最长：6 天　　今天：15 分 0 秒"));
    QMouseEvent pointed(QEvent::MouseMove, calendar->squareOf(platform::today() - 1).center(),
                        calendar->mapToGlobal(QPoint()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(calendar, &pointed);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    EXPECT_EQ(window.findChild<QLabel *>("dayShown")->text(),
              QStringLiteral("%1年%2月%3日：15 分钟（中文练习 15 分钟）")
                  .arg(yesterday.year())
                  .arg(yesterday.month())
                  .arg(yesterday.day()));
}

// The weak list of the history window drills its characters alone, as does a pick of items
// on the path's grid.
TEST_F(TodayTest, TheWeakListAndThePathsGridMakeDrillsOfTheirItems)
{
    {
        std::unique_ptr<History> store = openStore();
        ExerciseRecord record{1700000000, "chinese", "Gpz.tav", 60, 30, 25, 5, 30, {}, {}, {}};
        record.characters = {{utf8ToGbk("在"), 10, 3}, {utf8ToGbk("是"), 10, 2}, {utf8ToGbk("的"), 10, 0}};
        ASSERT_EQ(store->exercises.add(record), Saved::Yes);
    }
    waitForTheHistory();
    chooseMenu(5, "historyEntry");
    QTest::mouseClick(dialog<HistoryWindow>().findChild<QWidget *>("drillWeakest"), Qt::LeftButton);
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(status("chinesePage"), QStringLiteral("当前状态：易错的：在 是"));
    EXPECT_EQ(chineseText().remove(QStringLiteral("在")).remove(QStringLiteral("是")), QString());
    reportAfter([this] { QTest::keyClick(form().focusWidget(), Qt::Key_Escape); });

    // The path's first group: the radicals of the first zone. Two picked, then the drill.
    std::vector<GbkString> picked; // as the grid names its first two items
    ModalAnswers picking([&](QDialog &dialog) {
        if (!qobject_cast<PathDialog *>(&dialog))
            return int(QDialog::Accepted);
        auto *grid = dialog.findChild<QWidget *>("pathItems");
        for (const QString &spoken : grid->accessibleName().split(QStringLiteral("，")).mid(0, 2))
            picked.push_back(toGbk(spoken.section(u' ', 0, 0)));
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // the first item
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(45, 5)); // the second
        QTest::mouseClick(dialog.findChild<QWidget *>("drillPicked"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "chinesePathEntry");
    ASSERT_NE(form().exercise(), nullptr);
    const std::vector<GbkString> asked = answerRadicals();
    ASSERT_FALSE(asked.empty());
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_NE(std::find(asked.begin(), asked.end(), picked[1]), asked.end()); // both picked, both drilled
    for (const GbkString &radical : asked)
        EXPECT_TRUE(radical == picked[0] || radical == picked[1]) << radical;
}

} // namespace
} // namespace tavi::testing
