// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code hint's key caps: a key of the Wubi key map (small, its radicals on it) for each
// letter of the code to type, then the key that commits it (the Space or a selection key);
// the one to press next is lit in the colour of its finger. Where the character has a split,
// each cap shows the one radical of it that its key types. A screen reader hears the code
// and the next key. A cap with the key's own radicals is drawn once for each look and copied
// after, one with a split's radical where it stands; only the caps that change are repainted.

#include "keycap.h"
#include "wubi/codecaps.h"

#include <QWidget>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace tavi {

class CodeCapsView : public QWidget {
    Q_OBJECT
  public:
    // `radicals`: each letter key's radicals ('g' → "王一五戋…").
    CodeCapsView(std::map<char, QString> radicals, QWidget *parent);

    // Shows `caps`, their next key lit when `lit`. `onCaps`: what each cap stands for in the
    // character's split (its radical, 识别码); a cap without one shows all its key's radicals.
    void showCaps(const CodeCaps &caps, bool lit, std::vector<QString> onCaps = {});
    // What the cap at `place` shows on it: the split's radical, else the key's radicals.
    QString radicalsOn(int place) const { return capOf(lookAt(place)).radicals; }
    const CodeCaps &caps() const { return caps_; }
    // The place of the cap lit now (code.size() is the commit key); -1 for none.
    int litCap() const { return lit_ ? caps_.next : -1; }

    // The cap at `place`, in the widget.
    QRectF capRect(int place) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    // What the cap at `place` shows: its key (' ' the Space), whether it is lit, and the
    // split's radical on it ("" for the key's own radicals).
    struct Look {
        char key = 0;
        bool lit = false;
        QString onCap;
        auto operator<=>(const Look &other) const
        {
            return std::tie(key, lit, onCap) <=> std::tie(other.key, other.lit, other.onCap);
        }
        bool operator==(const Look &) const = default;
    };
    Look lookAt(int place) const;
    QSize capSize(bool space) const; // a letter's cap, or the Space's
    int capCount() const { return caps_.code.empty() ? 0 : static_cast<int>(caps_.code.size()) + 1; }
    KeyCap capOf(Look look) const;
    const QPixmap &pictureOf(Look look, const QRectF &box);

    std::map<char, QString> radicals_;
    CodeCaps caps_;
    bool lit_ = false;
    std::vector<QString> onCaps_;
    std::map<Look, QPixmap> pictures_; // each plain look drawn once at the present size
};

} // namespace tavi
