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
    marks_ = new GbkLabel(this);
    marks_->setObjectName(QStringLiteral("radicalMarks"));
    marks_->setTextColor(colours::mark());
    marks_->setFont(fonts::cjk(fonts::pixelsForPoints(15)));
    marks_->move(56, 92);
    keys_ = new RowEdit(this);
    keys_->setObjectName(QStringLiteral("radicalKeys"));
    keys_->move(keys_->x(), 567); // out of sight: the drill reads keys, not text
    keys_->setLatinKeys(true);
    keys_->onKeyDown = [this](int key, Qt::KeyboardModifiers) { keyDown(key); };
    keys_->onKeyUp = [this](int key, Qt::KeyboardModifiers) { keyUp(key); };

    auto *keyMap = new Picture([&table](QPainter &p, const QRect &r) { pictures::radicalKeyMap(p, r, table); }, this);
    keyMap->setGeometry(20, 197, 601, 195);
    keyMap->setAccessibleName(QStringLiteral("字根键位图"));

    FlatToolBar *bar = addToolBar({450, 167, 250, 31});
    connect(addNextPageButton(bar), &QAbstractButton::clicked, this, &RadicalScreen::newRow);
    addQuitButton(bar);
}

void RadicalScreen::start(RadicalDrill &drill)
{
    drill_ = &drill;
    keys_->countKeys(&drill.keys(), 1, [this] { return now(); });
    showDrill();
    keys_->setFocus();
}

void RadicalScreen::release()
{
    drill_ = nullptr;
    keys_->countKeys(nullptr, 0);
}

void RadicalScreen::showDrill()
{
    for (const auto &[pair, text] : {std::pair{row_, drill_->row()}, std::pair{hint_, drill_->hint()}}) {
        pair.lower->setCaption(text);
        pair.upper->setCaption(text);
    }
    marks_->setCaption(drill_->marks() + kArrow);
}

void RadicalScreen::keyDown(int key)
{
    if (key == Qt::Key_Escape)
        emit quitAsked();
}

void RadicalScreen::keyUp(int key)
{
    if (!drill_ || !keys_->isVisible())
        return;
    if (key == Qt::Key_Backspace) {
        drill_->back();
    } else {
        drill_->answer(keys_->gbkText(), now());
        keys_->clear();
    }
    showDrill();
    if (drill_->done())
        emit allTyped();
}

void RadicalScreen::countRow()
{
    if (!drill_)
        return;
    drill_->countRow();
    showDrill();
}

void RadicalScreen::newRow()
{
    drill_->newRow();
    showDrill();
    keys_->setFocus();
}

} // namespace tavi
