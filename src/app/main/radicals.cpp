// The radical drill: rows of 27 radicals, each answered with the letter of its key.

#include "form1.h"

#include "platform/fonts.h"
#include "radicals.h"
#include "reportform.h"
#include "widgets/colours.h"
#include "widgets/qtgbk.h"

namespace tavi {

namespace {
// Both marks are two bytes long, like a radical, so the line of marks stays in step with the row
// above it. The byte arithmetic below depends on that.
const GbkString kArrow = "\xA1\xFC"; // ↑
const GbkString kCross = "\xA1\xC1"; // ×
} // namespace

void TForm1::Label49Click()
{
    hidemune();
    zgputstring();
    openExercise("当前状态：中文练习之字根练习！", nullptr);
    zgshow();
    musicBySwitch(1);
    startCountsWithoutRows(); // the drill counts radicals only
    runmode = 1;              // against the practice time limit
    zgput->setFocus();
}

void TForm1::zgputstring()
{
    Image8->hide();
    ToolBar1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{zgImage, ToolBar5, zgput, zgwiev, put(1), pd(1), put(3), pd(3),
                                                       dqzt1, dqzt2, time1, time2})
        w->show();
    put(1)->setEnabled(false);
    put(3)->setEnabled(false);
    Timer1->start();
    for (int row : {1, 3}) {
        pd(row)->setTextColor(colours::windowText());
        for (GbkLabel *label : {put(row), pd(row)})
            label->setFont(fonts::cjk(fonts::pixelsForPoints(row == 1 ? 15 : 10)));
    }
    put(3)->move(put(3)->x(), 210);
    pd(3)->move(pd(3)->x(), 210);
}

// Deals a new row and goes back to its first radical. The old marks are wiped, so a finished row
// has to be counted by zgrightwarry first.
void TForm1::zgshow()
{
    for (GbkLabel *label : {pd(1), put(1), zgwiev, put(3), pd(3)})
        label->setCaption({});
    put(1)->setCaption(drawRadicalRow(zgtable, random_));
    pd(1)->setCaption(put(1)->caption());
    showRadicalHint(substring(put(1)->caption(), 1, 2));
    zgpos = 1;
    zgwiev->setCaption(kArrow);
}

void TForm1::showRadicalHint(const GbkString &radical)
{
    const int found = findRadical(zgtable, radical);
    if (found < 0)
        return;
    put(3)->setCaption(radicalHintOf(zgtable[static_cast<std::size_t>(found)]));
    pd(3)->setCaption(put(3)->caption());
}

// Prepares the judging while the letter is not yet in the box: the marks without their arrow, and
// the radical and key expected at zgpos. zgputKeyUp builds on these.
void TForm1::zgputKeyDown(int key)
{
    zgmarks = substring(zgwiev->caption(), 1, byteLength(zgwiev->caption()) - 2);
    const int found = findRadical(zgtable, substring(put(1)->caption(), zgpos, 2));
    if (found >= 0) {
        zgradical = radicalOf(zgtable[static_cast<std::size_t>(found)]);
        zgkey = keyOf(zgtable[static_cast<std::size_t>(found)]);
    }
    if (key == Qt::Key_Escape)
        ToolButton19Click();
}

void TForm1::zgputKeyUp(int key)
{
    if (!zgput->isVisible())
        return;
    if (key == Qt::Key_Backspace) {
        if (zgpos > 1) {
            zgpos -= 2;
            // Four bytes go, the arrow and the last mark, and the arrow returns: with one mark the
            // caption is the arrow alone again and zgpos falls from 3 to 1.
            zgwiev->setCaption(substring(zgwiev->caption(), 1, byteLength(zgwiev->caption()) - 4) + kArrow);
        }
    } else {
        const GbkString answer = zgput->gbkText();
        zgput->clear();
        zgwiev->setCaption(zgmarks + (answer == zgkey ? zgradical : kCross) + kArrow);
        zgpos += 2;
    }
    showRadicalHint(substring(put(1)->caption(), zgpos, 2));
    // The arrow makes the difference: in a row of 27 radicals, 54 bytes, 26 marks and the arrow
    // also make 54, while the 27th mark brings 56 and ends the row.
    if (byteLength(zgwiev->caption()) > byteLength(put(1)->caption())) {
        zgrightwarry();
        zgshow();
    }
}

// Adds the row's marks to the totals, leaving off the two bytes of the arrow, which is no answer.
void TForm1::zgrightwarry()
{
    const GbkString &marks = zgwiev->caption();
    const Counts counts = countRadicalMarks(substring(marks, 1, byteLength(marks) - 2), put(1)->caption());
    rightnum += counts.right;
    wrongnum += counts.wrong;
    zgwiev->setCaption(kArrow); // counted: a second ending step finds nothing more
}

void TForm1::ToolButton17Click()
{
    zgshow();
    zgput->setFocus();
}

// Also reached by Escape. An unfinished row is counted before the exercise is ended.
void TForm1::ToolButton19Click()
{
    zgrightwarry();
    esckeydo();
}

} // namespace tavi
