// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "history/history.h"

#include "pathdialog.h"
#include "reportdialog.h"
#include "wubi/radicals.h"

#include <QListWidget>

namespace tavi::testing {
namespace {

// Typing a stage of a learning path through real key events, drill after drill, at a
// pace well within the target, until its next group unlocks.
class LearningPathTest : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        // Words of the first six letters (e t a o i n), and a few with s.
        writeDataFile("xxyy.eng", "tea*\r\nten*\r\nnote*\r\ninto*\r\ntone*\r\nneat*\r\noat*\r\nant*\r\ntin*\r\n"
                                  "toe*\r\neat*\r\nion*\r\ntent*\r\nnine*\r\nseat*\r\nsit*\r\nsea*\r\nnest*\r\n"
                                  "stone*\r\neast*\r\nsoon*\r\n");
        writeSmallChinesePath();
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().setTimeSource([this] { return nowMs; });
    }

    // Answers the report (keeping what it says of the path) and the path's window (keeping
    // what it shows, then going on to the next drill while `goOn` holds).
    ModalAnswers answers{[this](QDialog &dialog) {
        if (qobject_cast<ReportDialog *>(&dialog)) {
            news = dialog.findChild<QLabel *>("pathNews")->text();
            return int(QDialog::Accepted);
        }
        EXPECT_NE(qobject_cast<PathDialog *>(&dialog), nullptr);
        shownNow = dialog.findChild<QLabel *>("pathNow")->text();
        shownItems = dialog.findChild<QWidget *>("pathItems")->accessibleName();
        shownFocus = dialog.findChild<QLabel *>("pathFocus")->text();
        auto *stages = dialog.findChild<QListWidget *>("stages");
        shownStages.clear();
        for (int i = 0; i < stages->count(); ++i)
            shownStages << stages->item(i)->text();
        ++windows;
        if (goOn)
            QTest::mouseClick(dialog.findChild<QWidget *>("startDrill"), Qt::LeftButton);
        return int(goOn ? QDialog::Accepted : QDialog::Rejected);
    }};

    // Types what the English rows show, a key each 200 ms (300 keys a minute), until the
    // drill is all typed (and the path's window has shown).
    void typeEnglishDrill()
    {
        const int before = windows;
        for (int page = 0; page < 10 && windows == before; ++page) {
            for (int row = 1; row <= 2 && windows == before; ++row) {
                auto *box = find<RowEdit>(qPrintable(QStringLiteral("englishRow%1").arg(row)), "englishPage");
                for (const char key :
                     find<GbkLabel>(qPrintable(QStringLiteral("modelLine%1").arg(row)), "englishPage")->caption()) {
                    nowMs += 200;
                    QTest::keyClick(box, key);
                }
            }
            QCoreApplication::processEvents(); // the end, once the last key's event is done
        }
    }

    // Answers every radical the drill shows with its key, one each 400 ms, until the drill
    // is done (and the path's window has shown).
    void answerRadicalDrill()
    {
        const int before = windows;
        for (int n = 0; n < 200 && windows == before; ++n) {
            const GbkString row = find<GbkLabel>("radicals", "radicalPage")->caption();
            const int place = (byteLength(find<GbkLabel>("radicalMarks", "radicalPage")->caption()) - 2) / 2;
            const GbkString radical = substring(row, 2 * place + 1, 2);
            asked.push_back(radical);
            nowMs += 400;
            QTest::keyClick(find<RowEdit>("radicalKeys", "radicalPage"), table.find(radical)->key);
            QCoreApplication::processEvents();
        }
    }

    // Commits what the Chinese rows show, `unit` characters at a time (a character, or a
    // phrase as one code types it), one each 900 ms, each followed by the release of the
    // space that chose it, until the drill is all typed.
    void typeChineseDrill(int unit)
    {
        const int before = windows;
        for (int row = 1; row <= 6 && windows == before; ++row) {
            const QString line =
                toQt(find<GbkLabel>(qPrintable(QStringLiteral("modelLine%1").arg(row)), "chinesePage")->caption());
            for (int at = 0; at < line.size() && windows == before; at += unit) {
                nowMs += 900;
                QInputMethodEvent commit;
                commit.setCommitString(line.mid(at, unit));
                QApplication::sendEvent(form().focusWidget(), &commit);
                QTest::keyRelease(form().focusWidget(), Qt::Key_Space);
                QCoreApplication::processEvents();
            }
        }
    }
    // The learner stands at the start of group `unlocked` of the Chinese path.
    void standAt(int unlocked)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(historyFile()).path()));
        History::Opening opening = History::open(historyFile().toStdString());
        const std::unique_ptr<History> store = std::move(opening.store);
        ASSERT_TRUE(store) << static_cast<int>(opening.problem) << opening.detail;
        ASSERT_EQ(store->paths.keepDrill({"chinese", {unlocked, kChineseTargetMs}, 0, 0}), Saved::Yes);
    }

    const RadicalTable table;
    qint64 nowMs = 5'000'000;
    bool goOn = true;
    int windows = 0;
    QString news, shownNow, shownItems, shownFocus;
    QStringList shownStages;
    std::vector<GbkString> asked; // the radicals answered, in order
};

