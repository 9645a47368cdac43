// The Chinese menu and the tests menu: the drills over a lesson, the radical drill, and
// the tests over the test text.

#include "form1.h"

#include "history.h"
#include "messageform.h"
#include "modal.h"
#include "screens/chinesescreen.h"
#include "screens/radicalscreen.h"
#include "typingpage.h"
#include "widgets/qtgbk.h"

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

void TForm1::Label28Click()
{
    startChineseTest("当前状态：中文随机测试！", true);
}

void TForm1::Label27Click()
{
    startChineseTest("当前状态：中文顺序测试！", false);
}

void TForm1::startChineseDrill(const char *status, const char *fileName, int drillCodeLength)
{
    startChinesePage(ExerciseKind::ChineseDrill, status, fileName, true, drillCodeLength);
}

void TForm1::startChineseTest(const char *status, bool randomStart)
{
    startChinesePage(ExerciseKind::ChineseTest, status, "ctest.txt", randomStart, 0);
}

void TForm1::startChinesePage(ExerciseKind kind, const char *status, const char *fileName, bool randomStart,
                              int drillCodeLength)
{
    hidemune();
    std::optional<TextStore> lesson = loadLesson(fileName, LessonKind::Chinese);
    if (!lesson)
        return;
    const int start = randomStart ? TypingPage::randomStart(lesson->text(), drawBelow_) : 0;
    auto page = std::make_unique<TypingPage>(lesson->text(), PageShape{6, 2, chinese_->lineLength(), true}, start,
                                             monotonicMs_());
    TypingPage &shown = *page;
    begin(kind, chinese_, std::move(page), status, fileName);
    chinese_->start(shown, drillCodeLength, kind == ExerciseKind::ChineseTest);
}

void TForm1::SpeedButton4Click()
{
    if (!message_->ask(gbk("这样退出将没有成绩，你确定吗？")))
        return;
    musicByMainSwitch();
    closeExercise();
}

void TForm1::startWeakCharacterDrill()
{
    hidemune();
    HistoryStore *store = history();
    const GbkString lesson = store ? weakCharacterLesson(store->characters({"chinese", "test", "weak"})) : GbkString();
    if (lesson.empty()) {
        modal::warn(this, QStringLiteral("还没有打错过的汉字记录。先做几次中文练习，再来练习易错字吧。"));
        return;
    }
    auto page = std::make_unique<TypingPage>(lesson, PageShape{6, 2, chinese_->lineLength(), true}, 0, monotonicMs_());
    TypingPage &shown = *page;
    begin(ExerciseKind::WeakCharacters, chinese_, std::move(page), "当前状态：中文练习之易错字练习！", nullptr);
    chinese_->start(shown, 0, false);
}

void TForm1::Label49Click()
{
    hidemune();
    auto drill = std::make_unique<RadicalDrill>(zgtable_, random_, monotonicMs_());
    RadicalDrill &shown = *drill;
    begin(ExerciseKind::Radicals, radicals_, std::move(drill), "当前状态：中文练习之字根练习！", nullptr);
    radicals_->start(shown);
}

} // namespace tavi
