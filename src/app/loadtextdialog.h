// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that loads a text to practise in segments (载文): from the clipboard or a
// file, or a text practised before, to continue; with the length and order of its
// segments and the targets each must reach. It reads what it is asked to (the clipboard,
// the file chosen) and says what it found; it returns the learner's choice.

#include "loadedtext/loadedtext.h"
#include "taividialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

namespace tavi {

class LoadTextDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit LoadTextDialog(QWidget &owner);

    struct Choice {
        std::int64_t continued = 0; // a text practised before, by its id; 0: the new one below
        std::string title;          // UTF-8
        GbkString text;             // typable
        PracticePlan plan;
    };
    // Shows the texts practised before and waits; nothing when the learner cancels.
    std::optional<Choice> choose(const std::vector<LoadedTextRecord> &before);

  protected:
    void layOut() override;

  private:
    void fromClipboard();
    void fromFile();
    // The text found (its title and where it came from, for the message): made typable
    // and shown, or refused with the reason. A long one is made typable off the window's
    // thread, the bar showing how far it has come, and can be stopped.
    void take(std::string utf8, const std::string &title, const QString &from);
    void taken(TypableText typable, bool english, const std::string &title, const QString &from);
    void lookInOnLoading(); // while a long text is made typable
    void stopLoading();
    void start();
    void continueChosen();
    PracticePlan chosenPlan() const;

    // A long text being made typable: how far it has come, whether to stop, and what it gives.
    struct Loading {
        std::atomic<std::size_t> done{0};
        std::atomic<bool> stop{false};
        std::size_t bytes = 0;
        bool english = false;
        std::string title;
        QString from;
        std::future<TypableText> typable;
    };
    std::unique_ptr<Loading> loading_;
    QTimer *lookIn_;
    QProgressBar *progress_;
    QPushButton *stopLoading_;
    std::optional<Choice> choice_;
    std::optional<Choice> loaded_; // the new text, once one is found
    std::vector<LoadedTextRecord> before_;
    QString lastFolder_; // of the file opened last, where the file dialog opens next
    QLabel *found_;
    QListWidget *texts_;
    QComboBox *segment_, *order_, *retry_;
    QSpinBox *speed_, *accuracy_, *mostWrong_, *keyAccuracy_;
    QDoubleSpinBox *keysPerSecond_, *keysPerCharacter_;
};

} // namespace tavi
