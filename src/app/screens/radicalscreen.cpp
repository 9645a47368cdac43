#include "radicalscreen.h"

#include "platform/fonts.h"
#include "resources/pictures.h"
#include "widgets/colours.h"
#include "widgets/picture.h"

namespace tavi {

namespace {
const GbkString kArrow = "\xA1\xFC"; // ↑
} // namespace

RadicalScreen::RadicalScreen(const RadicalDrill::Table &table, std::function<qint64()> now, QWidget *parent)
    : ExerciseScreen(std::move(now), parent)
{
    setObjectName(QStringLiteral("radicalPage"));
    const auto line = [this](int points, int top, const char *name) {
        const EmbossedPair pair = makeEmbossedPair(this);
        pair.upper->setTextColor(colours::windowText());
        pair.upper->setObjectName(QString::fromLatin1(name));
        for (GbkLabel *label : {pair.lower, pair.upper}) {
            label->setFont(fonts::cjk(fonts::pixelsForPoints(points)));
            label->move(56, top);
        }
        return pair;
    };
    row_ = line(15, 67, "radicals");
    hint_ = line(10, 177, "radicalHint");
    zgwiev = new GbkLabel(this);
    zgwiev->setObjectName(QStringLiteral("zgwiev"));
    zgwiev->setTextColor(colours::mark());
    zgwiev->setFont(fonts::cjk(fonts::pixelsForPoints(15)));
    zgwiev->move(56, 92);
    zgput = new RowEdit(this);
    zgput->setObjectName(QStringLiteral("zgput"));
    zgput->move(zgput->x(), 567); // out of sight: the drill reads keys, not text
    zgput->setLatinKeys(true);
    zgput->onKeyDown = [this](int key, Qt::KeyboardModifiers) { zgputKeyDown(key); };
    zgput->onKeyUp = [this](int key, Qt::KeyboardModifiers) { zgputKeyUp(key); };

    auto *keyMap = new Picture([&table](QPainter &p, const QRect &r) { pictures::radicalKeyMap(p, r, table); }, this);
    keyMap->setGeometry(20, 197, 601, 195);
    keyMap->setAccessibleName(QStringLiteral("字根键位图"));

    FlatToolBar *bar = addToolBar({450, 167, 250, 31});
    connect(addNextPageButton(bar), &QAbstractButton::clicked, this, &RadicalScreen::ToolButton17Click);
    addQuitButton(bar);
}

void RadicalScreen::start(RadicalDrill &drill)
{
    drill_ = &drill;
    zgshow();
    zgput->setFocus();
}

void RadicalScreen::zgshow()
{
    for (const auto &[pair, text] : {std::pair{row_, drill_->row()}, std::pair{hint_, drill_->hint()}}) {
        pair.lower->setCaption(text);
        pair.upper->setCaption(text);
    }
    zgwiev->setCaption(drill_->marks() + kArrow);
}

void RadicalScreen::zgputKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        emit quitAsked();
}

void RadicalScreen::zgputKeyUp(int key)
{
    if (!drill_ || !zgput->isVisible())
        return;
    if (key == Qt::Key_Backspace) {
        drill_->back();
    } else {
        drill_->answer(zgput->gbkText(), now());
        zgput->clear();
    }
    zgshow();
}

void RadicalScreen::zgrightwarry()
{
    if (!drill_)
        return;
    drill_->countRow();
    zgshow();
}

void RadicalScreen::ToolButton17Click()
{
    drill_->newRow();
    zgshow();
    zgput->setFocus();
}

} // namespace tavi
