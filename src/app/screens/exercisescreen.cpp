#include "exercisescreen.h"

#include "platform/fonts.h"

namespace tavi {

ExerciseScreen::ExerciseScreen(std::function<qint64()> now, QWidget *parent) : QWidget(parent), now_(std::move(now))
{
    const EmbossedPair status = makeEmbossedPair(this);
    dqzt1 = status.lower;
    dqzt2 = status.upper;
    const EmbossedPair clock = makeEmbossedPair(this);
    time1 = clock.lower;
    time2 = clock.upper;
    dqzt1->move(200, 7);
    dqzt2->move(200, 7);
    time1->move(300, 37);
    time2->move(300, 37);
    dqzt2->setObjectName(QStringLiteral("dqzt2"));
    time2->setObjectName(QStringLiteral("time2"));
}

void ExerciseScreen::showStatus(const GbkString &status)
{
    dqzt1->setCaption(status);
    dqzt2->setCaption(status);
}

void ExerciseScreen::showClock(const std::string &text)
{
    time1->setCaption(text);
    time2->setCaption(text);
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
