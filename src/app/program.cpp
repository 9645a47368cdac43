// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "main/mainwindow.h"
#include "modal.h"
#include "platform/fonts.h"
#include "platform/quitsignals.h"
#include "platform/translations.h"
#include "splashwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace tavi {

int runProgram(QApplication &application, const QString &appdir, const QString &programFile, const QString &lockPath)
{
    installChineseQtTranslations(application);
    SingleInstance instance(lockPath);
    if (!instance.acquire()) {
        QMessageBox refusal(QMessageBox::NoIcon, QStringLiteral("TaviType"), QString::fromUtf8(kSecondCopyRefusal),
                            QMessageBox::Ok);
        modal::run(refusal);
        return 0;
    }
    try {
        auto splash = std::make_unique<SplashWindow>();
        splash->show();
        splash->repaint();
        QApplication::processEvents();
        QApplication::setApplicationDisplayName(QStringLiteral("TaviType"));
        quitOnTerminationSignals();

        MainWindow window(appdir, programFile);
        splash.reset();
        window.show();
        // Told on the terminal, once the window is up: measuring the faces must not delay it.
        QTimer::singleShot(0, [] {
            if (!fonts::drawsCjkDoubleWidth(fonts::cjk(fonts::pixelsForPoints(12))))
                std::fprintf(stderr,
                             "tavi: the face \"%s\" is missing or not double-width; red marks may not line up\n",
                             fonts::kCjkFamily);
        });
        if (!window.settingsProblem().isEmpty())
            modal::warn(&window, window.settingsProblem());
        return application.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tavi: %s\n", error.what());
        QMessageBox::critical(nullptr, QStringLiteral("TaviType"),
                              QStringLiteral("程序出错，必须退出：%1").arg(QString::fromLocal8Bit(error.what())));
        return 1;
    }
}

} // namespace tavi
