// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"

#include "desktop/chartscale.h"
#include "exercise/kinds.h"
#include "history/history.h"
#include "history/records.h"
#include "keyboard/historykeys.h"
#include "modal.h"
#include "platform/chartmodule.h"
#include "platform/fonts.h"
#include "platform/localclock.h"
#include "widgets/colours.h"
#include "widgets/flattoolbar.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QSaveFile>
#include <algorithm>

namespace tavi {

namespace {

constexpr int kTitleHeight = 34;
constexpr int kToolBarHeight = 31;
constexpr QSize kSize(640, 450);
constexpr QRect kChartPlace(6, 70, 384, 308);
constexpr QRect kCalendarPlace(6, 78, 628, 300);  // the whole width: a year of weeks
constexpr int kUnitColumn = 36, kCodeColumn = 74; // of the mistakes' table

// A practice time as people say it: seconds under a minute, minutes under an hour.
QString practiceTime(long long seconds)
{
    if (seconds < 60)
        return QStringLiteral("%1 秒").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 分 %2 秒").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1 小时 %2 分").arg(seconds / 3600).arg(seconds / 60 % 60);
}

QDate dayOf(std::int64_t secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).date();
}

} // namespace

HistoryWindow::HistoryWindow(QWidget &owner, QString dataFolder, CodeOf codeOf, FullCodeOf fullCodeOf, SplitOf splitOf,
                             LessonName lessonName)
    : TaviDialog(owner, QStringLiteral("成绩记录")), dataFolder_(std::move(dataFolder)), codeOf_(std::move(codeOf)),
      fullCodeOf_(std::move(fullCodeOf)), splitOf_(std::move(splitOf)), lessonName_(std::move(lessonName))
{
    setObjectName(QStringLiteral("historyWindow"));
    auto *panel = new QFrame(this);
    panel_ = panel;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, kTitleHeight, kSize.width(), kSize.height() - kTitleHeight - kToolBarHeight);

    kind_ = new QComboBox(panel);
    kind_->setObjectName(QStringLiteral("kind"));
    for (const ExerciseKindFacts &kind : exerciseKinds())
        kind_->addItem(QString::fromUtf8(kind.name), QString::fromLatin1(kind.id));
    kind_->setGeometry(10, 8, 130, 26);
    connect(kind_, &QComboBox::currentIndexChanged, this, &HistoryWindow::showKind);

    figures_ = new QLabel(panel);
    figures_->setObjectName(QStringLiteral("figures"));
    figures_->setGeometry(150, 8, 480, 26);
    figures_->setFont(fonts::cjk(13));
    chartFigures_ = new QComboBox(panel);
    chartFigures_->setObjectName(QStringLiteral("chartFigures"));
    chartFigures_->addItems({QStringLiteral("速度与正确率"), QStringLiteral("击键与码长"),
                             QStringLiteral("键盘：错在哪些键"), QStringLiteral("日历：每天练多久")});
    chartFigures_->setGeometry(10, 40, 180, 24);
    connect(chartFigures_, &QComboBox::currentIndexChanged, this, &HistoryWindow::showKind);

    noExercises_ = new QLabel(panel);
    noExercises_->setObjectName(QStringLiteral("noExercises"));
    noExercises_->setAlignment(Qt::AlignCenter);
    noExercises_->setWordWrap(true);
    noExercises_->setGeometry(kChartPlace);
    noExercises_->setAutoFillBackground(true);
    noExercises_->hide();

    keyHeat_ = new KeyboardView(KeyboardView::Shape::Full, panel);
    keyHeat_->setObjectName(QStringLiteral("keyHeat"));
    keyHeat_->setGeometry(kChartPlace.left(), kChartPlace.top() + 10, kChartPlace.width(), 136);
    codeKeyHeat_ = new KeyboardView(KeyboardView::Shape::Letters, panel);
    codeKeyHeat_->setObjectName(QStringLiteral("codeKeyHeat"));
    codeKeyHeat_->setGeometry(kChartPlace.left(), kChartPlace.top() + 10, kChartPlace.width(), 110);
    keyMisses_ = new QLabel(panel);
    keyMisses_->setObjectName(QStringLiteral("keyMisses"));
    keyMisses_->setWordWrap(true);
    keyMisses_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keyMisses_->setGeometry(kChartPlace.left() + 4, kChartPlace.top() + 156, kChartPlace.width() - 8, 140);
    for (QWidget *keys : std::initializer_list<QWidget *>{keyHeat_, codeKeyHeat_, keyMisses_})
        keys->hide();

    calendar_ = new CalendarView(panel);
    calendar_->setObjectName(QStringLiteral("calendar"));
    calendar_->setGeometry(kCalendarPlace.left(), kCalendarPlace.top(), kCalendarPlace.width(), 116);
    streaks_ = new QLabel(panel);
    streaks_->setObjectName(QStringLiteral("streaks"));
    streaks_->setGeometry(kCalendarPlace.left() + 26, kCalendarPlace.top() + 126, kCalendarPlace.width() - 30, 24);
    dayShown_ = new QLabel(panel);
    dayShown_->setObjectName(QStringLiteral("dayShown"));
    dayShown_->setWordWrap(true);
    dayShown_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dayShown_->setGeometry(kCalendarPlace.left() + 26, kCalendarPlace.top() + 156, kCalendarPlace.width() - 30, 48);
    connect(calendar_, &CalendarView::dayPointed, dayShown_, &QLabel::setText);
    for (QWidget *part : std::initializer_list<QWidget *>{calendar_, streaks_, dayShown_})
        part->hide();

    mistakes_ = new QTableWidget(0, 4, panel);
    mistakes_->setObjectName(QStringLiteral("mistakes"));
    mistakes_->setGeometry(396, 40, 238, 338);
    mistakes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mistakes_->verticalHeader()->hide();
    mistakes_->horizontalHeader()->setStretchLastSection(true);
    mistakes_->horizontalHeader()->setFont(fonts::cjk(12));
    mistakes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // every column fits; the rest is on hover
    mistakes_->setFont(fonts::cjk(14));
    for (const auto &[column, width] : {std::pair{0, kUnitColumn}, std::pair{1, kCodeColumn}, std::pair{2, 40}})
        mistakes_->setColumnWidth(column, width);

    toolBar_ = new FlatToolBar(this);
    toolBar_->setFont(font());
    toolBar_->setGeometry(0, kSize.height() - kToolBarHeight, kSize.width(), kToolBarHeight);
    GlyphButton *exportButton = toolBar_->addButton(QStringLiteral("导出CSV"));
    exportButton->setObjectName(QStringLiteral("export"));
    drillWeakest_ = toolBar_->addButton(QStringLiteral("练这些错字"));
    drillWeakest_->setObjectName(QStringLiteral("drillWeakest"));
    connect(drillWeakest_, &QAbstractButton::clicked, this, [this] {
        const std::string track = trackOfKind(kind_->currentData().toString().toStdString());
        if (weakest_.empty() || track.empty())
            return;
        close();
        emit drillAsked(track, weakest_);
    });
    GlyphButton *closeButton = toolBar_->addButton(QStringLiteral("关闭"), pictures::Glyph::Cancel);
    connect(exportButton, &QAbstractButton::clicked, this, &HistoryWindow::exportClick);
    connect(closeButton, &QAbstractButton::clicked, this, &QDialog::close);
}

