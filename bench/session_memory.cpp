// SPDX-License-Identifier: GPL-3.0-or-later
// The program's anonymous memory over a long session: 70 drills of the high-frequency lesson,
// each typed a little (a commit a character, with its key's release) and ended with Esc and
// its report (the keyboard of the code keys drawn in it), in a home of its own:
//   session_memory [exercises]
// prints the anonymous memory after the first exercise and after each tenth.

#include "main/mainwindow.h"
#include "modal.h"
#include "widgets/gbklabel.h"
#include "widgets/qtgbk.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The process's anonymous memory, as the kernel counts it, in KiB.
long anonymousKiB()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind("Anonymous:", 0) == 0)
            return std::stol(line.substr(10));
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    const int exercises = argc > 1 ? std::atoi(argv[1]) : 70;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication application(argc, argv);
    using namespace tavi;
    modal::answerForTests([](QDialog &report) { // each report drawn, then closed
        report.show();
        report.repaint();
        report.hide();
        return int(QDialog::Accepted);
    });
    MainWindow form(QStringLiteral(TAVI_APPDIR));
    form.show();
    QTest::qWait(1000); // the history opened at the first idle moment
    long first = 0;
    for (int n = 1; n <= exercises; ++n) {
        QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("menuButton1")), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("highFrequencyEntry")), Qt::LeftButton);
        const auto *model = form.findChild<QWidget *>(QStringLiteral("chinesePage"))
                                ->findChild<GbkLabel *>(QStringLiteral("modelLine1"));
        const QString line = toQt(model->caption());
        for (int i = 0; i < 20 && i < line.size(); ++i) {
            QInputMethodEvent commit;
            commit.setCommitString(i % 7 == 3 ? QStringLiteral("错") : line.mid(i, 1)); // now and then a miss
            QApplication::sendEvent(form.focusWidget(), &commit);
            QTest::keyRelease(form.focusWidget(), Qt::Key_Space);
        }
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (n == 1)
            first = anonymousKiB();
        if (n == 1 || n % 10 == 0)
            std::printf("after %d exercises: anonymous %.1f MiB\n", n, anonymousKiB() / 1024.0);
    }
    std::printf("growth over the session: %.1f MiB\n", (anonymousKiB() - first) / 1024.0);
    return 0;
}
