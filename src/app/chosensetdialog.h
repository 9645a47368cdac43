// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window where the learner chooses what a drill holds: typed into a box (characters,
// radicals, keys) or one of the ready-made sets it is given. It returns the choice.

#include "taividialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

namespace tavi {

class ChosenSetDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit ChosenSetDialog(QWidget &owner);

    struct Choice {
        QString typed;      // what the box holds, when the learner typed the set
        int readyMade = -1; // else the ready-made set's place in the list shown
    };
    // Waits for the learner: the set chosen, or nothing to go back.
    std::optional<Choice> open(const QStringList &readyMade);

  protected:
    void layOut() override;

  private:
    std::optional<Choice> chosen_;
    QRadioButton *typedChoice_;
    QLineEdit *typed_;
    QRadioButton *readyChoice_;
    QComboBox *readyMade_;
};

} // namespace tavi
