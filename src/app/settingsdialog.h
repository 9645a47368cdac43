// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: the three time limits and the switches, saved to the settings file.
// It is modeless: the main window stays usable while it is open.

#include "settings/settings.h"
#include "taividialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <array>

namespace tavi {

class SettingsDialog : public TaviDialog {
    Q_OBJECT
  public:
    // `settingsPath`: the file that 确定 writes.
    SettingsDialog(QWidget &owner, QString settingsPath);

    // Shows `current` in the controls and the dialog over its owner.
    void edit(const Settings &current);

  signals:
    // The settings file now holds what the dialog showed.
    void saved();

  protected:
    void layOut() override;

  private:
    void showSettings(const Settings &settings); // into the controls
    void save();                                 // 确定: check, write, close

    QString settingsPath_;
    std::array<QLineEdit *, 3> limits_{};           // practice, test, words: minutes
    std::array<QCheckBox *, kSwitches> switches_{}; // in the file's order; the key sound stays hidden
    QComboBox *interfaceSize_ = nullptr;            // kInterfaceSizes, in their order
    QSpinBox *splitPause_ = nullptr;                // seconds of a pause before a split shows
    QSpinBox *dailyGoal_ = nullptr;                 // minutes a day
};

} // namespace tavi
