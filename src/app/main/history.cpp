// SPDX-License-Identifier: GPL-3.0-or-later
// The history: opened when first needed (or checked off the window's thread at an idle
// moment), what was wrong with it told once, a history set aside earlier offered back, and
// each finished exercise kept.

#include "mainwindow.h"

#include "history/places.h"

#include "historywindow.h"
#include "modal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

namespace tavi {

QString MainWindow::historyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/TaviType/history.db");
}

std::shared_ptr<History> MainWindow::history(bool toKeepAnExercise)
{
    if (history_ || historyGivenUp_)
        return history_;
    const QString path = historyPath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        historyGivenUp_ = true;
        modal::warn(this, QStringLiteral("无法建立成绩记录的文件夹“%1”，成绩不会保存。").arg(folder));
        return nullptr;
    }
    History::Opening opening =
        historyOpening_.valid() ? historyOpening_.get() : History::open(QFile::encodeName(path).toStdString());
    if (!opening.detail.empty()) // SQLite's own words, for whoever looks into it
        std::fprintf(stderr, "tavi: the history %s: %s\n", QFile::encodeName(path).constData(), opening.detail.c_str());
    using Problem = History::Problem;
    historyNewer_ = opening.problem == Problem::Newer && opening.store;
    if (historyNewer_)
        modal::warn(
            this,
            QStringLiteral("成绩记录“%1”由较新版本的程序写成。这个版本可以查看它，但不能往里添加成绩。").arg(path));
    if (!opening.setAsideAs.empty()) {
        const QString why = opening.problem == Problem::Newer     ? QStringLiteral("它由较新版本的程序写成")
                            : opening.problem == Problem::NotOurs ? QStringLiteral("它不是本程序的成绩记录")
                                                                  : QStringLiteral("文件已损坏");
        modal::warn(this, QStringLiteral("成绩记录“%1”无法使用（%2），已改名为“%3”保存，现在开始新的记录。")
                              .arg(path, why, QFile::decodeName(opening.setAsideAs.c_str())));
    }
    if (!opening.store) {
        switch (opening.problem) {
        case Problem::Busy: // tried again the next time
            modal::warn(this, QStringLiteral("成绩记录“%1”正被另一个程序占用，%2")
                                  .arg(path, toKeepAnExercise ? QStringLiteral("这次的成绩没有保存。")
                                                              : QStringLiteral("现在无法查看。")));
            break;
        case Problem::CannotOpen:
            historyGivenUp_ = true;
            modal::warn(this, QStringLiteral("无法打开或建立成绩记录“%1”（%2），成绩不会保存。")
                                  .arg(path, QString::fromStdString(historyFailureInWords(opening.detail))));
            break;
        default: // no history of ours, and it could not be set aside
            historyGivenUp_ = true;
            modal::warn(this, QStringLiteral("成绩记录“%1”无法使用，也无法改名保存，成绩不会保存。").arg(path));
            break;
        }
    }
    history_ = std::move(opening.store);
    if (history_ && !opening.setAsideBefore.empty())
        offerSetAsideHistory(opening.setAsideBefore.front());
    return history_;
}

void MainWindow::offerSetAsideHistory(const SetAsideHistory &found)
{
    const QString path = historyPath();
    const QString aside = QFile::decodeName(found.path.c_str());
    if (!modal::ask(this, QStringLiteral("成绩记录“%1”旁边有一份以前改名保存的成绩记录“%2”，其中有 %3 次练习，"
                                         "比现在用的多。要把它取回来用吗？现在用的这份会改名保存，不会删除。")
                              .arg(path, aside)
                              .arg(found.exercises)))
        return;
    history_.reset(); // closed before its file moves
    std::string error;
    if (!takeBackHistory(QFile::encodeName(path).toStdString(), found.path, &error)) {
        std::fprintf(stderr, "tavi: the history set aside could not be taken back: %s\n", error.c_str());
        modal::warn(this, QStringLiteral("无法取回成绩记录“%1”。").arg(aside));
    }
    history();
}

void MainWindow::openHistoryInBackground()
{
    const QString path = historyPath();
    // A folder that cannot be made is told of by history(), when the history is needed.
    if (history_ || historyGivenUp_ || historyOpening_.valid() || !QDir().mkpath(QFileInfo(path).path()))
        return;
    historyOpening_ =
        std::async(std::launch::async,
                   [open = historyOpener_, file = QFile::encodeName(path).toStdString()] { return open(file); });
    if (!historyOpened_) {
        historyOpened_ = new QTimer(this);
        historyOpened_->setInterval(20);
        connect(historyOpened_, &QTimer::timeout, this, &MainWindow::takeOpenedHistory);
    }
    historyOpened_->start();
}

void MainWindow::takeOpenedHistory()
{
    if (!historyOpening_.valid()) {
        historyOpened_->stop(); // taken already, by an exercise or the history window
        return;
    }
    if (historyOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    historyOpened_->stop();
    // What it may have to say never interrupts an exercise: one that runs takes it at its end.
    if (!exercise_) {
        history();
        showTodayOffer();
        if (historyWindow_ && historyWindow_->isVisible()) // asked for while it was being prepared
            historyWindow_->open(history_, settings_.dailyGoalMinutes);
    }
}

void MainWindow::keepInHistory(FinishedExercise &keep, const QString &also)
{
    const std::shared_ptr<History> store = history_; // as whatToKeep found it
    if (!store)
        return; // the learner has been told
    if (!keep.exercise && keep.items.empty() && !keep.pathDrill && !keep.segment)
        return;
    std::string error;
    QString said;
    switch (store->keep(keep, &error)) {
    case Saved::Yes:
        return;
    case Saved::Busy:
        said = QStringLiteral("成绩记录“%1”正被另一个程序占用，这次的成绩没有保存。");
        break;
    case Saved::ReadOnly:
        said = historyNewer_
                   ? QStringLiteral("成绩记录“%1”由较新版本的程序写成，这个版本不能往里添加，这次的成绩没有保存。")
                   : QStringLiteral("成绩记录“%1”不能写入（只读），这次的成绩没有保存。");
        break;
    case Saved::Failed:
        said = QStringLiteral("无法把这次的成绩写入成绩记录“%1”（写入文件失败）。");
        break;
    }
    std::fprintf(stderr, "tavi: the exercise could not be kept in the history: %s\n", error.c_str());
    modal::warn(this, said.arg(historyPath()) + also);
}

} // namespace tavi
