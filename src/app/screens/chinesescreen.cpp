// SPDX-License-Identifier: GPL-3.0-or-later
#include "chinesescreen.h"

#include "exercise/rowinput.h"
#include "platform/fonts.h"
#include "widgets/qtgbk.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QShortcut>
#include <QStringList>
#include <algorithm>

namespace tavi {

namespace {
QFont rowFont()
{
    return fonts::cjk(fonts::pixelsForPoints(12));
}
} // namespace

ChineseScreen::ChineseScreen(HintTables tables, const std::map<char, GbkString> &radicals, Splits splits,
                             std::function<qint64()> now, QWidget *parent)
    : TypingScreen({6, rowFont(), rowFont(), false}, std::move(now), parent), tables_(tables),
      splits_(std::move(splits))
{
    setObjectName(QStringLiteral("chinesePage"));
    for (int number = 1; number <= rowCount(); ++number) {
        row(number)->onKeyPress = [this](QString &ch) { takeCharacter(ch); };
        row(number)->onComposing = [this](const QString &composing) {
            composing_ = composing;
            if (pause_->isActive())
                pause_->start(); // typing: no pause yet
            showCaps();
        };
        // The hint follows the caret, after the row has changed.
        connect(row(number), &QLineEdit::cursorPositionChanged, this, [this, number] {
            if (row(number)->hasFocus())
                showCodeHint(number);
        });
    }
    hintBox_ = new QFrame(this);
    hintBox_->setObjectName(QStringLiteral("codeHintBox"));
    hintBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hintBox_->setGeometry(35, 347, 140, 37);
    characterHint_ = new GbkLabel(hintBox_);
    for (GbkLabel *&phrase : phraseHints_)
        phrase = new GbkLabel(hintBox_);
    const std::array<GbkLabel *, 4> lines{characterHint_, phraseHints_[0], phraseHints_[1], phraseHints_[2]};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setObjectName(QStringLiteral("codeHint%1").arg(i + 1));
        lines[i]->setFont(fonts::mono(14));
        lines[i]->move(2, i == 0 ? 2 : 18);
        lines[i]->setVisible(i == 0);
    }
    giveUpButton_ = new GlyphButton(pictures::Glyph::Cancel, QStringLiteral("退出练习"), true, this);
    giveUpButton_->setObjectName(QStringLiteral("giveUpButton"));
    giveUpButton_->setFont(fonts::cjk(15));
    giveUpButton_->resize(giveUpButton_->sizeHint());
    giveUpButton_->move(530, 347);
    giveUpButton_->hide();
    addHint(giveUpButton_, "退出练习...");
    connect(giveUpButton_, &QAbstractButton::clicked, this, &ChineseScreen::giveUpAsked);
    aside_ = new QLabel(this);
    aside_->setObjectName(QStringLiteral("aside"));
    aside_->setFont(fonts::cjk(12));
    aside_->setWordWrap(true);
    aside_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aside_->setGeometry(182, 345, 262, 40);
    aside_->hide();
    std::map<char, QString> onKeys;
    for (const auto &[key, onKey] : radicals)
        onKeys[key] = toQt(onKey);
    caps_ = new CodeCapsView(std::move(onKeys), this);
    caps_->setObjectName(QStringLiteral("codeCaps"));
    caps_->setGeometry(35, 390, 410, kCapsRoom - 6);

    splitHint_ = new QLabel(this);
    splitHint_->setObjectName(QStringLiteral("splitHint"));
    splitHint_->setFont(fonts::cjk(16));
    splitHint_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    splitHint_->setGeometry(452, 390, 182, kCapsRoom - 6);
    splitHint_->hide();
    hintBox_->installEventFilter(this);
    hintBox_->setCursor(Qt::PointingHandCursor);
    hintBox_->setToolTip(QStringLiteral("点一下（或按 F2）看这个字怎么拆"));
    auto *ask = new QShortcut(QKeySequence(Qt::Key_F2), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(ask, &QShortcut::activated, this, [this] { showSplit(hinted_); });
    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    connect(pause_, &QTimer::timeout, this, [this] { showSplit(hinted_); });
}

bool ChineseScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == hintBox_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showSplit(hinted_);
        return true;
    }
    return TypingScreen::eventFilter(watched, event);
}

void ChineseScreen::introduce(std::vector<GbkString> characters)
{
    introduced_ = std::move(characters);
    // The hint may be at one of them already, the drill's first character.
    if (const auto fresh = std::find(introduced_.begin(), introduced_.end(), hinted_); fresh != introduced_.end()) {
        introduced_.erase(fresh);
        showSplit(hinted_);
    }
}

