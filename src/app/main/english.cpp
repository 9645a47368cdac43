// English practice: finger drills and an article on two rows, judged and counted byte by byte.

#include "form1.h"

#include "linefeed.h"
#include "reportform.h"
#include "widgets/qtgbk.h"

namespace tavi {

void TForm1::Label31Click()
{
    startEnglish("当前状态：英文练习之初级指法训练！", "ywcj.tav");
}

void TForm1::Label33Click()
{
    startEnglish("当前状态：英文练习之中级指法训练！", "ywzj.tav");
}

void TForm1::Label34Click()
{
    startEnglish("当前状态：英文练习之高级指法训练！", "ywgj.tav");
}

void TForm1::Label32Click()
{
    startEnglish("当前状态：英文练习之文章练习！", "Elesson.txt");
}

void TForm1::startEnglish(const char *status, const char *fileName)
{
    hidemune();
    enputplstring();
    if (!openExercise(status, fileName, LessonKind::English))
        return;
    jaopdstring();
    entextputstring();
    rightnum = 0;
    wrongnum = 0;
    musicBySwitch(2);
    runmode = 1;
    entext(1)->setFocus();
}

void TForm1::enputplstring()
{
    Image8->hide();
    for (QWidget *w :
         std::initializer_list<QWidget *>{jpimage, ToolBar3, put(1), put(2), pd(1), pd(2), entext(1), entext(2)})
        w->show();
    ToolBar1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{dqzt1, dqzt2, time1, time2})
        w->show();
    for (int row = 1; row <= 2; ++row)
        for (GbkLabel *line : {put(row), pd(row)})
            line->setFont(englishFont());
    Timer1->start();
}

void TForm1::entextputstring()
{
    rowTally_.newPage();
    for (int row = 1; row <= 2; ++row) {
        put(row)->setCaption({});
        pd(row)->setCaption({});
        entext(row)->clear();
        entext(row)->setReadOnly(false);
    }
    entext(1)->setEnabled(true);
    entext(2)->setEnabled(false);
    for (int row = 1; row <= 2; ++row)
        put(row)->setCaption(cutLine(RichEdit1.text(), textpos, linelen, false));
}

void TForm1::ToolButton7Click()
{
    entextputstring();
    entext(1)->setFocus();
    modelline = put(1)->caption();
}

void TForm1::ToolButton12Click()
{
    enesckeydo();
}

void TForm1::entextKeyDown(int row, int key)
{
    rowKeyDown(kEnglishUnit, row, key);
}

void TForm1::entextCharacterTaken(int row)
{
    rowTaken(kEnglishUnit, row);
}

void TForm1::entextKeyUp(int row)
{
    rowKeyUp(kEnglishUnit, row);
}

void TForm1::entextExit(int row)
{
    rowLeft(kEnglishUnit, row);
}

void TForm1::enrightwarry()
{
    countActiveRow(kEnglishUnit);
}

void TForm1::enesckeydo()
{
    sampleFocusedRow(kEnglishUnit);
    enrightwarry();
    report->exec();
}

} // namespace tavi
