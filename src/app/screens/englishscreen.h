#pragma once
// The English page: two rows of a finger drill or an article, judged letter by letter,
// over the keyboard picture.

#include "typingscreen.h"

namespace tavi {

class EnglishScreen : public TypingScreen {
    Q_OBJECT
  public:
    EnglishScreen(std::function<qint64()> now, QWidget *parent);

    // English lines and rows: a face whose l and 1 differ, in the cells of the Chinese ones.
    static QFont englishFont();
};

} // namespace tavi