void HistoryWindow::openPreparing(int dailyGoalMinutes)
{
    preparing_ = true;
    open(nullptr, dailyGoalMinutes);
}

void HistoryWindow::open(std::shared_ptr<History> store, int dailyGoalMinutes)
{
    preparing_ = preparing_ && !store;
    store_ = std::move(store);
    dailyGoalMinutes_ = dailyGoalMinutes;
    if (isVisible())
        showKind();
    show(); // modeless, like the settings
    raise();
    activateWindow();
}

void HistoryWindow::layOut()
{
    setFixedSize(kSize);
    move(centredOverOwner(size()));
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    closeButton()->setGeometry(width() - 32, 5, 17, 14);
    showKind();
}

void HistoryWindow::refresh()
{
    if (isVisible())
        showKind();
}

void HistoryWindow::showKind()
{
    weakest_.clear(); // until the table shows them
    drillWeakest_->setEnabled(false);
    if (preparing_)
        return showInPlace(QStringLiteral("成绩记录正在准备……"),
                           QStringLiteral("成绩记录正在准备（第一次打开较长的记录时要检查和升级），马上就好。"));
    History *store = store_.get();
    const std::string kind = kind_->currentData().toString().toStdString();
    const ExerciseKindFacts &shownKind = *kindWithId(kind);
    Read<std::vector<ProgressRecord>> points;
    Read<PracticeTotals> practice;
    Read<std::vector<CharacterTally>> tallies;
    if (store) {
        points = store->exercises.progress(kind);
        practice = store->exercises.practice();
        tallies = store->exercises.characters({kind});
    }
    mistakes_->setHorizontalHeaderLabels({QString::fromUtf8(shownKind.unitColumn), QStringLiteral("编码"),
                                          QStringLiteral("错次"), QStringLiteral("错误率")});
    // English keys and words have no codes: their column goes to the words.
    const bool codes = shownKind.chinese() || shownKind.kind == ExerciseKind::Radicals;
    mistakes_->setColumnHidden(1, !codes);
    mistakes_->setColumnWidth(0, codes ? kUnitColumn : kUnitColumn + kCodeColumn);
    if (points.failed || practice.failed || tallies.failed)
        return showUnreadable(points.failed ? points.error : practice.failed ? practice.error : tallies.error);

    // Figures: the best speed of this kind; the time and the days over every kind.
    double best = 0;
    for (const ProgressRecord &point : points.value)
        best = std::max(best, speedOf(point));
    const QString unit = QString::fromUtf8(shownKind.unit);
    figures_->setText(QStringLiteral("本类最高速度：%1 %2/分　　全部练习：%3，%4 天")
                          .arg(QString::fromStdString(decimals(best, 1)))
                          .arg(unit, practiceTime(practice.value.seconds))
                          .arg(practice.value.days));
    const bool calendar = chartFigures_->currentIndex() == 3;
    for (QWidget *part : std::initializer_list<QWidget *>{calendar_, streaks_, dayShown_})
        part->setVisible(calendar);
    mistakes_->setVisible(!calendar);
    if (calendar)
        return showCalendar();
    const bool chinese = shownKind.chinese();
    // 码长 only where Wubi codes were typed.
    chartFigures_->setItemText(1, chinese ? QStringLiteral("击键与码长") : QStringLiteral("击键"));
    if (!showKeys(kind, chinese))
        return;
    if (chartFigures_->currentIndex() != 2)
        showChart(points.value, unit, chinese);

    // The 20 weakest, as the weak-character drill takes them, with their codes and error rates.
    const std::vector<CharacterTally> weakest = weakestCharacters(tallies.value, 20);
    for (const CharacterTally &t : weakest)
        if (belongsToTrack(shownKind.track, t.character))
            weakest_.push_back(t.character);
    drillWeakest_->setEnabled(!weakest_.empty());
    mistakes_->setRowCount(static_cast<int>(weakest.size()));
    for (std::size_t i = 0; i < weakest.size(); ++i) {
        const CharacterTally &t = weakest[i];
        const int row = static_cast<int>(i);
        const QString shown = t.character == " " ? QStringLiteral("空格") : toQt(t.character);
        const QString code = codeOf_(t.character, kind == "radicals");
        // On hover, how the character splits into its radicals, where it has a split.
        const QString split = kind == "radicals" ? QString() : splitOf_(t.character);
        const std::array<QString, 4> cells{shown, code, QString::number(t.errors),
                                           QStringLiteral("%1%").arg(100 * t.errors / std::max(t.attempts, 1))};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // The whole of what a narrow column may cut short: the word, its codes, the tries.
            item->setToolTip(
                QStringLiteral("%1　%2　错 %3 次，共 %4 次").arg(shown, code).arg(t.errors).arg(t.attempts) +
                (split.isEmpty() ? QString() : u'\n' + split));
            // Codes and English in the face where l and 1 differ.
            if (column == 1 || !isAllDoubleByte(t.character))
                item->setFont(fonts::mono(12));
            mistakes_->setItem(row, static_cast<int>(column), item);
        }
    }
}

