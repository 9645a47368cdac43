// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisescreen.h"

#include "platform/fonts.h"
#include "widgets/qtgbk.h"

#include <algorithm>

namespace tavi {

ExerciseScreen::ExerciseScreen(std::function<qint64()> now, QWidget *parent) : QWidget(parent), now_(std::move(now))
{
    status_ = makeEmbossedPair(this);
    clock_ = makeEmbossedPair(this);
    for (const auto &[pair, at] : {std::pair{status_, QPoint(200, 7)}, std::pair{clock_, QPoint(300, 37)}}) {
        pair.lower->move(at);
        pair.upper->move(at);
    }
    status_.upper->setObjectName(QStringLiteral("status"));
    clock_.upper->setObjectName(QStringLiteral("clock"));
}

void ExerciseScreen::showStatus(const GbkString &status)
{
    status_.lower->setCaption(status);
    status_.upper->setCaption(status);
}

bool ExerciseScreen::statusFits(const GbkString &status) const
{
    constexpr int kMargin = 8;
    const int room = width() - status_.upper->x() - kMargin;
    return status_.upper->fontMetrics().horizontalAdvance(toQt(status)) <= room;
}

void ExerciseScreen::showClock(const std::string &text)
{
    clock_.lower->setCaption(text);
    clock_.upper->setCaption(text);
}

FlatToolBar *ExerciseScreen::addToolBar(const QRect &place)
{
    auto *bar = new FlatToolBar(this);
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setFont(fonts::cjk(15));
    // Its frame ends inside the window, however wide its buttons would have it.
    constexpr int kMargin = 6;
    bar->setGeometry(place.x(), place.y(), std::min(place.width(), kScreenWidth - kMargin - place.x()), place.height());
    return bar;
}

GlyphButton *ExerciseScreen::addButton(FlatToolBar *bar, const char *name, const char *caption, const char *hint,
                                       pictures::Glyph glyph)
{
    GlyphButton *button = bar->addButton(QString::fromUtf8(caption), glyph);
    button->setObjectName(QLatin1String(name));
    addHint(button, hint);
    return button;
}

GlyphButton *ExerciseScreen::addNextPageButton(FlatToolBar *bar)
{
    return addButton(bar, "nextPage", "下一页", "选择下一页练习内容...", pictures::Glyph::Confirm);
}

void ExerciseScreen::addQuitButton(FlatToolBar *bar)
{
    GlyphButton *quit = addButton(bar, "quit", "退出练习", "退出练习...", pictures::Glyph::Cancel);
    connect(quit, &QAbstractButton::clicked, this, &ExerciseScreen::quitAsked);
}

} // namespace tavi
