// The word-list menu: the word drill over one of nine lists.

#include "form1.h"

#include "screens/wordscreen.h"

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
    std::optional<TextStore> list = loadLesson(fileName, LessonKind::WordList);
    if (!list)
        return;
    const int start = drawBelow_(list->lineCount());
    auto drill = std::make_unique<WordDrill>(std::move(*list), start, monotonicMs_());
    WordDrill &shown = *drill;
    begin(ExerciseKind::Words, words_, std::move(drill), status, fileName);
    words_->start(shown);
}

} // namespace tavi
