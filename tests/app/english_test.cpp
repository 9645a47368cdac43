// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "reportdialog.h"
#include "widgets/keyboardview.h"

#include <set>

namespace tavi::testing {
namespace {

// 26 letters and a blank, repeated: 270 bytes.
const QByteArray kLesson = QByteArray("abcdefghijklmnopqrstuvwxyz ").repeated(10);

class EnglishPractice : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("ywcj.tav", kLesson);
        writeDataFile("ywzj.tav", QByteArray("Aa?b").repeated(40));
        writeDataFile("xxyy.eng", "apple*n.\r\nlast*adj.\r\n");
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (fromTheBeginning_)
            startAtTheBeginning();
        form().setTimeSource([this] { return nowMs; });
    }
    void startOnFirstPage() { chooseMenu(2, "englishBasicEntry"); }
    template <class T = QWidget> T *onPage(const char *name) { return find<T>(name, "englishPage"); }
    RowEdit *englishRow(int row) { return onPage<RowEdit>(qPrintable(QStringLiteral("englishRow%1").arg(row))); }
    GbkLabel *modelLine(int row) { return onPage<GbkLabel>(qPrintable(QStringLiteral("modelLine%1").arg(row))); }
    GbkLabel *marks(int row) { return onPage<GbkLabel>(qPrintable(QStringLiteral("marks%1").arg(row))); }
    void typeKeys(int row, const QString &keys)
    {
        for (const QChar key : keys)
            QTest::keyClick(englishRow(row), key.toLatin1());
    }
    bool fromTheBeginning_ = true;
    qint64 nowMs = 2'000'000;
};

class EnglishPracticeAtRandom : public EnglishPractice {
  protected:
    EnglishPracticeAtRandom() { fromTheBeginning_ = false; }
};

TEST_F(EnglishPracticeAtRandom, StartsWithTwoLinesOfTheLessonAndTheKeyboard)
{
    startOnFirstPage();
    EXPECT_EQ(onPage<GbkLabel>("status")->caption(), gbk("当前状态：英文练习之初级指法训练！"));
    EXPECT_TRUE(onPage("keyboard")->isVisible());
    EXPECT_TRUE(onPage("nextPage")->isVisible());
    EXPECT_TRUE(englishRow(1)->hasFocus());
    EXPECT_FALSE(englishRow(2)->isEnabled());
    const auto *chineseRow = form().findChild<QWidget *>(QStringLiteral("row1"));
    EXPECT_TRUE(!chineseRow || !chineseRow->isVisible());
    // The second line follows the first without losing a byte.
    const std::string text = kLesson.toStdString();
    const std::size_t first = text.find(modelLine(1)->caption());
    EXPECT_EQ(text.substr(first + 66, 66), modelLine(2)->caption());
}

// The keys the keyboard lights now, by their caps.
std::set<std::string> litCaps(const KeyboardView &keyboard)
{
    std::set<std::string> caps;
    for (const auto &[key, colour] : keyboard.lit())
        caps.insert(usKeyboard()[static_cast<std::size_t>(key)].name);
    return caps;
}

TEST_F(EnglishPractice, TheNextKeyIsLitInItsFingersColourAndBackspaceAfterAWrongKey)
{
    startOnFirstPage();
    const auto *keyboard = onPage<KeyboardView>("keyboard");
    const struct {
        const char *keys; // typed before the look
        std::set<std::string> lit;
        const char *said; // to a screen reader, and in the status bar
    } steps[]{
        {"", {"A"}, "下一个键 A：左手小指"},
        {"ab", {"C"}, "下一个键 C：左手中指"},
        {"x", {"Backspace", "D"}, "打错了（退格改正）　下一个键 D：左手中指"},
        {"<Backspace>", {"C"}, "下一个键 C：左手中指"}, // corrected
        {"xd", {"E"}, "下一个键 E：左手中指"},          // went on past the wrong key
        {"efghij", {"K"}, "下一个键 K：右手中指"},
    };
    for (const auto &step : steps) {
        if (std::string_view(step.keys) == "<Backspace>")
            QTest::keyClick(englishRow(1), Qt::Key_Backspace);
        else
            typeKeys(1, QString::fromLatin1(step.keys));
        EXPECT_EQ(litCaps(*keyboard), step.lit) << step.keys;
        EXPECT_EQ(accessibleName(const_cast<KeyboardView *>(keyboard)), QString::fromUtf8(step.said)) << step.keys;
        EXPECT_EQ(hint(), gbk(step.said)) << step.keys;
    }
    EXPECT_EQ(keyboard->lit().at(keyIndex("K")), fingerColour(Finger::RightMiddle));
}

