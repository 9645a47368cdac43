// The main window's start-up, its layout and the chrome around the exercises.

#include "form1.h"

#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/shortcuts.h"
#include "radicals.h"
#include "resources/pictures.h"
#include "widgets/colours.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <random>

namespace tavi {

namespace {

constexpr int kTitleHeight = 33;
constexpr int kToolBarTop = 33;
constexpr int kToolBarHeight = 31;
constexpr int kStatusHeight = 23;
constexpr int kRowLeft = 56;
constexpr int kRowWidth = 528;
constexpr std::array<int, 6> kModelTops{100, 144, 188, 232, 276, 320};
constexpr std::array<int, 6> kRowTops{120, 165, 210, 255, 300, 345};
constexpr int kRowFontPoints = 12;
constexpr int kWordFontPoints = 15;
// A model line holds as many bytes as the row is wide in half-width cells.
constexpr int kPixelsPerByte = 8;

QFont rowFont(int points)
{
    return fonts::cjk(fonts::pixelsForPoints(points));
}

void styleRow(RowEdit *row)
{
    QPalette colours = row->palette();
    colours.setColor(QPalette::Base, colours::rowBackground());
    row->setPalette(colours);
    row->setCursor(Qt::PointingHandCursor);
    row->hide();
}

GbkLabel *hiddenLabel(QWidget *parent)
{
    auto *label = new GbkLabel(parent);
    label->hide();
    return label;
}

} // namespace

namespace {

// The seed of the start positions: fixed by TAVI_SEED (for tests), otherwise new each run.
std::uint64_t programSeed()
{
    bool fixed = false;
    const qulonglong seed = qEnvironmentVariable("TAVI_SEED").toULongLong(&fixed);
    return fixed ? seed : std::random_device{}();
}

qint64 monotonicClockMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

TForm1::TForm1(QString folder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), appdir(std::move(folder)), monotonicMs(monotonicClockMs),
      random_(programSeed())
{
    setWindowTitle(QStringLiteral("TaviType"));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, colours::face3DLight());
    setPalette(face);
    setFont(fonts::cjk(16));
    setMinimumSize(640, 450);
    setMaximumSize(650, 450);

    createChrome();
    createExerciseControls();
    createMenus();
    setMusicPlayer(makeFluidPlayer());
    // A mouse event goes no further than the control it happened on: the window's own
    // press and hint are for its bare background only.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);

