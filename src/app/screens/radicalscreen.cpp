// SPDX-License-Identifier: GPL-3.0-or-later
#include "radicalscreen.h"

#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/qtgbk.h"
#include "wubi/radicals.h"

#include <cctype>

namespace tavi {

namespace {
const GbkString kArrow = "\xA1\xFC"; // ↑
} // namespace

RadicalScreen::RadicalScreen(const RadicalTable &table, std::function<qint64()> now, QWidget *parent)
    : ExerciseScreen(std::move(now), parent), table_(table)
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

    keyMap_ = new KeyboardView(KeyboardView::Shape::Letters, this);
    keyMap_->setObjectName(QStringLiteral("radicalKeyboard"));
    keyMap_->setGeometry(20, 197, 601, 195);
    keyMap_->setAccessibleName(QStringLiteral("字根键位图"));
    std::map<std::string, QString> radicals;
    for (const auto &[key, onKey] : table.byKey())
        radicals[std::string(1, static_cast<char>(std::toupper(key)))] = toQt(onKey);
    keyMap_->setKeyNotes(std::move(radicals), true);
    missShown_ = new QTimer(this);
    missShown_->setObjectName(QStringLiteral("missShown"));
    missShown_->setSingleShot(true);
    missShown_->setInterval(1500);
    connect(missShown_, &QTimer::timeout, this, [this] {
        missedKey_ = -1;
        showKeys();
    });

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
    missShown_->stop();
    missedKey_ = -1;
    keyMap_->setLit({});
    keys_->countKeys(nullptr, 0);
}

void RadicalScreen::showDrill()
{
    for (const auto &[pair, text] : {std::pair{row_, drill_->row()}, std::pair{hint_, drill_->hint()}}) {
        pair.lower->setCaption(text);
        pair.upper->setCaption(text);
    }
    marks_->setCaption(drill_->marks() + kArrow);
    showKeys();
}

int RadicalScreen::keyOfAsked() const
{
    const Radical *entry = drill_ ? table_.find(drill_->radical()) : nullptr;
    if (!entry)
        return -1;
    return keyIndex(std::string(1, static_cast<char>(std::toupper(entry->key))));
}

void RadicalScreen::showKeys()
{
    std::map<int, QColor> lit;
    QString said = QStringLiteral("字根键位图");
    if (missedKey_ >= 0) {
        lit[missedKey_] = QColor(255, 226, 110);
        said = QStringLiteral("刚才的字根在 %1 键上")
                   .arg(QString::fromStdString(usKeyboard()[static_cast<std::size_t>(missedKey_)].name));
    } else if (const int asked = keyOfAsked(); keyLights().radicalKey && asked >= 0) {
        lit[asked] = QColor(200, 228, 250);
        said = QStringLiteral("这个字根在 %1 键上")
                   .arg(QString::fromStdString(usKeyboard()[static_cast<std::size_t>(asked)].name));
    }
    keyMap_->setLit(lit);
    keyMap_->setAccessibleName(said);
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
        const int asked = keyOfAsked();
        drill_->answer(keys_->gbkText(), now());
        keys_->clear();
        if (!drill_->log().back().right && asked >= 0) { // where the radical lives, for a moment
            missedKey_ = asked;
            missShown_->start();
        }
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
