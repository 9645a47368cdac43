#include "fixture.h"

#include "linefeed.h"
#include "report.h"
#include "reportform.h"

#include <QInputMethodEvent>
#include <map>

namespace tavi::testing {
namespace {

// Ten characters repeated: 400 bytes, so a page of six 66-byte lines wraps once.
const QString kCycle = QStringLiteral("中国人民大家王一是在");
const GbkString kBlank = "\xA1\xA1";

const std::map<QString, QString> kCodes{
    {"中", "khk"}, {"国", "lgyi"}, {"人", "w"},    {"民", "nav"},  {"大", "dddd"},
    {"家", "pe"},  {"王", "gggg"}, {"一", "ggll"}, {"是", "jghu"}, {"在", "dhfd"},
};

QString lesson()
{
    return kCycle.repeated(20);
}

class ChineseDrill : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("Gpz.tav", toGbk(lesson()).c_str());
        QString table;
        for (const auto &[character, code] : kCodes)
            table += character + QStringLiteral("     ") + code + QStringLiteral("\r\n");
        writeDataFile("tavi.sy1", toGbk(table).c_str());
        writeDataFile("tavi.sy2", toGbk("中国khlg\r\n人民wwna\r\n").c_str());
        writeDataFile("tavi.sy3", toGbk("中国人klww\r\n").c_str());
        writeDataFile("tavi.sy4", toGbk("中国人民khwn\r\n").c_str());
        writeDataFile("tavi.jm", toGbk("中 k kh khk\r\n人 w wwww*\r\n").c_str());
    }

    void SetUp() override
    {
        ProgramTest::SetUp();
        form().monotonicMs = [this] { return nowMs; };
    }

    void startDrill()
    {
        form().ToolButtonClick(1);
        QTest::mouseClick(form().Label44, Qt::LeftButton);
    }

    // The drill on a page that starts at the lesson's first byte.
    void startOnFirstPage()
    {
        startDrill();
        form().textpos = 1;
        form().ToolButton9Click();
    }

    // What an input method does for a character or a phrase: a commit, then the release
    // of the key that committed it, which goes wherever the focus is by then.
    void type(int row, const QString &text)
    {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(form().text(row), &commit);
        QTest::keyRelease(form().focusWidget(), Qt::Key_Space);
    }

    QString line(int row) { return toQt(form().put(row)->caption()); }
    GbkString overlay(int row) { return form().pd(row)->caption(); }

    qint64 nowMs = 1'000'000;
};

TEST_F(ChineseDrill, StartsOnARandomOddPositionWithSixConsecutiveLines)
{
    startDrill();
    TForm1 &f = form();
    EXPECT_EQ(f.dqzt2->caption(), gbk("当前状态：中文练习之高频字练习！"));
    EXPECT_EQ(f.dqzt1->caption(), f.dqzt2->caption());
    EXPECT_EQ(f.textlen, 200);
    EXPECT_EQ(f.runmode, 1);
    EXPECT_TRUE(f.text(1)->hasFocus());
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_TRUE(f.ToolBar1->isHidden());
    EXPECT_TRUE(f.Image8->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{f.ToolBar2, f.Panel14, f.dqzt1, f.time1})
        EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f.text(1)->isEnabled());
    for (int row = 2; row <= 6; ++row)
        EXPECT_FALSE(f.text(row)->isEnabled());

    // The lines are those a page cut from the start would give, which says where it began.
    const GbkString text = toGbk(lesson());
    bool found = false;
    for (int start = 1; start < f.textlen && !found; start += 2) {
        const Page page = cutPage(text, start, 66);
        bool same = true;
        for (int row = 1; row <= 6; ++row)
            same = same && page.lines[static_cast<std::size_t>(row - 1)] == f.put(row)->caption();
        found = same && page.nextPosition == f.textpos;
    }
    EXPECT_TRUE(found);
}