void ChineseScreen::showSplit(const GbkString &character)
{
    const std::optional<CharacterSplit> split =
        splits_.table && character.size() == 2 ? splits_.table->find(character) : std::nullopt;
    if (!split) {
        hideSplit();
        return;
    }
    // Laid out piece by piece, so that a line breaks between radicals, never inside one.
    const QFontMetrics metrics(splitHint_->font());
    const std::vector<GbkString> pieces = splitPieces(*split);
    QStringList lines{toQt(pieces.front())}; // "的 ="
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const QString joined = lines.back() + (i == 1 ? QStringLiteral(" ") : QStringLiteral(" · ")) + toQt(pieces[i]);
        if (i > 1 && metrics.horizontalAdvance(joined) > splitHint_->width())
            lines << toQt(pieces[i]);
        else
            lines.back() = joined;
    }
    splitHint_->setText(lines.join(u'\n'));
    splitHint_->setAccessibleName(toQt(splitLine(*split)));
    splitHint_->show();
}

void ChineseScreen::hideSplit()
{
    splitHint_->hide();
    splitHint_->clear();
}

void ChineseScreen::rowJudged(int number)
{
    showCaps();
    // A miss on the character just typed: its split, while the next one is typed.
    const int caret = row(number)->caretByteColumn();
    if (!page() || caret < 2)
        return;
    // The overlay shows a wrong character's model character where it stands, a blank else.
    const GbkString marks = page()->overlay(number);
    const GbkString missed = substring(page()->line(number), caret - 1, 2);
    const auto at = static_cast<std::size_t>(caret - 2);
    if (missed.size() == 2 && at + 2 <= marks.size() && marks.compare(at, 2, missed) == 0)
        showSplit(missed);
}

void ChineseScreen::showAside(const QString &note)
{
    aside_->setText(note);
    aside_->setVisible(!note.isEmpty());
}

void ChineseScreen::start(TypingPage &page, int drillCodeLength, bool test)
{
    drillCodeLength_ = drillCodeLength;
    introduced_.clear(); // a drill of the path introduces its own after it starts
    hinted_.clear();
    pageBar()->setVisible(!test);
    hintBox_->setVisible(!test); // in a test the lookup still runs, unseen
    caps_->setVisible(!test);
    giveUpButton_->setVisible(test);
    aside_->hide();
    emit roomWanted(test ? 0 : kCapsRoom);
    TypingScreen::start(page);
}

void ChineseScreen::takeCharacter(QString &ch)
{
    const GbkString typed = toGbk(ch);
    const GbkString taken = chineseRowCharacter(typed);
    if (taken != typed)
        ch = toQt(taken);
}

void ChineseScreen::showCodeHint(int number)
{
    if (!page())
        return;
    const CodeHint hint = lookUpHint(
        tables_, textFromCaret(page()->line(number), page()->lineAfter(number), row(number)->caretByteColumn()),
        drillCodeLength_);
    characterHint_->setCaption(hintLine(hint));
    for (std::size_t i = 0; i < phraseHints_.size(); ++i) {
        phraseHints_[i]->setCaption(phraseLine(hint, i));
        // The longest phrase found is the one shown; with none, the line is empty.
        phraseHints_[i]->setVisible(static_cast<int>(i) + 2 == std::max(hint.longestFound, 2));
    }
    codes_ = codesToType(hint);
    if (hint.character != hinted_) {
        hinted_ = hint.character;
        split_ = splits_.table && hinted_.size() == 2 ? splits_.table->find(hinted_) : std::nullopt;
        hideSplit();
        if (const auto fresh = std::find(introduced_.begin(), introduced_.end(), hinted_); fresh != introduced_.end()) {
            introduced_.erase(fresh);
            showSplit(hinted_);
        }
    }
    const int pauseMs = splits_.pauseMs ? splits_.pauseMs() : 0;
    if (pauseMs > 0 && split_)
        pause_->start(pauseMs);
    else
        pause_->stop();
    showCaps();
}

void ChineseScreen::showCaps()
{
    if (!page())
        return;
    const Composition now{!composing_.isEmpty(), codeLettersShown(composing_.toStdString()),
                          page()->keys().codeLetters()};
    const CodeCaps caps = capsFor(codes_, now);
    std::vector<QString> onCaps;
    if (split_)
        for (const GbkString &radical : radicalsOnCaps(*split_, caps.code))
            onCaps.push_back(toQt(radical));
    caps_->showCaps(caps, keyLights().nextKey, std::move(onCaps));
}

} // namespace tavi
