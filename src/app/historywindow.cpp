#include "historywindow.h"

#include "history.h"
#include "historystore.h"
#include "modal.h"
#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/flattoolbar.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineSeries>
#include <QSaveFile>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <set>

namespace tavi {

namespace {

constexpr int kTitleHeight = 34;
constexpr int kToolBarHeight = 31;
constexpr QSize kSize(640, 450);

struct Kind {
    const char *key;
    const char *name;
    const char *column; // what the mistakes' first column holds
};
constexpr std::array<Kind, 6> kKinds{{
    {"chinese", "中文练习", "字"},
    {"test", "中文测试", "字"},
    {"weak", "易错字练习", "字"},
    {"radicals", "字根练习", "字根"},
    {"english", "英文练习", "键"},
    {"words", "背单词", "单词"},
}};

QString hoursAndMinutes(long long seconds)
{
    return QStringLiteral("%1 小时 %2 分").arg(seconds / 3600).arg(seconds / 60 % 60);
}

} // namespace

HistoryWindow::HistoryWindow(QWidget &owner, CodeOf codeOf)
    : TaviDialog(owner, QStringLiteral("成绩记录")), codeOf_(std::move(codeOf))
{
    setObjectName(QStringLiteral("historyWindow"));
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, kTitleHeight, kSize.width(), kSize.height() - kTitleHeight - kToolBarHeight);

    kind_ = new QComboBox(panel);
    kind_->setObjectName(QStringLiteral("kind"));
    for (const Kind &kind : kKinds)
        kind_->addItem(QString::fromUtf8(kind.name), QString::fromLatin1(kind.key));
    kind_->setGeometry(10, 8, 130, 26);
    connect(kind_, &QComboBox::currentIndexChanged, this, &HistoryWindow::showKind);

    figures_ = new QLabel(panel);
    figures_->setObjectName(QStringLiteral("figures"));
    figures_->setGeometry(150, 8, 480, 26);

    auto *chart = new QChart;
    chart->legend()->setFont(fonts::cjk(12));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart_ = new QChartView(chart, panel);
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setGeometry(6, 40, 400, 338);

    mistakes_ = new QTableWidget(0, 4, panel);
    mistakes_->setObjectName(QStringLiteral("mistakes"));
    mistakes_->setGeometry(412, 40, 222, 338);
    mistakes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mistakes_->verticalHeader()->hide();
    mistakes_->horizontalHeader()->setStretchLastSection(true);
    mistakes_->setFont(fonts::cjk(14));
    for (int column = 0; column < 3; ++column)
        mistakes_->setColumnWidth(column, column == 1 ? 54 : 38);

    toolBar_ = new FlatToolBar(this);
    toolBar_->setFont(font());
    toolBar_->setGeometry(0, kSize.height() - kToolBarHeight, kSize.width(), kToolBarHeight);
    GlyphButton *exportButton = toolBar_->addButton(QStringLiteral("导出CSV"));
    exportButton->setObjectName(QStringLiteral("export"));
    GlyphButton *closeButton = toolBar_->addButton(QStringLiteral("关闭"), pictures::Glyph::Cancel);
    connect(exportButton, &QAbstractButton::clicked, this, &HistoryWindow::exportClick);
    connect(closeButton, &QAbstractButton::clicked, this, &QDialog::close);
}

