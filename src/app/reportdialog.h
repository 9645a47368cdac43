#pragma once
// The result report that ends every exercise: total, right, wrong, the speed a minute and
// a verdict, a line of the figures of the keys, and the characters missed most. Any key
// that makes a character closes it.

#include "report.h"
#include "taividialog.h"
#include "typingfigures.h"
#include "widgets/gbklabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tavi {

class ReportDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit ReportDialog(QWidget &owner);

    // What some exercises add to the report.
    struct Extras {
        QString resultLine; // a loaded text's segment: what 复制成绩 copies to the clipboard
        QString pathNews;   // a path drill: what was learned or unlocked, or how far it is
    };
    // Shows the figures, the figures of the keys and the characters missed most (under
    // `mistakesTitle`) until the user closes the report; returns the dialog's result.
    int present(const ReportFigures &figures, const std::vector<ShownFigure> &keyFigures, const QString &mistakesTitle,
                const QString &mistakes, const Extras &extras = {});

  signals:
    // The pointer is over the report: the status bar may say how to go back.
    void hintShown(const GbkString &hint);

  protected:
    void layOut() override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QFrame *panel_;
    Picture *body_; // the row titles and units
    EmbossedPair total_{}, right_{}, wrong_{}, speed_{}, verdict_{};
    std::vector<QLabel *> keyFigures_; // one a figure, named by its role: "击键 3.52"
    QLabel *mistakesTitle_;            // "错字：", "错键：" or "错词："
    QPushButton *copyResult_;          // puts the one-line result on the clipboard
    QString resultLine_;
    QLabel *mistakes_; // the characters missed most, with their codes
    QLabel *pathNews_; // under them
};

} // namespace tavi
