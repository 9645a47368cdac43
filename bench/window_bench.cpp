// SPDX-License-Identifier: GPL-3.0-or-later
// Keystrokes and drill starts through the real main window (offscreen): a character
// committed to the row and its key released, until the red overlay shows the judgement
// (and again until the page is repainted);
// a menu entry clicked, until the drill's rows are ready (its lesson loaded and cut); and,
// over a generated history of one and of ten years, the history window opened and the
// weak-character drill started. Each iteration is timed on its own, so the median and the
// 99th percentile come out beside Google Benchmark's mean.

#include "history/history.h"
#include "madeuphistory.h"
#include "main/mainwindow.h"
#include "modal.h"
#include "widgets/qtgbk.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <random>

namespace {

using namespace tavi;
using Clock = std::chrono::steady_clock;

template <class T> T *onPage(MainWindow &form, const char *name)
{
    return form.findChild<QWidget *>(QStringLiteral("chinesePage"))->findChild<T *>(QLatin1String(name));
}

void chooseMenu(MainWindow &form, int menu, const char *entry)
{
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("menuButton%1").arg(menu)), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QWidget *>(QLatin1String(entry)), Qt::LeftButton);
}

// Median and 99th percentile, in microseconds, as counters of the run.
void reportPercentiles(benchmark::State &state, std::vector<double> &micros)
{
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) { return micros[static_cast<std::size_t>(share * (micros.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

struct Program {
    MainWindow form{QStringLiteral(TAVI_APPDIR)};
    Program()
    {
        form.show();
        modal::answerForTests([](QDialog &) { return int(QDialog::Accepted); }); // reports close at once
    }
    ~Program() { modal::answerForTests({}); }
};

// A learner's history of `years` (see madeuphistory.h), made once per run in a folder of
// its own and used as XDG_DATA_HOME.
QString historyHome(int years)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &home = made[years];
    if (home)
        return home->path();
    home = std::make_unique<QTemporaryDir>();
    QDir(home->path()).mkpath(QStringLiteral("TaviType"));
    auto opened = History::open(QFile::encodeName(home->filePath(QStringLiteral("TaviType/history.db"))).toStdString());
    makeUpHistory(*opened.store, years, std::int64_t(QDateTime::currentSecsSinceEpoch()) / 86400);
    return home->path();
}

// A program whose history is that of `years`.
struct ProgramWithHistory {
    explicit ProgramWithHistory(int years)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(historyHome(years)));
        program = std::make_unique<Program>();
        // The history opens off the window's thread once the window is up and idle; a
        // learner asks for it long after that.
        QTest::qWait(1000);
    }
    ~ProgramWithHistory() { qunsetenv("XDG_DATA_HOME"); }
    std::unique_ptr<Program> program;
};

// A Chinese character committed and its key released; with `state.range(0)` also the
// repaint that follows (the row, its overlay, the hint and its key caps).
void KeystrokeThroughTheWindow(benchmark::State &state)
{
    const bool repainted = state.range(0) != 0;
    Program program;
    chooseMenu(program.form, 1, "highFrequencyEntry");
    std::vector<double> micros;
    for (auto _ : state) {
        auto *row = qobject_cast<RowEdit *>(program.form.focusWidget());
        const int column = row->caretByteColumn();
        const int rowNumber = row->objectName().mid(int(std::strlen("row"))).toInt();
        auto *model = onPage<GbkLabel>(program.form, qPrintable(QStringLiteral("modelLine%1").arg(rowNumber)));
        auto *overlay = onPage<GbkLabel>(program.form, qPrintable(QStringLiteral("marks%1").arg(rowNumber)));
        QInputMethodEvent commit;
        commit.setCommitString(toQt(substring(model->caption(), column + 1, 2)));
        const std::size_t before = overlay->caption().size();
        const auto start = Clock::now();
        QApplication::sendEvent(row, &commit);
        QTest::keyRelease(program.form.focusWidget(), Qt::Key_Space);
        if (repainted)
            QCoreApplication::processEvents();
        const auto end = Clock::now();
        // A row that fills hands on and is judged at once; either way the overlay grew.
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (overlay->caption().size() <= before && program.form.focusWidget() == row) {
            state.SkipWithError("the overlay did not change");
            break;
        }
    }
    reportPercentiles(state, micros);
}
BENCHMARK(KeystrokeThroughTheWindow)->Arg(0)->Arg(1)->ArgName("repainted")->Iterations(3000);

// An English key through the window: the row, its judgement, and the keyboard's lights
// moved from the key just typed to the next (only those keys repainted, offscreen).
void EnglishKeystrokeThroughTheWindow(benchmark::State &state)
{
    Program program;
    chooseMenu(program.form, 2, "englishArticleEntry");
    std::vector<double> micros;
    for (auto _ : state) {
        auto *row = qobject_cast<RowEdit *>(program.form.focusWidget());
        const int rowNumber = row->objectName().mid(int(std::strlen("englishRow"))).toInt();
        auto *model = program.form.findChild<GbkLabel *>(QStringLiteral("modelLine%1").arg(rowNumber));
        const GbkString line = model->caption();
        const char key = line[static_cast<std::size_t>(std::min<int>(row->cursorPosition(), int(line.size()) - 1))];
        const auto start = Clock::now();
        QTest::keyClick(row, key);
        QCoreApplication::processEvents(); // the repaint of the keys that changed
        const auto end = Clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    reportPercentiles(state, micros);
}
BENCHMARK(EnglishKeystrokeThroughTheWindow)->Iterations(3000);

void DrillStart(benchmark::State &state)
{
    Program program;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        chooseMenu(program.form, 1, "chineseArticleEntry"); // the article: the longest lesson
        const auto end = Clock::now();
        state.PauseTiming();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (program.form.focusWidget() != onPage<QWidget>(program.form, "row1")) {
            state.SkipWithError("the drill did not start");
            break;
        }
        QTest::keyClick(program.form.focusWidget(), Qt::Key_Escape);
        state.ResumeTiming();
    }
    reportPercentiles(state, micros);
}
BENCHMARK(DrillStart)->Iterations(100)->Unit(benchmark::kMillisecond);

// What the program does at the first idle moment after its window shows: the history
// checked and opened.
void HistoryOpens(benchmark::State &state)
{
    const std::string path =
        QFile::encodeName(historyHome(static_cast<int>(state.range(0))) + QStringLiteral("/TaviType/history.db"))
            .toStdString();
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto opened = History::open(path);
        const auto end = Clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (!opened.store) {
            state.SkipWithError("the history did not open");
            break;
        }
    }
    reportPercentiles(state, micros);
}
BENCHMARK(HistoryOpens)->Arg(1)->Arg(10)->ArgName("years")->Iterations(20)->Unit(benchmark::kMillisecond);

