// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutdialog.h"

#include "resources/pictures.h"

namespace tavi {

namespace {
constexpr int kTitleHeight = 26;
} // namespace

AboutDialog::AboutDialog(QWidget &owner) : TaviDialog(owner, QStringLiteral("关于 TaviType"))
{
    setObjectName(QStringLiteral("aboutDialog"));
    setModal(true);
    picture_ = new Picture([](QPainter &p, const QRect &r) { pictures::aboutPicture(p, r); }, this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAccessibleName(QStringLiteral("TaviType 中英文打字练习"));
    picture_->setAccessibleDescription(pictures::versionLine());
    picture_->setCursor(Qt::PointingHandCursor);
    connect(picture_, &Picture::pressed, this, &QDialog::close);
}

void AboutDialog::layOut()
{
    setFixedSize(416, 255);
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    picture_->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    move(centredOverOwner(size()));
    closeButton()->setGeometry(389, 3, 17, 14);
}

} // namespace tavi
