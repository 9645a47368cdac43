// SPDX-License-Identifier: GPL-3.0-or-later
// The word drill over one of the nine word lists.

#include "mainwindow.h"

#include "screens/wordscreen.h"

namespace tavi {

void MainWindow::startWords(const char *status, const char *fileName)
{
    hideMenus();
    std::optional<TextStore> list = loadLesson(fileName, LessonKind::WordList);
    if (!list)
        return;
    const int start = drawBelow_(list->lineCount());
    auto drill = std::make_unique<WordDrill>(std::move(*list), start, monotonicMs_());
    WordDrill &shown = *drill;
    begin(ExerciseKind::Words, &wordScreen(), std::move(drill), status, fileName);
    wordScreen().start(shown);
}

} // namespace tavi
