// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the learner's own practised in segments (载文): loaded through its dialog or
// continued, each segment a Chinese page (or English rows) typed once, judged against the learner's targets,
// kept in the history with where the practice stands. The practice itself is the core's
// session; the window shows it.

#include "mainwindow.h"

#include "exercise/typingpage.h"
#include "loadtextdialog.h"
#include "modal.h"
#include "questiondialog.h"
#include "screens/chinesescreen.h"
#include "screens/englishscreen.h"
#include "widgets/qtgbk.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>

namespace tavi {

void MainWindow::startLoadedText()
{
    hideMenus();
    const std::shared_ptr<History> store = history();
    Read<std::vector<LoadedTextRecord>> texts;
    if (store)
        texts = store->texts.all();
    if (texts.failed)
        modal::warn(this, QStringLiteral("成绩记录现在无法读取（%1），以前练过的文章这次列不出来。")
                              .arg(QString::fromStdString(historyFailureInWords(texts.error))));
    std::optional<LoadTextDialog::Choice> choice = loadTextDialog().choose(texts.value);
    if (!choice)
        return;
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    if (choice->continued != 0) {
        Read<std::optional<LoadedTextRecord>> kept;
        if (store)
            kept = store->texts.text(choice->continued);
        if (!kept.value) {
            modal::warn(this, QStringLiteral("无法从成绩记录里读出这篇文章（%1）。")
                                  .arg(QString::fromStdString(historyFailureInWords(kept.error))));
            return;
        }
        loadedText_.emplace(std::move(*kept.value));
    } else {
        LoadedTextRecord made =
            SegmentedText::begin(std::move(choice->title), std::move(choice->text), choice->plan, drawBelow_, now);
        // Kept off the window's thread, on a connection of its own (a text may be millions
        // of characters); the segment's end waits for it. One the history cannot take now
        // is offered to it again at the segment's end.
        if (store && !store->readOnly())
            textKept_ = std::async(std::launch::async, [path = QFile::encodeName(historyPath()).toStdString(), made] {
                LoadedTextRecord kept = made;
                std::string error;
                const History::Opening opened = History::open(path);
                if (!opened.store || opened.store->texts.add(kept, &error) != Saved::Yes) {
                    std::fprintf(stderr, "tavi: the loaded text could not be kept in the history: %s\n", error.c_str());
                    return std::int64_t{0};
                }
                return kept.id;
            });
        loadedText_.emplace(std::move(made));
    }
    startSegment();
}

void MainWindow::startSegment()
{
    hideMenus();
    segmentComplete_ = false;
    const LoadedTextRecord &text = loadedText_->record();
    const std::shared_ptr<History> store = history();
    Read<SegmentAttempts> before;
    if (store && loadedText_->kept())
        before = store->texts.attempts(text.id, text.round, text.nextSegment);
    if (text.plan.english) { // on the English rows, a page of two at a time
        auto page = std::make_unique<TypingPage>(loadedText_->segment(),
                                                 PageShape{2, 1, englishScreen().lineLength(), false, true, true}, 0,
                                                 monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::LoadedEnglish, &englishScreen(), std::move(page), "当前状态：载文练习！",
              text.title.c_str());
        englishScreen().start(shown);
    } else {
        auto page = std::make_unique<TypingPage>(
            loadedText_->segment(), PageShape{6, 2, chineseScreen().lineLength(), true, true}, 0, monotonicMs_());
        TypingPage &shown = *page;
        begin(ExerciseKind::LoadedText, &chineseScreen(), std::move(page), "当前状态：载文练习！", text.title.c_str());
        chineseScreen().start(shown, 0, false);
        chineseScreen().showAside(QString::fromStdString(loadedText_->lastResult()));
    }
    // The title as long as the line has room for beside the figures.
    auto title = static_cast<std::size_t>(characterCount(utf8ToGbk(text.title)));
    GbkString status = utf8ToGbk(loadedText_->status(before.value, title));
    while (title > 1 && !screen_->statusFits(status))
        status = utf8ToGbk(loadedText_->status(before.value, --title));
    screen_->showStatus(status);
}

void MainWindow::takeKeptText()
{
    if (!textKept_.valid())
        return;
    if (const std::int64_t id = textKept_.get(); id != 0)
        loadedText_->keptAs(id);
}

QString MainWindow::segmentEnded(const ReportFigures &figures, const KeyRecord &keys, long long seconds,
                                 FinishedExercise &keep)
{
    takeKeptText(); // the text's own keeping, once it is done
    const SegmentResult result{unitsPerMinute(figures.total, keys.keyMs, seconds), figures.right, figures.wrong,
                               seconds, typingFigures(keys)};
    return QString::fromStdString(
        loadedText_->segmentEnded(result, segmentComplete_, drawBelow_, QDateTime::currentSecsSinceEpoch(), keep));
}

void MainWindow::segmentKept(const FinishedExercise &kept)
{
    if (!loadedText_->kept() && kept.text && kept.text->id != 0)
        loadedText_->keptAs(kept.text->id);
}

void MainWindow::offerNextSegment()
{
    if (questionDialog().ask(utf8ToGbk(loadedText_->question()))) {
        startSegment();
        return;
    }
    musicByMainSwitch();
}

} // namespace tavi
