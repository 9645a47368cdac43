// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "platform/singleinstance.h"
#include "program.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace tavi::testing {
namespace {

TEST(SingleInstance, RefusesASecondCopyWithItsMessageAndNoWindow)
{
    QTemporaryDir folder;
    const QString lockPath = folder.filePath("lock");
    SingleInstance running(lockPath);
    ASSERT_TRUE(running.acquire());

    QString shown;
    ModalAnswers answers([&shown](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            shown = box->text();
        return int(QMessageBox::Ok);
    });
    EXPECT_EQ(runProgram(*qApp, folder.path(), folder.filePath("tavi"), lockPath), 0);
    EXPECT_EQ(shown, QString::fromUtf8(kSecondCopyRefusal));
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<MainWindow *>(top), nullptr);
}

TEST(Program, ReturnsTheStatusItsEventLoopEndsWith)
{
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data-home")));
    // Asked again and again: an exit asked while the program is still being set up (its
    // start may process events, and under load it takes longer) is lost.
    QTimer exit;
    exit.callOnTimeout([] { QCoreApplication::exit(3); });
    exit.start(200);
    EXPECT_EQ(runProgram(*qApp, folder.path(), folder.filePath("tavi"), folder.filePath("lock")), 3);
}

TEST(SingleInstance, TheRunningProgramHoldsTheLockAndACrashLeavesItFree)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVI_PROGRAM_FILE), {});
    ASSERT_TRUE(program.waitForStarted());

    const QString lockPath = runtime.path() + "/TaviType-SingleInstance.lock";
    QDeadlineTimer deadline(20000);
    // The lock is made first and then given the process's number: wait for both.
    while (QFileInfo(lockPath).size() == 0 && !deadline.hasExpired())
        QTest::qWait(20);
    ASSERT_TRUE(QFile::exists(lockPath));
    EXPECT_FALSE(SingleInstance(lockPath).acquire());

    program.kill(); // a crash: the lock file stays behind
    program.waitForFinished();
    ASSERT_TRUE(QFile::exists(lockPath));
    EXPECT_TRUE(SingleInstance(lockPath).acquire());
}

} // namespace
} // namespace tavi::testing
