// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the history window over a year of made-up practice, for the README:
//   history_picture <appdir> <out.png> [calendar | start | today | menu | chosen]
// calendar: the history window's calendar; start: the start screen offering today's
// practice; today: its first drill; menu: the Chinese menu open; chosen: the window where
// a set is chosen.
// The history is generated here, in a temporary folder; nothing of it is shipped.

#include "history/history.h"
#include "historywindow.h"
#include "main/mainwindow.h"
#include "modal.h"
#include "platform/localclock.h"
#include "widgets/calendarview.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: history_picture <appdir> <out.png> [calendar | start | today | menu | chosen]\n");
        return 2;
    }
    const QString shown = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8()); // the program's launchers go here, not onto a real desktop
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication application(argc, argv);

    using namespace tavi;
    QDir().mkpath(home.path() + "/TaviType");
    History::Opening opening = History::open((home.path() + "/TaviType/history.db").toStdString());
    std::mt19937 random(7);
    const std::vector<std::string> hard{"的", "是", "在", "了", "我", "们", "这", "中", "国", "人", "年", "为"};
    const std::int64_t day = 24 * 3600;
    // A year up to yesterday evening.
    const std::int64_t start = QDateTime(QDate::currentDate().addDays(-365), QTime(19, 30)).toSecsSinceEpoch();
    MemoryStates memories;
    for (int d = 0; d < 365; ++d) {
        if (random() % 3 == 0)
            continue; // a day off
        const int sessions = 1 + static_cast<int>(random() % 3);
        for (int session = 0; session < sessions; ++session) {
            ExerciseRecord record;
            record.started = start + d * day + session * 1800;
            record.kind = "chinese";
            record.lesson = "Gpz.tav";
            record.seconds = 240 + static_cast<int>(random() % 420);
            record.speed = 12 + d / 7 + static_cast<int>(random() % 9);
            record.total = record.speed * 10;
            record.wrong = std::max(1, 40 - d / 10 + static_cast<int>(random() % 8));
            record.right = record.total - record.wrong;
            for (std::size_t i = 0; i < hard.size(); ++i) {
                const int errors = static_cast<int>(random() % (hard.size() - i + 1));
                record.characters.push_back({utf8ToGbk(hard[i]), 20 + static_cast<int>(i), errors});
            }
            FinishedExercise finished;
            finished.exercise = record;
            finished.day = tavi::localDay(record.started, 8 * 3600);
            finished.track = "chinese";
            // The hard characters reviewed as this exercise went: missed ones lapse.
            for (const CharacterTally &t : record.characters) {
                MemoryState &state = memories[t.character];
                state = reviewed(state, t.errors == 0, t.errors > 0, *finished.day);
                finished.memories[t.character] = state;
            }
            opening.store->keep(finished);
        }
    }
    opening.store.reset();

    MainWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (shown == QStringLiteral("menu")) {
        QTest::mouseClick(window.findChild<QWidget *>("menuButton1"), Qt::LeftButton);
        QTest::qWait(200);
        return window.grab().save(out) ? 0 : 1;
    }
    if (shown == QStringLiteral("chosen")) {
        bool saved = false;
        modal::answerForTests([&](QDialog &dialog) {
            dialog.show();
            QTest::qWait(200);
            saved = dialog.grab().save(out);
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(window.findChild<QWidget *>("menuButton1"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QWidget *>("chosenSetEntry"), Qt::LeftButton);
        return saved ? 0 : 1;
    }
    if (shown == QStringLiteral("start") || shown == QStringLiteral("today")) {
        if (!QTest::qWaitFor([&] { return window.findChild<QWidget *>("todayButton")->isVisible(); }, 10000)) {
            std::fprintf(stderr, "history_picture: nothing offered for today\n");
            return 1;
        }
        if (shown == QStringLiteral("today"))
            QTest::mouseClick(window.findChild<QWidget *>("todayButton"), Qt::LeftButton);
        QTest::qWait(200);
        return window.grab().save(out) ? 0 : 1;
    }
    QTest::mouseClick(window.findChild<QWidget *>("menuButton5"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget *>("historyEntry"), Qt::LeftButton);
    if (shown == QStringLiteral("calendar")) {
        auto *history = window.findChild<HistoryWindow *>();
        history->findChild<QComboBox *>("chartFigures")->setCurrentIndex(3);
        auto *calendar = history->findChild<CalendarView *>("calendar");
        const Day pointed = platform::today() - 3;
        QTest::mouseMove(calendar, calendar->squareOf(pointed).center());
    }
    QTest::qWait(200);
    return window.findChild<HistoryWindow *>()->grab().save(out) ? 0 : 1;
}
