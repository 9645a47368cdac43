// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/rowedit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace tavi {
namespace {

// A window that swallows Enter, as the main window does, and a row whose every step is logged
// with what the row held at that moment.
class LoggingWindow : public QWidget, public KeyPreview {
  public:
    LoggingWindow()
    {
        row = new RowEdit(this);
        other = new RowEdit(this);
        row->onEnter = [this] { log.push_back("enter"); };
        row->onExit = [this] { log.push_back("exit"); };
        row->onKeyDown = [this](int key, Qt::KeyboardModifiers) {
            log.push_back("down " + std::to_string(key) + " [" + row->text().toStdString() + "]");
        };
        row->onKeyPress = [this](QString &ch) {
            log.push_back("char " + ch.toStdString() + " [" + row->text().toStdString() + "] col " +
                          std::to_string(row->caretByteColumn()));
            if (ch == swallow)
                ch.clear();
        };
        row->onKeyUp = [this](int key, Qt::KeyboardModifiers) {
            log.push_back("up " + std::to_string(key) + " [" + row->text().toStdString() + "]");
        };
    }
    void previewKeyPress(QString &ch) override
    {
        if (ch == QLatin1String("\r"))
            ch.clear();
    }

    RowEdit *row;
    RowEdit *other;
    QString swallow;
    std::vector<std::string> log;
};

class RowEditEvents : public testing::Test {
  protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.row->setFocus();
        window.log.clear();
    }

    void commit(const QString &text, const QString &preedit = {})
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(text);
        QApplication::sendEvent(window.row, &event);
    }

    LoggingWindow window;
};

const std::string kDownA = "down " + std::to_string(Qt::Key_A);
const std::string kUpA = "up " + std::to_string(Qt::Key_A);

TEST_F(RowEditEvents, AKeyRunsDownThenCharacterBeforeInsertingThenUpAfter)
{
    QTest::keyPress(window.row, Qt::Key_A);
    QTest::keyRelease(window.row, Qt::Key_A);
    EXPECT_EQ(window.log, (std::vector<std::string>{kDownA + " []", "char a [] col 0", kUpA + " [a]"}));
}

TEST_F(RowEditEvents, ACommitRunsOneDownThenEachCharacterInTurn)
{
    window.row->setText(QStringLiteral("a"));
    window.log.clear();
    commit(QStringLiteral("中国"));
    QTest::keyRelease(window.row, Qt::Key_Space); // the input method's committing key
    EXPECT_EQ(window.log, (std::vector<std::string>{"down 0 [a]", "char 中 [a] col 1", "char 国 [a中] col 3",
                                                    "up " + std::to_string(Qt::Key_Space) + " [a中国]"}));
    EXPECT_EQ(window.row->gbkText(), "a\xD6\xD0\xB9\xFA");
}

TEST_F(RowEditEvents, ACharacterOutsideTheBasicPlaneStaysWhole)
{
    // A radical of the user-defined area: two UTF-16 units, two GBK bytes.
    commit(QStringLiteral("𠂇口"));
    EXPECT_EQ(window.log, (std::vector<std::string>{"down 0 []", "char 𠂇 [] col 0", "char 口 [𠂇] col 2"}));
}

TEST_F(RowEditEvents, PreeditRunsNoStepAndTheCommitReplacesIt)
{
    commit({}, QStringLiteral("gggg"));
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(window.row->text(), "");
    commit(QStringLiteral("王"));
    EXPECT_EQ(window.row->text(), QStringLiteral("王"));
    EXPECT_EQ(window.row->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("王"));
}

TEST_F(RowEditEvents, ASwallowedCharacterIsNotInserted)
{
    window.swallow = QStringLiteral("国");
    commit(QStringLiteral("中国人"));
    EXPECT_EQ(window.row->text(), QStringLiteral("中人"));
    window.swallow = QStringLiteral("b");
    QTest::keyClick(window.row, Qt::Key_B);
    EXPECT_EQ(window.row->text(), QStringLiteral("中人"));
}

TEST_F(RowEditEvents, BackspaceReachesTheCharacterStepThenDeletes)
{
    window.row->setText(QStringLiteral("中"));
    window.log.clear();
    QTest::keyClick(window.row, Qt::Key_Backspace);
    ASSERT_EQ(window.log.size(), 3u);
    EXPECT_EQ(window.log[1], "char \b [中] col 2");
    EXPECT_EQ(window.row->text(), "");
}

TEST_F(RowEditEvents, EnterIsSwallowedByTheWindowButItsKeyDownIsSeen)
{
    QTest::keyClick(window.row, Qt::Key_Return);
    EXPECT_EQ(window.log, (std::vector<std::string>{"down " + std::to_string(Qt::Key_Return) + " []",
                                                    "up " + std::to_string(Qt::Key_Return) + " []"}));
}

TEST_F(RowEditEvents, ALockedRowStillReportsItsStepsButTakesNoText)
{
    window.row->setReadOnly(true);
    QTest::keyClick(window.row, Qt::Key_A);
    commit(QStringLiteral("中"));
    EXPECT_EQ(window.row->text(), "");
    EXPECT_EQ(window.log.size(), 5u);
}

TEST_F(RowEditEvents, EnterAndExitFollowTheFocusInsideTheWindowOnly)
{
    window.other->setFocus();
    window.row->setFocus();
    EXPECT_EQ(window.log, (std::vector<std::string>{"exit", "enter"}));
    window.log.clear();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.log.empty());
}

TEST_F(RowEditEvents, AKeyDownThatMovesTheFocusSpendsTheKey)
{
    window.row->onKeyDown = [this](int, Qt::KeyboardModifiers) { window.other->setFocus(); };
    QTest::keyClick(window.row, Qt::Key_A);
    EXPECT_EQ(window.row->text(), "");
    EXPECT_EQ(window.other->text(), "");
}

} // namespace
} // namespace tavi
