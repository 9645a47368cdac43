// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history window: speed and accuracy, or 击键 and 码长, over time for one kind of
// exercise, the best speed, the time practised and the days, the characters (or keys) missed most with their
// codes and error rates, and the export of every exercise as CSV. It is modeless.

#include "history/records.h"
#include "taividialog.h"
#include "text/gbk.h"
#include "widgets/calendarview.h"
#include "widgets/keyboardview.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace tavi {

class FlatToolBar;
class History;
class ProgressChart;

class HistoryWindow : public TaviDialog {
    Q_OBJECT
  public:
    // A character's code as the lists of mistakes show it (a radical's key letter).
    using CodeOf = std::function<QString(const GbkString &character, bool radical)>;
    // A character's full code, letters only ("" where it has none).
    using FullCodeOf = std::function<std::string(const GbkString &character)>;
    // A character's split into its radicals, as the hint shows it ("" where it has none).
    using SplitOf = std::function<QString(const GbkString &character)>;
    // A lesson's file as the menus name it ("Gpz.tav": 高频字).
    using LessonName = std::function<QString(const std::string &file)>;
    // `dataFolder` is where the chart module is looked for first.
    HistoryWindow(QWidget &owner, QString dataFolder, CodeOf codeOf, FullCodeOf fullCodeOf, SplitOf splitOf,
                  LessonName lessonName);

    // Shows `store` (none: an empty history) over the owner; the window keeps it while it
    // shows it. The calendar colours each day by `dailyGoalMinutes`.
    void open(std::shared_ptr<History> store, int dailyGoalMinutes);
    // Shows that the history is being prepared (checked, upgraded), until open() gives it.
    void openPreparing(int dailyGoalMinutes);
    // Shows the history anew if the window is open (an exercise has ended).
    void refresh();
    // Writes every exercise as CSV to `path` (kinds and lessons named as the window and
    // the menus name them), and every character's tries and misses to the file beside it
    // that mistakesPath names; false (after saying why) when either failed.
    bool exportTo(const QString &path);
    static QString mistakesPath(const QString &path);

  signals:
    // The learner asked for a drill of the weakest shown: these items, of this track.
    void drillAsked(const std::string &track, const std::vector<GbkString> &items);

  protected:
    void layOut() override;

  private:
    void showKind();                                     // the chart, figures and mistakes of the kind chosen
    void showUnreadable(const std::string &sqliteWords); // in place of them, when the history cannot be read now
    void showInPlace(const QString &figures, const QString &why); // nothing of the history, and why
    void showChart(const std::vector<ProgressRecord> &points, const QString &unit, bool chinese);
    // In the chart's place: the keyboard of the kind's keys and what was pressed instead.
    // False when the history could not be read (and the window says so).
    bool showKeys(const std::string &kind, bool chinese);
    // In the place of the chart and the mistakes: the calendar of the last year.
    void showCalendar();
    void exportClick();

    QString dataFolder_;
    CodeOf codeOf_;
    FullCodeOf fullCodeOf_;
    SplitOf splitOf_;
    LessonName lessonName_;
    std::shared_ptr<History> store_;
    bool preparing_ = false; // until the history is ready
    QWidget *panel_;
    QComboBox *kind_;
    QLabel *figures_;
    QComboBox *chartFigures_;              // which two figures the chart draws
    ProgressChart *chart_ = nullptr;       // made by the chart module when a chart is first drawn
    QLabel *noExercises_;                  // in the chart's place for a kind not practised yet
    KeyboardView *keyHeat_, *codeKeyHeat_; // the third choice of the chart: English keys or Wubi code keys
    QLabel *keyMisses_;
    QTableWidget *mistakes_;
    std::vector<GbkString> weakest_; // as the table lists them
    GlyphButton *drillWeakest_;
    int dailyGoalMinutes_ = 15;
    CalendarView *calendar_;
    QLabel *streaks_;  // under the calendar
    QLabel *dayShown_; // what the day pointed at held
    FlatToolBar *toolBar_;
};

} // namespace tavi