TEST_F(LearningPathTest, TheFirstLettersTypedWellUnlockTheNextWhichTheWindowAndTheNextDrillShow)
{
    chooseMenu(2, "englishPathEntry");
    EXPECT_EQ(shownStages, QStringList{QStringLiteral("字母　1/21 组")});
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("字母 · e t a o i n"))) << shownNow.toStdString();
    EXPECT_EQ(shownFocus, QStringLiteral("下次重点：e t a — 还没练过的三个"));
    ASSERT_NE(form().exercise(), nullptr);
    const QString firstStatus = toQt(find<GbkLabel>("status", "englishPage")->caption());
    EXPECT_EQ(firstStatus, QStringLiteral("当前状态：学习路线之字母！重点：e"));

    goOn = false; // after this drill: the window, then back to the start screen
    typeEnglishDrill();
    EXPECT_EQ(form().exercise(), nullptr);
    EXPECT_TRUE(news.contains(QStringLiteral("学会了：e t a o i n"))) << news.toStdString();
    EXPECT_TRUE(news.contains(QStringLiteral("解锁了：字母：s"))) << news.toStdString();
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("字母 · s（本阶段已学会 6/7）"))) << shownNow.toStdString();
    EXPECT_EQ(shownItems, QStringLiteral("s 0%"));
    EXPECT_TRUE(onStartScreen());

    // Where the path stands is kept: after a restart the next drill is the new letter's.
    restart();
    form().setTimeSource([this] { return nowMs; });
    goOn = true;
    chooseMenu(2, "englishPathEntry");
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("字母 · s"))) << shownNow.toStdString();
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_TRUE(toQt(find<GbkLabel>("status", "englishPage")->caption()).endsWith(QStringLiteral("重点：s")));
    const std::string line =
        find<GbkLabel>("modelLine1", "englishPage")->caption() + find<GbkLabel>("modelLine2", "englishPage")->caption();
    EXPECT_NE(line.find('s'), std::string::npos) << line;
    EXPECT_EQ(line.find_first_not_of("etaoins "), std::string::npos) << line;
    // Each line starts with a word and ends at a word's end.
    for (const char *name : {"modelLine1", "modelLine2"}) {
        const GbkString shown = find<GbkLabel>(name, "englishPage")->caption();
        ASSERT_FALSE(shown.empty()) << name;
        EXPECT_NE(shown.front(), ' ') << shown;
        EXPECT_NE(shown.back(), ' ') << shown;
    }
}

TEST_F(LearningPathTest, TheRadicalsOfTheFirstZoneAnsweredWellUnlockTheSecond)
{
    const std::string firstZone = "gfdsa", secondZone = "hjklm";
    const auto zoneOf = [&](const GbkString &radical) { return table.find(radical)->key; };
    chooseMenu(1, "chinesePathEntry");
    ASSERT_EQ(shownStages.size(), 6);
    EXPECT_EQ(shownStages[0], QStringLiteral("字根　1/5 组"));
    EXPECT_EQ(shownStages[1], QStringLiteral("一级简码　未开始"));
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("字根 · 横区"))) << shownNow.toStdString();
    for (int drill = 0; drill < 8 && !news.contains(QStringLiteral("解锁了")); ++drill) {
        ASSERT_NE(form().exercise(), nullptr) << drill;
        asked.clear();
        answerRadicalDrill();
        EXPECT_EQ(asked.size(), 54u); // two rows
        for (const GbkString &radical : asked)
            EXPECT_NE(firstZone.find(zoneOf(radical)), std::string::npos) << gbkToUtf8(radical);
    }
    EXPECT_TRUE(news.contains(QStringLiteral("解锁了：字根：竖区"))) << news.toStdString();
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("字根 · 竖区"))) << shownNow.toStdString();
    EXPECT_EQ(shownStages[0], QStringLiteral("字根　2/5 组"));

    // The next drill: both zones, the new one's radicals among them.
    goOn = false;
    asked.clear();
    answerRadicalDrill();
    int fromTheNewZone = 0;
    for (const GbkString &radical : asked) {
        const char key = zoneOf(radical);
        EXPECT_NE((firstZone + secondZone).find(key), std::string::npos) << gbkToUtf8(radical);
        fromTheNewZone += secondZone.find(key) != std::string::npos;
    }
    EXPECT_GT(fromTheNewZone, 54 / 2); // never typed yet: drawn the most
}

