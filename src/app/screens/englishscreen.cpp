// SPDX-License-Identifier: GPL-3.0-or-later
#include "englishscreen.h"

#include "platform/fonts.h"
#include "widgets/qtgbk.h"

namespace tavi {

EnglishScreen::EnglishScreen(std::function<qint64()> now, QWidget *parent)
    : TypingScreen({2, englishFont(), englishFont(), true}, std::move(now), parent)
{
    setObjectName(QStringLiteral("englishPage"));
    keyboard_ = new KeyboardView(KeyboardView::Shape::Full, this);
    keyboard_->setObjectName(QStringLiteral("keyboard"));
    keyboard_->setGeometry(40, 187, 560, 190);
    keyboard_->setAccessibleName(QStringLiteral("键盘"));
}

void EnglishScreen::showNextKey(int number)
{
    if (!page())
        return;
    const GbkString &line = page()->line(number);
    const GbkString typed = row(number)->gbkText();
    const auto caret = static_cast<std::size_t>(std::min<int>(row(number)->cursorPosition(), byteLength(typed)));
    const bool wrongBefore = caret > 0 && (caret > line.size() || typed[caret - 1] != line[caret - 1]);
    std::map<int, QColor> lit;
    QString said;
    if (wrongBefore) {
        lit[backspaceIndex()] = QColor(255, 120, 120);
        said = QStringLiteral("打错了（退格改正）");
    }
    if (const auto stroke = caret < line.size() ? strokeFor(line[caret]) : std::nullopt) {
        const KeyPlace &key = usKeyboard()[static_cast<std::size_t>(stroke->key)];
        lit[stroke->key] = fingerColour(key.finger);
        QString next = QStringLiteral("下一个键 %1：%2")
                           .arg(QString::fromStdString(key.name), QString::fromUtf8(fingerName(key.finger)));
        if (stroke->shift >= 0) {
            const KeyPlace &shift = usKeyboard()[static_cast<std::size_t>(stroke->shift)];
            lit[stroke->shift] = fingerColour(shift.finger);
            next += isLeftHand(shift.finger) ? QStringLiteral("，左 Shift") : QStringLiteral("，右 Shift");
        }
        said = said.isEmpty() ? next : said + QStringLiteral("　") + next;
    }
    keyboard_->setLit(keyLights().nextKey ? lit : std::map<int, QColor>{}); // some learners want only the picture
    keyboard_->setAccessibleName(said.isEmpty() ? QStringLiteral("键盘") : said);
    emit hintShown(toGbk(said));
}

QFont EnglishScreen::englishFont()
{
    return fonts::monoForCells(8, fonts::pixelsForPoints(12));
}

} // namespace tavi