TEST_F(ChineseDrill, MarksRightAndWrongCharactersOnTheirPlaces)
{
    startOnFirstPage();
    ASSERT_EQ(line(1).left(4), QStringLiteral("中国人民"));
    type(1, QStringLiteral("中"));
    EXPECT_EQ(overlay(1), kBlank);
    type(1, QStringLiteral("王"));
    EXPECT_EQ(overlay(1), kBlank + gbk("国"));
    type(1, QStringLiteral("人民")); // a phrase: two units in one release
    EXPECT_EQ(overlay(1), kBlank + gbk("国") + kBlank + kBlank);
    QTest::keyClick(form().text(1), Qt::Key_Backspace);
    EXPECT_EQ(overlay(1), kBlank + gbk("国") + kBlank);
    QTest::keyClick(form().text(1), Qt::Key_A); // the input method off: ａ against 民, one mark
    EXPECT_EQ(form().text(1)->text(), QStringLiteral("中王人ａ"));
    EXPECT_EQ(overlay(1), kBlank + gbk("国") + kBlank + gbk("民"));
    EXPECT_EQ(form().rightnum + form().wrongnum, 0); // nothing counted while the row is typed
}

TEST_F(ChineseDrill, ARollOverIsJudgedWhereItWasTyped)
{
    startOnFirstPage();
    // Two characters in before the first key is up: the first release judges both.
    QInputMethodEvent first;
    first.setCommitString(QStringLiteral("中"));
    QApplication::sendEvent(form().text(1), &first);
    QInputMethodEvent second;
    second.setCommitString(QStringLiteral("王"));
    QApplication::sendEvent(form().text(1), &second);
    QTest::keyRelease(form().text(1), Qt::Key_Space);
    EXPECT_EQ(overlay(1), kBlank + gbk("国"));
    QTest::keyRelease(form().text(1), Qt::Key_Space);
    EXPECT_EQ(overlay(1), kBlank + gbk("国"));
}

TEST_F(ChineseDrill, AFullRowLocksCountsAndHandsOnToTheNext)
{
    startOnFirstPage();
    QString typed = line(1);
    typed[5] = QChar(u'王');                 // one wrong character
    type(1, typed + QStringLiteral("王王")); // a phrase past the end of the line
    EXPECT_TRUE(form().text(1)->isReadOnly());
    EXPECT_TRUE(form().text(2)->hasFocus());
    EXPECT_EQ(form().text(1)->text(), typed);
    EXPECT_EQ(form().rightnum, 32);
    EXPECT_EQ(form().wrongnum, 1);
    EXPECT_EQ(form().modelline, form().put(2)->caption());
    // The rest of the phrase carries on in the next row, judged there.
    EXPECT_EQ(form().text(2)->text(), QStringLiteral("王王"));
    EXPECT_EQ(overlay(2), toGbk(line(2).left(2))); // both wrong there
}

// The order of events an input method sends, delivered to whichever row has the focus at
// that moment, as the input method's own events are.
class InputMethodOrder : public ChineseDrill {
  protected:
    QWidget *focused() { return form().focusWidget(); }
    void commit(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
    }
    void preedit(const QString &text)
    {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(focused(), &event);
    }
    void release(Qt::Key key) { QTest::keyRelease(focused(), key); }
};

TEST_F(InputMethodOrder, AHabitualSpaceAfterAnAutomaticCommitIsNotTyped)
{
    startOnFirstPage();
    // fcitx5 commits 中 at the code's last key; the space then passes through as a key.
    commit(QStringLiteral("中"));
    release(Qt::Key_K);
    QTest::keyClick(focused(), Qt::Key_Space);
    // ibus waits for the space: a commit, then its release.
    commit(QStringLiteral("国"));
    release(Qt::Key_Space);
    QTest::keyClick(focused(), Qt::Key_Space); // a second space, nothing composing
    commit(QStringLiteral("人"));
    release(Qt::Key_Space);
    EXPECT_EQ(form().text(1)->text(), QStringLiteral("中国人"));
    EXPECT_EQ(overlay(1), kBlank + kBlank + kBlank);
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(focused(), Qt::Key_Escape); });
    EXPECT_EQ(shown.right, 3);
    EXPECT_EQ(shown.wrong, 0);
}

// Rolling over from the row's last code into the next one: the commit that fills the row,
// then what the next key brings before the committing space is up (ibus: its preedit;
// fcitx5: nothing yet), then the release of the space, then the next commit.
class RowEndRollover : public InputMethodOrder, public ::testing::WithParamInterface<const char *> {};