// A menu entry clicked over a learner's history, each click timed until `done` holds;
// `undo` (not timed) goes back to the start screen. The first click's time is kept apart:
// it loads what the program makes once.
void timeEntryOverHistory(benchmark::State &state, int menu, const char *entry, const char *what,
                          const std::function<bool(MainWindow &)> &done, const std::function<void(MainWindow &)> &undo)
{
    ProgramWithHistory learner(static_cast<int>(state.range(0)));
    MainWindow &form = learner.program->form;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        chooseMenu(form, menu, entry);
        const auto end = Clock::now();
        state.PauseTiming();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (!done(form)) {
            state.SkipWithError(what);
            break;
        }
        if (micros.size() == 1)
            state.counters["first_us"] = micros.front();
        undo(form);
        state.ResumeTiming();
    }
    reportPercentiles(state, micros);
}

QWidget *historyWindow(MainWindow &form)
{
    return form.findChild<QWidget *>(QStringLiteral("historyWindow"));
}

void HistoryWindowOpens(benchmark::State &state)
{
    timeEntryOverHistory(
        state, 5, "historyEntry", "the history window did not open",
        [](MainWindow &form) { return historyWindow(form) && historyWindow(form)->isVisible(); },
        [](MainWindow &form) { historyWindow(form)->close(); });
}
BENCHMARK(HistoryWindowOpens)->Arg(1)->Arg(10)->ArgName("years")->Iterations(20)->Unit(benchmark::kMillisecond);

