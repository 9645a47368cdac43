#pragma once
// The program's start: one copy only, the splash window while the windows are made,
// then the main window until it closes.

#include "platform/singleinstance.h"

#include <QString>
#include <memory>

class QApplication;

namespace tavi {

class TForm1;
class Tabout;
class Thelpme;
class Treport;
class Tmessage;
class Thistory;

inline constexpr const char *kSecondCopyRefusal = "该程序已在运行中，故不能再运行！";

struct ProgramWindows {
    std::unique_ptr<TForm1> Form1;
    Treport *report = nullptr;   // owned by Form1
    Tabout *about = nullptr;     // owned by Form1
    Thelpme *helpme = nullptr;   // owned by Form1
    Tmessage *message = nullptr; // owned by Form1
    Thistory *history = nullptr; // owned by Form1
    ProgramWindows();
    ProgramWindows(ProgramWindows &&) noexcept;
    ProgramWindows &operator=(ProgramWindows &&) noexcept;
    ~ProgramWindows();
};

// Makes the windows in the program's order; the main window runs its start-up.
ProgramWindows createWindows(const QString &appdir, const QString &programFile = {});

// Runs the program `programFile` with its data in `appdir`. Returns the process's exit code, 0 also
// when a copy already runs.
int WinMain(QApplication &application, const QString &appdir, const QString &programFile,
            const QString &lockPath = SingleInstance::defaultLockPath());

} // namespace tavi
