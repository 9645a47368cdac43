// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace tavi {

namespace {

// The zone and place of each Wubi key: the first stroke of its radicals, then the place.
const std::map<char, const char *> kZoneCodes{
    {'g', "11"}, {'f', "12"}, {'d', "13"}, {'s', "14"}, {'a', "15"}, {'h', "21"}, {'j', "22"}, {'k', "23"}, {'l', "24"},
    {'m', "25"}, {'t', "31"}, {'r', "32"}, {'e', "33"}, {'w', "34"}, {'q', "35"}, {'y', "41"}, {'u', "42"}, {'i', "43"},
    {'o', "44"}, {'p', "45"}, {'n', "51"}, {'b', "52"}, {'v', "53"}, {'c', "54"}, {'x', "55"}};

bool isLetter(const KeyPlace &key)
{
    return key.name.size() == 1 && key.name[0] >= 'A' && key.name[0] <= 'Z';
}

} // namespace

KeyboardView::KeyboardView(Shape shape, QWidget *parent) : QWidget(parent), shape_(shape)
{
    // It paints all of itself: what lies under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyboardView::setKeyNotes(std::map<std::string, QString> notes, bool zoneCodes)
{
    notes_ = std::move(notes);
    zoneCodes_ = zoneCodes;
    pictures_.clear();
    update();
}

void KeyboardView::setLit(const std::map<int, QColor> &lit)
{
    // Only the keys whose colour changes are drawn again.
    QRegion changed;
    for (const auto &[key, colour] : lit_)
        if (!lit.contains(key) || lit.at(key) != colour)
            changed += keyRect(key).toAlignedRect().adjusted(-1, -1, 1, 1);
    for (const auto &[key, colour] : lit)
        if (!lit_.contains(key))
            changed += keyRect(key).toAlignedRect().adjusted(-1, -1, 1, 1);
    lit_ = lit;
    if (!changed.isEmpty())
        update(changed);
}

void KeyboardView::setHeat(std::map<std::string, Heat> heat)
{
    heat_ = std::move(heat);
    pictures_.clear();
    update();
}

bool KeyboardView::shows(int key) const
{
    return shape_ == Shape::Full || isLetter(usKeyboard()[static_cast<std::size_t>(key)]);
}

QRectF KeyboardView::keyRect(int key) const
{
    const KeyPlace &place = usKeyboard()[static_cast<std::size_t>(key)];
    if (shape_ == Shape::Full) {
        const qreal unit = std::min(width() / kKeyboardWidth, height() / (kKeyboardRows + 0.3));
        const qreal gap = unit * 0.08;
        const QPointF origin((width() - unit * kKeyboardWidth) / 2, unit * 0.15);
        return {origin.x() + place.x * unit + gap / 2, origin.y() + place.row * unit + gap / 2,
                place.width * unit - gap, unit - gap};
    }
    // The letters: Q to P, A to L, Z to M, each row a little further in.
    static constexpr std::array<qreal, 3> kIndents{0.1, 0.4, 0.9};
    static constexpr std::array<double, 3> kFirstLetter{1.5, 1.75, 2.25}; // where each row's Q, A, Z stands
    const qreal across = width() / 10.4, down = height() / 3.0;
    const int row = place.row - 1;
    const qreal column = place.x - kFirstLetter[static_cast<std::size_t>(row)];
    return {(kIndents[static_cast<std::size_t>(row)] + column) * across + 2, row * down + 2, across - 4, down - 4};
}

QColor KeyboardView::faceOf(int key) const
{
    if (const auto lit = lit_.find(key); lit != lit_.end())
        return lit->second;
    const KeyPlace &place = usKeyboard()[static_cast<std::size_t>(key)];
    if (const auto heat = heat_.find(place.name); heat != heat_.end() && heat->second.shade > 0)
        return QColor::fromHsvF(0.0, 0.1 + 0.5 * std::min(1.0, heat->second.shade), 1.0); // light enough to read on
    return place.home && shape_ == Shape::Full ? homeKeyFaceColour() : keyFaceColour();
}

KeyCap KeyboardView::capOf(int key) const
{
    const KeyPlace &place = usKeyboard()[static_cast<std::size_t>(key)];
    KeyCap cap;
    cap.face = faceOf(key);
    cap.lit = lit_.contains(key);
    cap.bump = shape_ == Shape::Full && (place.name == "F" || place.name == "J");
    // A key map leaves a key without radicals (Z) blank; the space bar has no cap.
    if (notes_.empty() && place.name != "Space")
        cap.cap = QString::fromStdString(place.name);
    if (const auto note = notes_.find(place.name); note != notes_.end()) {
        cap.cap = QString::fromStdString(place.name);
        cap.radicals = note->second;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(place.name[0])));
        if (zoneCodes_ && kZoneCodes.contains(letter))
            cap.zoneCode = QString::fromLatin1(kZoneCodes.at(letter));
    }
    if (const auto heat = heat_.find(place.name); heat != heat_.end())
        cap.figure = heat->second.figure;
    return cap;
}

