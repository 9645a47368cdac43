// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include <random>

namespace tavi::testing {
namespace {

// A data file the program reads by name, broken in one way, and the menu entry that reads it.
struct BadFile {
    const char *what;
    const char *name;
    QByteArray bytes;
    int menu;          // the toolbar button whose menu holds the entry
    const char *entry; // its object name
    const char *said;
};

void PrintTo(const BadFile &c, std::ostream *out)
{
    *out << c.what;
}

class EachBadFile : public ProgramTest, public ::testing::WithParamInterface<BadFile> {
  protected:
    void prepareAppdir() override { writeDataFile(GetParam().name, GetParam().bytes); }
};

TEST_P(EachBadFile, SaysWhatIsWrongAndGoesBackToTheStartScreen)
{
    const BadFile &c = GetParam();
    QString said;
    ModalAnswers answers([&said](QDialog &dialog) {
        said = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    chooseMenu(c.menu, c.entry);
    EXPECT_TRUE(said.contains(appdir() + "/" + c.name)) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    EXPECT_TRUE(onStartScreen());
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(form().exercise(), nullptr);
}

const QByteArray kNoise("\x01\x9F\xFF\x00\x7F gz\x80\x81", 10);

// Bytes as random as a damaged file's, the same in every run; many lines hold a '*'.
QByteArray randomBytes(int count)
{
    std::mt19937 random(7);
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(i % 97 == 0 ? '\n' : i % 89 == 0 ? '*' : random() % 256));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, EachBadFile,
    ::testing::Values(
        BadFile{"an empty Chinese lesson", "Gpz.tav", "", 1, "highFrequencyEntry", "空的"},
        BadFile{"a Chinese lesson of random bytes", "Gpz.tav", kNoise, 1, "highFrequencyEntry", "不是汉字"},
        BadFile{"an empty test text", "ctest.txt", "\r\n", 3, "orderedTestEntry", "空的"},
        BadFile{"an English lesson of random bytes", "ywcj.tav", kNoise, 2, "englishBasicEntry", "不是英文"},
        BadFile{"an empty word list", "xxyy.eng", "", 4, "primaryWordsEntry", "单词*释义"},
        BadFile{"a word list with no entries", "xxyy.eng", "apple\r\nbanana\r\n", 4, "primaryWordsEntry", "单词*释义"},
        BadFile{"a word list of random bytes", "gre.eng", randomBytes(4000), 4, "greWordsEntry", "单词*释义"},
        BadFile{"a word list mostly not entries", "gre.eng",
                QByteArray("apple*\xC6\xBB\xB9\xFB\r\n") + kNoise + "*x\r\n" + kNoise + "*y\r\n", 4, "greWordsEntry",
                "大多数行"}));

// Code tables that cannot be used leave the hint empty and are named once, when a drill
// first needs them.
class UnusableTable : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("tavi.sy1", toGbk(QStringLiteral("中     khk\r\n")).c_str());
        writeDataFile("tavi.sy2", kNoise);
        writeDataFile("tavi.sy3", toGbk(QStringLiteral("中国人klww\r\n")).c_str());
        writeDataFile("tavi.sy4", toGbk(QStringLiteral("中国人民khwn\r\n")).c_str());
        writeDataFile("tavi.jm", toGbk(QStringLiteral("中 k kh khk\r\n")).c_str());
        writeDataFile("Gpz.tav", toGbk(QStringLiteral("国中国中国中")).c_str());
    }
};

TEST_F(UnusableTable, LeavesItsPartOfTheHintEmptyAndIsNamed)
{
    startAtTheBeginning(); // 国 first
    chooseMenu(1, "highFrequencyEntry");
    EXPECT_EQ(hint(), gbk("无法使用码表文件 tavi.sy2，五笔提示不全。"));
    RowEdit *row = find<RowEdit>("row1", "chinesePage");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("国"));
    QApplication::sendEvent(row, &commit);
    EXPECT_EQ(find<GbkLabel>("codeHint1", "chinesePage")->caption(), gbk("中 k · khk"));
    EXPECT_EQ(find<GbkLabel>("codeHint2", "chinesePage")->caption(), ""); // 中国 would be in table 2, which is not used
    reportAfter([&] { QTest::keyClick(row, Qt::Key_Escape); });
}

} // namespace
} // namespace tavi::testing