TEST_F(EnglishPractice, ACapitalOrAShiftedSignLightsTheShiftOfTheOtherHand)
{
    chooseMenu(2, "englishMiddleEntry");
    const auto *keyboard = onPage<KeyboardView>("keyboard");
    const int leftShift = keyIndex("Shift"), rightShift = rightShiftIndex();
    EXPECT_EQ(keyboard->lit(), (std::map<int, QColor>{{keyIndex("A"), fingerColour(Finger::LeftPinky)},
                                                      {rightShift, fingerColour(Finger::RightPinky)}}));
    EXPECT_EQ(hint(), gbk("下一个键 A：左手小指，右 Shift"));
    typeKeys(1, "Aa");
    EXPECT_EQ(keyboard->lit(), (std::map<int, QColor>{{keyIndex("/"), fingerColour(Finger::RightPinky)},
                                                      {leftShift, fingerColour(Finger::LeftPinky)}}));
    typeKeys(1, "?");
    EXPECT_EQ(litCaps(*keyboard), std::set<std::string>{"B"});
}

// With the lights switched off the keyboard is only a picture; the finger is still named.
TEST_F(EnglishPractice, TheSettingsCanTurnTheLightsOff)
{
    changeSettings([](Settings &settings) { settings.nextKeyLit = false; });
    startOnFirstPage();
    const auto *keyboard = onPage<KeyboardView>("keyboard");
    EXPECT_TRUE(keyboard->lit().empty());
    typeKeys(1, "ax"); // a wrong key: no Backspace lit either
    EXPECT_TRUE(keyboard->lit().empty());
    EXPECT_EQ(hint(), gbk("打错了（退格改正）　下一个键 C：左手中指"));
}

TEST_F(EnglishPractice, TheReportsKeyboardShowsEachKeysErrorsAndTheKeysPressedInstead)
{
    startOnFirstPage();
    typeKeys(1, "abdvefgh"); // d for c, v for d
    QString heat, misses;
    bool codeKeysShown = true;
    ModalAnswers answers([&](QDialog &dialog) {
        const auto *keyboard = dialog.findChild<KeyboardView *>("keyHeat");
        heat = keyboard->isHidden() ? QString() : keyboard->accessibleName();
        codeKeysShown = !dialog.findChild<KeyboardView *>("codeKeyHeat")->isHidden();
        misses = dialog.findChild<QLabel *>("keyMisses")->text();
        return int(QDialog::Accepted);
    });
    QTest::keyClick(englishRow(1), Qt::Key_Escape);
    EXPECT_EQ(heat, QStringLiteral("各键错误率：C 错 1 次（100%），D 错 1 次（100%）"));
    EXPECT_FALSE(codeKeysShown);
    EXPECT_TRUE(misses.startsWith(QStringLiteral("按错：C → D 1 次　D → V 1 次"))) << misses.toStdString();
}

TEST_F(EnglishPractice, MarksTheWrongLetterAndBackspaceTakesTheMarkAway)
{
    startOnFirstPage();
    typeKeys(1, "abd");
    EXPECT_EQ(marks(1)->caption(), "  c");
    QTest::keyClick(englishRow(1), Qt::Key_Backspace);
    EXPECT_EQ(marks(1)->caption(), "  ");
    typeKeys(1, "c");
    EXPECT_EQ(marks(1)->caption(), "   ");
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(englishRow(1), Qt::Key_Escape); });
    EXPECT_EQ(shown.right, 3); // counted as it stood when the row was left
    EXPECT_EQ(shown.wrong, 0);
}

TEST_F(EnglishPractice, TheReportCountsTheKeysTheirPaceAndTheLettersTakenBack)
{
    startOnFirstPage();
    QTest::keyClick(englishRow(1), Qt::Key_Shift); // a modifier alone is no key
    for (const char key : std::string("abd")) {
        nowMs += 250;
        QTest::keyClick(englishRow(1), key);
    }
    nowMs += 250;
    QTest::keyClick(englishRow(1), Qt::Key_Backspace);
    nowMs += 250;
    QTest::keyClick(englishRow(1), 'c'); // judged a second after the first key
    tick();
    // 速度 a minute from the first key: a, b and c stand in the row after a second.
    EXPECT_EQ(toQt(statusPanel(2)), QStringLiteral("速度 180.0  击键 5.00"));
    reportAfter([&] { QTest::keyClick(englishRow(1), Qt::Key_Escape); });
    const std::map<QString, QString> expected{
        {"keys", "按键 5"}, {"speed", "速度 180.0"}, {"keysPerSecond", "击键 5.00"}, {"takenBack", "回改 1"}};
    EXPECT_EQ(shownKeyFigures, expected);
}

