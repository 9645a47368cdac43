// SPDX-License-Identifier: GPL-3.0-or-later
#include "chosensetdialog.h"

#include "modal.h"
#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/groupbox.h"

#include <QFrame>
#include <QLabel>

namespace tavi {

namespace {

constexpr QSize kSize(480, 262);
constexpr int kTitleHeight = 34;

} // namespace

ChosenSetDialog::ChosenSetDialog(QWidget &owner) : TaviDialog(owner, QStringLiteral("选定练习"))
{
    setObjectName(QStringLiteral("chosenSetDialog"));
    setModal(true);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, kTitleHeight, kSize.width(), kSize.height() - kTitleHeight - kFootBarHeight);

    QGroupBox *what = groupBox(QStringLiteral("练什么："), QRect(8, 4, kSize.width() - 16, 182), panel);
    typedChoice_ = new QRadioButton(QStringLiteral("自己选："), what);
    typedChoice_->setObjectName(QStringLiteral("typedChoice"));
    typedChoice_->setGeometry(12, 24, 100, 24);
    typed_ = new QLineEdit(what);
    typed_->setObjectName(QStringLiteral("chosenText"));
    typed_->setFont(fonts::cjk(16));
    typed_->setGeometry(112, 22, 340, 28);
    auto *example = new QLabel(QStringLiteral("打入汉字、字根或键，如 的了在、亻氵扌、gfd"), what);
    example->setObjectName(QStringLiteral("chosenExample"));
    example->setGeometry(112, 54, 340, 22);
    readyChoice_ = new QRadioButton(QStringLiteral("现成的："), what);
    readyChoice_->setObjectName(QStringLiteral("readyChoice"));
    readyChoice_->setGeometry(12, 94, 100, 24);
    readyMade_ = new QComboBox(what);
    readyMade_->setObjectName(QStringLiteral("readyMade"));
    readyMade_->setGeometry(112, 92, 340, 28);
    readyMade_->setMaxVisibleItems(12);
    auto *note = new QLabel(QStringLiteral("练的就是这些，不多不少；同一项不会连着出现。"), what);
    note->setGeometry(12, 138, 440, 22);
    keepControlsPlain({what}, colours::windowText());
    connect(typed_, &QLineEdit::textEdited, typedChoice_, [this] { typedChoice_->setChecked(true); });
    connect(readyMade_, &QComboBox::activated, readyChoice_, [this] { readyChoice_->setChecked(true); });

    const std::vector<GlyphButton *> buttons =
        addFootBar(kSize,
                   {{QStringLiteral("开始练习"), pictures::Glyph::Confirm, "startDrill"},
                    {QStringLiteral("返回"), pictures::Glyph::Cancel, "cancel"}},
                   90, 180, 120);
    connect(buttons[0], &QAbstractButton::clicked, this, [this] {
        if (typedChoice_->isChecked() && typed_->text().trimmed().isEmpty()) {
            modal::warn(this, QStringLiteral("先在框里打入要练的字、字根或键。"));
            return;
        }
        chosen_ = typedChoice_->isChecked() ? Choice{typed_->text(), -1} : Choice{{}, readyMade_->currentIndex()};
        accept();
    });
    connect(buttons[1], &QAbstractButton::clicked, this, &QDialog::close);
}

void ChosenSetDialog::layOut()
{
    setFixedSize(kSize);
    move(centredOverOwner(size()));
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    closeButton()->setGeometry(width() - 32, 5, 17, 14);
}

std::optional<ChosenSetDialog::Choice> ChosenSetDialog::open(const QStringList &readyMade)
{
    chosen_.reset();
    readyMade_->clear();
    readyMade_->addItems(readyMade);
    readyChoice_->setEnabled(!readyMade.isEmpty());
    readyMade_->setEnabled(!readyMade.isEmpty());
    typedChoice_->setChecked(true);
    typed_->setFocus();
    modal::run(*this);
    return chosen_;
}

} // namespace tavi