// A learner past the radicals, before the program starts.
class LearningPathAfterRadicals : public LearningPathTest {
  protected:
    void prepareAppdir() override
    {
        LearningPathTest::prepareAppdir();
        standAt(6);
    }
};

// A character the path brings in for the first time shows its split as the hint reaches it.
class LearningPathWithSplits : public LearningPathAfterRadicals {
  protected:
    void prepareAppdir() override
    {
        LearningPathAfterRadicals::prepareAppdir();
        writeDataFile("splits.tav", toGbk(QStringLiteral("的\t白r 勹q 丶y\tI 1 4\r\n一\t一g\tS\r\n"
                                                         "是\t日j 一g 止h\tI 2 4\r\n在\t丆d 丨h 土f\tI 3 1\r\n"))
                                        .c_str());
    }
};

TEST_F(LearningPathWithSplits, ANewCharacterShowsItsSplitTheFirstTime)
{
    chooseMenu(1, "chinesePathEntry");
    ASSERT_NE(form().exercise(), nullptr);
    const QString first = toQt(find<GbkLabel>("modelLine1", "chinesePage")->caption()).left(1);
    const auto *split = find<QLabel>("splitHint", "chinesePage");
    EXPECT_TRUE(split->isVisible());
    EXPECT_TRUE(split->accessibleName().startsWith(first + QStringLiteral(" = ")))
        << split->accessibleName().toStdString();
}

// After the radicals: the level-1 short codes (的 一 是 在 in this data), then the key
// names; the last stage's phrases are each typed as one code.
TEST_F(LearningPathAfterRadicals, CharactersAndPhrasesTypedWellUnlockTheNextStageAndFinishThePath)
{
    goOn = true;
    chooseMenu(1, "chinesePathEntry");
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("一级简码 · 一级简码"))) << shownNow.toStdString();
    EXPECT_EQ(shownStages[0], QStringLiteral("字根　已学完"));
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(toQt(find<GbkLabel>("status", "chinesePage")->caption()),
              QStringLiteral("当前状态：学习路线之一级简码 一级简码！"));
    EXPECT_TRUE(find<QLabel>("aside", "chinesePage")->text().startsWith(QStringLiteral("重点：")));
    EXPECT_EQ(toQt(find<GbkLabel>("modelLine1", "chinesePage")->caption()).size(), 33);

    goOn = false;
    typeChineseDrill(1);
    EXPECT_TRUE(news.contains(QStringLiteral("学会了：的 一 是 在"))) << news.toStdString();
    EXPECT_TRUE(news.contains(QStringLiteral("解锁了：键名字：键名字"))) << news.toStdString();
    EXPECT_EQ(shownItems, QStringLiteral("王 0%"));

    // The phrases' stage, the last: 的是 typed as one code, each time.
    standAt(10);
    goOn = true;
    chooseMenu(1, "chinesePathEntry");
    EXPECT_TRUE(shownNow.startsWith(QStringLiteral("常用词组 · 第1组"))) << shownNow.toStdString();
    goOn = false;
    typeChineseDrill(2);
    EXPECT_TRUE(news.contains(QStringLiteral("学会了：的是"))) << news.toStdString();
    EXPECT_TRUE(news.contains(QStringLiteral("整条路线都学会了"))) << news.toStdString();
    const std::unique_ptr<History> store = History::open(historyFile().toStdString()).store;
    const ItemRecords records = store->paths.items("chinese").value;
    ASSERT_TRUE(records.contains(toGbk(QStringLiteral("的是"))));
    // A phrase's time is its code's, not two characters' (the rows' odd length splits one
    // phrase a row between two commits).
    EXPECT_NEAR(records.at(toGbk(QStringLiteral("的是"))).ms, 900, 60);
}

} // namespace
} // namespace tavi::testing