void HistoryWindow::showCalendar()
{
    if (chart_)
        chart_->widget()->hide();
    for (QWidget *keys : std::initializer_list<QWidget *>{keyHeat_, codeKeyHeat_, keyMisses_, noExercises_})
        keys->hide();
    const Day today = platform::today();
    Read<std::vector<DayPractice>> days;
    if (store_)
        days = store_->reviews.days(0); // every day: the longest streak may be years ago
    if (days.failed)
        return showUnreadable(days.error);
    const PracticeCalendar shown(days.value, today, dailyGoalMinutes_);
    calendar_->show(shown);
    streaks_->setText(QStringLiteral("每天目标 %1 分钟　　连续达标：%2 天　　最长：%3 天　　今天：%4")
                          .arg(dailyGoalMinutes_)
                          .arg(shown.streaks().current)
                          .arg(shown.streaks().longest)
                          .arg(practiceTime(shown.seconds(today))));
    dayShown_->setText(QStringLiteral("指向一天，看那天练了什么。"));
}

void HistoryWindow::showUnreadable(const std::string &sqliteWords)
{
    const QString why = QString::fromStdString(historyFailureInWords(sqliteWords));
    showInPlace(QStringLiteral("成绩记录现在无法读取。"), QStringLiteral("成绩记录现在无法读取：%1").arg(why));
}

