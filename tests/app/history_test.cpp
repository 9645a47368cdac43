// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "widgets/keyboardview.h"

#include "history/history.h"
#include "historywindow.h"
#include "platform/fonts.h"

#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <cmath>
#include <future>
#include <sqlite3.h>

namespace tavi::testing {
namespace {

// Ten different characters repeated twenty times give a lesson of 200. The drills below type only
// its first three, 中国人, so the expected misses can be read off by comparing position by position.
const QString kLesson = QStringLiteral("中国人民大家王一是在").repeated(20);

class HistoryWindowTest : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("Gpz.tav", toGbk(kLesson).c_str());
        writeDataFile("tavi.sy1", toGbk(QStringLiteral("中     khk\r\n国     lgyi\r\n人     w\r\n")).c_str());
        writeDataFile("splits.tav", toGbk(QStringLiteral("国\t囗l 王g 丶y\tI 3 4\r\n")).c_str());
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        startAtTheBeginning();
    }

    // A drill from the lesson's start with `typed` in its first row, ended with Esc.
    void typeAndEnd(const QString &typed)
    {
        chooseMenu(1, "highFrequencyEntry");
        RowEdit *row = find<RowEdit>("row1", "chinesePage");
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(row, &commit);
        QTest::keyRelease(row, Qt::Key_Space);
        QTest::keyClick(row, Qt::Key_Escape);
    }
    // The same, with what the report said of the mistakes.
    QString drill(const QString &typed)
    {
        QString said;
        ModalAnswers answers([&said](QDialog &report) {
            said = report.findChild<QLabel *>("mistakes")->text();
            return int(QDialog::Accepted);
        });
        typeAndEnd(typed);
        return said;
    }
    HistoryWindow &openHistory()
    {
        waitForTheHistory();
        chooseMenu(5, "historyEntry");
        return dialog<HistoryWindow>();
    }
    QString cell(HistoryWindow &window, int row, int column)
    {
        QTableWidgetItem *item = window.findChild<QTableWidget *>("mistakes")->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(HistoryWindowTest, TheReportNamesTheCharactersMissedWithTheirCodes)
{
    // An entry keeps together: the blank between a character and its code does not break.
    const auto entries = [](QString text) { return text.replace(u' ', QChar(0x00A0)); };
    EXPECT_EQ(drill(QStringLiteral("中王人")), entries(QStringLiteral("国 lgyi（囗王丶）")));
    EXPECT_EQ(drill(QStringLiteral("王王人")), entries(QStringLiteral("中 khk　国 lgyi（囗王丶）"))); // 中: no split
    EXPECT_EQ(drill(QStringLiteral("中国人")), QStringLiteral("无"));
}

TEST_F(HistoryWindowTest, TwoDrillsShowInTheWindowAndMakeTheWeakCharacterLesson)
{
    drill(QStringLiteral("中王人")); // 国 missed
    drill(QStringLiteral("王王人")); // 中 and 国 missed
    HistoryWindow &window = openHistory();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QComboBox *>("kind")->currentText(), QStringLiteral("中文练习"));
    const QString figures = window.findChild<QLabel *>("figures")->text();
    EXPECT_TRUE(figures.contains(QStringLiteral("全部练习：")))
        << figures.toStdString(); // the totals say what they cover
    EXPECT_TRUE(figures.contains(QStringLiteral("秒，1 天"))) << figures.toStdString(); // under a minute: seconds
    QChart *chart = window.findChild<QChartView *>("chart")->chart();
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_EQ(static_cast<QLineSeries *>(chart->series()[0])->count(), 2); // one point a drill
    EXPECT_EQ(cell(window, 0, 0), QStringLiteral("国"));
    EXPECT_EQ(cell(window, 0, 1), QStringLiteral("lgyi（囗王丶）"));
    // On hover, the split whole.
    EXPECT_TRUE(window.findChild<QTableWidget *>("mistakes")
                    ->item(0, 0)
                    ->toolTip()
                    .endsWith(QStringLiteral("\n国 = 囗 l · 王 g · 丶 y · 识别码 i")));
    EXPECT_EQ(window.findChild<QTableWidget *>("mistakes")->item(0, 1)->font().family(), fonts::mono(12).family());
    EXPECT_EQ(cell(window, 0, 2), QStringLiteral("2"));
    EXPECT_EQ(cell(window, 0, 3), QStringLiteral("100%"));
    EXPECT_EQ(cell(window, 1, 0), QStringLiteral("中"));
    EXPECT_EQ(cell(window, 2, 0), QString());                  // 人 was never missed
    window.findChild<QComboBox *>("kind")->setCurrentIndex(4); // English: nothing yet
    EXPECT_EQ(window.findChild<QTableWidget *>("mistakes")->rowCount(), 0);
    EXPECT_TRUE(window.findChild<QLabel *>("noExercises")->isVisible()); // a word, not an empty chart
    EXPECT_FALSE(window.findChild<QChartView *>("chart")->isVisible());
    window.findChild<QComboBox *>("kind")->setCurrentIndex(0);
    drill(QStringLiteral("中国人")); // ended while the window is open: it shows at once
    EXPECT_EQ(static_cast<QLineSeries *>(chart->series()[0])->count(), 3);
    window.close();

    chooseMenu(1, "weakDrillEntry");
    EXPECT_EQ(find<GbkLabel>("status", "chinesePage")->caption(), gbk("当前状态：中文练习之易错字练习！"));
    EXPECT_TRUE(
        toQt(find<GbkLabel>("modelLine1", "chinesePage")->caption()).startsWith(QStringLiteral("国中国中国中")));
    EXPECT_TRUE(find("codeHintBox", "chinesePage")->isVisible()); // with the code hint
    reportAfter([this] { QTest::keyClick(find("row1", "chinesePage"), Qt::Key_Escape); });
}

TEST_F(HistoryWindowTest, EveryExerciseIsExportedAsCsv)
{
    drill(QStringLiteral("中王人"));
    drill(QStringLiteral("中国人"));
    HistoryWindow &window = openHistory();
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
    // Named as the window and the menu name them.
    EXPECT_TRUE(QString::fromUtf8(lines[1]).contains(QStringLiteral(",中文练习,高频字,"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(",3,2,1,3,")) << lines[1].toStdString();
    // Beside it, every character's tries and misses.
    QFile mistakes(appdir() + "/out-mistakes.csv");
    ASSERT_TRUE(mistakes.open(QIODevice::ReadOnly));
    const QString perCharacter = QString::fromUtf8(mistakes.readAll());
    EXPECT_TRUE(perCharacter.startsWith(QStringLiteral("kind,character,attempts,errors,error_rate\r\n")));
    EXPECT_TRUE(perCharacter.contains(QStringLiteral("中文练习,国,2,1,50%\r\n"))) << perCharacter.toStdString();
    window.close();
}

TEST_F(HistoryWindowTest, QtsOwnDialogsSpeakChinese)
{
    HistoryWindow &window = openHistory();
    QStringList buttons;
    ModalAnswers chooser([&buttons](QDialog &dialog) {
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            buttons << button->text();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(window.findChild<QWidget *>("export"), Qt::LeftButton);
    EXPECT_TRUE(buttons.contains(QStringLiteral("取消"))) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("保存")) || buttons.contains(QStringLiteral("保存(&S)")))
        << buttons.join(", ").toStdString();
    window.close();
    QMessageBox box(QMessageBox::Warning, "TaviType", "", QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
}

TEST_F(HistoryWindowTest, WithoutMistakesTheWeakCharacterDrillSaysSoAndStaysHome)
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

// A made-up history of one kind over a span of days, and what its chart must show.
struct Span {
    const char *what;
    int days;     // from the first exercise to the last
    int perDay;   // exercises a day
    bool year;    // the dates carry the year
    int topSpeed; // the speed axis ends here
};

// GoogleTest finds this through the namespace of Span and prints the name of a failing case
// instead of the bytes of the struct.
void PrintTo(const Span &span, std::ostream *out)
{
    *out << span.what;
}

class HistoryOverTime : public HistoryWindowTest, public ::testing::WithParamInterface<Span> {
  protected:
    void prepareAppdir() override
    {
        HistoryWindowTest::prepareAppdir();
        QDir().mkpath(appdir() + "/data-home/TaviType");
        const auto opened = History::open(QFile::encodeName(historyFile()).toStdString());
        const Span &span = GetParam();
        const std::int64_t start = QDateTime(QDate(2025, 11, 20), QTime(9, 0)).toSecsSinceEpoch();
        std::vector<int> days;
        for (int day = 0; day < span.days; day += std::max(1, span.days / 60))
            days.push_back(day);
        days.push_back(span.days);
        // Stored newest first: the chart must not rely on the order of the file.
        for (auto day = days.rbegin(); day != days.rend(); ++day)
            for (int n = 0; n < span.perDay; ++n) {
                // Kept before keys were counted: the chart's speed is the rate over the seconds.
                const int speed = 20 + *day % 17;
                ExerciseRecord e{
                    start + *day * 86400 + n * 600, "chinese", "Gpz.tav", 12000 / speed, 200, 190, 10, 1, {}, {}, {}};
                ASSERT_EQ(opened.store->exercises.add(e), Saved::Yes);
            }
    }
};

TEST_P(HistoryOverTime, TheChartHasTitledAxesRoundTicksAndEachDateOnce)
{
    const Span &span = GetParam();
    HistoryWindow &window = openHistory();
    QChart *chart = window.findChild<QChartView *>("chart")->chart();
    auto *time = qobject_cast<QDateTimeAxis *>(chart->axes(Qt::Horizontal).value(0));
    const QList<QAbstractAxis *> vertical = chart->axes(Qt::Vertical);
    ASSERT_NE(time, nullptr);
    ASSERT_EQ(vertical.size(), 2);
    EXPECT_EQ(time->titleText(), QStringLiteral("日期"));
    EXPECT_EQ(vertical[0]->titleText(), QStringLiteral("速度（字/分）"));
    EXPECT_EQ(vertical[1]->titleText(), QStringLiteral("正确率"));
    // The labels at the ticks: every date once, the year where the span needs it.
    QStringList labels;
    // The labels are rebuilt from the axis as the chart would place them: evenly spaced between
    // the two ends, both included. With 5 ticks over four days, the step is (to - from) / 4, one
    // day. Fewer than two ticks would divide by zero.
    const qint64 from = time->min().toMSecsSinceEpoch(), to = time->max().toMSecsSinceEpoch();
    for (int i = 0; i < time->tickCount(); ++i)
        labels << QDateTime::fromMSecsSinceEpoch(from + (to - from) * i / (time->tickCount() - 1))
                      .toString(time->format());
    // A set drops duplicates, so equal sizes mean that no two ticks carry the same text. Short
    // spans are the hard case, as ticks closer than a day would repeat a date.
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << labels.join(' ').toStdString();
    EXPECT_EQ(time->format().contains("yy"), span.year);
    // The range from the earliest exercise to the latest, a day either side.
    EXPECT_EQ(time->min().date(), QDate(2025, 11, 19));
    // The last exercise is on 20 November plus the span, so a day later is the least the axis may
    // reach. It may go further to make the ticks fall evenly.
    EXPECT_GE(time->max().date(), QDate(2025, 11, 21).addDays(span.days));
    // Speed ticks at round numbers from 0.
    auto *speed = static_cast<QValueAxis *>(vertical[0]);
    EXPECT_EQ(speed->max(), span.topSpeed);
    EXPECT_EQ(speed->tickType(), QValueAxis::TicksDynamic);
    // The interval must be a whole number and divide the maximum, so that the top of the axis
    // carries a tick of its own: an interval of 5 fits a top of 20, while 6 would not.
    EXPECT_EQ(std::fmod(speed->tickInterval(), 1.0), 0.0);
    EXPECT_EQ(std::fmod(speed->max(), speed->tickInterval()), 0.0);
    window.close();
}

// With only day 0 the speed is 20 and the axis ends there; the longer spans include 36, so it ends
// at 40. Three weeks from 20 November stay within 2025, while a year runs into 2026 and needs the
// year in its dates.
INSTANTIATE_TEST_SUITE_P(Spans, HistoryOverTime,
                         ::testing::Values(Span{"one exercise", 0, 1, false, 20}, Span{"one day", 0, 6, false, 20},
                                           Span{"three weeks", 20, 2, false, 40}, Span{"a year", 365, 3, true, 40}));

// Exercises kept before keys were counted, and since.
class HistoryWithKeys : public HistoryWindowTest {
  protected:
    void prepareAppdir() override
    {
        HistoryWindowTest::prepareAppdir();
        QDir().mkpath(appdir() + "/data-home/TaviType");
        const auto opened = History::open(QFile::encodeName(historyFile()).toStdString());
        const std::int64_t day = 86400, start = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).toSecsSinceEpoch();
        ExerciseRecord before{start, "chinese", "Gpz.tav", 600, 200, 190, 10, 20, {}, {}, {}};
        ExerciseRecord first = before, second = before;
        first.started += day;
        first.keys = KeyRecord{700, 200'000, 200, 560, 200, 3, 4, 1, 20, 30}; // 3.5 keys a second, 3.5 a character
        second.started += 2 * day;
        second.keys = KeyRecord{560, 200'000, 200, 560, 200, 0, 0, 0, 60, 0}; // 2.8 and 2.8
        ExerciseRecord english{start, "english", "ywcj.tav", 60, 100, 95, 5, 95, {}, {}, {}};
        for (const ExerciseRecord &e : {before, first, second, english})
            ASSERT_EQ(opened.store->exercises.add(e), Saved::Yes);
    }
};

TEST_F(HistoryWithKeys, TheChartDrawsTheKeysFiguresOfTheExercisesThatHaveThem)
{
    HistoryWindow &window = openHistory();
    auto *figures = window.findChild<QComboBox *>("chartFigures");
    QChart *chart = window.findChild<QChartView *>("chart")->chart();
    // The English exercise is stored too but is of another kind, so it adds no point here.
    EXPECT_EQ(static_cast<QLineSeries *>(chart->series()[0])->count(), 3); // speed: every drill

    figures->setCurrentIndex(1);
    ASSERT_EQ(chart->series().size(), 2);
    // Series are fetched after the choice has changed, since the chart then holds other lines than
    // the speed and accuracy read above.
    const auto *perSecond = static_cast<QLineSeries *>(chart->series()[0]);
    const auto *perCharacter = static_cast<QLineSeries *>(chart->series()[1]);
    EXPECT_EQ(perSecond->name(), QStringLiteral("击键"));
    EXPECT_EQ(perCharacter->name(), QStringLiteral("码长"));
    ASSERT_EQ(perCharacter->count(), 2); // the drill kept before has none
    EXPECT_DOUBLE_EQ(perSecond->at(0).y(), 3.5);
    EXPECT_DOUBLE_EQ(perCharacter->at(0).y(), 3.5);
    EXPECT_DOUBLE_EQ(perCharacter->at(1).y(), 2.8);
    const QList<QAbstractAxis *> vertical = chart->axes(Qt::Vertical);
    ASSERT_EQ(vertical.size(), 2);
    EXPECT_EQ(vertical[0]->titleText(), QStringLiteral("击键（键/秒）"));
    EXPECT_EQ(vertical[1]->titleText(), QStringLiteral("码长（键/字）"));
    // The axis has to reach the highest point drawn, the 3.5 of the first counted drill.
    EXPECT_GE(static_cast<QValueAxis *>(vertical[1])->max(), 3.5);

    // English has no 码长, and its one exercise was kept before keys were counted.
    window.findChild<QComboBox *>("kind")->setCurrentIndex(4);
    // With English the same choice in the box is named for keys a second alone.
    EXPECT_EQ(figures->currentText(), QStringLiteral("击键"));
    EXPECT_FALSE(window.findChild<QChartView *>("chart")->isVisible());
    EXPECT_TRUE(window.findChild<QLabel *>("noExercises")->text().contains(QStringLiteral("没有按键的记录")));
    window.close();
}

// Over every exercise of a kind: the English keys missed, or the keys of the Wubi codes,
// with the keys pressed instead, most often first.
class HistoryOfKeys : public HistoryWindowTest {
  protected:
    void prepareAppdir() override
    {
        HistoryWindowTest::prepareAppdir();
        QDir().mkpath(appdir() + "/data-home/TaviType");
        const auto opened = History::open(QFile::encodeName(historyFile()).toStdString());
        ExerciseRecord english{1'770'000'000, "english", "ywcj.tav", 60, 100, 95, 5, 95, {}, {}, {}};
        english.characters = {{"f", 40, 7}, {"g", 30, 2}, {"a", 30, 0}};
        english.mistakes = {{"f", "g", 5}, {"g", "h", 2}, {"f", "d", 2}};
        ExerciseRecord again = english;
        again.started += 600;
        again.mistakes = {{"f", "g", 7}};
        ExerciseRecord chinese{1'770'000'000, "chinese", "Gpz.tav", 60, 30, 27, 3, 30, {}, {}, {}};
        chinese.characters = {{toGbk(QStringLiteral("中")), 20, 3}, {toGbk(QStringLiteral("国")), 10, 0}};
        chinese.mistakes = {{toGbk(QStringLiteral("中")), toGbk(QStringLiteral("人")), 3}}; // khk for w
        ExerciseRecord words{1'770'000'000, "words", "xxyy.eng", 60, 10, 9, 1, 10, {{"blueberry", 3, 2}}, {}, {}};
        for (const ExerciseRecord &e : {english, again, chinese, words})
            ASSERT_EQ(opened.store->exercises.add(e), Saved::Yes);
    }
};

// A word or key has no code: the table gives its column to the word, whole.
TEST_F(HistoryOfKeys, AMissedWordShowsWholeWithNoEmptyCodeColumn)
{
    HistoryWindow &window = openHistory();
    auto *kind = window.findChild<QComboBox *>("kind");
    auto *table = window.findChild<QTableWidget *>("mistakes");
    kind->setCurrentIndex(kind->findData(QStringLiteral("words")));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(cell(window, 0, 0), QStringLiteral("blueberry"));
    EXPECT_TRUE(table->isColumnHidden(1));
    EXPECT_GT(table->columnWidth(0), QFontMetrics(table->item(0, 0)->font()).horizontalAdvance("blueberry"));
    kind->setCurrentIndex(kind->findData(QStringLiteral("chinese")));
    EXPECT_FALSE(table->isColumnHidden(1)); // a character's codes
    window.close();
}

TEST_F(HistoryOfKeys, TheKeyboardShowsEachKindsKeysMissedAndWhatWasPressedInstead)
{
    HistoryWindow &window = openHistory();
    window.findChild<QComboBox *>("chartFigures")->setCurrentIndex(2);
    const auto *codeKeys = window.findChild<KeyboardView *>("codeKeyHeat");
    EXPECT_FALSE(codeKeys->isHidden());
    // The 20 tries of 中 ask for K 40 times, and 3 misses in 40 are 7.5%, shown as 8%. 国 has no K
    // in its code and adds nothing.
    EXPECT_EQ(codeKeys->accessibleName(), QStringLiteral("编码按错的键：K 错 3 次（8%）")); // 2 K in khk, 20 tries
    // The codes khk and w differ from the first key on, and each mistake counts once there, not
    // once for every key of the code.
    EXPECT_EQ(window.findChild<QLabel *>("keyMisses")->text(), QStringLiteral("按错：K → W 3 次"));

    window.findChild<QComboBox *>("kind")->setCurrentIndex(4); // English
    const auto *keys = window.findChild<KeyboardView *>("keyHeat");
    EXPECT_FALSE(keys->isHidden());
    EXPECT_TRUE(codeKeys->isHidden());
    // The choice of figures outlasts the change of kind, so the English keys appear without
    // choosing it again. The pairs are ordered by count over both exercises.
    EXPECT_TRUE(window.findChild<QLabel *>("keyMisses")
                    ->text()
                    .startsWith(QStringLiteral("按错：F → G 12 次　G → H 2 次　F → D 2 次")))
        << window.findChild<QLabel *>("keyMisses")->text().toStdString();
    window.findChild<QComboBox *>("kind")->setCurrentIndex(5); // the word drill: no keys
    EXPECT_TRUE(keys->isHidden());
    EXPECT_TRUE(window.findChild<QLabel *>("noExercises")->isVisibleTo(&window));
    window.close();
}

// The keyboard's sums are made the first time it shows, and each exercise kept after adds
// to them.
TEST_F(HistoryWindowTest, TheKeyboardFollowsTheExercisesKeptAfterItFirstShowed)
{
    ModalAnswers reports([](QDialog &) { return int(QDialog::Accepted); });
    typeAndEnd(QStringLiteral("人国")); // 中 khk typed as 人 w: K went wrong, W pressed
    const auto missesShown = [this] {
        HistoryWindow &window = openHistory();
        window.findChild<QComboBox *>("chartFigures")->setCurrentIndex(2);
        const QString shown = window.findChild<QLabel *>("keyMisses")->text();
        window.close();
        return shown;
    };
    EXPECT_EQ(missesShown(), QStringLiteral("按错：K → W 1 次"));
    typeAndEnd(QStringLiteral("人人"));
    EXPECT_TRUE(missesShown().startsWith(QStringLiteral("按错：K → W 2 次"))) << missesShown().toStdString();
}

// A history still being checked or upgraded when the learner asks for it: the window says
// so at once and fills in when it is ready.
class HistoryBeingPrepared : public HistoryWindowTest {
  protected:
    void beforeShow(MainWindow &form) override
    {
        form.setHistoryOpener([ready = ready_.get_future().share()](const std::string &path) {
            ready.wait();
            return History::open(path);
        });
    }
    void TearDown() override
    {
        release(); // the opening must end before the window does
        HistoryWindowTest::TearDown();
    }
    void release()
    {
        if (!released_)
            ready_.set_value();
        released_ = true;
    }

  private:
    std::promise<void> ready_;
    bool released_ = false;
};

TEST_F(HistoryBeingPrepared, TheWindowSaysSoAndFillsInWhenReady)
{
    QTest::qWait(100); // the opening has begun, and waits
    chooseMenu(5, "historyEntry");
    HistoryWindow &window = dialog<HistoryWindow>();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QLabel *>("figures")->text(), QStringLiteral("成绩记录正在准备……"));
    EXPECT_TRUE(window.findChild<QLabel *>("noExercises")->isVisibleTo(&window));
    release();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.findChild<QLabel *>("figures")->text().startsWith(QStringLiteral("本类最高速度")); },
        5000));
    EXPECT_EQ(window.findChild<QLabel *>("noExercises")->text(), QStringLiteral("还没有这一类练习的记录。"));
}

TEST_F(HistoryWindowTest, TheHistoryOpensOnceTheWindowIsUp)
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(historyFile()); }, 2000));
}

