#include "fixture.h"

#include "historyform.h"

#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QLineSeries>
#include <QTableWidget>

namespace tavi::testing {
namespace {

const QString kLesson = QStringLiteral("中国人民大家王一是在").repeated(20);

class History : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("Gpz.tav", toGbk(kLesson).c_str());
        writeDataFile("tavi.sy1", toGbk(QStringLiteral("中     khk\r\n国     lgyi\r\n人     w\r\n")).c_str());
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        startAtTheBeginning();
    }
    QString historyFile() const { return appdir() + "/data-home/TaviType/history.db"; }

    // A drill from the lesson's start with `typed` in its first row, ended with Esc; what
    // the report said of the mistakes.
    QString drill(const QString &typed)
    {
        chooseMenu(1, "Label44");
        RowEdit *row = find<RowEdit>("text1", "chinesePage");
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(row, &commit);
        QTest::keyRelease(row, Qt::Key_Space);
        QString said;
        ModalAnswers answers([&said](QDialog &report) {
            said = report.findChild<QLabel *>("mistakes")->text();
            return int(QDialog::Accepted);
        });
        QTest::keyClick(row, Qt::Key_Escape);
        return said;
    }
    Thistory &openHistory()
    {
        chooseMenu(5, "historyEntry");
        return *windows().history;
    }
    QString cell(Thistory &window, int row, int column)
    {
        QTableWidgetItem *item = window.findChild<QTableWidget *>("mistakes")->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(History, TheReportNamesTheCharactersMissedWithTheirCodes)
{
    EXPECT_EQ(drill(QStringLiteral("中王人")), QStringLiteral("国 lgyi"));
    EXPECT_EQ(drill(QStringLiteral("王王人")), QStringLiteral("中 khk　国 lgyi"));
    EXPECT_EQ(drill(QStringLiteral("中国人")), QStringLiteral("无"));
}

TEST_F(History, TwoDrillsShowInTheWindowAndMakeTheWeakCharacterLesson)
{
    drill(QStringLiteral("中王人")); // 国 missed
    drill(QStringLiteral("王王人")); // 中 and 国 missed
    Thistory &window = openHistory();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QComboBox *>("kind")->currentText(), QStringLiteral("中文练习"));
    EXPECT_TRUE(window.findChild<QLabel *>("figures")->text().contains(QStringLiteral("练习天数：1 天")));
    QChart *chart = window.findChild<QChartView *>("chart")->chart();
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_EQ(static_cast<QLineSeries *>(chart->series()[0])->count(), 2); // one point a drill
    EXPECT_EQ(cell(window, 0, 0), QStringLiteral("国"));
    EXPECT_EQ(cell(window, 0, 1), QStringLiteral("lgyi"));
    EXPECT_EQ(cell(window, 0, 2), QStringLiteral("2"));
    EXPECT_EQ(cell(window, 0, 3), QStringLiteral("100%"));
    EXPECT_EQ(cell(window, 1, 0), QStringLiteral("中"));
    EXPECT_EQ(cell(window, 2, 0), QString());                  // 人 was never missed
    window.findChild<QComboBox *>("kind")->setCurrentIndex(4); // English: nothing yet
    EXPECT_EQ(window.findChild<QTableWidget *>("mistakes")->rowCount(), 0);
    window.close();

    chooseMenu(1, "weakDrillEntry");
    EXPECT_EQ(find<GbkLabel>("dqzt2", "chinesePage")->caption(), gbk("当前状态：中文练习之易错字练习！"));
    EXPECT_TRUE(toQt(find<GbkLabel>("put1", "chinesePage")->caption()).startsWith(QStringLiteral("国中国中国中")));
    EXPECT_TRUE(find("Panel14", "chinesePage")->isVisible()); // with the code hint
    reportAfter([this] { QTest::keyClick(find("text1", "chinesePage"), Qt::Key_Escape); });
}

TEST_F(History, EveryExerciseIsExportedAsCsv)
{
    drill(QStringLiteral("中王人"));
    drill(QStringLiteral("中国人"));
    Thistory &window = openHistory();
    const QString path = appdir() + "/out.csv";
    ModalAnswers chooser([&path](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(path);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(window.findChild<QWidget *>("export"), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4); // the header, two drills, the end
    EXPECT_TRUE(lines[1].contains(",chinese,Gpz.tav,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].trimmed().endsWith(",3,2,1,3")) << lines[1].toStdString();
    window.close();
}

TEST_F(History, WithoutMistakesTheWeakCharacterDrillSaysSoAndStaysHome)
{
    drill(QStringLiteral("中国人"));
    QString said;
    ModalAnswers answers([&said](QDialog &dialog) {
        said = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    chooseMenu(1, "weakDrillEntry");
    EXPECT_TRUE(said.contains(QStringLiteral("还没有打错过的汉字"))) << said.toStdString();
    EXPECT_TRUE(onStartScreen());
    EXPECT_EQ(form().exercise(), nullptr);
}

TEST_F(History, ADamagedHistoryIsSetAsideWithAMessageAndTheDrillIsKept)
{
    QDir().mkpath(appdir() + "/data-home/TaviType");
    writeDataFile("data-home/TaviType/history.db", QByteArray(4096, 'x'));
    QStringList said;
    int reports = 0;
    {
        ModalAnswers answers([&](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                said << box->text();
            else
                ++reports;
            return int(QDialog::Accepted);
        });
        chooseMenu(1, "Label44");
        QTest::keyClick(find("text1", "chinesePage"), Qt::Key_Escape);
    }
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("已改名为"))) << said[0].toStdString();
    EXPECT_EQ(reports, 1);
    const QStringList beside = QDir(appdir() + "/data-home/TaviType").entryList({"history.db.set-aside-*"});
    ASSERT_EQ(beside.size(), 1);
    QFile kept(appdir() + "/data-home/TaviType/" + beside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x'));
    Thistory &window = openHistory();
    EXPECT_EQ(static_cast<QLineSeries *>(window.findChild<QChartView *>("chart")->chart()->series()[0])->count(), 1);
    window.close();
}

TEST_F(History, NothingOpensTheHistoryBeforeItIsNeeded)
{
    EXPECT_FALSE(QFile::exists(historyFile()));
    drill(QStringLiteral("中"));
    EXPECT_TRUE(QFile::exists(historyFile()));
}

} // namespace
} // namespace tavi::testing
