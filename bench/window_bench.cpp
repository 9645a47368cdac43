// Keystrokes and drill starts through the real main window (offscreen): a character
// committed to the row and its key released, until the red overlay shows the judgement;
// a menu entry clicked, until the drill's rows are ready (its lesson loaded and cut).
// Each iteration is timed on its own, so the median and the 99th percentile come out
// beside Google Benchmark's mean.

#include "main/mainwindow.h"
#include "modal.h"
#include "widgets/qtgbk.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>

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

void KeystrokeThroughTheWindow(benchmark::State &state)
{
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
BENCHMARK(KeystrokeThroughTheWindow)->Iterations(3000);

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