TEST_F(HistoryWindowTest, AnExerciseWithNothingTypedIsReportedButNotKept)
{
    reportAfter([this] {
        chooseMenu(1, "highFrequencyEntry");
        QTest::keyClick(find("row1", "chinesePage"), Qt::Key_Escape);
    });
    setTimeLimits(0, 0, 0); // the exercise ends at the first tick
    int reports = 0;
    reportAfter(
        [this] {
            chooseMenu(1, "highFrequencyEntry");
            tick();
        },
        &reports);
    EXPECT_EQ(reports, 1);
    HistoryWindow &window = openHistory();
    EXPECT_TRUE(window.findChild<QLabel *>("noExercises")->isVisible());
    const auto *chart = window.findChild<QChartView *>("chart");
    EXPECT_TRUE(!chart || chart->isHidden());
    window.close();
}

// A history file put in place before the program starts, and every window the program
// shows from its start on, answered at once.
class HistoryAtStart : public HistoryWindowTest {
  protected:
    void SetUp() override
    {
        answers_ = std::make_unique<ModalAnswers>([this](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                said << box->text();
                if (box->button(QMessageBox::Yes))
                    return int(QMessageBox::Yes);
            } else if (qobject_cast<ReportDialog *>(&dialog))
                ++reports;
            else if (auto *chooser = qobject_cast<QFileDialog *>(&dialog))
                chooser->selectFile(appdir() + "/out.csv");
            if (whileOpen)
                whileOpen();
            return int(QDialog::Accepted);
        });
        HistoryWindowTest::SetUp();
    }
    void TearDown() override { answers_.reset(); }
    void prepareAppdir() override
    {
        HistoryWindowTest::prepareAppdir();
        QDir().mkpath(appdir() + "/data-home/TaviType");
        makeHistory();
    }
    virtual void makeHistory() = 0;
    int keptExercises()
    {
        HistoryWindow &window = openHistory();
        const int kept =
            static_cast<QLineSeries *>(window.findChild<QChartView *>("chart")->chart()->series()[0])->count();
        window.close();
        return kept;
    }
    QStringList beside() const
    {
        return QDir(appdir() + "/data-home/TaviType").entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QStringList said;
    int reports = 0;
    std::function<void()> whileOpen; // runs while each window is up

  private:
    std::unique_ptr<ModalAnswers> answers_;
};

