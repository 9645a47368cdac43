#include "reportform.h"

#include "main/form1.h"
#include "modal.h"
#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QKeyEvent>

namespace tavi {

namespace {

constexpr int kTitleHeight = 23;
constexpr int kValueLeft = 220;
constexpr std::array<int, 5> kRowTops{7, 34, 61, 92, 117};
constexpr int kMistakesTop = 150;
constexpr int kMistakesHeight = 28;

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

    const auto pair = [this](GbkLabel *&lower, GbkLabel *&upper, const QFont &font, const char *name) {
        const EmbossedPair made = makeEmbossedPair(Image2);
        lower = made.lower;
        upper = made.upper;
        upper->setObjectName(QLatin1String(name));
        lower->setFont(font);
        upper->setFont(font);
    };
    pair(a, a1, fonts::cjk(20), "total");
    pair(b, b1, fonts::cjk(20), "right");
    pair(c, c1, fonts::cjk(20), "wrong");
    pair(e, e1, fonts::cjk(20), "speed");
    pair(pig6a, pig6, fonts::kai(20), "verdict");
    // The mistakes below the figures, in the titles' colour and the codes' face.
    mistakesTitle_ = new QLabel(Image2);
    mistakesTitle_->setFont(fonts::cjk(16));
    mistakes_ = new QLabel(Image2);
    mistakes_->setObjectName(QStringLiteral("mistakes"));
    mistakes_->setFont(fonts::mono(15));
    QPalette titleColour = mistakesTitle_->palette();
    titleColour.setColor(QPalette::WindowText, QColor(24, 70, 128));
    mistakesTitle_->setPalette(titleColour);
}

void Treport::FormShow()
{
    setFixedSize(536, 180 + kMistakesHeight);
    move(centredOverWindow(form1_, size()));
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Panel1->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    Image2->setGeometry(Panel1->contentsRect());

    clo->setGeometry(508, 2, 17, 14);
    const std::array<GbkLabel *, 10> labels{a, a1, b, b1, c, c1, e, e1, pig6a, pig6};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->move(kValueLeft, kRowTops[i / 2]);
    mistakesTitle_->setGeometry(28, kMistakesTop, 80, 22);
    mistakes_->setGeometry(100, kMistakesTop, width() - 110, 22);
}

int Treport::present(const ReportFigures &figures, const QString &mistakesTitle, const QString &mistakes)
{
    mistakesTitle_->setText(mistakesTitle);
    mistakes_->setText(mistakes.isEmpty() ? QStringLiteral("无") : mistakes);
    const std::array<std::pair<GbkLabel *, GbkLabel *>, 4> numbers{{{a, a1}, {b, b1}, {c, c1}, {e, e1}}};
    const std::array<int, 4> values{figures.total, figures.right, figures.wrong, figures.speed};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i].first->setCaption(std::to_string(values[i]));
        numbers[i].second->setCaption(std::to_string(values[i]));
    }
    pig6->setCaption(figures.verdict);
    pig6a->setCaption(figures.verdict);
    return modal::run(*this);
}

void Treport::Image1MouseMove()
{
    form1_.showHint(gbk("按任意键返回..."));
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
