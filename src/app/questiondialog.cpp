// SPDX-License-Identifier: GPL-3.0-or-later
#include "questiondialog.h"

#include "modal.h"

#include <QScreen>
#include <algorithm>

namespace tavi {

namespace {
constexpr int kTitleHeight = 23;
constexpr int kTextLeft = 77;
constexpr int kNarrowest = 393;
} // namespace

QuestionDialog::QuestionDialog(QWidget &owner) : TaviDialog(owner, QStringLiteral("TaviType"))
{
    setObjectName(QStringLiteral("questionDialog"));
    setModal(true);
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("panel"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(2);
    icon_ = new Picture([](QPainter &p, const QRect &r) { pictures::questionIcon(p, r); }, panel_);
    icon_->setObjectName(QStringLiteral("icon"));
    icon_->resize(32, 32);
    text_ = makeEmbossedPair(panel_);
    text_.lower->setObjectName(QStringLiteral("questionShadow"));
    text_.upper->setObjectName(QStringLiteral("question"));
    yes_ = new GlyphButton(pictures::Glyph::Confirm, QStringLiteral("确定"), true, panel_);
    no_ = new GlyphButton(pictures::Glyph::Cancel, QStringLiteral("取消"), true, panel_);
    yes_->setObjectName(QStringLiteral("yes"));
    no_->setObjectName(QStringLiteral("no"));
    connect(yes_, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(no_, &QAbstractButton::clicked, this, &QDialog::reject);
}

void QuestionDialog::layOut()
{
    // As wide as the question: it is one line, and nothing of it may be cut off.
    int wide = std::max(kNarrowest, kTextLeft + text_.upper->sizeHint().width() + 24);
    if (const QScreen *screen = this->screen())
        wide = std::min(wide, std::max(kNarrowest, screen->availableGeometry().width() - 40));
    setFixedSize(wide, 131);
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    panel_->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    text_.lower->move(kTextLeft, 18);
    text_.upper->move(kTextLeft, 18);
    const int shift = (wide - kNarrowest) / 2;
    yes_->setGeometry(140 + shift, 50, 65, 22);
    no_->setGeometry(244 + shift, 50, 65, 22);
    move(centredOverOwner(size()));
    icon_->move(27, 11);
    closeButton()->setGeometry(wide - 38, 2, 17, 14);
}

bool QuestionDialog::ask(const GbkString &question)
{
    text_.lower->setCaption(question);
    text_.upper->setCaption(question);
    layOut();
    return modal::run(*this) == QDialog::Accepted;
}

} // namespace tavi
