// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecapsview.h"

#include "keyboard/keyboard.h"

#include <QPaintEvent>
#include <QStringList>
#include <QTimer>
#include <string_view>

namespace tavi {

namespace {

constexpr int kGap = 6;
constexpr qreal kSpaceWidth = 1.2; // in letter caps
constexpr qreal kWide = 1.35;      // a cap's width over its height: room for N's ten radicals in two lines
const QString kBareCap(u' ');      // a cap laid out for radicals, without them

} // namespace

CodeCapsView::CodeCapsView(std::map<char, QString> radicals, QWidget *parent)
    : QWidget(parent), radicals_(std::move(radicals))
{
    // It paints all of itself: what lies under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("五笔编码：无"));
}

void CodeCapsView::showCaps(const CodeCaps &caps, bool lit, std::vector<QString> onCaps)
{
    if (caps == caps_ && lit == lit_ && onCaps == onCaps_)
        return;
    // The places whose cap looks different now, at their old size and their new.
    std::vector<Look> before;
    QRegion changed;
    for (int place = 0; place < capCount(); ++place)
        before.push_back(lookAt(place));
    for (std::size_t place = 0; place < before.size(); ++place)
        changed += capRect(static_cast<int>(place)).toAlignedRect().adjusted(-1, -1, 1, 1);
    caps_ = caps;
    lit_ = lit;
    onCaps_ = std::move(onCaps);
    for (int place = 0; place < capCount(); ++place) {
        const auto p = static_cast<std::size_t>(place);
        const QRect now = capRect(place).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (p < before.size() && before[p] == lookAt(place))
            changed -= now; // the same cap in the same place
        else
            changed += now;
    }
    QStringList said;
    for (int place = 0; place < capCount(); ++place) {
        const Look look = lookAt(place);
        said << capOf(look).cap + (look.onCap.isEmpty() ? QString() : u'（' + look.onCap + u'）');
    }
    QString spoken = said.isEmpty() ? QStringLiteral("五笔编码：无") : QStringLiteral("五笔编码 ") + said.join(u' ');
    if (litCap() >= 0)
        spoken += QStringLiteral("，下一个键 ") + said.at(litCap());
    setAccessibleName(spoken);
    if (!changed.isEmpty())
        update(changed);
}

QSize CodeCapsView::capSize(bool space) const
{
    // Whole pixels, so that a cap's picture fits wherever its letter stands.
    const int side = height() - 2;
    const int across = qRound(side * kWide);
    return {space ? qRound(across * kSpaceWidth) : across, side};
}

QRectF CodeCapsView::capRect(int place) const
{
    const bool space = place == static_cast<int>(caps_.code.size()) && caps_.commit == ' ';
    return {QPointF(1 + place * (capSize(false).width() + kGap), 1), QSizeF(capSize(space))};
}

CodeCapsView::Look CodeCapsView::lookAt(int place) const
{
    const bool commit = place == static_cast<int>(caps_.code.size());
    const auto at = static_cast<std::size_t>(place);
    return {commit ? caps_.commit : caps_.code[at], litCap() == place,
            !commit && at < onCaps_.size() ? onCaps_[at] : QString()};
}

KeyCap CodeCapsView::capOf(Look look) const
{
    const char letter = look.key;
    const bool lit = look.lit;
    KeyCap cap;
    cap.cap = letter == ' ' ? QStringLiteral("空格") : QString(QChar::fromLatin1(letter).toUpper());
    cap.lit = lit;
    const std::optional<KeyStroke> stroke = strokeFor(letter);
    cap.face =
        lit && stroke ? fingerColour(usKeyboard()[static_cast<std::size_t>(stroke->key)].finger) : keyFaceColour();
    if (!look.onCap.isEmpty())
        cap.radicals = look.onCap; // kBareCap: room for a radical, none written
    else if (const auto onKey = radicals_.find(letter); onKey != radicals_.end())
        cap.radicals = onKey->second;
    return cap;
}

const QPixmap &CodeCapsView::pictureOf(Look look, const QRectF &box)
{
    auto kept = pictures_.find(look);
    if (kept == pictures_.end()) {
        const QRect cell = box.toAlignedRect().adjusted(-1, -1, 1, 1);
        kept = pictures_
                   .emplace(look,
                            drawnKeyCap(capOf(look), cell, box, devicePixelRatioF(), palette().color(QPalette::Window)))
                   .first;
    }
    return kept->second;
}

void CodeCapsView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QRegion bare = event->region(); // what no cap covers
    for (int place = 0; place < capCount(); ++place) {
        const QRectF box = capRect(place);
        const QRect cell = box.toAlignedRect().adjusted(-1, -1, 1, 1);
        if (!event->region().intersects(cell))
            continue;
        const Look look = lookAt(place);
        if (look.onCap.isEmpty()) {
            painter.drawPixmap(cell.topLeft(), pictureOf(look, box));
        } else {
            // A split's radical: one of hundreds, each on a cap now and then, so only the cap
            // is kept (as the radicals leave it) and the radical written on it.
            painter.drawPixmap(cell.topLeft(), pictureOf({look.key, look.lit, kBareCap}, box));
            paintRadicals(painter, box, look.onCap, look.lit);
        }
        bare -= cell;
    }
    for (const QRect &rect : bare)
        painter.fillRect(rect, palette().color(QPalette::Window));
}

void CodeCapsView::resizeEvent(QResizeEvent *event)
{
    pictures_.clear(); // drawn for the old size
    QWidget::resizeEvent(event);
}

void CodeCapsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every look drawn at the first idle moment, before the learner's first keys: a cap's
    // first drawing (its radicals fitted to it) then never falls on a keystroke.
    QTimer::singleShot(0, this, [this] {
        for (const char key : std::string_view("abcdefghijklmnopqrstuvwxy 23456789"))
            for (const bool lit : {false, true})
                pictureOf({key, lit, {}}, QRectF(QPointF(0, 0), QSizeF(capSize(key == ' '))));
    });
}

} // namespace tavi
