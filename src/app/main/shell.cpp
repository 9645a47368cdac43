// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up, its layout and the chrome around the exercises.

#include "mainwindow.h"

#include "aboutdialog.h"
#include "historywindow.h"
#include "loadtextdialog.h"
#include "pathdialog.h"
#include "questiondialog.h"
#include "reportdialog.h"
#include "screens/chinesescreen.h"
#include "screens/englishscreen.h"
#include "screens/radicalscreen.h"
#include "screens/wordscreen.h"

#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/shortcuts.h"
#include "resources/pictures.h"
#include "settingsdialog.h"
#include "widgets/colours.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"
#include "wubi/radicals.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <random>
#include <utility>

namespace tavi {

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 450; // without the room a screen may want below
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

MainWindow::MainWindow(QString folder, QString programFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), appdir_(std::move(folder)),
      programFile_(programFile.isEmpty() ? appdir_ + QStringLiteral("/tavi") : std::move(programFile)),
      monotonicMs_(monotonicClockMs), random_(programSeed()), drawBelow_([this](int n) { return random_.below(n); }),
      inputEngine_(desktop::inputEngine())
{
    setWindowTitle(QStringLiteral("TaviType"));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, colours::face3DLight());
    setPalette(face);
    setFont(fonts::cjk(16));
    setMinimumSize(kWindowWidth, kWindowHeight);
    setMaximumSize(kWindowWidth + 10, kWindowHeight);

    createChrome();
    createScreens();
    createMenus();
    setMusicPlayer(makeFluidPlayer());
    // A mouse event goes no further than the control it happened on: the window's own
    // press and hint are for its bare background only.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);

    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp()
{
    loadSettings(); // what went wrong, if anything, is told once the window is up
    const QString link = QStringLiteral("Tavi Xp");
    if (settings_.desktopShortcut)
        createShortcut(QStringLiteral("DESKTOP"), programFile_, link);
    // An installed package has its own menu entry: a second one would only repeat it.
    if (settings_.menuShortcut && !menuEntryLaunches(programFile_))
        createShortcut(QStringLiteral("PROGRAMS"), programFile_, link);
    for (int k = 1; k <= 5; ++k)
        tunePaths_[static_cast<std::size_t>(k)] = appdir_ + QStringLiteral("/music%1.mid").arg(k);
    tuneNumber_ = 1;
    // The start screen's music begins once the window is up (see showEvent).
}

void MainWindow::loadCodeTables()
{
    // Once, when an exercise or the history first needs a code: a run that never asks
    // for one never reads them.
    if (codeTablesLoaded_)
        return;
    codeTablesLoaded_ = true;
    // Each table stands alone: one that cannot be read or used leaves its part of the hint
    // empty, and the status bar names it.
    const std::array<std::tuple<CodeTable *, const char *, int>, 4> tables{{{&codeTables_[0], "tavi.sy1", 1},
                                                                            {&codeTables_[1], "tavi.sy2", 2},
                                                                            {&codeTables_[2], "tavi.sy3", 3},
                                                                            {&codeTables_[3], "tavi.sy4", 4}}};
    QStringList unusable;
    for (const auto &[table, name, characters] : tables) {
        if (table->loadFromFile(dataFile(name)) || !isUsableCodeTable(table->text(), characters)) {
            table->assign({});
            unusable << QLatin1String(name);
        }
    }
    if (!loadShortCodes())
        unusable << QStringLiteral("tavi.jm");
    // Without the candidates' places the hint is whole all the same: its flags are then the
    // short codes', for both input methods at once.
    if (candidatePlaces_.loadFromFile(dataFile("candidates.tav")))
        candidatePlaces_.assign({});
    // Without the splits the hint teaches the codes all the same.
    if (splits_.loadFromFile(dataFile("splits.tav")))
        splits_.assign({});
    if (!unusable.isEmpty())
        showHint(toGbk(QStringLiteral("无法使用码表文件 %1，五笔提示不全。").arg(unusable.join(QStringLiteral("、")))));
}

bool MainWindow::loadShortCodes()
{
    if (!shortCodesRead_) {
        shortCodesRead_ = true;
        shortCodesUsable_ =
            !shortCodes_.loadFromFile(dataFile("tavi.jm")) && isUsableShortCodeTable(shortCodes_.text());
        if (!shortCodesUsable_)
            shortCodes_.assign({});
    }
    return shortCodesUsable_;
}

std::string MainWindow::dataFile(const char *name) const
{
    return QFile::encodeName(appdir_ + u'/' + QLatin1String(name)).toStdString();
}

void MainWindow::createChrome()
{
    titleStrip_ =
        new Picture([](QPainter &p, const QRect &r) { pictures::titleStrip(p, r, QStringLiteral("TaviType")); }, this);
    titleStrip_->setObjectName(QStringLiteral("titleStrip"));
    titleStrip_->setAccessibleName(QStringLiteral("TaviType"));
    connect(titleStrip_, &Picture::pressed, this, &MainWindow::titlePressed);

    helpButton_ = new GlyphButton(pictures::Glyph::Help, QStringLiteral("帮助"), false, this);
    helpButton_->setObjectName(QStringLiteral("help"));
    helpButton_->setCursor(Qt::WhatsThisCursor);
    minimiseButton_ = new GlyphButton(pictures::Glyph::Minimise, QStringLiteral("最小化"), false, this);
    minimiseButton_->setObjectName(QStringLiteral("min"));
    closeButton_ = new GlyphButton(pictures::Glyph::Close, QStringLiteral("关闭"), false, this);
    closeButton_->setObjectName(QStringLiteral("exit"));
    connect(helpButton_, &QAbstractButton::clicked, this, &MainWindow::showHelp);
    connect(minimiseButton_, &QAbstractButton::clicked, this, &desktop::minimiseApplication);
    connect(closeButton_, &QAbstractButton::clicked, this, &MainWindow::close);

    // The third panel shows 击键 and 码长 while an exercise runs.
    statusBar_ = new StatusBar({60, 200, 230, 47, 50}, this); // room for 速度, 击键 and 码长 at every size
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setFont(fonts::cjk(12));
    statusBar_->setPanelText(0, gbk("系统提示:"));
    statusBar_->setPanelText(2, gbk(kProgramKind));
    statusBar_->setPanelText(3, gbk("86版"));
    statusBar_->setPanelText(4, gbk("中英文"));
}

void MainWindow::createScreens()
{
    screens_ = new QStackedWidget(this);
    startScreen_ = new QWidget(screens_);
    startScreen_->setObjectName(QStringLiteral("startScreen"));
    menuBar_ = new FlatToolBar(startScreen_);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    menuBar_->setFont(fonts::cjk(15));
    connect(menuBar_, &FlatToolBar::barePressed, this, &MainWindow::hideMenus);
    startPicture_ = new Picture([](QPainter &p, const QRect &r) { pictures::background(p, r); }, startScreen_);
    startPicture_->setObjectName(QStringLiteral("startPicture"));
    startPicture_->setAccessibleName(QStringLiteral("TaviType"));
    connect(startPicture_, &Picture::pressed, this, &MainWindow::hideMenus);
    // What today holds, once the history is open.
    todaySummary_ = new GbkLabel(startPicture_);
    todaySummary_->setObjectName(QStringLiteral("todaySummary"));
    todaySummary_->setFont(fonts::cjk(15));
    todaySummary_->hide();
    todayButton_ = new GlyphButton(pictures::Glyph::Confirm, QStringLiteral("今日练习"), true, startPicture_);
    todayButton_->setObjectName(QStringLiteral("todayButton"));
    todayButton_->hide();
    connect(todayButton_, &QAbstractButton::clicked, this, &MainWindow::startToday);
    screens_->addWidget(startScreen_);

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("exerciseClock"));
    clock_->setInterval(1000);
    clock_->setTimerType(Qt::PreciseTimer); // never early: a tick shows the second it is in
    connect(clock_, &QTimer::timeout, this, &MainWindow::onClockTick);
}

