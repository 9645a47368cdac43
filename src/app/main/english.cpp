// SPDX-License-Identifier: GPL-3.0-or-later
// English practice: finger drills and an article on the two English rows.

#include "mainwindow.h"

#include "exercise/typingpage.h"
#include "screens/englishscreen.h"

namespace tavi {

void MainWindow::startEnglish(const char *status, const char *fileName)
{
    hideMenus();
    // A lesson that cannot be read or fails the English check comes back as nullopt, after a
    // warning.
    std::optional<TextStore> lesson = loadLesson(fileName, LessonKind::English);
    if (!lesson)
        return;
    const int start = TypingPage::randomStart(lesson->text(), drawBelow_);
    auto page = std::make_unique<TypingPage>(lesson->text(), PageShape{2, 1, englishScreen().lineLength(), false},
                                             start, monotonicMs_());
    TypingPage &shown = *page;
    // exercise_ owns the page from here and the old screen is released; only then does the English
    // screen start on it.
    begin(ExerciseKind::English, &englishScreen(), std::move(page), status, fileName);
    englishScreen().start(shown);
}

} // namespace tavi
