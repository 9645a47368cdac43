#include "chinesescreen.h"

#include "exercise/rowinput.h"
#include "platform/fonts.h"
#include "widgets/qtgbk.h"

namespace tavi {

namespace {
QFont rowFont()
{
    return fonts::cjk(fonts::pixelsForPoints(12));
}
} // namespace

ChineseScreen::ChineseScreen(HintTables tables, const std::map<char, GbkString> &radicals, std::function<qint64()> now,
                             QWidget *parent)
    : TypingScreen({6, rowFont(), rowFont(), false}, std::move(now), parent), tables_(tables)
{
    setObjectName(QStringLiteral("chinesePage"));
    for (int number = 1; number <= rowCount(); ++number) {
        row(number)->onKeyPress = [this](QString &ch) { takeCharacter(ch); };
        row(number)->onComposing = [this](const QString &composing) {
            composing_ = composing;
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
}

void ChineseScreen::showAside(const QString &note)
{
    aside_->setText(note);
    aside_->setVisible(!note.isEmpty());
}

void ChineseScreen::start(TypingPage &page, int drillCodeLength, bool test)
{
    drillCodeLength_ = drillCodeLength;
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
    showCaps();
}

void ChineseScreen::showCaps()
{
    if (!page())
        return;
    const Composition now{!composing_.isEmpty(), codeLettersShown(composing_.toStdString()),
                          page()->keys().codeLetters()};
    caps_->showCaps(capsFor(codes_, now), keyLights().nextKey);
}

} // namespace tavi
