#pragma once
// The program's windows made as the program makes them, with the data folder in a
// fresh temporary folder, and small helpers to drive them with real events.

#include "aboutform.h"
#include "main/form1.h"
#include "messageform.h"
#include "program.h"
#include "report.h"
#include "reportform.h"
#include "widgets/qtgbk.h"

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

// Runs `act` once the next modal window is up (from inside its event loop), so a test can
// answer a dialog that `open` shows with exec(). The watch ends when it has acted; a test
// that expects no modal window deletes the returned timer itself.
inline QPointer<QTimer> whenModalShown(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
    return poll;
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(appdir_.isValid());
        prepareAppdir();
        windows_ = createWindows(appdir_.path());
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    // Puts data files into the program folder before the windows are made.
    virtual void prepareAppdir() {}

    void writeDataFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(appdir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TForm1 &form() { return *windows_.Form1; }
    QString appdir() const { return appdir_.path(); }
    const ProgramWindows &windows() const { return windows_; }

    GbkString hint() const { return windows_.Form1->StatusBar1->panelText(1); }

    // Ends the exercise with `end` and closes the report it shows, keeping its figures.
    ReportFigures reportAfter(const std::function<void()> &end)
    {
        ReportFigures shown;
        whenModalShown([this, &shown](QWidget *) {
            Treport &report = *windows_.report;
            shown.total = std::stoi(report.a1->caption());
            shown.right = std::stoi(report.b1->caption());
            shown.wrong = std::stoi(report.c1->caption());
            shown.speed = std::stoi(report.e1->caption());
            shown.verdict = report.pig6->caption();
            report.close();
        });
        end();
        return shown;
    }

  private:
    QTemporaryDir appdir_;
    ProgramWindows windows_;
};

inline QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace tavi::testing