class DamagedHistory : public HistoryAtStart {
    // Not a database SQLite can read, and a content simple enough to compare byte for byte after
    // the file has been renamed.
    void makeHistory() override { writeDataFile("data-home/TaviType/history.db", QByteArray(100, '\x9C')); }
};

TEST_F(DamagedHistory, IsSetAsideWhenTheWindowIsUpNotInsideAnExercise)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !said.isEmpty(); }, 2000));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("已改名为"))) << said[0].toStdString();
    EXPECT_EQ(form().exercise(), nullptr);
    const QStringList setAside = beside().filter("set-aside");
    ASSERT_EQ(setAside.size(), 1);
    QFile kept(appdir() + "/data-home/TaviType/" + setAside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Setting aside is a rename: the bytes are those the fixture wrote, so the learner's file can
    // still be examined.
    EXPECT_EQ(kept.readAll(), QByteArray(100, '\x9C'));

    typeAndEnd(QStringLiteral("中王"));
    // Still the one message from the start: the drill goes into a new history and gives no further
    // warning.
    EXPECT_EQ(said.size(), 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(keptExercises(), 1);
}

// A history of one drill, made by the program, that the learner cannot write.
class ReadOnlyHistory : public HistoryAtStart {
    void makeHistory() override
    {
        const std::string path = QFile::encodeName(historyFile()).toStdString();
        ExerciseRecord drill{1'700'000'000, "chinese", "Gpz.tav", 60, 3, 2, 1, 3, {}, {}, {}};
        ASSERT_EQ(History::open(path).store->exercises.add(drill), Saved::Yes);
        QFile::setPermissions(historyFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
};

TEST_F(ReadOnlyHistory, SaysTheExerciseWasNotKeptLeavesNoJournalAndIsUsedOnceWritable)
{
    QTest::qWait(50); // the history opened at the idle moment after the start
    // Opening a history that can only be read is no reason for a message; the warning waits until
    // there is an exercise to keep.
    ASSERT_TRUE(said.isEmpty()) << said.join(' ').toStdString();

    // While the warning is up the clock keeps ticking and keys keep coming, past the time
    // limit: the exercise is over already, so nothing ends it again.
    setTimeLimits(1, 1, 1);
    qint64 now = 1'000'000;
    form().setTimeSource([&now] { return now; });
    whileOpen = [&] {
        whileOpen = nullptr;
        // Time moves on before each tick, so the program sees 90 seconds go by one at a time while
        // the window waits.
        for (int second = 0; second < 90; ++second) {
            now += 1000;
            tick();
        }
        // A second request to end the same exercise. The single report expected below shows that
        // it is ignored.
        QTest::keyClick(find("row1", "chinesePage"), Qt::Key_Escape);
    };
    typeAndEnd(QStringLiteral("中王"));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("只读"))) << said[0].toStdString();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(onStartScreen());
    EXPECT_FALSE(clock()->isActive());
    // SQLite names its side files after the database, as in history.db-wal, so filtering on the
    // name would show them.
    EXPECT_EQ(beside().filter("history"), QStringList{"history.db"}); // no journal files left behind
    EXPECT_EQ(keptExercises(), 1);                                    // the history as it was, read

    QFile::setPermissions(historyFile(), QFile::ReadOwner | QFile::WriteOwner);
    typeAndEnd(QStringLiteral("中国"));
    EXPECT_EQ(said.size(), 1);
    // The program was not restarted, so it must take up writing again by itself. The two are the
    // drill from the fixture and 中国; the refused 中王 is not added later.
    EXPECT_EQ(keptExercises(), 2);
}

// A history the program opened, which another program then holds.
class BusyHistory : public HistoryAtStart {
    void makeHistory() override {}
};

TEST_F(BusyHistory, SaysTheExerciseWasNotKeptAndKeepsTheFile)
{
    // The file must exist before the second connection opens it, because sqlite3_open would
    // otherwise create an empty one in its place.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(historyFile()); }, 2000));
    typeAndEnd(QStringLiteral("中王"));
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(historyFile()).constData(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and keeps other
    // writers out until the COMMIT.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    typeAndEnd(QStringLiteral("中国"));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("占用"))) << said[0].toStdString();
    // A locked database is sound, so it must not be treated like a damaged one and renamed.
    EXPECT_TRUE(beside().filter("set-aside").isEmpty());
    typeAndEnd(QStringLiteral("中国人"));
    EXPECT_EQ(keptExercises(), 2); // the first and the last
    // Each drill gets its report, including the one that could not be kept.
    EXPECT_EQ(reports, 3);
}

// Another program's database at the history's place: set aside, never written.
class ForeignHistory : public HistoryAtStart {
    void makeHistory() override
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(historyFile()).constData(), &db);
        // A valid SQLite database whose table is called exercise but has other columns, so the
        // table's name alone cannot pass for a history of this program.
        sqlite3_exec(
            db, "CREATE TABLE exercise(id INTEGER PRIMARY KEY, started INTEGER); INSERT INTO exercise VALUES(1, 2)",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

TEST_F(ForeignHistory, IsSetAsideAsItWasAndTheNextDrillIsKept)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !said.isEmpty(); }, 2000));
    EXPECT_TRUE(said[0].contains(QStringLiteral("不是本程序的成绩记录"))) << said[0].toStdString();
    const QStringList setAside = beside().filter("set-aside");
    ASSERT_EQ(setAside.size(), 1);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(appdir() + "/data-home/TaviType/" + setAside[0]).constData(), &db);
    sqlite3_stmt *mode = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // The text belongs to the statement and is gone once it is finalized, so the comparison comes
    // first.
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(mode, 0)), "delete"); // not switched to WAL
    sqlite3_finalize(mode);
    sqlite3_close(db);
    typeAndEnd(QStringLiteral("中王"));
    EXPECT_EQ(said.size(), 1);
    // Only the new drill counts; the row in the other program's table is not taken over.
    EXPECT_EQ(keptExercises(), 1);
}