    FormCreate();
}

void TForm1::FormCreate()
{
    testflag = 0;
    // Each table stands alone: one that cannot be read or used leaves its part of the hint
    // empty, and the status bar names it.
    const std::array<std::tuple<CodeTable *, const char *, int>, 5> tables{{{&wbbook1, "tavi.sy1", 1},
                                                                            {&wbbook2, "tavi.sy2", 2},
                                                                            {&wbbook3, "tavi.sy3", 3},
                                                                            {&wbbook4, "tavi.sy4", 4},
                                                                            {&wbjm, "tavi.jm", 0}}};
    QStringList unusable;
    for (const auto &[table, name, characters] : tables) {
        const bool usable =
            !table->loadFromFile(dataFile(name)) &&
            (characters == 0 ? isUsableShortCodeTable(table->text()) : isUsableCodeTable(table->text(), characters));
        if (!usable) {
            table->assign({});
            unusable << QLatin1String(name);
        }
    }
    if (!unusable.isEmpty())
        showHint(toGbk(QStringLiteral("无法使用码表文件 %1，五笔提示不全。").arg(unusable.join(QStringLiteral("、")))));
    systemcreat(); // what went wrong, if anything, is told once the window is up
    const QString program = appdir + QStringLiteral("/tavi");
    if (setflags[6] == "true")
        createlink(QStringLiteral("DESKTOP"), program, QStringLiteral("Tavi Xp"));
    if (setflags[7] == "true")
        createlink(QStringLiteral("PROGRAMS"), program, QStringLiteral("Tavi Xp"));
    wavedevs = countWaveOutputs();
    mididevs = countMidiOutputs();
    soundok = wavedevs != 0 || mididevs != 0 ? 1 : 0;
    for (int k = 1; k <= 5; ++k)
        musicfile[static_cast<std::size_t>(k)] = appdir + QStringLiteral("/music%1.mid").arg(k);
    musicno = 1;
    musicByMainSwitch();
    zgtable = radicalTable();
}

std::string TForm1::dataFile(const char *name) const
{
    return QFile::encodeName(appdir + u'/' + QLatin1String(name)).toStdString();
}

void TForm1::createChrome()
{
    Image8 = new Picture([](QPainter &p, const QRect &r) { pictures::background(p, r); }, this);
    Image8->setAccessibleName(QStringLiteral("TaviType"));
    connect(Image8, &Picture::pressed, this, &TForm1::FormMouseDown);

    Image1 =
        new Picture([](QPainter &p, const QRect &r) { pictures::titleStrip(p, r, QStringLiteral("TaviType")); }, this);
    Image1->setAccessibleName(QStringLiteral("TaviType"));
    connect(Image1, &Picture::pressed, this, &TForm1::Image1MouseDown);

    help = new GlyphButton(pictures::Glyph::Help, QStringLiteral("帮助"), false, this);
    help->setCursor(Qt::WhatsThisCursor);
    min = new GlyphButton(pictures::Glyph::Minimise, QStringLiteral("最小化"), false, this);
    exit = new GlyphButton(pictures::Glyph::Close, QStringLiteral("关闭"), false, this);
    connect(help, &QAbstractButton::clicked, this, &TForm1::Label3Click);
    connect(min, &QAbstractButton::clicked, this, &TForm1::minClick);
    connect(exit, &QAbstractButton::clicked, this, &TForm1::exitClick);

    ToolBar1 = new FlatToolBar(this);
    QFont toolFont = fonts::cjk(15);
    ToolBar1->setFont(toolFont);
    connect(ToolBar1, &FlatToolBar::barePressed, this, &TForm1::hidemune);

    StatusBar1 = new StatusBar({60, 330, 100, 47, 50}, this);
    StatusBar1->setFont(fonts::cjk(12));
    StatusBar1->setPanelText(0, gbk("系统提示:"));
    StatusBar1->setPanelText(2, gbk("五笔打字练习"));
    StatusBar1->setPanelText(3, gbk("86版"));
    StatusBar1->setPanelText(4, gbk("中英文"));
}

void TForm1::createExerciseControls()
{
    for (std::size_t i = 0; i < 6; ++i) {
        put_[i] = hiddenLabel(this);
        pd_[i] = hiddenLabel(this);
        pd_[i]->setTextColor(colours::mark());
    }
    // Created in tab order: Enter moves through the rows as Tab does.
    for (int row = 1; row <= 6; ++row) {
        RowEdit *box = text_[static_cast<std::size_t>(row - 1)] = new RowEdit(this);
        styleRow(box);
        box->onEnter = [this, row] { textEnter(row); };
        box->onExit = [this, row] { textExit(row); };
        box->onKeyDown = [this, row](int key, Qt::KeyboardModifiers) { textKeyDown(row, key); };
        box->onKeyPress = [this](QString &ch) { textKeyPress(ch); };
        // The hint follows the caret, after the row has changed.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this, row] {
            if (text(row)->hasFocus())
                wbfind(row);
        });
        box->onCharacterTaken = [this, row] { textCharacterTaken(row); };
        box->onKeyUp = [this, row](int, Qt::KeyboardModifiers) { textKeyUp(row); };
    }
    for (int row = 1; row <= 2; ++row) {
        RowEdit *box = entext_[static_cast<std::size_t>(row - 1)] = new RowEdit(this);
        styleRow(box);
        box->onEnter = [this, row] { rowEntered(row); };
        box->onExit = [this, row] { entextExit(row); };
        box->onKeyDown = [this, row](int key, Qt::KeyboardModifiers) { entextKeyDown(row, key); };
        box->onCharacterTaken = [this, row] { entextCharacterTaken(row); };
        box->onKeyUp = [this, row](int, Qt::KeyboardModifiers) { entextKeyUp(row); };
        box->setLatinKeys(true);
    }
    bdcput = new RowEdit(this);
    styleRow(bdcput);
    bdcput->onKeyDown = [this](int key, Qt::KeyboardModifiers) { bdcputKeyDown(key); };
    bdcput->onKeyUp = [this](int key, Qt::KeyboardModifiers) { bdcputKeyUp(key); };
    bdcput->setLatinKeys(true);
    zgput = new RowEdit(this);
    zgput->hide();
    zgput->onKeyDown = [this](int key, Qt::KeyboardModifiers) { zgputKeyDown(key); };
    zgput->onKeyUp = [this](int key, Qt::KeyboardModifiers) { zgputKeyUp(key); };
    zgput->setLatinKeys(true);
    bdcpd = new GbkLabel(this); // always there, empty outside the word drill
    bdcpd->setTextColor(colours::mark());
    zgwiev = hiddenLabel(this);
    zgwiev->setTextColor(colours::mark());

    Panel14 = new QFrame(this);
    Panel14->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel14->hide();
    wb1 = new GbkLabel(Panel14);
    wb2 = new GbkLabel(Panel14);
    wb3 = new GbkLabel(Panel14);
    wb4 = new GbkLabel(Panel14);
    wb1->move(2, 2);
    wb2->move(2, 18);
    wb2->hide();
    wb3->hide();
    wb4->hide();

    const auto toolBar = [this] {
        auto *bar = new FlatToolBar(this);
        bar->setFont(fonts::cjk(15));
        bar->hide();
        connect(bar, &FlatToolBar::barePressed, this, &TForm1::hidemune);
        return bar;
    };
    ToolBar2 = toolBar();
    ToolButton9 = ToolBar2->addButton(QStringLiteral("下一页"), pictures::Glyph::Confirm);
    ToolButton11 = ToolBar2->addButton(QStringLiteral("退出练习"), pictures::Glyph::Cancel);
    ToolBar3 = toolBar();
    ToolButton7 = ToolBar3->addButton(QStringLiteral("下一页"), pictures::Glyph::Confirm);
    ToolButton12 = ToolBar3->addButton(QStringLiteral("退出练习"), pictures::Glyph::Cancel);
    ToolBar4 = toolBar();
    ToolButton13 = ToolBar4->addButton(QStringLiteral("上一个"));
    ToolButton14 = ToolBar4->addButton(QStringLiteral("下一个"));
    ToolButton16 = ToolBar4->addButton(QStringLiteral("退出练习"), pictures::Glyph::Cancel);
    ToolBar5 = toolBar();
    ToolButton17 = ToolBar5->addButton(QStringLiteral("下一页"), pictures::Glyph::Confirm);
    ToolButton19 = ToolBar5->addButton(QStringLiteral("退出练习"), pictures::Glyph::Cancel);
    SpeedButton4 = new GlyphButton(pictures::Glyph::Cancel, QStringLiteral("退出练习"), true, this);
    SpeedButton4->setFont(fonts::cjk(15));
    SpeedButton4->resize(SpeedButton4->sizeHint());
    SpeedButton4->hide();
    for (GlyphButton *next : {ToolButton9, ToolButton7, ToolButton17})
        setHint(next, "选择下一页练习内容...");
    for (GlyphButton *quit : {ToolButton11, ToolButton12, ToolButton16, ToolButton19, SpeedButton4})
        setHint(quit, "退出练习...");
    setHint(ToolButton13, "上一个单词...");
    setHint(ToolButton14, "下一个单词...");

    const EmbossedPair status = makeEmbossedPair(this);
    dqzt1 = status.lower;
    dqzt2 = status.upper;
    const EmbossedPair clock = makeEmbossedPair(this);
    time1 = clock.lower;
    time2 = clock.upper;
    for (GbkLabel *label : {dqzt1, dqzt2, time1, time2})
        label->hide();
    showClock();

    jpimage = new Picture([](QPainter &p, const QRect &r) { pictures::keyboard(p, r); }, this);
    jpimage->resize(560, 190);
    jpimage->setAccessibleName(QStringLiteral("键盘"));
    jpimage->hide();
    zgImage = new Picture([this](QPainter &p, const QRect &r) { pictures::radicalKeyMap(p, r, zgtable); }, this);
    zgImage->resize(601, 195);
    zgImage->setAccessibleName(QStringLiteral("字根键位图"));
    zgImage->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ToolButton9, &QAbstractButton::clicked, this, &TForm1::ToolButton9Click);
    connect(ToolButton11, &QAbstractButton::clicked, this, &TForm1::ToolButton11Click);
    connect(SpeedButton4, &QAbstractButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(ToolButton7, &QAbstractButton::clicked, this, &TForm1::ToolButton7Click);
    connect(ToolButton12, &QAbstractButton::clicked, this, &TForm1::ToolButton12Click);
    connect(ToolButton13, &QAbstractButton::clicked, this, &TForm1::ToolButton13Click);
    connect(ToolButton14, &QAbstractButton::clicked, this, &TForm1::ToolButton14Click);
    connect(ToolButton16, &QAbstractButton::clicked, this, &TForm1::ToolButton16Click);
    connect(ToolButton17, &QAbstractButton::clicked, this, &TForm1::ToolButton17Click);
    connect(ToolButton19, &QAbstractButton::clicked, this, &TForm1::ToolButton19Click);
}

