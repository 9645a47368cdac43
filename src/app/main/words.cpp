// The word drill: one entry of a word list at a time, the word typed and judged on Enter.

#include "form1.h"

#include "platform/fonts.h"
#include "reportform.h"
#include "widgets/colours.h"
#include "widgets/qtgbk.h"

namespace tavi {

void TForm1::Label22Click()
{
    startWords("当前状态：轻松背单词之小学英语！", "xxyy.eng");
}

void TForm1::Label17Click()
{
    startWords("当前状态：轻松背单词之初中英语！", "czhyy.eng");
}

void TForm1::Label21Click()
{
    startWords("当前状态：轻松背单词之高中英语！", "gzhyy.eng");
}

void TForm1::Label20Click()
{
    startWords("当前状态：轻松背单词之大学英语1-4级！", "yy14.eng");
}

void TForm1::Label19Click()
{
    startWords("当前状态：轻松背单词之大学英语5-6级！", "yy56.eng");
}

void TForm1::Label13Click()
{
    startWords("当前状态：轻松背单词之GMAT词汇！", "gmat.eng");
}

void TForm1::Label10Click()
{
    startWords("当前状态：轻松背单词之GRE词汇！", "gre.eng");
}

void TForm1::Label25Click()
{
    startWords("当前状态：轻松背单词之托福600！", "tf6000.eng");
}

void TForm1::Label12Click()
{
    startWords("当前状态：轻松背单词之语句练习！", "yjlx.eng");
}

void TForm1::startWords(const char *status, const char *fileName)
{
    hidemune();
    bdcputstring();
    if (!openExercise(status, fileName, LessonKind::WordList))
        return;
    textlen = RichEdit1.lineCount();
    textpos = random_.below(textlen);
    areyouok();
    startCountsWithoutRows(); // the drill counts words only
    musicBySwitch(3);
    runmode = 3;
    bdcput->setFocus();
}

void TForm1::bdcputstring()
{
    Image8->hide();
    ToolBar1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{jpimage, ToolBar4, put(1), pd(1), put(2), pd(2), bdcput, dqzt1,
                                                       dqzt2, time1, time2})
        w->show();
    put(1)->setEnabled(false); // drawn embossed under the black copy
    put(2)->setEnabled(false);
    Timer1->start();
    constexpr std::array<int, 2> kTops{90, 150};
    for (int row = 1; row <= 2; ++row) {
        pd(row)->setTextColor(colours::windowText());
        for (GbkLabel *label : {put(row), pd(row)}) {
            label->setFont(fonts::cjk(fonts::pixelsForPoints(15)));
            label->move(label->x(), kTops[static_cast<std::size_t>(row - 1)]);
        }
    }
}

void TForm1::areyouok()
{
    if (textpos >= textlen)
        textpos = 0;
    sharetext = RichEdit1.line(textpos);
    bdcymemo.clear();
    bdcput->clear();
    bdcymemo.addLine(sharetext);
    starpos = bdcymemo.find("*");
    if (starpos == -1)
        return; // not an entry: the last one stays on screen
    put(1)->setCaption(substring(sharetext, 1, starpos));
    pd(1)->setCaption(put(1)->caption());
    put(2)->setCaption(substring(sharetext, starpos + 2, byteLength(sharetext)));
    pd(2)->setCaption(put(2)->caption());
}

void TForm1::bdcputKeyDown(int key)
{
    bdcpd->setCaption({});
    if (key == Qt::Key_Escape)
        esckeydo();
}

void TForm1::bdcputKeyUp(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (bdcput->gbkText() == pd(1)->caption()) {
        bdcpd->setCaption(gbk("√"));
        ++rightnum;
    } else {
        bdcpd->setCaption(gbk("×"));
        ++wrongnum;
    }
    ++textpos;
    areyouok();
}

void TForm1::ToolButton13Click()
{
    // Back from the first entry goes round to the last.
    textpos = textpos > 0 ? textpos - 1 : std::max(textlen - 1, 0);
    areyouok();
    bdcput->setFocus();
}

void TForm1::ToolButton14Click()
{
    ++textpos;
    areyouok();
    bdcput->setFocus();
}

void TForm1::ToolButton16Click()
{
    esckeydo();
}

} // namespace tavi
