#include "program.h"

#include "aboutform.h"
#include "helpform.h"
#include "historyform.h"
#include "logeform.h"
#include "main/form1.h"
#include "messageform.h"
#include "modal.h"
#include "platform/fonts.h"
#include "reportform.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace tavi {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows &&) noexcept = default;
ProgramWindows &ProgramWindows::operator=(ProgramWindows &&) noexcept = default;
ProgramWindows::~ProgramWindows() = default;

ProgramWindows createWindows(const QString &appdir, const QString &programFile)
{
    ProgramWindows windows;
    windows.Form1 = std::make_unique<TForm1>(appdir, programFile);
    windows.report = new Treport(*windows.Form1);
    windows.about = new Tabout(*windows.Form1);
    windows.helpme = new Thelpme(*windows.Form1);
    windows.message = new Tmessage(*windows.Form1);
    windows.history = new Thistory(*windows.Form1);
    windows.Form1->setDialogs(windows.report, windows.about, windows.helpme, windows.message, windows.history);
    return windows;
}

int WinMain(QApplication &application, const QString &appdir, const QString &programFile, const QString &lockPath)
{
    SingleInstance instance(lockPath);
    if (!instance.acquire()) {
        QMessageBox refusal(QMessageBox::NoIcon, QStringLiteral("TaviType"), QString::fromUtf8(kSecondCopyRefusal),
                            QMessageBox::Ok);
        modal::run(refusal);
        return 0;
    }
    try {
        auto loge = std::make_unique<Tloge>();
        loge->show();
        loge->repaint();
        QApplication::processEvents();
        QApplication::setApplicationDisplayName(QStringLiteral("TaviType"));
        if (!fonts::drawsCjkDoubleWidth(fonts::cjk(fonts::pixelsForPoints(12))))
            std::fprintf(stderr, "tavi: the face \"%s\" is missing or not double-width; red marks may not line up\n",
                         fonts::kCjkFamily);

        ProgramWindows windows = createWindows(appdir, programFile);
        loge.reset();
        windows.Form1->show();
        if (!windows.Form1->settingsProblem().isEmpty())
            modal::warn(windows.Form1.get(), windows.Form1->settingsProblem());
        application.exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QStringLiteral("TaviType"), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}

} // namespace tavi
