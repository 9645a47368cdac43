// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result report that ends every exercise: total, right, wrong, the speed a minute and
// a verdict, a line of the figures of the keys, and the characters missed most. Any key
// that makes a character closes it.

#include "exercise/report.h"
#include "exercise/typingfigures.h"
#include "keyboard/keyboard.h"
#include "taividialog.h"
#include "widgets/gbklabel.h"
#include "widgets/keyboardview.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tavi {

// What some exercises add to the report.
struct ReportExtras {
    QString resultLine; // a loaded text's segment: what 复制成绩 copies to the clipboard
    QString pathNews;   // a path drill: what was learned or unlocked, or how far it is
    // Each key's errors (and, for English, its time): a heat map of the whole keyboard,
    // or of the letter keys for the keys of Wubi codes.
    const KeyReport *keys = nullptr;
    bool codeKeys = false;
};

class ReportDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit ReportDialog(QWidget &owner);

    // Shows the figures, the figures of the keys and the characters missed most (under
    // `mistakesTitle`) until the user closes the report; returns the dialog's result.
    int present(const ReportFigures &figures, const std::vector<ShownFigure> &keyFigures, const QString &mistakesTitle,
                const QString &mistakes, const ReportExtras &extras = {});

  signals:
    // The pointer is over the report: the status bar may say how to go back.
    void hintShown(const GbkString &hint);

  protected:
    void layOut() override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void showKeys(const KeyReport *keys, bool codeKeys);

    QFrame *panel_;
    Picture *body_; // the row titles and units
    EmbossedPair total_{}, right_{}, wrong_{}, speed_{}, verdict_{};
    std::vector<QLabel *> keyFigures_; // one a figure, named by its role: "击键 3.52"
    QLabel *mistakesTitle_;            // "错字：", "错键：" or "错词："
    QPushButton *copyResult_;          // puts the one-line result on the clipboard
    QString resultLine_;
    QLabel *mistakes_;                     // the characters missed most, with their codes
    QLabel *pathNews_;                     // under them
    KeyboardView *keyHeat_, *codeKeyHeat_; // one of them shown, with the keys pressed instead
    QLabel *keyMisses_;
};

} // namespace tavi
