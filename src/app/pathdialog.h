// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of a learning path: its stages and how far each has come, the newest group's
// items coloured by how close each is to learned, the focus of the next drill, how many
// more drills the group may need, and the learner's target. It shows the path it is given
// and returns the target the next drill is to start with, or nothing.

#include "path/learningpath.h"
#include "taividialog.h"
#include "widgets/picture.h"

#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <optional>

namespace tavi {

class PathDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit PathDialog(QWidget &owner);

    struct Shown {
        const LearningPath *path = nullptr;
        std::optional<int> drillsToGo; // of the items in play, from the last drills' trend
        bool english = false;          // keys a minute, not characters
    };
    struct Outcome {
        int target = 0;                // a minute, to drill with
        std::vector<GbkString> chosen; // the items picked on the grid: a drill of them alone
    };
    // Waits for the learner: what to drill, or nothing to go back.
    std::optional<Outcome> open(const Shown &shown);

  protected:
    void layOut() override;

  private:
    void paintItems(QPainter &painter, const QRect &area) const;
    // Where each of the newest items is drawn, in the order they are.
    std::vector<QRect> cells(const QRect &area) const;
    void pick(QPoint where); // an item picked, or picked no more

    std::optional<Outcome> chosen_;
    std::vector<bool> picked_; // of newest_
    GlyphButton *drillPicked_;
    std::vector<LearningPath::ItemStanding> newest_;
    QListWidget *stages_;
    QLabel *now_;      // the stage and group drilled now
    Picture *items_;   // the newest group's items, coloured
    QLabel *focus_;    // of the next drill
    QLabel *estimate_; // the drills to go
    QSpinBox *target_;
};

} // namespace tavi