void KeyboardView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), keyFrameColour());
    const qreal ratio = devicePixelRatioF();
    for (int key = 0; key < static_cast<int>(usKeyboard().size()); ++key) {
        if (!shows(key))
            continue;
        const QRectF box = keyRect(key);
        const QRect cell = box.toAlignedRect().adjusted(-1, -1, 1, 1);
        if (!event->region().intersects(cell))
            continue;
        const PictureOf look{key, faceOf(key).rgba(), lit_.contains(key), cell.width(), cell.height(), ratio};
        QPixmap &picture = pictures_[look];
        if (picture.isNull())
            picture = drawnKeyCap(capOf(key), cell, box, ratio, keyFrameColour());
        painter.drawPixmap(cell.topLeft(), picture);
    }
}

void showKeyReport(const KeyReport &report, bool codeKeys, KeyboardView &keyboard, QLabel &misses)
{
    std::map<std::string, KeyboardView::Heat> heat;
    QStringList spoken;
    for (const auto &[cap, tally] : report.keys) {
        if (tally.errors == 0)
            continue;
        const int percent = static_cast<int>(std::lround(tally.errorRate() * 100));
        heat[cap] = {std::min(1.0, tally.errorRate() * 4), QStringLiteral("%1%").arg(percent)};
        spoken << QStringLiteral("%1 错 %2 次（%3%）").arg(QString::fromStdString(cap)).arg(tally.errors).arg(percent);
    }
    keyboard.setHeat(std::move(heat));
    QStringList pairs;
    for (std::size_t i = 0; i < report.misses.size() && i < 5; ++i) {
        const KeyMiss &m = report.misses[i];
        pairs << QStringLiteral("%1 → %2 %3 次")
                     .arg(QString::fromStdString(m.wanted), QString::fromStdString(m.pressed))
                     .arg(m.times);
    }
    QString said = pairs.isEmpty() ? QStringLiteral("没有按错的键。")
                                   : QStringLiteral("按错：") + pairs.join(QStringLiteral("　"));
    if (!codeKeys) {
        // The slowest keys asked for often enough to tell.
        std::vector<std::pair<double, std::string>> slow;
        for (const auto &[cap, tally] : report.keys)
            if (tally.timed >= 3)
                slow.push_back({tally.meanMs(), cap});
        std::sort(slow.rbegin(), slow.rend());
        QStringList slowest;
        for (std::size_t i = 0; i < slow.size() && i < 3; ++i)
            slowest << QStringLiteral("%1 %2 秒")
                           .arg(QString::fromStdString(slow[i].second))
                           .arg(slow[i].first / 1000, 0, 'f', 2);
        if (!slowest.isEmpty())
            said += QStringLiteral("\n最慢：") + slowest.join(QStringLiteral("　"));
    }
    misses.setText(said);
    keyboard.setAccessibleName((codeKeys ? QStringLiteral("编码按错的键：") : QStringLiteral("各键错误率：")) +
                               (spoken.isEmpty() ? QStringLiteral("无") : spoken.join(QStringLiteral("，"))));
}

} // namespace tavi
