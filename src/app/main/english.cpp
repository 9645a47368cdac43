// The English menu: finger drills and an article on the two English rows.

#include "form1.h"

#include "screens/englishscreen.h"
#include "typingpage.h"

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
    std::optional<TextStore> lesson = loadLesson(fileName, LessonKind::English);
    if (!lesson)
        return;
    const int start = TypingPage::randomStart(lesson->text(), drawBelow_);
    auto page = std::make_unique<TypingPage>(lesson->text(), PageShape{2, 1, english_->lineLength(), false}, start,
                                             monotonicMs_());
    TypingPage &shown = *page;
    begin(ExerciseKind::English, english_, std::move(page), status, fileName);
    english_->start(shown);
}

} // namespace tavi
