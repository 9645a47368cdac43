#include "messageform.h"

#include "main/form1.h"
#include "modal.h"
#include "widgets/placing.h"

namespace tavi {

namespace {
constexpr int kTitleHeight = 23;
} // namespace

Tmessage::Tmessage(TForm1 &form1) : TaviDialog(form1, QStringLiteral("TaviType"))
{
    setModal(true);
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Image2 = new Picture([](QPainter &p, const QRect &r) { pictures::questionIcon(p, r); }, Panel1);
    Image2->resize(32, 32);
    const EmbossedPair text = makeEmbossedPair(Panel1);
    Label1 = text.lower;
    Label2 = text.upper;
    a = new GlyphButton(pictures::Glyph::Confirm, QStringLiteral("确定"), true, Panel1);
    b = new GlyphButton(pictures::Glyph::Cancel, QStringLiteral("取消"), true, Panel1);
    a->setObjectName(QStringLiteral("yes"));
    b->setObjectName(QStringLiteral("no"));
    connect(a, &QAbstractButton::clicked, this, &Tmessage::aClick);
    connect(b, &QAbstractButton::clicked, this, &Tmessage::bClick);
}

void Tmessage::FormShow()
{
    setFixedSize(393, 131);
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Panel1->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    Label1->move(77, 18);
    Label2->move(77, 18);
    a->setGeometry(140, 50, 65, 22);
    b->setGeometry(244, 50, 65, 22);
    move(centredOverWindow(form1_, size()));
    Image2->move(27, 11);
    clo->setGeometry(355, 2, 17, 14);
}

bool Tmessage::ask(const GbkString &question)
{
    // One line, as long as the text: what runs past the right edge is cut off there.
    Label1->setCaption(question);
    Label2->setCaption(question);
    return modal::run(*this) == QDialog::Accepted;
}

void Tmessage::aClick()
{
    accept();
}

void Tmessage::bClick()
{
    reject();
}

} // namespace tavi
