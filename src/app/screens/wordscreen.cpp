#include "wordscreen.h"

#include "platform/fonts.h"
#include "resources/pictures.h"
#include "widgets/colours.h"
#include "widgets/picture.h"

namespace tavi {

WordScreen::WordScreen(std::function<qint64()> now, QWidget *parent) : ExerciseScreen(std::move(now), parent)
{
    setObjectName(QStringLiteral("wordPage"));
    const QFont font = fonts::cjk(fonts::pixelsForPoints(15));
    constexpr std::array<int, 2> kTops{57, 117};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = makeEmbossedPair(this);
        lines_[i].upper->setTextColor(colours::windowText());
        lines_[i].upper->setObjectName(i == 0 ? QStringLiteral("word") : QStringLiteral("meaning"));
        for (GbkLabel *label : {lines_[i].lower, lines_[i].upper}) {
            label->setFont(font);
            label->move(56, kTops[i]);
        }
    }
    bdcput = new RowEdit(this);
    bdcput->setObjectName(QStringLiteral("bdcput"));
    bdcput->setGeometry(56, 87, 528, 22);
    bdcput->setFont(font);
    QPalette colours = bdcput->palette();
    colours.setColor(QPalette::Base, colours::rowBackground());
    bdcput->setPalette(colours);
    bdcput->setLatinKeys(true);
    bdcput->onKeyDown = [this](int key, Qt::KeyboardModifiers) { bdcputKeyDown(key); };
    bdcput->onKeyUp = [this](int key, Qt::KeyboardModifiers) { bdcputKeyUp(key); };
    bdcpd = new GbkLabel(this);
    bdcpd->setObjectName(QStringLiteral("bdcpd"));
    bdcpd->setTextColor(colours::mark());
    bdcpd->setFont(font);
    bdcpd->move(585, 87);

    FlatToolBar *bar = addToolBar({370, 147, 300, 31});
    connect(addButton(bar, "previousWord", "上一个", "上一个单词..."), &QAbstractButton::clicked, this,
            &WordScreen::ToolButton13Click);
    connect(addButton(bar, "nextWord", "下一个", "下一个单词..."), &QAbstractButton::clicked, this,
            &WordScreen::ToolButton14Click);
    addQuitButton(bar);

    auto *keyboard = new Picture([](QPainter &p, const QRect &r) { pictures::keyboard(p, r); }, this);
    keyboard->setGeometry(40, 187, 560, 190);
    keyboard->setAccessibleName(QStringLiteral("键盘"));
}

void WordScreen::start(WordDrill &drill)
{
    drill_ = &drill;
    areyouok();
    bdcput->setFocus();
}

void WordScreen::areyouok()
{
    bdcput->clear();
    bdcpd->setCaption(drill_->mark());
    const std::array<const GbkString *, 2> texts{&drill_->word(), &drill_->meaning()};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].lower->setCaption(*texts[i]);
        lines_[i].upper->setCaption(*texts[i]);
    }
}

void WordScreen::bdcputKeyDown(int key)
{
    if (!drill_)
        return;
    drill_->clearMark();
    bdcpd->setCaption({});
    if (key == Qt::Key_Escape)
        emit quitAsked();
}

void WordScreen::bdcputKeyUp(int key)
{
    if (!drill_ || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    drill_->answer(bdcput->gbkText(), now());
    areyouok();
}

void WordScreen::ToolButton13Click()
{
    drill_->previous();
    areyouok();
    bdcput->setFocus();
}

void WordScreen::ToolButton14Click()
{
    drill_->next();
    areyouok();
    bdcput->setFocus();
}

} // namespace tavi