TEST_P(RowEndRollover, TheNextCodeLandsWholeInTheNextRow)
{
    const QString early = QString::fromUtf8(GetParam());
    startOnFirstPage();
    commit(line(1).chopped(1));
    release(Qt::Key_Space);
    commit(line(1).right(1)); // fills row 1
    EXPECT_TRUE(form().text(2)->hasFocus());
    if (!early.isEmpty())
        preedit(early);
    release(Qt::Key_Space);
    commit(line(2).left(1));
    release(Qt::Key_L);
    EXPECT_EQ(form().text(1)->text(), line(1));
    EXPECT_EQ(overlay(1), toGbk(QString(33, QChar(0x3000))));
    EXPECT_EQ(form().text(2)->text(), line(2).left(1));
    EXPECT_EQ(overlay(2), kBlank);
    EXPECT_EQ(form().rightnum, 33);
    EXPECT_EQ(form().wrongnum, 0);
}

INSTANTIATE_TEST_SUITE_P(EachEngine, RowEndRollover, ::testing::Values("", "国"));

TEST_F(InputMethodOrder, APhraseAcrossTheLastRowCarriesOntoTheNextPage)
{
    startOnFirstPage();
    for (int row = 1; row <= 5; ++row)
        type(row, line(row));
    const GbkString nextFirst = [&] {
        int position = form().textpos;
        return cutLine(toGbk(lesson()), position, 66);
    }();
    commit(line(6).chopped(1));
    commit(line(6).right(1) + toQt(nextFirst).left(1)); // a phrase: the last character and the next page's first
    release(Qt::Key_Space);
    EXPECT_EQ(form().put(1)->caption(), nextFirst);
    EXPECT_TRUE(form().text(1)->hasFocus());
    EXPECT_EQ(form().text(1)->text(), toQt(nextFirst).left(1));
    EXPECT_EQ(overlay(1), kBlank);
    EXPECT_EQ(form().rightnum, 6 * 33);
    EXPECT_EQ(form().wrongnum, 0);
}

TEST_F(ChineseDrill, ARowLeftAgainCountsOnceByItsLatestText)
{
    startOnFirstPage();
    type(1, line(1));
    ASSERT_EQ(form().rightnum, 33);
    type(2, line(2).left(5));
    form().text(1)->setFocus(); // back to the locked row: row 2 counted
    EXPECT_EQ(form().rightnum, 38);
    form().text(2)->setFocus(); // row 1 left again: still 33 from it
    EXPECT_EQ(form().rightnum, 38);
    type(2, QStringLiteral("王"));
    form().text(1)->setFocus(); // row 2 now holds six characters, one wrong
    EXPECT_EQ(form().rightnum, 38);
    EXPECT_EQ(form().wrongnum, 1);
}

TEST_F(ChineseDrill, TheSixthRowBringsTheNextPage)
{
    startOnFirstPage();
    const GbkString seventh = [&] {
        int position = form().textpos;
        return cutLine(toGbk(lesson()), position, 66);
    }();
    for (int row = 1; row <= 6; ++row)
        type(row, line(row));
    EXPECT_EQ(form().rightnum, 6 * 33);
    EXPECT_EQ(form().put(1)->caption(), seventh);
    EXPECT_TRUE(form().text(1)->hasFocus());
    EXPECT_EQ(form().text(6)->text(), "");
    EXPECT_FALSE(form().text(1)->isReadOnly());
    EXPECT_FALSE(form().text(2)->isEnabled());
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(overlay(row), "");
    EXPECT_EQ(form().rightnum, 6 * 33); // row 6, emptied, added nothing when it was left
}

TEST_F(ChineseDrill, NextPageDropsTheRowBeingTyped)
{
    startOnFirstPage();
    type(1, line(1));
    type(2, line(2).left(3));
    QTest::mouseClick(form().ToolButton9, Qt::LeftButton);
    EXPECT_EQ(form().rightnum, 33);
    EXPECT_EQ(form().wrongnum, 0);
    EXPECT_TRUE(form().text(1)->hasFocus());
    EXPECT_EQ(form().modelline, form().put(1)->caption());
}

