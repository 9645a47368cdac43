#include "exercisescreen.h"

#include "platform/fonts.h"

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
    bar->setGeometry(place);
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
