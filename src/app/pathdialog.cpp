// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathdialog.h"

#include "modal.h"
#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/groupbox.h"
#include "widgets/qtgbk.h"

#include <QFrame>
#include <QPainter>
#include <cmath>

namespace tavi {

namespace {

constexpr QSize kSize(560, 436);
constexpr int kTitleHeight = 34;

constexpr int kCellHeight = 30;
constexpr int kCellGap = 4;

// How close an item is to learned, as a colour a learner reads at a glance: grey never
// typed, red far, orange and yellow nearer, green learned.
const char *colourOf(const LearningPath::ItemStanding &item)
{
    if (item.learned)
        return "#9bd89b";
    if (item.confidence <= 0)
        return "#d8d8d8";
    if (item.confidence < 0.5)
        return "#f4a29a";
    if (item.confidence < 0.8)
        return "#f7c47f";
    return "#f2e68a";
}

QString percent(double confidence)
{
    return QStringLiteral("%1%").arg(static_cast<int>(std::lround(std::min(confidence, 1.0) * 100)));
}

} // namespace

PathDialog::PathDialog(QWidget &owner) : TaviDialog(owner, QStringLiteral("学习路线"))
{
    setObjectName(QStringLiteral("pathDialog"));
    setModal(true);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, kTitleHeight, kSize.width(), kSize.height() - kTitleHeight - kFootBarHeight);

    QGroupBox *stages = groupBox(QStringLiteral("阶段："), QRect(8, 4, 170, 360), panel);
    stages_ = new QListWidget(stages);
    stages_->setObjectName(QStringLiteral("stages"));
    stages_->setFont(fonts::cjk(14));
    stages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stages_->setSpacing(3);
    stages_->setGeometry(10, 22, 150, 328);
    stages_->setSelectionMode(QAbstractItemView::NoSelection);
    stages_->setFocusPolicy(Qt::NoFocus);

    QGroupBox *group = groupBox(QStringLiteral("现在练："), QRect(186, 4, 366, 360), panel);
    now_ = new QLabel(group);
    now_->setObjectName(QStringLiteral("pathNow"));
    now_->setGeometry(12, 22, 346, 22);
    items_ = new Picture([this](QPainter &p, const QRect &r) { paintItems(p, r); }, group);
    items_->setObjectName(QStringLiteral("pathItems"));
    items_->setFont(fonts::cjk(18));
    items_->setGeometry(12, 48, 346, 176);
    items_->setToolTip(QStringLiteral("点选几项，再按“只练选中的”，就只练它们"));
    auto *legend = new QLabel(group);
    legend->setTextFormat(Qt::RichText);
    legend->setText(QStringLiteral("<span style='background:#d8d8d8'>&nbsp;没练过&nbsp;</span> "
                                   "<span style='background:#f4a29a'>&nbsp;慢&nbsp;</span> "
                                   "<span style='background:#f7c47f'>&nbsp;较慢&nbsp;</span> "
                                   "<span style='background:#f2e68a'>&nbsp;快到了&nbsp;</span> "
                                   "<span style='background:#9bd89b'>&nbsp;学会了&nbsp;</span>"));
    legend->setGeometry(12, 228, 346, 22);
    focus_ = new QLabel(group);
    focus_->setObjectName(QStringLiteral("pathFocus"));
    focus_->setGeometry(12, 256, 346, 22);
    estimate_ = new QLabel(group);
    estimate_->setObjectName(QStringLiteral("pathEstimate"));
    estimate_->setWordWrap(true);
    estimate_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    estimate_->setGeometry(12, 286, 346, 42);
    auto *targetCaption = new QLabel(QStringLiteral("目标速度："), group);
    targetCaption->setGeometry(12, 328, 80, 24);
    target_ = new QSpinBox(group);
    target_->setObjectName(QStringLiteral("pathTarget"));
    target_->setGeometry(92, 328, 110, 24);
    targetCaption->setBuddy(target_);

    keepControlsPlain({stages, group}, colours::windowText());

    const std::vector<GlyphButton *> buttons =
        addFootBar(kSize,
                   {{QStringLiteral("开始练习"), pictures::Glyph::Confirm, "startDrill"},
                    {QStringLiteral("只练选中的"), pictures::Glyph::Confirm, "drillPicked"},
                    {QStringLiteral("返回"), pictures::Glyph::Cancel, "cancel"}},
                   50, 170, 130);
    connect(buttons[0], &QAbstractButton::clicked, this, [this] {
        chosen_ = Outcome{target_->value(), {}};
        accept();
    });
    drillPicked_ = buttons[1];
    connect(drillPicked_, &QAbstractButton::clicked, this, [this] {
        chosen_ = Outcome{target_->value(), {}};
        for (std::size_t i = 0; i < newest_.size(); ++i)
            if (picked_[i])
                chosen_->chosen.push_back(newest_[i].item);
        accept();
    });
    connect(buttons[2], &QAbstractButton::clicked, this, &QDialog::close);
    connect(items_, &Picture::pressedAt, this, &PathDialog::pick);
}

