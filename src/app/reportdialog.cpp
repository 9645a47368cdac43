// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportdialog.h"

#include "modal.h"
#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

namespace tavi {

namespace {

constexpr int kTitleHeight = 23;
constexpr int kValueLeft = 220;
constexpr std::array<int, 5> kRowTops{7, 34, 61, 92, 117};
constexpr int kFiguresTop = 148;
constexpr int kFiguresLeft = 28;
constexpr int kFigureGap = 16;
constexpr int kFigureLineHeight = 24;
constexpr int kMistakesLeft = 100;
constexpr int kMistakesHeight = 28; // one line, and the margin below it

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

ReportDialog::ReportDialog(QWidget &owner) : TaviDialog(owner, QStringLiteral("TaviType 成绩报告"))
{
    setObjectName(QStringLiteral("reportDialog"));
    setModal(true);
    const auto backHint = [this] { emit hintShown(gbk("按任意键返回...")); };
    titleStrip()->setMouseTracking(true);
    connect(titleStrip(), &Picture::hovered, this, backHint);

    panel_ = new QFrame(this);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    body_ = new Picture(paintBody, panel_);
    body_->setObjectName(QStringLiteral("body"));
    body_->setMouseTracking(true);
    body_->setCursor(Qt::PointingHandCursor);
    connect(body_, &Picture::pressed, this, &QDialog::close);
    connect(body_, &Picture::hovered, this, backHint);

    const auto pair = [this](const QFont &font, const char *name) {
        const EmbossedPair made = makeEmbossedPair(body_);
        made.upper->setObjectName(QLatin1String(name));
        made.lower->setFont(font);
        made.upper->setFont(font);
        return made;
    };
    total_ = pair(fonts::cjk(20), "total");
    right_ = pair(fonts::cjk(20), "right");
    wrong_ = pair(fonts::cjk(20), "wrong");
    speed_ = pair(fonts::cjk(20), "speed");
    verdict_ = pair(fonts::kai(20), "verdict");
    // The mistakes below the figures, in the titles' colour and the codes' face.
    mistakesTitle_ = new QLabel(body_);
    mistakesTitle_->setObjectName(QStringLiteral("mistakesTitle"));
    mistakesTitle_->setFont(fonts::cjk(16));
    mistakes_ = new QLabel(body_);
    mistakes_->setObjectName(QStringLiteral("mistakes"));
    mistakes_->setFont(fonts::mono(15));
    mistakes_->setWordWrap(true); // as many lines as the mistakes need: none is cut off
    mistakes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keyHeat_ = new KeyboardView(KeyboardView::Shape::Full, body_);
    keyHeat_->setObjectName(QStringLiteral("keyHeat"));
    codeKeyHeat_ = new KeyboardView(KeyboardView::Shape::Letters, body_);
    codeKeyHeat_->setObjectName(QStringLiteral("codeKeyHeat"));
    keyMisses_ = new QLabel(body_);
    keyMisses_->setObjectName(QStringLiteral("keyMisses"));
    keyMisses_->setFont(fonts::cjk(13));
    keyMisses_->setWordWrap(true);
    pathNews_ = new QLabel(body_);
    pathNews_->setObjectName(QStringLiteral("pathNews"));
    pathNews_->setFont(fonts::cjk(15));
    pathNews_->setWordWrap(true);
    pathNews_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copyResult_ = new QPushButton(body_);
    copyResult_->setObjectName(QStringLiteral("copyResult"));
    copyResult_->setFont(fonts::cjk(13));
    copyResult_->setGeometry(420, 10, 96, 26);
    copyResult_->setFocusPolicy(Qt::NoFocus); // keys still close the report
    connect(copyResult_, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(resultLine_);
        copyResult_->setText(QStringLiteral("已复制"));
    });
    QPalette titleColour = mistakesTitle_->palette();
    titleColour.setColor(QPalette::WindowText, QColor(24, 70, 128));
    mistakesTitle_->setPalette(titleColour);
}

void ReportDialog::layOut()
{
    constexpr int kWidth = 536;
    // The figures of the keys flow along their line, onto the next where they do not fit.
    int x = kFiguresLeft, y = kFiguresTop;
    for (QLabel *figure : keyFigures_) {
        const int wide = figure->sizeHint().width();
        if (x > kFiguresLeft && x + wide > kWidth - 10) {
            x = kFiguresLeft;
            y += kFigureLineHeight;
        }
        figure->setGeometry(x, y, wide, kFigureLineHeight - 2);
        x += wide + kFigureGap;
    }
    const int mistakesTop = keyFigures_.empty() ? kFiguresTop + 2 : y + kFigureLineHeight + 4;
    const int mistakesWidth = kWidth - kMistakesLeft - 10;
    const int lines = mistakes_->heightForWidth(mistakesWidth);
    int heatTop = mistakesTop + std::max(kMistakesHeight, lines + 6);
    for (KeyboardView *heat : {keyHeat_, codeKeyHeat_}) {
        if (heat->isHidden())
            continue;
        heat->setGeometry(68, heatTop, 400, heat == keyHeat_ ? 142 : 96);
        heatTop += heat->height() + 2;
        const int missesHeight = keyMisses_->heightForWidth(kWidth - 56);
        keyMisses_->setGeometry(28, heatTop, kWidth - 56, missesHeight);
        heatTop += missesHeight + 10;
    }
    const int newsTop = heatTop;
    const int newsHeight = pathNews_->isHidden() ? 0 : pathNews_->heightForWidth(kWidth - 38) + 6;
    setFixedSize(kWidth, newsTop + newsHeight + 30);
    move(centredOverOwner(size()));
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    panel_->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    body_->setGeometry(panel_->contentsRect());

    closeButton()->setGeometry(508, 2, 17, 14);
    const std::array<EmbossedPair, 5> rows{total_, right_, wrong_, speed_, verdict_};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].lower->move(kValueLeft, kRowTops[i]);
        rows[i].upper->move(kValueLeft, kRowTops[i]);
    }
    mistakesTitle_->setGeometry(28, mistakesTop, kMistakesLeft - 28, 22);
    mistakes_->setGeometry(kMistakesLeft, mistakesTop + 2, mistakesWidth, std::max(22, lines));
    pathNews_->setGeometry(28, newsTop, kWidth - 38, std::max(0, newsHeight - 6));
}

