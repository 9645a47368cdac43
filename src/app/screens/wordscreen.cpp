// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordscreen.h"

#include "widgets/keyboardview.h"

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
    answer_ = new RowEdit(this);
    answer_->setObjectName(QStringLiteral("wordRow"));
    answer_->setGeometry(56, 87, 528, 22);
    answer_->setFont(font);
    QPalette colours = answer_->palette();
    colours.setColor(QPalette::Base, colours::rowBackground());
    answer_->setPalette(colours);
    answer_->setLatinKeys(true);
    answer_->onKeyDown = [this](int key, Qt::KeyboardModifiers) { keyDown(key); };
    answer_->onKeyUp = [this](int key, Qt::KeyboardModifiers) { keyUp(key); };
    mark_ = new GbkLabel(this);
    mark_->setObjectName(QStringLiteral("wordMark"));
    mark_->setTextColor(colours::mark());
    mark_->setFont(font);
    mark_->move(585, 87);

    FlatToolBar *bar = addToolBar({370, 147, 300, 31});
    connect(addButton(bar, "previousWord", "上一个", "上一个单词..."), &QAbstractButton::clicked, this,
            &WordScreen::previousEntry);
    connect(addButton(bar, "nextWord", "下一个", "下一个单词..."), &QAbstractButton::clicked, this,
            &WordScreen::nextEntry);
    addQuitButton(bar);

    auto *keyboard = new KeyboardView(KeyboardView::Shape::Full, this);
    keyboard->setGeometry(40, 187, 560, 190);
    keyboard->setAccessibleName(QStringLiteral("键盘"));
}

void WordScreen::start(WordDrill &drill)
{
    drill_ = &drill;
    answer_->countKeys(&drill.keys(), 1, [this] { return now(); });
    showEntry();
    answer_->setFocus();
}

void WordScreen::release()
{
    drill_ = nullptr;
    answer_->countKeys(nullptr, 0);
}

void WordScreen::showEntry()
{
    answer_->clear();
    mark_->setCaption(drill_->mark());
    const std::array<const GbkString *, 2> texts{&drill_->word(), &drill_->meaning()};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].lower->setCaption(*texts[i]);
        lines_[i].upper->setCaption(*texts[i]);
    }
}

void WordScreen::keyDown(int key)
{
    if (!drill_)
        return;
    drill_->clearMark();
    mark_->setCaption({});
    if (key == Qt::Key_Escape)
        emit quitAsked();
}

void WordScreen::keyUp(int key)
{
    if (!drill_ || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    drill_->answer(answer_->gbkText(), now());
    showEntry();
}

void WordScreen::previousEntry()
{
    drill_->previous();
    showEntry();
    answer_->setFocus();
}

void WordScreen::nextEntry()
{
    drill_->next();
    showEntry();
    answer_->setFocus();
}

} // namespace tavi
