// The main window's start-up, its layout and the chrome around the exercises.

#include "form1.h"

#include "screens/chinesescreen.h"
#include "screens/englishscreen.h"
#include "screens/radicalscreen.h"
#include "screens/wordscreen.h"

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
constexpr int kToolBarHeight = 31;
constexpr int kStatusHeight = 23;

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

TForm1::TForm1(QString folder, QString programFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), appdir_(std::move(folder)),
      programFile_(programFile.isEmpty() ? appdir_ + QStringLiteral("/tavi") : std::move(programFile)),
      monotonicMs_(monotonicClockMs), random_(programSeed()), drawBelow_([this](int n) { return random_.below(n); }),
      zgtable_(radicalTable())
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
    createScreens();
    createMenus();
    setMusicPlayer(makeFluidPlayer());
    // A mouse event goes no further than the control it happened on: the window's own
    // press and hint are for its bare background only.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setDialogs(Treport *report, Tabout *about, Thelpme *helpme, Tmessage *message, Thistory *historyWindow)
{
    report_ = report;
    about_ = about;
    helpme_ = helpme;
    message_ = message;
    historyWindow_ = historyWindow;
}

void TForm1::FormCreate()
{
    loadCodeTables();
    systemcreat(); // what went wrong, if anything, is told once the window is up
    const QString link = QStringLiteral("Tavi Xp");
    if (settings_.desktopShortcut)
        createlink(QStringLiteral("DESKTOP"), programFile_, link);
    // An installed package has its own menu entry: a second one would only repeat it.
    if (settings_.menuShortcut && !menuEntryLaunches(programFile_))
        createlink(QStringLiteral("PROGRAMS"), programFile_, link);
    soundOk_ = countWaveOutputs() != 0 || countMidiOutputs() != 0;
    for (int k = 1; k <= 5; ++k)
        musicfile_[static_cast<std::size_t>(k)] = appdir_ + QStringLiteral("/music%1.mid").arg(k);
    musicno_ = 1;
    musicByMainSwitch();
}

void TForm1::loadCodeTables()
{
    // Each table stands alone: one that cannot be read or used leaves its part of the hint
    // empty, and the status bar names it.
    const std::array<std::tuple<CodeTable *, const char *, int>, 5> tables{{{&wbbook1_, "tavi.sy1", 1},
                                                                            {&wbbook2_, "tavi.sy2", 2},
                                                                            {&wbbook3_, "tavi.sy3", 3},
                                                                            {&wbbook4_, "tavi.sy4", 4},
                                                                            {&wbjm_, "tavi.jm", 0}}};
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
}

std::string TForm1::dataFile(const char *name) const
{
    return QFile::encodeName(appdir_ + u'/' + QLatin1String(name)).toStdString();
}

void TForm1::createChrome()
{
    Image1 =
        new Picture([](QPainter &p, const QRect &r) { pictures::titleStrip(p, r, QStringLiteral("TaviType")); }, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("TaviType"));
    connect(Image1, &Picture::pressed, this, &TForm1::Image1MouseDown);

    help = new GlyphButton(pictures::Glyph::Help, QStringLiteral("帮助"), false, this);
    help->setObjectName(QStringLiteral("help"));
    help->setCursor(Qt::WhatsThisCursor);
    min = new GlyphButton(pictures::Glyph::Minimise, QStringLiteral("最小化"), false, this);
    min->setObjectName(QStringLiteral("min"));
    exit = new GlyphButton(pictures::Glyph::Close, QStringLiteral("关闭"), false, this);
    exit->setObjectName(QStringLiteral("exit"));
    connect(help, &QAbstractButton::clicked, this, &TForm1::Label3Click);
    connect(min, &QAbstractButton::clicked, this, &desktop::minimiseApplication);
    connect(exit, &QAbstractButton::clicked, this, &TForm1::close);

    StatusBar1 = new StatusBar({60, 330, 100, 47, 50}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(fonts::cjk(12));
    StatusBar1->setPanelText(0, gbk("系统提示:"));
    StatusBar1->setPanelText(2, gbk("五笔打字练习"));
    StatusBar1->setPanelText(3, gbk("86版"));
    StatusBar1->setPanelText(4, gbk("中英文"));
}

void TForm1::createScreens()
{
    screens_ = new QStackedWidget(this);
    startScreen_ = new QWidget(screens_);
    startScreen_->setObjectName(QStringLiteral("startScreen"));
    ToolBar1 = new FlatToolBar(startScreen_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFont(fonts::cjk(15));
    connect(ToolBar1, &FlatToolBar::barePressed, this, &TForm1::hidemune);
    Image8 = new Picture([](QPainter &p, const QRect &r) { pictures::background(p, r); }, startScreen_);
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setAccessibleName(QStringLiteral("TaviType"));
    connect(Image8, &Picture::pressed, this, &TForm1::FormMouseDown);
    screens_->addWidget(startScreen_);

    const auto now = [this] { return monotonicMs_(); };
    chinese_ = new ChineseScreen(hintTables(), now, screens_);
    english_ = new EnglishScreen(now, screens_);
    words_ = new WordScreen(now, screens_);
    radicals_ = new RadicalScreen(zgtable_, now, screens_);
    for (ExerciseScreen *screen : std::initializer_list<ExerciseScreen *>{chinese_, english_, words_, radicals_}) {
        screens_->addWidget(screen);
        connect(screen, &ExerciseScreen::quitAsked, this, &TForm1::esckeydo);
        for (const ExerciseScreen::Hint &hint : screen->hints())
            setHint(hint.control, hint.text);
    }
    connect(chinese_, &ChineseScreen::giveUpAsked, this, &TForm1::SpeedButton4Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer); // never early: a tick shows the second it is in
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::FormShow()
{
    resize(640, 462); // the height constraint holds it at 450
    move(placedOnScreen(*this, mainWindowOrigin));

    Image1->setGeometry(0, 0, width(), kTitleHeight);
    screens_->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight - kStatusHeight);
    ToolBar1->setGeometry(0, 0, width(), kToolBarHeight);
    Image8->setGeometry(0, kToolBarHeight, width(), screens_->height() - kToolBarHeight);
    StatusBar1->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
    help->setGeometry(552, 4, 19, 14);
    min->setGeometry(576, 6, 19, 14);
    exit->setGeometry(605, 6, 19, 14);

    constexpr std::array<QRect, 6> kPanels{QRect(7, 62, 125, 281),   QRect(71, 62, 125, 125),  QRect(142, 62, 125, 65),
                                           QRect(183, 62, 145, 285), QRect(239, 62, 125, 131), QRect(310, 62, 125, 66)};
    for (std::size_t i = 0; i < Panel.size(); ++i)
        Panel[i]->setGeometry(kPanels[i]);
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