// A history of a year that the program opened and checked, and that was damaged after:
// every view of it says it cannot be read now, none passes for an empty history.
class HistoryDamagedAfterItsCheck : public HistoryAtStart {
    void makeHistory() override
    {
        const History::Opening made = History::open(QFile::encodeName(historyFile()).toStdString());
        ASSERT_TRUE(made.store);
        for (int day = 0; day < 365; ++day) {
            ExerciseRecord drill{1'700'000'000 + 86'400 * day, "chinese", "Gpz.tav", 60, 20, 18, 2, 20, {}, {}, {}};
            drill.characters = {{gbk("中"), 10, 2}, {gbk("国"), 10, 0}};
            drill.mistakes = {{gbk("中"), gbk("王"), 2}};
            ASSERT_EQ(made.store->exercises.add(drill), Saved::Yes);
        }
    }

  protected:
    // Once the program has the history open: every page after the first overwritten.
    void damage()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(historyFile() + "-shm"); }, 3000));
        QTest::qWait(100); // taken up by the window
        QFile file(historyFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(4096);
        file.write(QByteArray(static_cast<int>(file.size()) - 4096, '\x5A'));
    }
};

TEST_F(HistoryDamagedAfterItsCheck, TheWindowTheExportAndTheDrillSaySo)
{
    damage();
    EXPECT_TRUE(said.isEmpty());
    HistoryWindow &window = openHistory();
    EXPECT_EQ(window.findChild<QLabel *>("figures")->text(), QStringLiteral("成绩记录现在无法读取。"));
    auto *why = window.findChild<QLabel *>("noExercises");
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(why->text(), QStringLiteral("成绩记录现在无法读取：文件已损坏"));
    EXPECT_EQ(window.findChild<QTableWidget *>("mistakes")->rowCount(), 0);

    QTest::mouseClick(window.findChild<QWidget *>("export"), Qt::LeftButton);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("成绩记录现在无法读取（文件已损坏）"))) << said[0].toStdString();
    EXPECT_FALSE(QFile::exists(appdir() + "/out.csv"));
    window.close();

    chooseMenu(1, "weakDrillEntry");
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[1], QStringLiteral("无法读取成绩记录（文件已损坏），现在不能练习易错字。"));
    EXPECT_EQ(form().exercise(), nullptr);
}