std::vector<QRect> PathDialog::cells(const QRect &area) const
{
    const QFontMetrics metrics(items_->font());
    int widest = 0;
    for (const LearningPath::ItemStanding &item : newest_)
        widest = std::max(widest, metrics.horizontalAdvance(toQt(item.item)));
    const int cellWidth = std::max(kCellHeight, widest + 10);
    std::vector<QRect> placed;
    QPoint at = area.topLeft();
    for (std::size_t i = 0; i < newest_.size(); ++i) {
        if (at.x() + cellWidth > area.right() + 1)
            at = {area.left(), at.y() + kCellHeight + kCellGap};
        placed.emplace_back(at, QSize(cellWidth, kCellHeight));
        at.rx() += cellWidth + kCellGap;
    }
    return placed;
}

void PathDialog::paintItems(QPainter &painter, const QRect &area) const
{
    painter.setFont(items_->font());
    const std::vector<QRect> placed = cells(area);
    for (std::size_t i = 0; i < newest_.size(); ++i) {
        painter.fillRect(placed[i], QColor(QLatin1String(colourOf(newest_[i]))));
        painter.setPen(colours::windowText());
        painter.drawText(placed[i], Qt::AlignCenter, toQt(newest_[i].item));
        if (picked_[i]) { // picked for a drill of its own: framed
            painter.setPen(QPen(QColor(0, 102, 204), 2));
            painter.drawRect(placed[i].adjusted(1, 1, -1, -1));
        }
    }
}

void PathDialog::pick(QPoint where)
{
    const std::vector<QRect> placed = cells(items_->rect());
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (placed[i].contains(where))
            picked_[i] = !picked_[i];
    drillPicked_->setEnabled(std::find(picked_.begin(), picked_.end(), true) != picked_.end());
    items_->update();
}

void PathDialog::layOut()
{
    setFixedSize(kSize);
    move(centredOverOwner(size()));
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    closeButton()->setGeometry(width() - 32, 5, 17, 14);
}

std::optional<PathDialog::Outcome> PathDialog::open(const Shown &shown)
{
    const LearningPath &path = *shown.path;
    chosen_.reset();
    setWindowTitle(shown.english ? QStringLiteral("学习路线（英文）") : QStringLiteral("学习路线（中文）"));

    stages_->clear();
    const auto standings = path.standings();
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const auto &s = standings[i];
        const bool current = i == path.stageIndex();
        const QString state = s.unlocked == 0 ? QStringLiteral("未开始")
                              : current       ? QStringLiteral("%1/%2 组").arg(s.unlocked).arg(s.groups)
                                              : QStringLiteral("已学完");
        auto *row = new QListWidgetItem(QStringLiteral("%1　%2").arg(QString::fromStdString(s.name), state));
        if (current) {
            QFont bold = row->font();
            bold.setBold(true);
            row->setFont(bold);
            row->setForeground(QColor(0, 102, 204));
        } else if (s.unlocked == 0) {
            row->setForeground(QColor(128, 128, 128));
        }
        stages_->addItem(row);
    }

    const PathStage &stage = path.stage();
    const std::vector<GbkString> inPlay = path.itemsInPlay();
    now_->setText(
        QStringLiteral("%1 · %2（本阶段已学会 %3/%4）")
            .arg(QString::fromStdString(stage.name), QString::fromStdString(stage.groups[path.groupIndex()].name))
            .arg(path.learnedInPlay().size())
            .arg(inPlay.size()));
    newest_ = path.newestItems();
    picked_.assign(newest_.size(), false);
    drillPicked_->setEnabled(false);
    QStringList spoken;
    for (const LearningPath::ItemStanding &item : newest_)
        spoken << toQt(item.item) + u' ' + (item.learned ? QStringLiteral("学会了") : percent(item.confidence));
    items_->setAccessibleName(spoken.join(QStringLiteral("，")));
    items_->update();
    focus_->setText(QStringLiteral("下次") + QString::fromStdString(path.focusText()));
    const double progress = path.progress();
    QString estimate = QString::fromStdString(path.progressText()) + QStringLiteral("。\n");
    if (shown.drillsToGo && *shown.drillsToGo > 0)
        estimate += QStringLiteral("照最近几次的进步，大约还要练 %1 次。").arg(*shown.drillsToGo);
    else if (progress < 1)
        estimate += QStringLiteral("再练几次，就能估计还要练多少次。");
    else
        estimate += QStringLiteral("整条路线都学会了，可以继续练习保持。");
    estimate_->setText(estimate);

    const double perMinute = 60000.0 / path.targetMs();
    target_->setRange(shown.english ? 30 : 10, shown.english ? 600 : 300);
    target_->setSuffix(shown.english ? QStringLiteral(" 键/分") : QStringLiteral(" 字/分"));
    target_->setValue(static_cast<int>(std::lround(perMinute)));
    modal::run(*this);
    return chosen_;
}

} // namespace tavi
