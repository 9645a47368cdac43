#include "englishscreen.h"

#include "platform/fonts.h"
#include "resources/pictures.h"
#include "widgets/picture.h"

namespace tavi {

EnglishScreen::EnglishScreen(std::function<qint64()> now, QWidget *parent)
    : TypingScreen({2, englishFont(), englishFont(), true}, std::move(now), parent)
{
    setObjectName(QStringLiteral("englishPage"));
    auto *keyboard = new Picture([](QPainter &p, const QRect &r) { pictures::keyboard(p, r); }, this);
    keyboard->setObjectName(QStringLiteral("keyboard"));
    keyboard->setGeometry(40, 187, 560, 190);
    keyboard->setAccessibleName(QStringLiteral("键盘"));
}

QFont EnglishScreen::englishFont()
{
    return fonts::monoForCells(8, fonts::pixelsForPoints(12));
}

} // namespace tavi
