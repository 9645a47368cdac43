#pragma once
// The code hint's key caps: a key of the Wubi key map (small, its radicals on it) for each
// letter of the code to type, then the Space that commits it; the one to press next is lit
// in the colour of its finger. A screen reader hears the code and the next key.

#include "codecaps.h"
#include "keycap.h"

#include <QWidget>
#include <map>

namespace tavi {

class CodeCapsView : public QWidget {
    Q_OBJECT
  public:
    // `radicals`: each letter key's radicals ('g' → "王一五戋…").
    CodeCapsView(std::map<char, QString> radicals, QWidget *parent);

    // Shows `caps`, their next key lit when `lit`.
    void showCaps(const CodeCaps &caps, bool lit);
    const CodeCaps &caps() const { return caps_; }
    // The place of the cap lit now (code.size() is the Space); -1 for none.
    int litCap() const { return lit_ ? caps_.next : -1; }

    // The cap at `place`, in the widget.
    QRectF capRect(int place) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    KeyCap capAt(int place) const;

    std::map<char, QString> radicals_;
    CodeCaps caps_;
    bool lit_ = false;
};

} // namespace tavi
