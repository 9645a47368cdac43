// The exercise clock: once a second the time since the exercise started, and the end of
// the exercise at the time limit of its kind.

#include "form1.h"

#include "reportform.h"

namespace tavi {

void TForm1::startClock()
{
    clock_ = ExerciseClock(monotonicMs());
    showClock();
}

void TForm1::showClock()
{
    time1->setCaption(clock_.text());
    time2->setCaption(time1->caption());
}

void TForm1::Timer1Timer()
{
    clock_.tick(monotonicMs());
    showClock();
    // Whole minutes since the start, so that a limit of an hour or more is reached too;
    // at or past it, in case a tick came late.
    elapsedmin = clock_.elapsedMinutes();
    if (runmode == 1 && elapsedmin >= practicemin) {
        // Each practice ends its own way: English counting bytes, the radical drill
        // counting the places of its row.
        if (entext(1)->isVisible())
            enesckeydo();
        else if (zgput->isVisible())
            ToolButton19Click();
        else
            esckeydo();
    }
    if (runmode == 2 && elapsedmin >= testmin)
        testTimeUp();
    if (runmode == 3 && elapsedmin >= wordmin)
        esckeydo();
}

// The end of a test by its limit: what the quit path does, past the guard that keeps a
// running test from being quit with Esc.
void TForm1::testTimeUp()
{
    sampleFocusedRow(kChineseUnit);
    rightwarry();
    report->exec();
}

} // namespace tavi