void WeakDrillStarts(benchmark::State &state)
{
    timeEntryOverHistory(
        state, 1, "weakDrillEntry", "the weak-character drill did not start",
        [](MainWindow &form) { return form.focusWidget() == onPage<QWidget>(form, "row1"); },
        [](MainWindow &form) { QTest::keyClick(form.focusWidget(), Qt::Key_Escape); });
}
BENCHMARK(WeakDrillStarts)->Arg(1)->Arg(10)->ArgName("years")->Iterations(20)->Unit(benchmark::kMillisecond);

// Each view of the history window over a learner's history (0 speed and accuracy, 1 击键 and
// 码长, 2 the keyboard, 3 the calendar), from the choice until the window is drawn; the
// window shows 中文练习, and each time comes to the view from another one (not timed).
void HistoryViews(benchmark::State &state)
{
    const int view = static_cast<int>(state.range(0));
    ProgramWithHistory learner(static_cast<int>(state.range(1)));
    MainWindow &form = learner.program->form;
    chooseMenu(form, 5, "historyEntry");
    QWidget *window = historyWindow(form);
    auto *views = window->findChild<QComboBox *>(QStringLiteral("chartFigures"));
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        views->setCurrentIndex(view == 0 ? 1 : 0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const auto start = Clock::now();
        views->setCurrentIndex(view);
        window->repaint();
        const auto end = Clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (micros.size() == 1) // the keyboard's sums are made the first time
            state.counters["first_us"] = micros.front();
    }
    reportPercentiles(state, micros);
}
BENCHMARK(HistoryViews)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 10}})
    ->ArgNames({"view", "years"})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// 载文 of a 10 MB text (3.5 million characters) from the clipboard: made typable behind the
// dialog's bar, the longest the window went without handling its events while it was (the
// counter "longest_wait_ms"), then 开始练习 until the first row is ready (the time).
void LargeLoadedText(benchmark::State &state)
{
    Program program;
    QString text;
    const QString line = QStringLiteral("春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。\n");
    while (text.size() * 3 < 10 * 1000 * 1000)
        text += line;
    QGuiApplication::clipboard()->setText(text);
    std::vector<double> micros;
    double longestWaitMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Clock::time_point start;
        modal::answerForTests([&](QDialog &dialog) {
            if (!dialog.findChild<QWidget *>(QStringLiteral("fromClipboard")))
                return int(QDialog::Accepted); // the segment's report
            QTest::mouseClick(dialog.findChild<QWidget *>(QStringLiteral("fromClipboard")), Qt::LeftButton);
            auto *bar = dialog.findChild<QWidget *>(QStringLiteral("loadProgress"));
            auto last = Clock::now();
            while (!bar->isHidden()) { // the event loop as the window runs it, timed between turns
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                const auto now = Clock::now();
                longestWaitMs = std::max(longestWaitMs, std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
            }
            start = Clock::now();
            QTest::mouseClick(dialog.findChild<QWidget *>(QStringLiteral("startText")), Qt::LeftButton);
            return dialog.result();
        });
        state.ResumeTiming();
        chooseMenu(program.form, 1, "loadTextEntry");
        const auto end = Clock::now();
        state.PauseTiming();
        modal::answerForTests([](QDialog &) { return int(QDialog::Accepted); });
        if (!program.form.exercise()) {
            state.SkipWithError("the text did not start");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        QTest::keyClick(program.form.focusWidget(), Qt::Key_Escape);
        state.ResumeTiming();
    }
    state.counters["longest_wait_ms"] = longestWaitMs;
    reportPercentiles(state, micros);
}
BENCHMARK(LargeLoadedText)->Iterations(5)->Unit(benchmark::kMillisecond);

// 今日练习 over a learner's history, from the click until its first drill's rows are ready
// (the plan made from every item's memory state, then the drill begun).
void TodayStarts(benchmark::State &state)
{
    timeEntryOverHistory(
        state, 1, "todayEntry", "today's practice did not start",
        [](MainWindow &form) { return form.exercise() != nullptr; },
        [](MainWindow &form) {
            // Each part's report and the question after it are answered yes: Esc until it is over.
            for (int part = 0; part < 30 && form.exercise() && form.focusWidget(); ++part)
                QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
        });
}
BENCHMARK(TodayStarts)->Arg(1)->Arg(10)->ArgName("years")->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: the windows' shortcuts and the drills' history stay out of the user's.
    QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DESKTOP_DIR", "XDG_CACHE_HOME"})
        qunsetenv(name);
    qputenv("HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