void HistoryWindow::open(std::shared_ptr<HistoryStore> store)
{
    store_ = std::move(store);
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

void HistoryWindow::showKind()
{
    HistoryStore *store = store_.get();
    const std::string kind = kind_->currentData().toString().toStdString();
    const std::vector<ExerciseRecord> all = store ? store->exercises() : std::vector<ExerciseRecord>{};

    // Figures: the best speed of this kind; the time and the days over every kind.
    int best = 0;
    long long seconds = 0;
    std::set<QDate> days;
    auto *speed = new QLineSeries;
    auto *accuracy = new QLineSeries;
    speed->setName(QStringLiteral("速度（个/分）"));
    accuracy->setName(QStringLiteral("正确率（%）"));
    for (const ExerciseRecord &e : all) {
        seconds += e.seconds;
        const QDateTime at = QDateTime::fromSecsSinceEpoch(e.started);
        days.insert(at.date());
        if (e.kind != kind)
            continue;
        best = std::max(best, e.speed);
        speed->append(static_cast<qreal>(at.toMSecsSinceEpoch()), e.speed);
        if (e.total > 0)
            accuracy->append(static_cast<qreal>(at.toMSecsSinceEpoch()), 100.0 * e.right / e.total);
    }
    figures_->setText(QStringLiteral("最高速度：%1 个/分　　总练习时间：%2　　练习天数：%3 天")
                          .arg(best)
                          .arg(hoursAndMinutes(seconds))
                          .arg(days.size()));

    QChart *chart = chart_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis); // handed back, not deleted
        delete axis;
    }
    chart->addSeries(speed);
    chart->addSeries(accuracy);
    auto *time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("MM-dd"));
    time->setLabelsFont(fonts::cjk(11));
    auto *speedAxis = new QValueAxis;
    speedAxis->setLabelFormat(QStringLiteral("%d"));
    speedAxis->setRange(0, std::max(10, best + best / 5));
    auto *accuracyAxis = new QValueAxis;
    accuracyAxis->setRange(0, 100);
    accuracyAxis->setLabelFormat(QStringLiteral("%d%%"));
    for (QValueAxis *axis : {speedAxis, accuracyAxis})
        axis->setLabelsFont(fonts::cjk(11));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    chart->addAxis(accuracyAxis, Qt::AlignRight);
    for (QLineSeries *series : {speed, accuracy}) {
        series->attachAxis(time);
        series->setPointsVisible(series->count() < 40);
    }
    speed->attachAxis(speedAxis);
    accuracy->attachAxis(accuracyAxis);
    if (speed->count() > 0) {
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(speed->at(0).x()));
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(speed->at(speed->count() - 1).x()));
        time->setRange(first.addDays(-1), last.addDays(1));
    }

    // The 20 missed most, with their codes and error rates.
    const std::vector<CharacterTally> worst =
        weakestCharacters(store ? store->characters({kind}) : std::vector<CharacterTally>{}, 20);
    const auto found = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind &k) { return k.key == kind; });
    mistakes_->setHorizontalHeaderLabels(
        {QString::fromUtf8(found->column), QStringLiteral("编码"), QStringLiteral("错次"), QStringLiteral("错误率")});
    mistakes_->setRowCount(static_cast<int>(worst.size()));
    for (std::size_t i = 0; i < worst.size(); ++i) {
        const CharacterTally &t = worst[i];
        const int row = static_cast<int>(i);
        const QString shown = t.character == " " ? QStringLiteral("空格") : toQt(t.character);
        mistakes_->setItem(row, 0, new QTableWidgetItem(shown));
        mistakes_->setItem(row, 1, new QTableWidgetItem(codeOf_(t.character, kind == "radicals")));
        mistakes_->setItem(row, 2, new QTableWidgetItem(QString::number(t.errors)));
        mistakes_->setItem(row, 3,
                           new QTableWidgetItem(QStringLiteral("%1%").arg(100 * t.errors / std::max(t.attempts, 1))));
    }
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

bool HistoryWindow::exportTo(const QString &path)
{
    HistoryStore *store = store_.get();
    const std::string csv = historyCsv(store ? store->exercises() : std::vector<ExerciseRecord>{});
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(csv.data(), static_cast<qint64>(csv.size())) == qint64(csv.size()) && file.commit())
        return true;
    modal::warn(this, QStringLiteral("无法导出到“%1”：%2").arg(path, file.errorString()));
    return false;
}

} // namespace tavi