void TForm1::FormShow()
{
    resize(640, 462); // the height constraint holds it at 450
    move(placedOnScreen(*this, mainWindowOrigin));

    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Image8->setGeometry(0, kToolBarTop + kToolBarHeight, width(),
                        height() - kToolBarTop - kToolBarHeight - kStatusHeight);
    ToolBar1->setGeometry(0, kToolBarTop, width(), kToolBarHeight);
    StatusBar1->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
    help->setGeometry(552, 4, 19, 14);
    min->setGeometry(576, 6, 19, 14);
    exit->setGeometry(605, 6, 19, 14);

    for (int row = 1; row <= 6; ++row) {
        const int i = row - 1;
        for (GbkLabel *label : {put(row), pd(row)}) {
            label->setFont(rowFont(kRowFontPoints));
            label->move(kRowLeft, kModelTops[static_cast<std::size_t>(i)]);
        }
        text(row)->setGeometry(kRowLeft, kRowTops[static_cast<std::size_t>(i)], kRowWidth, 18);
        text(row)->setFont(rowFont(kRowFontPoints));
    }
    for (int row = 1; row <= 2; ++row) {
        entext(row)->setGeometry(kRowLeft, kRowTops[static_cast<std::size_t>(row - 1)], kRowWidth, 18);
        entext(row)->setFont(englishFont());
    }
    bdcput->setGeometry(kRowLeft, 120, kRowWidth, 22);
    bdcput->setFont(rowFont(kWordFontPoints));
    bdcpd->move(585, 120);
    bdcpd->setFont(rowFont(kWordFontPoints));
    zgwiev->move(56, 125);
    zgwiev->setFont(rowFont(kWordFontPoints));
    zgput->move(zgput->x(), 600); // out of sight: the drill reads keys, not text

    Panel14->setGeometry(35, 380, 140, 37);
    for (GbkLabel *line : {wb1, wb2, wb3, wb4})
        line->setFont(fonts::mono(14));
    wb3->move(2, 18);
    wb4->move(2, 18);
    ToolBar2->setGeometry(450, 380, 250, kToolBarHeight);
    ToolBar3->setGeometry(450, 190, 250, kToolBarHeight);
    ToolBar4->setGeometry(370, 180, 300, kToolBarHeight);
    ToolBar5->setGeometry(450, 200, 250, kToolBarHeight);
    SpeedButton4->move(530, 380);
    dqzt1->move(200, 40);
    dqzt2->move(200, 40);
    time1->move(300, 70);
    time2->move(300, 70);
    jpimage->move(40, 220);
    zgImage->move(20, 230);

    constexpr std::array<QRect, 6> kPanels{QRect(7, 62, 125, 250),   QRect(71, 62, 125, 125),  QRect(142, 62, 125, 65),
                                           QRect(183, 62, 145, 285), QRect(239, 62, 125, 100), QRect(310, 62, 125, 66)};
    for (std::size_t i = 0; i < Panel.size(); ++i)
        Panel[i]->setGeometry(kPanels[i]);

    linelen = text(1)->width() / kPixelsPerByte;
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown by the program, not restored by the window manager after a minimise.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    FormMouseDown();
}

void TForm1::FormMouseDown()
{
    hidemune();
}

void TForm1::Image1MouseDown()
{
    hidemune();
    desktop::startWindowMove(this);
}

void TForm1::exitClick()
{
    close();
}

void TForm1::minClick()
{
    desktop::minimiseApplication();
}

QFont TForm1::englishFont() const
{
    return fonts::monoForCells(kPixelsPerByte, fonts::pixelsForPoints(kRowFontPoints));
}

void TForm1::previewKeyPress(QString &ch)
{
    if (ch != QLatin1String("\r"))
        return;
    ch.clear();
    focusNextChild();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter on a control that does not preview its characters.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::setHint(QWidget *control, const char *utf8Hint)
{
    hints_.insert(control, gbk(utf8Hint));
    control->setMouseTracking(true);
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->installEventFilter(this);
}

void TForm1::showHint(const GbkString &hint)
{
    StatusBar1->setPanelText(1, hint);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto found = hints_.constFind(static_cast<QWidget *>(watched));
        if (found != hints_.constEnd())
            showHint(found.value());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavi
