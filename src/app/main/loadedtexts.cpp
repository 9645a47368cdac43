// A text of the learner's own practised in segments (载文): loaded through its dialog or
// continued, each segment a Chinese page typed once, judged against the learner's targets,
// kept in the history with where the practice stands.

#include "mainwindow.h"

#include "exercise/typingpage.h"
#include "loadtextdialog.h"
#include "modal.h"
#include "questiondialog.h"
#include "screens/chinesescreen.h"
#include "widgets/qtgbk.h"

#include <QDateTime>
#include <cstdio>

namespace tavi {

void MainWindow::startLoadedText()
{
    hideMenus();
    const std::shared_ptr<HistoryStore> store = history();
    const std::optional<LoadTextDialog::Choice> choice =
        loadTextDialog().choose(store ? store->loadedTexts() : std::vector<LoadedTextRecord>{});
    if (!choice)
        return;
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    if (choice->continued != 0) {
        std::optional<LoadedTextRecord> kept = store ? store->loadedText(choice->continued) : std::nullopt;
        if (!kept)
            return;
        loadedText_.emplace(std::move(*kept));
    } else {
        LoadedTextRecord made = SegmentedText::begin(choice->title, choice->text, choice->plan, drawBelow_, now);
        std::string error;
        if (store && store->addLoadedText(made, &error) != HistoryStore::Saved::Yes)
            std::fprintf(stderr, "tavi: the loaded text could not be kept in the history: %s\n", error.c_str());
        loadedText_.emplace(std::move(made));
    }
    lastSegmentResult_.clear();
    startSegment();
}

void MainWindow::startSegment()
{
    hideMenus();
    segmentComplete_ = false;
    const LoadedTextRecord &text = loadedText_->record();
    const std::shared_ptr<HistoryStore> store = history();
    const SegmentAttempts before =
        store ? store->segmentAttempts(text.id, text.round, text.nextSegment) : SegmentAttempts{};
    auto page = std::make_unique<TypingPage>(
        loadedText_->segment(), PageShape{6, 2, chineseScreen().lineLength(), true, true}, 0, monotonicMs_());
    TypingPage &shown = *page;
    begin(ExerciseKind::LoadedText, &chineseScreen(), std::move(page), "当前状态：载文练习！", text.title.c_str());
    // The title cut short: the status has one line.
    QString title = QString::fromStdString(text.title);
    if (title.size() > 8)
        title = title.left(7) + QStringLiteral("…");
    QString status = QStringLiteral("当前状态：载文《%1》第 %2/%3 段，第 %4 次")
                         .arg(title)
                         .arg(loadedText_->segmentNumber())
                         .arg(text.segments)
                         .arg(before.attempts + 1);
    if (before.attempts > 0)
        status += QStringLiteral("，最好 %1").arg(before.bestSpeed);
    chineseScreen().showStatus(toGbk(status));
    chineseScreen().start(shown, 0, false);
    chineseScreen().showAside(lastSegmentResult_);
}

void MainWindow::segmentEnded(const ReportFigures &figures, const KeyRecord &keys, long long seconds,
                              QString *resultLine)
{
    const LoadedTextRecord &text = loadedText_->record();
    const SegmentResult result{figures.speed, figures.right, figures.wrong, seconds, typingFigures(keys)};
    segmentMissed_ = missedTargets(text.plan.targets, result);
    segmentPassed_ = segmentComplete_ && segmentMissed_.empty();
    const int number = loadedText_->segmentNumber();
    *resultLine = QString::fromStdString(tavi::resultLine(text.title, number, result));
    // Two lines beside the hint: the segment and its pace, then its accuracy and time.
    QStringList items = QString::fromStdString(tavi::resultLine({}, number, result)).split(u' ', Qt::SkipEmptyParts);
    lastSegmentResult_ = QStringLiteral("上一段 ") + items.mid(0, 4).join(u' ') + u'\n' + items.mid(4).join(u' ');

    const std::shared_ptr<HistoryStore> store = history(true);
    const std::int64_t id = text.id, round = text.round;
    const int segment = text.nextSegment;
    loadedText_->typed(segmentPassed_, drawBelow_, QDateTime::currentSecsSinceEpoch());
    // The order is written again only when a new round reshuffled it: a text may be long.
    LoadedTextRecord progress = loadedText_->record();
    if (progress.round == round)
        progress.served.clear();
    std::string error;
    if (store && id != 0 &&
        (store->addSegmentAttempt(id, static_cast<int>(round), segment, result.speed, segmentPassed_, &error) !=
             HistoryStore::Saved::Yes ||
         store->keepLoadedProgress(progress, &error) != HistoryStore::Saved::Yes))
        std::fprintf(stderr, "tavi: the segment could not be kept in the history: %s\n", error.c_str());
}

void MainWindow::offerNextSegment()
{
    QString question;
    if (!segmentComplete_)
        question = QStringLiteral("这一段没有打完。再打一次吗？");
    else if (!segmentPassed_) {
        QStringList missed;
        for (const std::string &target : segmentMissed_)
            missed << QString::fromStdString(target);
        question = QStringLiteral("这一段没有达到目标（%1）。再打一次吗？").arg(missed.join(QStringLiteral("、")));
    } else if (loadedText_->segmentNumber() == 1)
        question = QStringLiteral("全文都打完了！从第 1 段再练一轮吗？");
    else
        question = QStringLiteral("这一段达到了目标。接着打第 %1 段吗？").arg(loadedText_->segmentNumber());
    if (questionDialog().ask(toGbk(question))) {
        startSegment();
        return;
    }
    musicByMainSwitch();
}

} // namespace tavi