int ReportDialog::present(const ReportFigures &figures, const std::vector<ShownFigure> &keyFigures,
                          const QString &mistakesTitle, const QString &mistakes, const ReportExtras &extras)
{
    showKeys(extras.keys, extras.codeKeys);
    resultLine_ = extras.resultLine;
    copyResult_->setVisible(!resultLine_.isEmpty());
    pathNews_->setText(extras.pathNews);
    pathNews_->setVisible(!extras.pathNews.isEmpty());
    copyResult_->setText(QStringLiteral("复制成绩"));
    for (QLabel *old : keyFigures_)
        delete old;
    keyFigures_.clear();
    for (const ShownFigure &figure : keyFigures) {
        auto *label = new QLabel(body_);
        label->setObjectName(QLatin1String(figure.id));
        label->setFont(fonts::cjk(15));
        // The name in the titles' colour, the value in the text's; a screen reader reads both.
        label->setTextFormat(Qt::RichText);
        label->setText(
            QStringLiteral("<span style='color:#184680'>%1</span> %2").arg(toQt(figure.name), toQt(figure.value)));
        label->setAccessibleName(toQt(figure.name) + u' ' + toQt(figure.value));
        label->setAccessibleDescription(toQt(figure.meaning));
        label->setToolTip(toQt(figure.meaning));
        label->show();
        keyFigures_.push_back(label);
    }
    mistakesTitle_->setText(mistakesTitle);
    mistakes_->setText(mistakes.isEmpty() ? QStringLiteral("无") : mistakes);
    const auto show = [](const EmbossedPair &pair, const GbkString &text) {
        pair.lower->setCaption(text);
        pair.upper->setCaption(text);
    };
    show(total_, std::to_string(figures.total));
    show(right_, std::to_string(figures.right));
    show(wrong_, std::to_string(figures.wrong));
    show(speed_, std::to_string(figures.speed));
    show(verdict_, figures.verdict);
    return modal::run(*this);
}

void ReportDialog::showKeys(const KeyReport *keys, bool codeKeys)
{
    const bool any =
        keys && std::any_of(keys->keys.begin(), keys->keys.end(), [](const auto &key) { return key.second.asked > 0; });
    keyHeat_->setVisible(any && !codeKeys);
    codeKeyHeat_->setVisible(any && codeKeys);
    keyMisses_->setVisible(any);
    if (any)
        showKeyReport(*keys, codeKeys, codeKeys ? *codeKeyHeat_ : *keyHeat_, *keyMisses_);
}

void ReportDialog::keyPressEvent(QKeyEvent *event)
{
    // Any key that makes a character closes the report: letters, digits, space, Enter, Esc.
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavi
