// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise screen has: the status caption and the clock, both embossed, a
// toolbar of its own, and the way back out (Esc or a quit button). A screen shows the
// exercise model it is given and forwards the learner's events to it.

#include "exercise/exercise.h"
#include "widgets/flattoolbar.h"
#include "widgets/gbklabel.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace tavi {

// The screens are as wide as the window.
inline constexpr int kScreenWidth = 640;

class ExerciseScreen : public QWidget {
    Q_OBJECT
  public:
    // `now`: the monotonic time in milliseconds, the time of the log's entries.
    ExerciseScreen(std::function<qint64()> now, QWidget *parent);

    void showStatus(const GbkString &status);
    // Whether `status` fits on the screen's one status line.
    bool statusFits(const GbkString &status) const;
    void showClock(const std::string &text);

    // The answers in hand counted before the report: the row being typed, the radicals
    // answered so far.
    virtual void countLast() {}
    // The exercise is over: the screen lets go of its model.
    virtual void release() = 0;

    // What the keyboards beside the exercise light, as the settings say: the next key (on
    // the English keyboard and the code hint's caps), the key of the radical asked before
    // it is answered.
    struct KeyLights {
        bool nextKey = true;
        bool radicalKey = false;
    };
    void setKeyLights(KeyLights lights) { keyLights_ = lights; }

    // The status bar's hint of each control that has one.
    struct Hint {
        QWidget *control;
        const char *text;
    };
    const std::vector<Hint> &hints() const { return hints_; }

  signals:
    void quitAsked();
    // Ctrl+plus (1) or Ctrl+minus (-1) in a row: the interface a size larger or smaller.
    void sizeStepAsked(int steps);
    // The exercise is all typed: the last character of a text typed once, the last row of
    // a drill of set rows.
    void allTyped();
    // Something for the status bar's hint panel (the finger of the next key).
    void hintShown(const GbkString &hint);
    // The screen needs `pixels` more height than the window's usual (0: none), until its
    // exercise ends.
    void roomWanted(int pixels);

  protected:
    FlatToolBar *addToolBar(const QRect &place);
    // A button at the end of `bar`, named `name`, with its status-bar hint.
    GlyphButton *addButton(FlatToolBar *bar, const char *name, const char *caption, const char *hint,
                           pictures::Glyph glyph = pictures::Glyph::None);
    GlyphButton *addNextPageButton(FlatToolBar *bar);
    void addQuitButton(FlatToolBar *bar); // asks to quit
    void addHint(QWidget *control, const char *text) { hints_.push_back({control, text}); }
    qint64 now() const { return now_(); }
    KeyLights keyLights() const { return keyLights_; }

  private:
    std::function<qint64()> now_;
    EmbossedPair status_; // what the exercise is
    EmbossedPair clock_;  // how long it has run
    std::vector<Hint> hints_;
    KeyLights keyLights_;
};

} // namespace tavi
