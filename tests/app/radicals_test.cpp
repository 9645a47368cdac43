// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "reportdialog.h"
#include "widgets/keyboardview.h"
#include "wubi/radicals.h"

namespace tavi::testing {
namespace {

const GbkString kArrow = "\xA1\xFC";
const GbkString kCross = "\xA1\xC1";

class RadicalDrill : public ProgramTest {
  protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().setTimeSource([this] { return nowMs; });
        start();
    }
    void start() { chooseMenu(1, "radicalDrillEntry"); }
    template <class T = QWidget> T *onPage(const char *name) { return find<T>(name, "radicalPage"); }
    RowEdit *box() { return onPage<RowEdit>("radicalKeys"); }
    GbkString row() { return onPage<GbkLabel>("radicals")->caption(); }
    GbkString marks() { return onPage<GbkLabel>("radicalMarks")->caption(); }
    GbkString radicalAt(int place) { return substring(row(), 2 * place - 1, 2); }
    std::string keyAt(int place) { return table.find(radicalAt(place))->keyText(); }
    void answerRight(int place) { QTest::keyClick(box(), static_cast<char>(keyAt(place)[0])); }
    void answerWrong(int place)
    {
        QTest::keyClick(box(), keyAt(place) == "z" ? 'q' : 'z'); // no radical lies on z
    }
    const RadicalTable table;
    qint64 nowMs = 3'000'000;
};

TEST_F(RadicalDrill, AFreshRowHasTheArrowUnderItsFirstRadicalAndItsHint)
{
    EXPECT_EQ(onPage<GbkLabel>("status")->caption(), gbk("当前状态：中文练习之字根练习！"));
    EXPECT_EQ(byteLength(row()), 54);
    EXPECT_EQ(marks(), kArrow);
    EXPECT_EQ(onPage<GbkLabel>("radicalHint")->caption(), table.find(radicalAt(1))->hint());
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(onPage("radicals")->mapTo(&form(), QPoint()), QPoint(56, 100));
    EXPECT_EQ(onPage("radicalHint")->mapTo(&form(), QPoint()), QPoint(56, 210));
}

TEST_F(RadicalDrill, RightAnswersLeaveTheRadicalWrongOnesACross)
{
    answerRight(1);
    EXPECT_EQ(marks(), radicalAt(1) + kArrow);
    answerWrong(2);
    EXPECT_EQ(marks(), radicalAt(1) + kCross + kArrow);
    QTest::keyClick(box(), static_cast<char>(std::toupper(keyAt(3)[0]))); // a capital: wrong
    QTest::keyClick(box(), Qt::Key_Shift);                                // a key that types nothing: wrong
    QTest::keyClick(box(), Qt::Key_Return);                               // Enter too
    EXPECT_EQ(marks(), radicalAt(1) + kCross + kCross + kCross + kCross + kArrow);
    EXPECT_EQ(box()->text(), "");
    // Each answer is logged with the radical asked and the key typed.
    EXPECT_EQ(form().exercise()->log().at(2).expected, radicalAt(3));
    EXPECT_FALSE(form().exercise()->log().at(2).right);
}

TEST_F(RadicalDrill, AfterAWrongAnswerTheRightKeyLightsUpForAMoment)
{
    const auto *keyMap = onPage<KeyboardView>("radicalKeyboard");
    EXPECT_TRUE(keyMap->lit().empty());
    const std::string key = keyAt(1);
    answerWrong(1);
    ASSERT_EQ(keyMap->lit().size(), 1u);
    const KeyPlace &lit = usKeyboard()[static_cast<std::size_t>(keyMap->lit().begin()->first)];
    EXPECT_EQ(lit.name, std::string(1, static_cast<char>(std::toupper(key[0]))));
    EXPECT_EQ(accessibleName(const_cast<KeyboardView *>(keyMap)),
              QStringLiteral("刚才的字根在 %1 键上").arg(QString::fromStdString(lit.name)));
    answerRight(2); // the light stays its moment
    EXPECT_EQ(keyMap->lit().size(), 1u);
    QMetaObject::invokeMethod(onPage<QTimer>("missShown"), "timeout");
    EXPECT_TRUE(keyMap->lit().empty());
    EXPECT_EQ(accessibleName(const_cast<KeyboardView *>(keyMap)), QStringLiteral("字根键位图"));
}

// For a first acquaintance the settings can light the key of the radical asked before it is
// answered; a miss still shows where the radical lives.
TEST_F(RadicalDrill, TheSettingsCanLightTheRadicalsKeyBeforeTheAnswer)
{
    reportAfter([&] { QTest::keyClick(box(), Qt::Key_Escape); });
    changeSettings([](Settings &settings) { settings.radicalKeyLit = true; });
    start();
    const auto *keyMap = onPage<KeyboardView>("radicalKeyboard");
    const auto litKey = [&] {
        return keyMap->lit().size() == 1 ? usKeyboard()[static_cast<std::size_t>(keyMap->lit().begin()->first)].name
                                         : std::string("(not one key)");
    };
    const auto upper = [](std::string key) {
        key[0] = static_cast<char>(std::toupper(key[0]));
        return key;
    };
    EXPECT_EQ(litKey(), upper(keyAt(1)));
    EXPECT_EQ(accessibleName(const_cast<KeyboardView *>(keyMap)),
              QStringLiteral("这个字根在 %1 键上").arg(QString::fromStdString(upper(keyAt(1)))));
    answerRight(1);
    EXPECT_EQ(litKey(), upper(keyAt(2)));
    const std::string missed = upper(keyAt(2));
    answerWrong(2);
    EXPECT_EQ(litKey(), missed);
    EXPECT_EQ(accessibleName(const_cast<KeyboardView *>(keyMap)),
              QStringLiteral("刚才的字根在 %1 键上").arg(QString::fromStdString(missed)));
    QMetaObject::invokeMethod(onPage<QTimer>("missShown"), "timeout");
    EXPECT_EQ(litKey(), upper(keyAt(3)));
}

TEST_F(RadicalDrill, BackspaceTakesBackTheLastMark)
{
    QTest::keyClick(box(), Qt::Key_Backspace); // a fresh row: nothing to take back
    EXPECT_EQ(marks(), kArrow);
    answerRight(1);
    answerWrong(2);
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(marks(), radicalAt(1) + kArrow);
    answerRight(2);
    EXPECT_EQ(marks(), radicalAt(1) + radicalAt(2) + kArrow);
}

TEST_F(RadicalDrill, TheTwentySeventhAnswerCountsTheRowAndBringsANewOne)
{
    for (int place = 1; place <= 27; ++place) {
        if (place % 3 == 0)
            answerWrong(place);
        else
            answerRight(place);
    }
    EXPECT_EQ(counts(), (Counts{18, 9}));
    EXPECT_EQ(marks(), kArrow);
}

TEST_F(RadicalDrill, NextPageCountsNothing)
{
    answerRight(1);
    QTest::mouseClick(onPage("nextPage"), Qt::LeftButton);
    EXPECT_EQ(marks(), kArrow);
    const ReportFigures shown = reportAfter([&] { QTest::mouseClick(onPage("quit"), Qt::LeftButton); });
    EXPECT_EQ(shown.right, 0);
    EXPECT_EQ(shown.wrong, 0);
}

TEST_F(RadicalDrill, EscCountsThePlacesAnsweredAndNothingElse)
{
    answerRight(1);
    answerWrong(2);
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(box(), Qt::Key_Escape); });
    EXPECT_EQ(shown.right, 1);
    EXPECT_EQ(shown.wrong, 1);
    // Two answers, a key each, and the Escape that ends the drill is none of them.
    EXPECT_EQ(shownKeyFigures.size(), 3u);
    EXPECT_TRUE(shownKeyFigures.count(QStringLiteral("speed")));
    EXPECT_EQ(shownKeyFigures[QStringLiteral("keys")], QStringLiteral("按键 2"));
    EXPECT_TRUE(shownKeyFigures.count(QStringLiteral("keysPerSecond")));
    EXPECT_TRUE(onStartScreen());
    EXPECT_FALSE(onPage("radicals")->isVisible());
}

TEST_F(RadicalDrill, TheClockEndsItAtThePracticeLimitCountingTheRow)
{
    setTimeLimits(2, 5, 30);
    answerRight(1);
    answerRight(2);
    nowMs += 120'000;
    const ReportFigures shown = reportAfter([&] { tick(); });
    EXPECT_EQ(shown.right, 2);
    EXPECT_EQ(shown.wrong, 0);
}

} // namespace
} // namespace tavi::testing