// A history a later version wrote, keeping our tables: read and shown, never written.
class NewerHistory : public HistoryAtStart {
    void makeHistory() override
    {
        const std::string path = QFile::encodeName(historyFile()).toStdString();
        ASSERT_EQ(History::open(path).store->exercises.add(
                      {1'700'000'000, "chinese", "Gpz.tav", 60, 20, 18, 2, 20, {}, {}, {}}),
                  Saved::Yes);
        sqlite3 *db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE later(x); PRAGMA user_version=6;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

TEST_F(NewerHistory, IsShownAndNeverWrittenWithOneWordOfWhy)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !said.isEmpty(); }, 3000));
    EXPECT_TRUE(said[0].contains(QStringLiteral("较新版本"))) << said[0].toStdString();
    EXPECT_TRUE(beside().filter("set-aside").isEmpty());
    EXPECT_EQ(keptExercises(), 1);
    typeAndEnd(QStringLiteral("中王"));
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[1].contains(QStringLiteral("这次的成绩没有保存"))) << said[1].toStdString();
    EXPECT_EQ(keptExercises(), 1);
}

// An older program set this history aside and began a new one: it is offered back.
class HistorySetAsideByAnOlderProgram : public HistoryAtStart {
    void makeHistory() override
    {
        const std::string path = QFile::encodeName(historyFile()).toStdString();
        const History::Opening year = History::open(path + ".set-aside-20261201-080000");
        for (int day = 0; day < 30; ++day)
            ASSERT_EQ(year.store->exercises.add(
                          {1'700'000'000 + 86'400 * day, "chinese", "Gpz.tav", 60, 20, 18, 2, 20, {}, {}, {}}),
                      Saved::Yes);
        ASSERT_EQ(History::open(path).store->exercises.add(
                      {1'800'000'000, "chinese", "Gpz.tav", 60, 20, 20, 0, 20, {}, {}, {}}),
                  Saved::Yes);
    }
};

TEST_F(HistorySetAsideByAnOlderProgram, IsNamedAndTakenBack)
{
    EXPECT_EQ(keptExercises(), 30); // asked, and taken back, when the history was first wanted
    ASSERT_FALSE(said.isEmpty());
    const QString asked = said[0];
    EXPECT_TRUE(asked.contains(QStringLiteral("history.db.set-aside-20261201-080000"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("30 次练习"))) << asked.toStdString();
    QStringList setAside = beside().filter("set-aside");
    setAside.removeIf([](const QString &name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
    EXPECT_EQ(setAside.size(), 1); // the new one set aside in its turn
}

} // namespace
} // namespace tavi::testing
