#include "codecapsview.h"

#include "keyboard.h"
#include "keyboardview.h"

#include <QPaintEvent>
#include <QStringList>

namespace tavi {

namespace {

constexpr qreal kGap = 6;
constexpr qreal kSpaceWidth = 1.2; // in letter caps
constexpr qreal kWide = 1.35;      // a cap's width over its height: room for N's ten radicals in two lines

} // namespace

CodeCapsView::CodeCapsView(std::map<char, QString> radicals, QWidget *parent)
    : QWidget(parent), radicals_(std::move(radicals))
{
    setAccessibleName(QStringLiteral("五笔编码：无"));
}

void CodeCapsView::showCaps(const CodeCaps &caps, bool lit)
{
    if (caps == caps_ && lit == lit_)
        return;
    caps_ = caps;
    lit_ = lit;
    QStringList said;
    for (int place = 0; place <= static_cast<int>(caps_.code.size()) && !caps_.code.empty(); ++place)
        said << capAt(place).cap;
    QString spoken = said.isEmpty() ? QStringLiteral("五笔编码：无") : QStringLiteral("五笔编码 ") + said.join(u' ');
    if (litCap() >= 0)
        spoken += QStringLiteral("，下一个键 ") + said.at(litCap());
    setAccessibleName(spoken);
    update();
}

QRectF CodeCapsView::capRect(int place) const
{
    const qreal side = height() - 2;
    const qreal across = side * kWide;
    const qreal x = 1 + place * (across + kGap);
    const bool space = place == static_cast<int>(caps_.code.size());
    return {x, 1, space ? across * kSpaceWidth : across, side};
}

KeyCap CodeCapsView::capAt(int place) const
{
    const bool space = place == static_cast<int>(caps_.code.size());
    const char letter = space ? ' ' : caps_.code[static_cast<std::size_t>(place)];
    KeyCap cap;
    cap.cap = space ? QStringLiteral("空格") : QString(QChar::fromLatin1(letter).toUpper());
    cap.lit = litCap() == place;
    const std::optional<KeyStroke> stroke = strokeFor(letter);
    cap.face =
        cap.lit && stroke ? fingerColour(usKeyboard()[static_cast<std::size_t>(stroke->key)].finger) : keyFaceColour();
    if (const auto onKey = radicals_.find(letter); onKey != radicals_.end())
        cap.radicals = onKey->second;
    return cap;
}

void CodeCapsView::paintEvent(QPaintEvent *)
{
    if (caps_.code.empty())
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    for (int place = 0; place <= static_cast<int>(caps_.code.size()); ++place) {
        const QRectF box = capRect(place);
        const QRect cell = box.toAlignedRect().adjusted(-1, -1, 1, 1);
        const KeyCap cap = capAt(place);
        const QString id = QStringLiteral("tavi-cap-%1-%2-%3-%4x%5")
                               .arg(reinterpret_cast<quintptr>(this))
                               .arg(cap.cap)
                               .arg(cap.lit)
                               .arg(cell.width())
                               .arg(cell.height());
        painter.drawPixmap(cell.topLeft(), keyCapPicture(cap, cell, box, ratio, palette().color(QPalette::Window), id));
    }
}

} // namespace tavi