void HistoryWindow::showInPlace(const QString &figures, const QString &why)
{
    // Nothing of it shown as if it were all there is: an empty table would say "no mistakes".
    figures_->setText(figures);
    if (chart_)
        chart_->widget()->hide();
    for (QWidget *keys :
         std::initializer_list<QWidget *>{keyHeat_, codeKeyHeat_, keyMisses_, calendar_, streaks_, dayShown_})
        keys->hide();
    mistakes_->setRowCount(0);
    noExercises_->setText(why);
    noExercises_->setVisible(true);
}

bool HistoryWindow::showKeys(const std::string &kind, bool chinese)
{
    const bool shown = chartFigures_->currentIndex() == 2;
    KeyReport report;
    const bool keys = chinese || kindWithId(kind)->figures == FigureSet::English;
    if (shown && store_ && keys) {
        Read<KeyReport> read = historyKeyReport(*store_, kind, chinese, fullCodeOf_);
        if (read.failed) {
            showUnreadable(read.error);
            return false;
        }
        report = std::move(read.value);
    }
    const bool any = !report.keys.empty();
    keyHeat_->setVisible(any && !chinese);
    codeKeyHeat_->setVisible(any && chinese);
    keyMisses_->setVisible(any);
    if (any)
        showKeyReport(report, chinese, chinese ? *codeKeyHeat_ : *keyHeat_, *keyMisses_);
    if (!shown)
        return true;
    if (chart_)
        chart_->widget()->hide();
    noExercises_->setText(keys ? QStringLiteral("还没有这一类练习的按键记录。")
                               : QStringLiteral("这一类练习不按键盘上的一个个键来统计。"));
    noExercises_->setVisible(!any);
    return true;
}