ChineseScreen &MainWindow::chineseScreen()
{
    if (!chineseScreen_) {
        chineseScreen_ = new ChineseScreen(
            hintTables(), radicalTable_.byKey(), {&splits_, [this] { return settings_.splitPauseSeconds * 1000; }},
            [this] { return monotonicMs_(); }, screens_);
        connect(chineseScreen_, &ChineseScreen::giveUpAsked, this, &MainWindow::giveUpTest);
        addScreen(*chineseScreen_);
    }
    return *chineseScreen_;
}

EnglishScreen &MainWindow::englishScreen()
{
    if (!englishScreen_)
        addScreen(*(englishScreen_ = new EnglishScreen([this] { return monotonicMs_(); }, screens_)));
    return *englishScreen_;
}

WordScreen &MainWindow::wordScreen()
{
    if (!wordScreen_)
        addScreen(*(wordScreen_ = new WordScreen([this] { return monotonicMs_(); }, screens_)));
    return *wordScreen_;
}

RadicalScreen &MainWindow::radicalScreen()
{
    if (!radicalScreen_)
        addScreen(*(radicalScreen_ = new RadicalScreen(
                        radicalTable_, [this] { return monotonicMs_(); }, screens_)));
    return *radicalScreen_;
}

void MainWindow::addScreen(ExerciseScreen &screen)
{
    screens_->addWidget(&screen);
    connect(&screen, &ExerciseScreen::quitAsked, this, &MainWindow::quitExercise);
    connect(&screen, &ExerciseScreen::sizeStepAsked, this, &MainWindow::stepInterfaceSize);
    // Ended once the key's event is done, not inside it.
    connect(&screen, &ExerciseScreen::allTyped, this, &MainWindow::exerciseTyped, Qt::QueuedConnection);
    connect(&screen, &ExerciseScreen::hintShown, this, &MainWindow::showHint);
    connect(&screen, &ExerciseScreen::roomWanted, this, &MainWindow::makeRoomBelow);
    for (const ExerciseScreen::Hint &hint : screen.hints())
        setHint(hint.control, hint.text);
}

