#pragma once
// The history window: speed and accuracy over time for one kind of exercise, the best
// speed, the time practised and the days, the characters (or keys) missed most with their
// codes and error rates, and the export of every exercise as CSV. It is modeless.

#include "taividialog.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

class QChartView;

namespace tavi {

class FlatToolBar;

class Thistory : public TaviDialog {
    Q_OBJECT
  public:
    explicit Thistory(TForm1 &form1);

    void FormShow() override;
    // Writes every exercise as CSV to `path`; false (after saying why) when it failed.
    bool exportTo(const QString &path);

  private:
    void showKind(); // the chart, figures and mistakes of the kind chosen
    void exportClick();

    QComboBox *kind_;
    QLabel *figures_;
    QChartView *chart_;
    QTableWidget *mistakes_;
    FlatToolBar *toolBar_;
};

} // namespace tavi
