#include "chinesescreen.h"

#include "platform/fonts.h"
#include "rowinput.h"
#include "widgets/qtgbk.h"

namespace tavi {

namespace {
QFont rowFont()
{
    return fonts::cjk(fonts::pixelsForPoints(12));
}
} // namespace

ChineseScreen::ChineseScreen(HintTables tables, std::function<qint64()> now, QWidget *parent)
    : TypingScreen({6, rowFont(), rowFont(), false}, std::move(now), parent), tables_(tables)
{
    setObjectName(QStringLiteral("chinesePage"));
    for (int number = 1; number <= rowCount(); ++number) {
        row(number)->onKeyPress = [this](QString &ch) { textKeyPress(ch); };
        // The hint follows the caret, after the row has changed.
        connect(row(number), &QLineEdit::cursorPositionChanged, this, [this, number] {
            if (row(number)->hasFocus())
                wbfind(number);
        });
    }
    Panel14 = new QFrame(this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel14->setGeometry(35, 347, 140, 37);
    wb1 = new GbkLabel(Panel14);
    wb2 = new GbkLabel(Panel14);
    wb3 = new GbkLabel(Panel14);
    wb4 = new GbkLabel(Panel14);
    const std::array<GbkLabel *, 4> lines{wb1, wb2, wb3, wb4};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setObjectName(QStringLiteral("wb%1").arg(i + 1));
        lines[i]->setFont(fonts::mono(14));
        lines[i]->move(2, i == 0 ? 2 : 18);
        lines[i]->setVisible(i == 0);
    }
    SpeedButton4 = new GlyphButton(pictures::Glyph::Cancel, QStringLiteral("退出练习"), true, this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setFont(fonts::cjk(15));
    SpeedButton4->resize(SpeedButton4->sizeHint());
    SpeedButton4->move(530, 347);
    SpeedButton4->hide();
    addHint(SpeedButton4, "退出练习...");
    connect(SpeedButton4, &QAbstractButton::clicked, this, &ChineseScreen::giveUpAsked);
}

void ChineseScreen::start(TypingPage &page, int drillCodeLength, bool test)
{
    drillCodeLength_ = drillCodeLength;
    pageBar()->setVisible(!test);
    Panel14->setVisible(!test); // in a test the lookup still runs, unseen
    SpeedButton4->setVisible(test);
    TypingScreen::start(page);
}

void ChineseScreen::textKeyPress(QString &ch)
{
    const GbkString typed = toGbk(ch);
    const GbkString taken = chineseRowCharacter(typed);
    if (taken != typed)
        ch = toQt(taken);
}

void ChineseScreen::wbfind(int number)
{
    if (!page())
        return;
    const CodeHint hint = lookUpHint(
        tables_, textFromCaret(page()->line(number), page()->lineAfter(number), row(number)->caretByteColumn()),
        drillCodeLength_);
    wb1->setCaption(hint.character);
    const std::array<GbkLabel *, 3> phraseLabels{wb2, wb3, wb4};
    for (std::size_t i = 0; i < phraseLabels.size(); ++i) {
        phraseLabels[i]->setCaption(hint.phrases[i]);
        // The longest phrase found is the one shown; with none, the line is empty.
        phraseLabels[i]->setVisible(static_cast<int>(i) + 2 == std::max(hint.longestFound, 2));
    }
}

} // namespace tavi
