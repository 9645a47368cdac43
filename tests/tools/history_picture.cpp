// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the history window over a year of made-up practice, for the README:
//   history_picture <appdir> <out.png>
// The history is generated here, in a temporary folder; nothing of it is shipped.

#include "history/history.h"
#include "historywindow.h"
#include "main/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: history_picture <appdir> <out.png>\n");
        return 2;
    }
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
    const std::int64_t start = QDateTime(QDate(2025, 12, 1), QTime(19, 30)).toSecsSinceEpoch();
    for (int d = 0; d < 365; ++d) {
        if (random() % 3 == 0)
            continue; // a day off
        for (int session = 0; session < 3; ++session) {
            ExerciseRecord record;
            record.started = start + d * day + session * 1800;
            record.kind = "chinese";
            record.lesson = "Gpz.tav";
            record.seconds = 600;
            record.speed = 12 + d / 7 + static_cast<int>(random() % 9);
            record.total = record.speed * 10;
            record.wrong = std::max(1, 40 - d / 10 + static_cast<int>(random() % 8));
            record.right = record.total - record.wrong;
            for (std::size_t i = 0; i < hard.size(); ++i) {
                const int errors = static_cast<int>(random() % (hard.size() - i + 1));
                record.characters.push_back({utf8ToGbk(hard[i]), 20 + static_cast<int>(i), errors});
            }
            opening.store->exercises.add(record);
        }
    }
    opening.store.reset();

    MainWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    QTest::mouseClick(window.findChild<QWidget *>("menuButton5"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget *>("historyEntry"), Qt::LeftButton);
    QTest::qWait(200);
    return window.findChild<HistoryWindow *>()->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