ReportDialog &MainWindow::reportDialog()
{
    if (!report_) {
        report_ = new ReportDialog(*this);
        connect(report_, &ReportDialog::hintShown, this, &MainWindow::showHint);
    }
    return *report_;
}

AboutDialog &MainWindow::aboutDialog()
{
    if (!about_)
        about_ = new AboutDialog(*this);
    return *about_;
}

SettingsDialog &MainWindow::settingsDialog()
{
    if (!settingsDialog_) {
        settingsDialog_ = new SettingsDialog(*this, settingsPath());
        connect(settingsDialog_, &SettingsDialog::saved, this, &MainWindow::settingsSaved);
    }
    return *settingsDialog_;
}

QuestionDialog &MainWindow::questionDialog()
{
    if (!question_)
        question_ = new QuestionDialog(*this);
    return *question_;
}

HistoryWindow &MainWindow::historyWindow()
{
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(
            *this, appdir_, [this](const GbkString &character, bool radical) { return codeOf(character, radical); },
            [this](const GbkString &character) { return fullCodeOf(character); },
            [this](const GbkString &character) {
                const std::optional<CharacterSplit> split = splits_.find(character);
                return split ? toQt(splitLine(*split)) : QString();
            },
            [this](const std::string &file) {
                const QString name = QString::fromStdString(file);
                return lessonCaptions_.value(name, name);
            });
        connect(historyWindow_, &HistoryWindow::drillAsked, this,
                [this](const std::string &track, const std::vector<GbkString> &items) {
                    if (exercise_)
                        return; // one exercise at a time
                    const ChosenSet set = pickedItems(track, items, "易错的");
                    startChosenDrill(set);
                });
    }
    return *historyWindow_;
}

LoadTextDialog &MainWindow::loadTextDialog()
{
    if (!loadTextDialog_)
        loadTextDialog_ = new LoadTextDialog(*this);
    return *loadTextDialog_;
}

PathDialog &MainWindow::pathDialog()
{
    if (!pathDialog_)
        pathDialog_ = new PathDialog(*this);
    return *pathDialog_;
}

void MainWindow::layOut()
{
    resize(kWindowWidth, kWindowHeight + roomBelow_);
    move(placedOnScreen(*this, mainWindowOrigin));
    placeChrome();
}

void MainWindow::makeRoomBelow(int pixels)
{
    if (pixels == roomBelow_)
        return;
    roomBelow_ = pixels;
    const int height = kWindowHeight + pixels;
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width(), height);
    placeChrome();
    // Grown downwards, but never past the foot of the screen.
    const QRect room = screen()->availableGeometry();
    if (geometry().bottom() > room.bottom())
        move(x(), std::max(room.top(), room.bottom() + 1 - height));
}

void MainWindow::placeChrome()
{
    titleStrip_->setGeometry(0, 0, width(), kTitleHeight);
    screens_->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight - kStatusHeight);
    menuBar_->setGeometry(0, 0, width(), kToolBarHeight);
    startPicture_->setGeometry(0, kToolBarHeight, width(), screens_->height() - kToolBarHeight);
    todaySummary_->setGeometry(40, startPicture_->height() - 56, 440, 30);
    todayButton_->setGeometry(486, startPicture_->height() - 58, 112, 34);
    statusBar_->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
    helpButton_->setGeometry(552, 4, 19, 14);
    minimiseButton_->setGeometry(576, 6, 19, 14);
    closeButton_->setGeometry(605, 6, 19, 14);

    constexpr std::array<QRect, 6> kPanels{QRect(7, 62, 125, 339),   QRect(71, 62, 125, 152),  QRect(142, 62, 125, 65),
                                           QRect(183, 62, 145, 285), QRect(239, 62, 125, 131), QRect(310, 62, 125, 66)};
    for (std::size_t i = 0; i < menuPanels_.size(); ++i)
        menuPanels_[i]->setGeometry(kPanels[i]);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown by the program, not restored by the window manager after a minimise.
    if (event->spontaneous())
        return;
    layOut();
    if (std::exchange(shownOnce_, true))
        return; // the music plays on, the history is open
    // Once the window is first up and idle: the start screen's music begins (the
    // synthesiser loads on its own thread, and never before the window shows), and the
    // history opens, so that what it may have to say never interrupts an exercise.
    QTimer::singleShot(0, this, [this] {
        if (exercise_)
            return;
        musicByMainSwitch();
        openHistoryInBackground();
    });
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    hideMenus();
}

void MainWindow::titlePressed()
{
    hideMenus();
    desktop::startWindowMove(this);
}

void MainWindow::previewKeyPress(QString &ch)
{
    if (ch != QLatin1String("\r"))
        return;
    ch.clear();
    focusNextChild();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter on a control that does not preview its characters.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::setHint(QWidget *control, const char *utf8Hint)
{
    hints_.insert(control, gbk(utf8Hint));
    control->setMouseTracking(true);
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->installEventFilter(this);
}

void MainWindow::showHint(const GbkString &hint)
{
    statusBar_->setPanelText(1, hint);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto found = hints_.constFind(static_cast<QWidget *>(watched));
        if (found != hints_.constEnd())
            showHint(found.value());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavi
