// The Chinese drills: a lesson cut into pages of six model lines, typed in six rows that
// are judged as keys are released and counted as they are left, with the Wubi code hint.

#include "form1.h"

#include "codehint.h"
#include "lessoncheck.h"
#include "linefeed.h"
#include "reportform.h"
#include "rowinput.h"
#include "widgets/qtgbk.h"

#include <QFile>
#include <QMessageBox>

namespace tavi {

void TForm1::Label44Click()
{
    startChineseDrill("当前状态：中文练习之高频字练习！", "Gpz.tav");
}

void TForm1::Label47Click()
{
    startChineseDrill("当前状态：中文练习之二级简码！", "Ejjm.tav", 2); // hints its 2-letter codes first
}

void TForm1::Label46Click()
{
    startChineseDrill("当前状态：中文练习之三级简码！", "sjjm.tav", 3); // hints its 3-letter codes first
}

void TForm1::Label40Click()
{
    startChineseDrill("当前状态：中文练习之二字词组！", "ezcz.tav");
}

void TForm1::Label48Click()
{
    startChineseDrill("当前状态：中文练习之三字词组！", "shzcz.tav");
}

void TForm1::Label37Click()
{
    startChineseDrill("当前状态：中文练习之四字词组！", "szcz.tav");
}

void TForm1::Label52Click()
{
    startChineseDrill("当前状态：中文练习之文章练习！", "Clesson.txt");
}

void TForm1::startChineseDrill(const char *status, const char *fileName, int drillCodeLength)
{
    hidemune();
    putplstring();
    if (!openExercise(status, fileName))
        return;
    drillCodeLength_ = drillCodeLength;
    jaopdstring();
    textputstring();
    modelline = put(1)->caption();
    wbfind(1);
    rightnum = 0;
    wrongnum = 0;
    musicBySwitch(1);
    runmode = 1;
    text(1)->setFocus();
}

bool TForm1::openExercise(const char *status, const char *fileName, LessonKind kind)
{
    dqzt1->setCaption(gbk(status));
    dqzt2->setCaption(dqzt1->caption());
    startClock();
    drillCodeLength_ = 0;
    return fileName == nullptr || loadLesson(fileName, kind);
}

bool TForm1::loadLesson(const char *fileName, LessonKind kind)
{
    RichEdit1.clear();
    QString problem;
    if (const auto error = RichEdit1.loadFromFile(dataFile(fileName)))
        problem = QString::fromLocal8Bit(error->reason);
    else
        problem = lessonProblemText(lessonProblem(kind, RichEdit1.text()));
    if (problem.isEmpty())
        return true;
    // Back to the start screen with the clock stopped, then say what went wrong.
    report->goodbye();
    QMessageBox::warning(
        this, QStringLiteral("TaviType"),
        QStringLiteral("无法使用练习文件“%1”：%2").arg(QFile::decodeName(dataFile(fileName).c_str()), problem));
    return false;
}

QString TForm1::lessonProblemText(LessonProblem problem)
{
    switch (problem) {
    case LessonProblem::None:
        return {};
    case LessonProblem::Empty:
        return QStringLiteral("文件是空的。");
    case LessonProblem::NotDoubleByte:
        return QStringLiteral("其中有不是汉字或全角符号的内容。");
    case LessonProblem::NotPrintableAscii:
        return QStringLiteral("其中有不是英文字母、数字或符号的内容。");
    case LessonProblem::NoEntries:
        return QStringLiteral("其中没有“单词*释义”形式的行。");
    }
    return {};
}

void TForm1::putplstring()
{
    Image8->hide();
    for (int row = 1; row <= 6; ++row) {
        put(row)->show();
        pd(row)->show();
        text(row)->show();
        text(row)->setEnabled(false);
    }
    ToolBar2->show();
    Panel14->show();
    dqzt1->show();
    dqzt2->show();
    ToolBar1->hide();
    time1->show();
    time2->show();
    Timer1->start();
}

void TForm1::jaopdstring()
{
    textlen = startBound(RichEdit1.text());
    textpos = startFromDraw(random_.below(textlen), textlen);
}

void TForm1::textputstring()
{
    // The rows are emptied before any of them loses the focus: what they held is not counted.
    rowTally_.newPage();
    for (int row = 1; row <= 6; ++row) {
        put(row)->setCaption({});
        pd(row)->setCaption({});
        text(row)->clear();
        text(row)->setReadOnly(false);
    }
    for (int row = 2; row <= 6; ++row)
        text(row)->setEnabled(false);
    text(1)->setEnabled(true);
    for (int row = 1; row <= 6; ++row)
        put(row)->setCaption(cutLine(RichEdit1.text(), textpos, linelen));
}

void TForm1::ToolButton9Click()
{
    textputstring();
    modelline = put(1)->caption();
    text(1)->setFocus();
    wbfind(1);
}

void TForm1::ToolButton11Click()
{
    esckeydo();
}

void TForm1::esckeydo()
{
    if (testflag == 1)
        return;
    sampleFocusedRow(kChineseUnit);
    rightwarry();
    report->exec();
}

void TForm1::startCountsWithoutRows()
{
    rightnum = 0;
    wrongnum = 0;
    // The row counter that ends every exercise finds nothing of an earlier exercise's rows.
    typedline.clear();
    modelline.clear();
    rowTally_.newPage();
}

void TForm1::textEnter(int row)
{
    rowEntered(row);
    wbfind(row);
}

void TForm1::textExit(int row)
{
    rowLeft(kChineseUnit, row);
}

void TForm1::textKeyDown(int row, int key)
{
    rowKeyDown(kChineseUnit, row, key);
}

void TForm1::textKeyPress(QString &ch)
{
    const GbkString typed = toGbk(ch);
    const GbkString taken = chineseRowCharacter(typed);
    if (taken != typed)
        ch = toQt(taken);
}

void TForm1::textCharacterTaken(int row)
{
    rowTaken(kChineseUnit, row);
}

void TForm1::textKeyUp(int row)
{
    rowKeyUp(kChineseUnit, row);
}

void TForm1::rightwarry()
{
    countActiveRow(kChineseUnit);
}

void TForm1::wbfind(int row)
{
    caretcol = text(row)->caretByteColumn();
    const GbkString nextLine = [&] {
        if (row < 6)
            return put(row + 1)->caption();
        int nextPage = textpos;
        return cutLine(RichEdit1.text(), nextPage, linelen);
    }();
    const CodeHint hint = lookUpHint({&wbjm, {&wbbook1, &wbbook2, &wbbook3, &wbbook4}},
                                     textFromCaret(put(row)->caption(), nextLine, caretcol), drillCodeLength_);
    wb1->setCaption(hint.character);
    const std::array<GbkLabel *, 3> phraseLabels{wb2, wb3, wb4};
    for (std::size_t i = 0; i < phraseLabels.size(); ++i) {
        phraseLabels[i]->setCaption(hint.phrases[i]);
        // The longest phrase found is the one shown; with none, the line is empty.
        phraseLabels[i]->setVisible(static_cast<int>(i) + 2 == std::max(hint.longestFound, 2));
    }
}

} // namespace tavi