TEST_F(ChineseDrill, EscCountsTheRowInProgressAndShowsTheReport)
{
    startOnFirstPage();
    nowMs += 20'000;
    form().Timer1Timer(); // 0:00:20
    type(1, QStringLiteral("中国王"));
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(form().text(1), Qt::Key_Escape); });
    EXPECT_EQ(shown.total, 3);
    EXPECT_EQ(shown.right, 2);
    EXPECT_EQ(shown.wrong, 1);
    EXPECT_EQ(shown.speed, 3);
    EXPECT_EQ(shown.verdict, gbk("继续努力！"));
    // Back on the start screen, the clock stopped, the counts kept.
    EXPECT_TRUE(form().ToolBar1->isVisible());
    EXPECT_TRUE(form().text(1)->isHidden());
    EXPECT_TRUE(form().Image8->isVisible());
    EXPECT_FALSE(form().Timer1->isActive());
    EXPECT_EQ(form().rightnum, 2);
}

TEST_F(ChineseDrill, QuitRightAfterAFullRowCountsNothingMore)
{
    startOnFirstPage();
    type(1, line(1));
    const ReportFigures shown = reportAfter([&] { QTest::mouseClick(form().ToolButton11, Qt::LeftButton); });
    EXPECT_EQ(shown.total, 33);
    EXPECT_EQ(shown.verdict, gbk("好！")); // 33 before the first tick: the clock still reads 0:00:01
}

TEST_F(ChineseDrill, TheHintShowsTheFirstCharacterAtTheStart)
{
    startDrill();
    const QString first = line(1).left(1);
    const std::map<QString, QString> withShortCodes{{"中", "中 k · khk"}, {"人", "人 w · wwww重"}};
    const auto found = withShortCodes.find(first);
    EXPECT_EQ(toQt(form().wb1->caption()),
              found != withShortCodes.end() ? found->second : first + " " + kCodes.at(first));
}

TEST_F(ChineseDrill, TheHintNamesTheModelCharacterAtTheCaret)
{
    startOnFirstPage();
    TForm1 &f = form();
    const auto hintIs = [&](const char *expected, const char *when) {
        EXPECT_EQ(toQt(f.wb1->caption()), expected) << when;
    };
    hintIs("中 k · khk", "the first row's start");
    EXPECT_EQ(f.wb4->caption(), gbk("中国人民 khwn"));
    EXPECT_TRUE(f.wb4->isVisible());
    type(1, QStringLiteral("中"));
    hintIs("国 lgyi", "after a character");
    EXPECT_TRUE(f.wb2->isVisible());
    EXPECT_EQ(f.wb2->caption(), ""); // 国人 is no phrase
    QTest::keyClick(f.text(1), Qt::Key_Backspace);
    hintIs("中 k · khk", "after Backspace");
    f.text(1)->insert(QStringLiteral("x")); // a half-width character pasted in
    hintIs("国 lgyi", "after a half-width character");
    QTest::keyClick(f.text(1), Qt::Key_Backspace);
    type(1, line(1).left(32));
    hintIs("人 w · wwww重", "the row's last character");
    EXPECT_EQ(f.wb2->caption(), gbk("人民 wwna")); // read on into the next line
    type(1, line(1).right(1));
    hintIs("民 nav", "the second row's start");
    QTest::mouseClick(f.ToolButton9, Qt::LeftButton);
    EXPECT_EQ(f.wb1->caption().substr(0, 2), toGbk(line(1).left(1))) << "a new page";
}