TEST_F(EnglishPractice, FullRowsCountAndBringTheNextLineAndPage)
{
    startOnFirstPage();
    const QString second = toQt(modelLine(2)->caption());
    QInputMethodEvent commit;
    commit.setCommitString(toQt(modelLine(1)->caption()) + second.left(3)); // on past the end
    QApplication::sendEvent(englishRow(1), &commit);
    QTest::keyRelease(englishRow(2), Qt::Key_Space);
    EXPECT_TRUE(englishRow(2)->hasFocus());
    EXPECT_TRUE(englishRow(1)->isReadOnly());
    EXPECT_EQ(counts().right, 66);
    EXPECT_EQ(counts().wrong, 0);
    EXPECT_EQ(englishRow(1)->text().size(), 66);
    EXPECT_EQ(englishRow(2)->text(), second.left(3)); // the rest went on to the next row
    EXPECT_EQ(marks(2)->caption(), "   ");

    // The last key of the page and the first of the next, rolled over.
    typeKeys(2, second.mid(3).chopped(1));
    QTest::keyPress(englishRow(2), second.back().toLatin1());
    const QString nextFirst = QString::fromLatin1(kLesson.mid(132, 1));
    QTest::keyPress(form().focusWidget(), nextFirst.front().toLatin1());
    QTest::keyRelease(form().focusWidget(), second.back().toLatin1());
    EXPECT_EQ(counts().right, 132);
    EXPECT_TRUE(englishRow(1)->hasFocus());
    EXPECT_EQ(englishRow(1)->text(), nextFirst);
    EXPECT_EQ(englishRow(2)->text(), "");
    const std::string text = kLesson.toStdString();
    EXPECT_EQ(modelLine(1)->caption(), text.substr(132, 66));
}

TEST_F(EnglishPractice, TheRowsKeepTheInputMethodOut)
{
    startOnFirstPage();
    QTest::mouseClick(onPage("nextPage"), Qt::LeftButton); // a new page unlocks the rows again
    for (int row = 1; row <= 2; ++row)
        EXPECT_FALSE(englishRow(row)->inputMethodQuery(Qt::ImEnabled).toBool());
    // So do the word drill's row and the radical drill's keys.
    ModalAnswers reports([](QDialog &) { return int(QDialog::Accepted); });
    for (const auto &[menu, entry, page, input] : {std::tuple{4, "primaryWordsEntry", "wordPage", "wordRow"},
                                                   std::tuple{1, "radicalDrillEntry", "radicalPage", "radicalKeys"}}) {
        QTest::keyClick(form().focusWidget(), Qt::Key_Escape);
        chooseMenu(menu, entry);
        EXPECT_FALSE(find(input, page)->inputMethodQuery(Qt::ImEnabled).toBool()) << input;
    }
    QTest::keyClick(form().focusWidget(), Qt::Key_Escape);
}

TEST_F(EnglishPractice, EscRightAfterTheStartReportsNothing)
{
    startOnFirstPage();
    EXPECT_EQ(reportAfter([&] { QTest::keyClick(englishRow(1), Qt::Key_Escape); }).total, 0);
    EXPECT_TRUE(onStartScreen());
    EXPECT_FALSE(onPage("keyboard")->isVisible());
}

TEST_F(EnglishPractice, QuitCountsTheFocusedRowOnce)
{
    startOnFirstPage();
    typeKeys(1, "abcx");
    const ReportFigures shown = reportAfter([&] { QTest::mouseClick(onPage("quit"), Qt::LeftButton); });
    EXPECT_EQ(shown.total, 4);
    EXPECT_EQ(shown.wrong, 1);
}

TEST_F(EnglishPractice, TheClockEndsItCountingLetters)
{
    setTimeLimits(1, 5, 30);
    startOnFirstPage();
    typeKeys(1, "abc");
    nowMs += 60'000;
    EXPECT_EQ(reportAfter([&] { tick(); }).total, 3); // letters, not pairs of bytes
}

} // namespace
} // namespace tavi::testing