void HistoryWindow::showChart(const std::vector<ProgressRecord> &records, const QString &unit, bool chinese)
{
    // The points of the figures chosen: speed and accuracy of every exercise, or 击键 and
    // 码长 of those kept since keys are counted.
    const bool keys = chartFigures_->currentIndex() == 1;
    std::vector<ProgressRecord> points;
    std::vector<ProgressPoint> shown;
    double leftLargest = 0, rightLargest = 0;
    for (const ProgressRecord &r : records) {
        ProgressPoint point{r.started * 1000, -1, -1};
        if (!keys) {
            point.left = speedOf(r);
            point.right = r.total > 0 ? 100.0 * r.right / r.total : -1;
        } else if (r.keys && r.keys->keys > 0) {
            const TypingFigures figures = typingFigures(*r.keys);
            point.left = figures.keysPerSecond;
            point.right = chinese && r.keys->committed > 0 ? figures.keysPerCharacter : -1;
        } else {
            continue;
        }
        leftLargest = std::max(leftLargest, point.left);
        rightLargest = std::max(rightLargest, point.right);
        points.push_back(r);
        shown.push_back(point);
    }

    if (!points.empty() && !chart_) {
        chart_ = makeProgressChart(dataFolder_, panel_);
        if (chart_) {
            chart_->widget()->setObjectName(QStringLiteral("chart"));
            chart_->widget()->setGeometry(kChartPlace);
        }
    }
    if (chart_)
        chart_->widget()->setVisible(!points.empty());
    noExercises_->setText(!points.empty() ? QStringLiteral("图表无法显示：找不到图表模块 libtavichart.so。")
                          : records.empty()
                              ? QStringLiteral("还没有这一类练习的记录。")
                              : QStringLiteral("这一类练习还没有按键的记录：本版以前的练习没有统计按键。"));
    noExercises_->setVisible(points.empty() || !chart_);
    if (points.empty() || !chart_)
        return;

    // Ticks on whole days, each date once; the year where the range needs it.
    const QDate epoch(1970, 1, 1);
    const QDate first = dayOf(points.front().started), last = dayOf(points.back().started);
    const DayScale ticks = dayScale(epoch.daysTo(first), epoch.daysTo(last));
    const QDate from = epoch.addDays(ticks.firstDay), to = from.addDays(ticks.stepDays * ticks.steps);
    // Ticks a month or more apart name their month; shorter ones their day.
    const bool year = from.year() != to.year() || from.daysTo(to) > 92;
    ProgressAxes axes;
    axes.from = from.startOfDay();
    axes.to = to.startOfDay();
    axes.timeTicks = ticks.steps + 1;
    axes.timeFormat = !year                  ? QStringLiteral("MM-dd")
                      : ticks.stepDays >= 31 ? QStringLiteral("yyyy-MM")
                                             : QStringLiteral("yy-MM-dd");
    const auto scaled = [](ValueAxis axis, double largest) {
        const ValueScale scale = valueScale(largest);
        axis.top = scale.top;
        axis.step = scale.step;
        return axis;
    };
    if (keys) {
        axes.left =
            scaled({QStringLiteral("击键"), QStringLiteral("击键（键/秒）"), 0, 0, QStringLiteral("%d")}, leftLargest);
        if (chinese)
            axes.right = scaled({QStringLiteral("码长"), QStringLiteral("码长（键/字）"), 0, 0, QStringLiteral("%d")},
                                rightLargest);
    } else {
        axes.left =
            scaled({QStringLiteral("速度"), QStringLiteral("速度（%1/分）").arg(unit), 0, 0, QStringLiteral("%d")},
                   leftLargest);
        axes.right = {QStringLiteral("正确率"), QStringLiteral("正确率"), 100, 20, QStringLiteral("%d%%")};
    }
    axes.labelFont = fonts::cjk(11);
    axes.legendFont = fonts::cjk(12);
    chart_->show(shown, axes);
}

void HistoryWindow::exportClick()
{
    QFileDialog chooser(this, QStringLiteral("导出成绩记录"),
                        QDir::homePath() + QStringLiteral("/tavitype-history.csv"), QStringLiteral("CSV (*.csv)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    if (modal::run(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    exportTo(chooser.selectedFiles().constFirst());
}

QString HistoryWindow::mistakesPath(const QString &path)
{
    const QString base = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? path.chopped(4) : path;
    return base + QStringLiteral("-mistakes.csv");
}

bool HistoryWindow::exportTo(const QString &path)
{
    History *store = store_.get();
    Read<std::vector<ExerciseRecord>> exercises = store ? store->exercises.all() : Read<std::vector<ExerciseRecord>>{};
    std::vector<std::pair<std::string, std::vector<CharacterTally>>> byKind;
    for (const ExerciseKindFacts &kind : exerciseKinds()) {
        Read<std::vector<CharacterTally>> tallies;
        if (store)
            tallies = store->exercises.characters({kind.id});
        if (exercises.failed || tallies.failed) { // a header line alone would pass for an empty history
            const QString why =
                QString::fromStdString(historyFailureInWords(exercises.failed ? exercises.error : tallies.error));
            modal::warn(this, QStringLiteral("无法导出到“%1”：成绩记录现在无法读取（%2）。").arg(path, why));
            return false;
        }
        byKind.emplace_back(kind.name, std::move(tallies.value));
    }
    for (ExerciseRecord &e : exercises.value) {
        if (const ExerciseKindFacts *kind = kindWithId(e.kind))
            e.kind = kind->name;
        if (!e.lesson.empty())
            e.lesson = lessonName_(e.lesson).toStdString();
    }
    for (const auto &[file, csv] :
         {std::pair{path, historyCsv(exercises.value)}, std::pair{mistakesPath(path), mistakesCsv(byKind)}}) {
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(csv.data(), static_cast<qint64>(csv.size())) != qint64(csv.size()) || !out.commit()) {
            modal::warn(this, QStringLiteral("无法导出到“%1”：%2").arg(file, out.errorString()));
            return false;
        }
    }
    return true;
}

} // namespace tavi