TEST_F(ChineseDrill, TheClockShowsTheTimeAndEndsThePracticeAtItsLimit)
{
    startOnFirstPage();
    TForm1 &f = form();
    f.practicemin = 5;
    nowMs += 4 * 60'000 + 59'000;
    f.Timer1Timer();
    EXPECT_EQ(f.time1->caption(), "0:04:59");
    EXPECT_EQ(f.time2->caption(), "0:04:59");
    EXPECT_EQ(f.elapsedmin, 4);
    EXPECT_TRUE(f.Timer1->isActive());
    type(1, QStringLiteral("中国"));
    nowMs += 1'000;
    const ReportFigures shown = reportAfter([&] { f.Timer1Timer(); });
    EXPECT_EQ(f.time1->caption(), "0:05:00");
    EXPECT_EQ(shown.total, 2); // the row in progress counted
    EXPECT_EQ(shown.speed, 0);
    EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(ChineseDrill, ALimitOfZeroEndsAtTheFirstTick)
{
    form().practicemin = 0;
    startOnFirstPage();
    nowMs += 1'000;
    reportAfter([&] { form().Timer1Timer(); });
    EXPECT_TRUE(form().ToolBar1->isVisible());
}

TEST_F(ChineseDrill, ALimitOfAnHourOrMoreEndsAtItsTotalMinutes)
{
    form().practicemin = 60;
    startOnFirstPage();
    nowMs += 59 * 60'000 + 59'000;
    form().Timer1Timer();
    EXPECT_EQ(form().time1->caption(), "0:59:59");
    EXPECT_TRUE(form().Timer1->isActive());
    nowMs += 1'000;
    reportAfter([&] { form().Timer1Timer(); });
    EXPECT_EQ(form().time1->caption(), "1:00:00"); // the clock's text keeps its form
    EXPECT_EQ(form().elapsedmin, 60);
    EXPECT_FALSE(form().Timer1->isActive());
}

TEST_F(ChineseDrill, EachDrillStartsAClockOfItsOwn)
{
    startOnFirstPage();
    nowMs += 5 * 60'000;
    form().Timer1Timer();
    reportAfter([&] { form().esckeydo(); });
    startOnFirstPage(); // the next drill, quit before its first tick
    EXPECT_EQ(form().time1->caption(), "0:00:01");
    type(1, QStringLiteral("中国人"));
    const ReportFigures shown = reportAfter([&] { form().esckeydo(); });
    EXPECT_EQ(shown.speed, 3); // over one minute, not over the five of the drill before
}

TEST_F(ChineseDrill, ALateTickPastTheLimitStillEndsTheDrill)
{
    form().practicemin = 7;
    startOnFirstPage();
    nowMs += 10 * 3'600'000LL + 3 * 60'000; // a machine that slept
    reportAfter([&] { form().Timer1Timer(); });
    EXPECT_EQ(form().time1->caption(), "10:03:00");
    EXPECT_FALSE(form().Timer1->isActive());
}

class MissingLesson : public ChineseDrill {
  protected:
    void prepareAppdir() override {}
};

TEST_F(MissingLesson, SaysWhichFileAndGoesBackToTheStartScreen)
{
    QString said;
    whenModalShown([&said](QWidget *modal) {
        said = static_cast<QMessageBox *>(modal)->text();
        static_cast<QMessageBox *>(modal)->accept();
    });
    startDrill();
    EXPECT_TRUE(said.contains(appdir() + "/Gpz.tav")) << said.toStdString();
    EXPECT_TRUE(form().ToolBar1->isVisible());
    EXPECT_TRUE(form().text(1)->isHidden());
    EXPECT_FALSE(form().Timer1->isActive());
}

using Report = ChineseDrill;

TEST_F(Report, ClosesByKeyByItsCloseButtonAndByAClick)
{
    const std::vector<std::function<void(Treport &)>> ways{
        [](Treport &r) { QTest::keyClick(&r, Qt::Key_A); },
        [](Treport &r) { QTest::keyClick(&r, Qt::Key_Return); },
        [](Treport &r) { QTest::mouseClick(r.clo, Qt::LeftButton); },
        [](Treport &r) { QTest::mouseClick(r.Image2, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20)); },
    };
    for (const auto &way : ways) {
        startOnFirstPage();
        Treport &report = *windows().report;
        whenModalShown([&](QWidget *) {
            moveMouseOver(report.Image1);
            EXPECT_EQ(hint(), gbk("按任意键返回..."));
            EXPECT_EQ(report.size(), QSize(536, 180));
            way(report);
        });
        form().esckeydo();
        EXPECT_FALSE(report.isVisible());
    }
}

TEST_F(Report, AShiftKeyAloneDoesNotCloseIt)
{
    startOnFirstPage();
    Treport &report = *windows().report;
    bool stillOpen = false;
    whenModalShown([&](QWidget *) {
        QTest::keyClick(&report, Qt::Key_Shift);
        stillOpen = report.isVisible();
        report.cloClick();
    });
    form().esckeydo();
    EXPECT_TRUE(stillOpen);
}

} // namespace
} // namespace tavi::testing
