// The Chinese tests: the drill's rows over the test text, against the test time limit,
// without the hint box or the page buttons, and quit only by giving up the result.

#include "form1.h"

#include "linefeed.h"
#include "messageform.h"
#include "reportform.h"
#include "widgets/qtgbk.h"

namespace tavi {

void TForm1::Label28Click()
{
    startChineseTest("当前状态：中文随机测试！", true);
}

void TForm1::Label27Click()
{
    startChineseTest("当前状态：中文顺序测试！", false);
}

void TForm1::startChineseTest(const char *status, bool randomStart)
{
    hidemune();
    putplstring();
    testflag = 1;
    ToolBar2->hide();
    Panel14->hide();
    SpeedButton4->show();
    if (!openExercise(status, "ctest.txt"))
        return;
    if (randomStart) {
        jaopdstring();
    } else {
        textlen = startBound(RichEdit1.text());
        textpos = 0;
    }
    textputstring();
    modelline = put(1)->caption();
    wbfind(1); // the hint box stays hidden, but the lookup runs as in a lesson
    rightnum = 0;
    wrongnum = 0;
    musicBySwitch(4);
    runmode = 2;
    text(1)->setFocus();
}

void TForm1::SpeedButton4Click()
{
    sharetext = gbk("这样退出将没有成绩，你确定吗？");
    message->exec();
    if (sharetext == "1")
        report->goodbye();
}

} // namespace tavi
