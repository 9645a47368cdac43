#include "reportform.h"

#include "main/form1.h"
#include "platform/fonts.h"
#include "report.h"
#include "widgets/colours.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QKeyEvent>

namespace tavi {

namespace {

constexpr int kTitleHeight = 23;
constexpr int kValueLeft = 220;
constexpr std::array<int, 5> kRowTops{7, 34, 61, 92, 117};

// The body: the titles of the five rows left of the values and the units right of them.
void paintBody(QPainter &painter, const QRect &area)
{
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(250, 252, 255));
    fill.setColorAt(1, QColor(222, 232, 245));
    painter.fillRect(area, fill);
    pictures::logo(painter, QRectF(area.left() + 28, area.top() + 40, 64, 64));
    painter.setFont(fonts::cjk(20));
    const QStringList titles{QStringLiteral("总数："), QStringLiteral("正确："), QStringLiteral("错误："),
                             QStringLiteral("成绩："), QStringLiteral("评价：")};
    const QStringList units{QStringLiteral("个！"), QStringLiteral("个！"), QStringLiteral("个！"),
                            QStringLiteral("个/分！"), QString()};
    for (int row = 0; row < 5; ++row) {
        const QRect line(area.left(), area.top() + kRowTops[static_cast<std::size_t>(row)], area.width(), 24);
        painter.setPen(QColor(24, 70, 128));
        painter.drawText(line.adjusted(kValueLeft - 70, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, titles[row]);
        painter.setPen(QColor(70, 80, 95));
        painter.drawText(line.adjusted(kValueLeft + 90, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, units[row]);
    }
}

} // namespace

Treport::Treport(TForm1 &form1) : TaviDialog(form1, QStringLiteral("TaviType 成绩报告"))
{
    setModal(true);
    Image1->setMouseTracking(true);
    connect(Image1, &Picture::hovered, this, &Treport::Image1MouseMove);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image2 = new Picture(paintBody, Panel1);
    Image2->setMouseTracking(true);
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &Picture::pressed, this, &Treport::cloClick);
    connect(Image2, &Picture::hovered, this, &Treport::Image1MouseMove);

    const auto pair = [this](GbkLabel *&lower, GbkLabel *&upper, const QFont &font) {
        const EmbossedPair made = makeEmbossedPair(Image2);
        lower = made.lower;
        upper = made.upper;
        lower->setFont(font);
        upper->setFont(font);
    };
    pair(a, a1, fonts::cjk(20));
    pair(b, b1, fonts::cjk(20));
    pair(c, c1, fonts::cjk(20));
    pair(e, e1, fonts::cjk(20));
    pair(pig6a, pig6, fonts::kai(20));
}

void Treport::FormShow()
{
    setFixedSize(536, 180);
    move(centredOverWindow(form1_, size()));
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Panel1->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    Image2->setGeometry(Panel1->contentsRect());
    goodbye();

    clo->setGeometry(508, 2, 17, 14);
    const std::array<GbkLabel *, 10> labels{a, a1, b, b1, c, c1, e, e1, pig6a, pig6};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->move(kValueLeft, kRowTops[i / 2]);

    const ReportFigures figures = reportFigures(form1_.rightnum, form1_.wrongnum, form1_.shownSeconds());
    a->setCaption(std::to_string(figures.total));
    b->setCaption(std::to_string(figures.right));
    c->setCaption(std::to_string(figures.wrong));
    e->setCaption(std::to_string(figures.speed));
    a1->setCaption(a->caption());
    b1->setCaption(b->caption());
    c1->setCaption(c->caption());
    e1->setCaption(e->caption());
    pig6->setCaption(figures.verdict);
    pig6a->setCaption(pig6->caption());
}

void Treport::goodbye()
{
    TForm1 &f = form1_;
    for (int row = 1; row <= 6; ++row) {
        f.put(row)->hide();
        f.pd(row)->hide();
        f.text(row)->hide();
    }
    f.ToolBar2->hide();
    f.Panel14->hide();
    f.ToolBar1->show();
    f.dqzt1->hide();
    f.dqzt2->hide();
    f.time1->hide();
    f.time2->hide();
    f.Timer1->stop();
    for (QWidget *w : std::initializer_list<QWidget *>{f.SpeedButton4, f.entext(1), f.entext(2), f.bdcput, f.ToolBar3,
                                                       f.ToolBar4, f.jpimage, f.zgImage, f.ToolBar5, f.zgput, f.zgwiev})
        w->hide();
    // Undo what the word and radical drills change on the first three lines.
    for (int row = 1; row <= 3; ++row) {
        f.put(row)->setEnabled(true);
        f.pd(row)->setTextColor(colours::mark());
        f.put(row)->setFont(fonts::cjk(fonts::pixelsForPoints(12)));
        f.pd(row)->setFont(fonts::cjk(fonts::pixelsForPoints(12)));
    }
    f.bdcpd->setCaption({});
    f.testflag = 0;
    constexpr std::array<int, 3> kTops{100, 144, 188};
    for (int row = 1; row <= 3; ++row) {
        f.put(row)->move(f.put(row)->x(), kTops[static_cast<std::size_t>(row - 1)]);
        f.pd(row)->move(f.pd(row)->x(), kTops[static_cast<std::size_t>(row - 1)]);
    }
    f.entext(1)->setEnabled(false);
    f.entext(2)->setEnabled(false);
    f.Image8->show();
}

void Treport::done(int result)
{
    form1_.musicByMainSwitch();
    TaviDialog::done(result);
}

void Treport::Image1MouseMove()
{
    form1_.StatusBar1->setPanelText(1, gbk("按任意键返回..."));
}

void Treport::keyPressEvent(QKeyEvent *event)
{
    // Any key that makes a character closes the report: letters, digits, space, Enter, Esc.
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavi
