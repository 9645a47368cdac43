// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows made as the program makes them, with the data folder in a
// fresh temporary folder, and small helpers to drive them with real events.

#include "aboutdialog.h"
#include "exercise/report.h"
#include "main/mainwindow.h"
#include "modal.h"
#include "questiondialog.h"
#include "reportdialog.h"
#include "settings/settings.h"
#include "widgets/qtgbk.h"
#include "widgets/rowedit.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>

namespace tavi::testing {

// The pointer moving over the middle of `widget`, no button held.
inline void moveMouseOver(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline void pressMouseOn(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Answers every modal window of the program in the user's place while it lives: `act`
// gets the dialog as it would be shown and returns its result.
class ModalAnswers {
  public:
    explicit ModalAnswers(modal::Answer act) { modal::answerForTests(std::move(act)); }
    ~ModalAnswers() { modal::answerForTests({}); }
    ModalAnswers(const ModalAnswers &) = delete;
    ModalAnswers &operator=(const ModalAnswers &) = delete;
};

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(appdir_.isValid());
        qputenv("TAVI_SEED", "20261215"); // the same random starts in every test
        // A history of its own for each test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        // The history's chart module lies in the program folder, as in a build.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TAVI_CHART_MODULE), appdir_.filePath(QStringLiteral("libtavichart.so"))));
        prepareAppdir();
        window_ = std::make_unique<MainWindow>(appdir_.path());
        beforeShow(form());
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    // The test's XDG_DATA_HOME, where the history goes.
    virtual QString dataHome() const { return appdir_.filePath(QStringLiteral("data-home")); }

    // Puts data files into the program folder before the windows are made.
    virtual void prepareAppdir() {}
    // What a test sets on the main window before it first shows.
    virtual void beforeShow(MainWindow &) {}

    void writeDataFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(appdir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The Chinese path's data, small: six common characters, one of the second level, a
    // phrase, and their codes.
    void writeSmallChinesePath() const
    {
        writeDataFile("cyz.tav", toGbk(QStringLiteral("的一是在王作")).c_str());
        writeDataFile("Ejjm.tav", toGbk(QStringLiteral("经")).c_str());
        writeDataFile("ezcz.tav", toGbk(QStringLiteral("的是")).c_str());
        writeDataFile("tavi.jm", toGbk(QStringLiteral("的 r rqyy\r\n一 g ggll\r\n是 j jghu\r\n在 d dhfd\r\n"
                                                      "经 xc xcag\r\n王 gggg\r\n作 wth wthf\r\n"))
                                     .c_str());
    }

    MainWindow &form() { return *window_; }
    // The program closed and started again on the same folders.
    void restart()
    {
        window_.reset();
        window_ = std::make_unique<MainWindow>(appdir_.path());
        beforeShow(form());
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    // One of the main window's dialogs, by its class.
    template <class T> T &dialog()
    {
        T *found = form().findChild<T *>();
        if (!found)
            throw std::runtime_error("the main window has no such dialog");
        return *found;
    }

    // A widget of the main window by its object name, on the screen named `screen` when
    // one is given.
    template <class T = QWidget> T *find(const char *name, const char *screen = nullptr)
    {
        QObject *in = screen ? form().findChild<QWidget *>(QLatin1String(screen)) : &form();
        T *found = in ? in->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!found)
            ADD_FAILURE() << "no " << name << " on " << (screen ? screen : "the main window");
        return found;
    }
    // Every exercise starts at the beginning of its text.
    void startAtTheBeginning()
    {
        form().setDraws([](int) { return 0; });
    }
    bool onStartScreen() { return find("menuBar")->isVisible() && find("startPicture")->isVisible(); }
    QTimer *clock() { return find<QTimer>("exerciseClock"); }
    // One tick of the exercise clock.
    void tick() { QMetaObject::invokeMethod(clock(), "timeout"); }
    Counts counts() const { return window_->exercise() ? window_->exercise()->counts() : Counts{-1, -1}; }

    // A click on the entry `entry` of the toolbar's menu number `menu` (1 to 6).
    void chooseMenu(int menu, const char *entry)
    {
        QTest::mouseClick(find<QAbstractButton>(qPrintable(QStringLiteral("menuButton%1").arg(menu))), Qt::LeftButton);
        QTest::mouseClick(find(entry), Qt::LeftButton);
    }

    // The settings file with the shipped values as `change` leaves them, read anew.
    void changeSettings(const std::function<void(Settings &)> &change)
    {
        Settings settings = defaultSettings();
        change(settings);
        writeDataFile("sysctr.tav", QByteArray::fromStdString(settingsFileText(settings)));
        ASSERT_TRUE(form().loadSettings());
    }
    // The settings file with these time limits (and the shipped switches), read anew.
    void setTimeLimits(int practice, int test, int words)
    {
        changeSettings([&](Settings &settings) {
            settings.practiceMinutes = practice;
            settings.testMinutes = test;
            settings.wordMinutes = words;
        });
    }
    QString appdir() const { return appdir_.path(); }
    // Until the history opened at the first idle moment is taken (a history window asked
    // for before then says it is being prepared).
    void waitForTheHistory()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form().historyBeingOpened(); }, 10000));
    }

    GbkString hint() { return statusPanel(1); }
    GbkString statusPanel(int panel) { return find<StatusBar>("statusBar")->panelText(panel); }
    // Where the program keeps the history in the test's home.
    QString historyFile() const { return appdir() + "/data-home/TaviType/history.db"; }

    // Ends the exercise with `end` and closes the report it shows, keeping its figures as
    // the report shows them. `reports` counts the reports shown.
    // The figures of the keys the last report showed, by their roles, as a screen reader
    // reads them: "keysPerCharacter" → "码长 3.20".
    std::map<QString, QString> shownKeyFigures;

    ReportFigures reportAfter(const std::function<void()> &end, int *reports = nullptr)
    {
        ReportFigures shown;
        ModalAnswers answers([this, &shown, reports](QDialog &dialog) {
            EXPECT_NE(qobject_cast<ReportDialog *>(&dialog), nullptr);
            const auto number = [&](const char *name) {
                return std::stoi(dialog.findChild<GbkLabel *>(name)->caption());
            };
            shown.total = number("total");
            shown.right = number("right");
            shown.wrong = number("wrong");
            shown.speed = number("speed");
            shown.verdict = dialog.findChild<GbkLabel *>("verdict")->caption();
            shownKeyFigures.clear();
            for (const QLabel *figure : dialog.findChildren<QLabel *>())
                if (!figure->accessibleName().isEmpty())
                    shownKeyFigures[figure->objectName()] = figure->accessibleName();
            if (reports)
                ++*reports;
            return int(QDialog::Accepted);
        });
        end();
        return shown;
    }

  private:
    QTemporaryDir appdir_;
    std::unique_ptr<MainWindow> window_;
};

inline QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace tavi::testing
