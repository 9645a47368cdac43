// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's drop-down menus, their entries, and the hints in the status bar.

#include "mainwindow.h"
#include <QFileInfo>

#include "aboutdialog.h"
#include "historywindow.h"
#include "modal.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "settingsdialog.h"
#include "widgets/colours.h"
#include "widgets/qtgbk.h"

#include <QMouseEvent>

namespace tavi {

namespace {

constexpr const char *kWelcome = "欢迎使用TaviXp中英文打字练习软件...";

struct MenuSpec {
    const char *caption;
    const char *hint;
    bool skyBlue; // the outer colour of the panel; the others are the light face colour
    QSize size;
    int entryCount;
};

constexpr std::array<MenuSpec, 6> kMenus{{
    {"中文练习", "中文练习选单...", false, {125, 362}, 13},
    {"英文练习", "英文练习选单...", true, {125, 152}, 5},
    {"测试", "测试选单...", false, {125, 65}, 2},
    {"背单词", "背单词选单...", false, {145, 285}, 9},
    {"系统设置", "系统设置选单...", true, {125, 131}, 4},
    {"帮助", "帮助选单...", false, {125, 66}, 2},
}};

// What a click on an entry does, and the lesson file it practises, if it practises one
// (the history names the lesson by the entry's caption).
struct Action {
    template <class Run> Action(Run what, const char *file = nullptr) : run(std::move(what)), lesson(file) {}
    std::function<void()> run;
    const char *lesson;
};

} // namespace

void MainWindow::createMenus()
{
    // Every entry of the drop-down menus: its menu (0 to 5), its name, caption and hint, and
    // its action.
    struct Entry {
        std::size_t menu;
        const char *name;
        const char *caption;
        const char *hint;
        Action action;
    };
    const auto drill = [this](const char *status, const char *file, int codeLength = 0) {
        return Action([=, this] { startChineseDrill(status, file, codeLength); }, file);
    };
    const auto english = [this](const char *status, const char *file) {
        return Action([=, this] { startEnglish(status, file); }, file);
    };
    const auto words = [this](const char *status, const char *file) {
        return Action([=, this] { startWords(status, file); }, file);
    };
    const std::vector<Entry> entries{
        {0, "todayEntry", " 今日练习", "今天该复习的、新学的和错字，一项接一项...", [this] { startToday(); }},
        {0, "radicalDrillEntry", " 字根练习", "单击进入字根练习...", [this] { startRadicalDrill(); }},
        {0, "highFrequencyEntry", " 高频字", "单击此键进入高频字练习状态...",
         drill("当前状态：中文练习之高频字练习！", "Gpz.tav")},
        // The short-code drills hint their own code length first.
        {0, "shortCodes2Entry", " 二级简码", "单击此键进入二级简码练习状态...",
         drill("当前状态：中文练习之二级简码！", "Ejjm.tav", 2)},
        {0, "shortCodes3Entry", " 三级简码", "单击此键进入三级简码练习状态...",
         drill("当前状态：中文练习之三级简码！", "sjjm.tav", 3)},
        {0, "phrases2Entry", " 二字词组", "单击此键进入二字词组练习状态...",
         drill("当前状态：中文练习之二字词组！", "ezcz.tav")},
        {0, "phrases3Entry", " 三字词组", "单击此键进入三字词组练习状态...",
         drill("当前状态：中文练习之三字词组！", "shzcz.tav")},
        {0, "phrases4Entry", " 四字词组", "单击此键进入四字词组练习状态...",
         drill("当前状态：中文练习之四字词组！", "szcz.tav")},
        {0, "chineseArticleEntry", " 文章练习", "单击此键进入文章练习状态...",
         drill("当前状态：中文练习之文章练习！", "Clesson.txt")},
        {0, "weakDrillEntry", " 易错字练习", "单击此键进入易错字练习状态...", [this] { startWeakCharacterDrill(); }},
        {0, "chosenSetEntry", " 选定练习", "只练自己选的字、字根或键...", [this] { startChosenSet(); }},
        {0, "loadTextEntry", " 载文练习", "载入任意文章，分段练习...", [this] { startLoadedText(); }},
        {0, "chinesePathEntry", " 学习路线", "从字根到常用字，学会一组再解锁下一组...",
         [this] { openPath(PathKind::Chinese); }},
        {1, "englishBasicEntry", " 英文初级", "单击进入英文初级指法练习...",
         english("当前状态：英文练习之初级指法训练！", "ywcj.tav")},
        {1, "englishMiddleEntry", " 英文中级", "单击进入英文中级指法练习...",
         english("当前状态：英文练习之中级指法训练！", "ywzj.tav")},
        {1, "englishAdvancedEntry", " 英文高级", "单击进入英文高级指法练习...",
         english("当前状态：英文练习之高级指法训练！", "ywgj.tav")},
        {1, "englishArticleEntry", " 文章练习", "单击进入英文文章练习...",
         english("当前状态：英文练习之文章练习！", "Elesson.txt")},
        {1, "englishPathEntry", " 学习路线", "字母一个一个解锁，练最慢的键...",
         [this] { openPath(PathKind::English); }},
        {2, "randomTestEntry", " 随机测试", "单击进入中文随机测试...",
         [this] { startChineseTest("当前状态：中文随机测试！", true); }},
        {2, "orderedTestEntry", " 顺序测试", "单击进入中文顺序测试...",
         [this] { startChineseTest("当前状态：中文顺序测试！", false); }},
        {3, "primaryWordsEntry", " 小学英语", "单击进入小学英文单词练习...",
         words("当前状态：轻松背单词之小学英语！", "xxyy.eng")},
        {3, "juniorWordsEntry", " 初中英语", "单击进入初中英文单词练习...",
         words("当前状态：轻松背单词之初中英语！", "czhyy.eng")},
        {3, "seniorWordsEntry", " 高中英语", "单击进入高中英文单词练习...",
         words("当前状态：轻松背单词之高中英语！", "gzhyy.eng")},
        {3, "college4WordsEntry", " 大学英语1-4级", "单击进入大学英语1-4级单词练习...",
         words("当前状态：轻松背单词之大学英语1-4级！", "yy14.eng")},
        {3, "college6WordsEntry", " 大学英语5-6级", "单击进入大学英语5-6级单词练习...",
         words("当前状态：轻松背单词之大学英语5-6级！", "yy56.eng")},
        {3, "gmatWordsEntry", " GMAT词汇", "单击进入GMAT单词练习...",
         words("当前状态：轻松背单词之GMAT词汇！", "gmat.eng")},
        {3, "greWordsEntry", " GRE词汇", "单击进入GRE单词练习...", words("当前状态：轻松背单词之GRE词汇！", "gre.eng")},
        {3, "toeflWordsEntry", " 托福600", "单击进入托福600分单词练习...",
         words("当前状态：轻松背单词之托福600！", "tf6000.eng")},
        {3, "sentencesEntry", " 语句练习", "单击进入语句练习...",
         words("当前状态：轻松背单词之语句练习！", "yjlx.eng")},
        {4, "settingsEntry", " 系统设置", "单击此键可进行系统设置...", [this] { showSettings(); }},
        {4, "historyEntry", " 成绩记录", "查看成绩记录和易错字...", [this] { showHistory(); }},
        {4, "minimiseEntry", " 最小化", "最小化系统...",
         [this] {
             hideMenus();
             desktop::minimiseApplication();
         }},
        {4, "quitEntry", " 退出软件", "退出系统...", [this] { close(); }},
        {5, "helpEntry", " 帮助", "调出帮助系统...", [this] { showHelp(); }},
        {5, "aboutEntry", " 关于...", "关于本软件...", [this] { showAbout(); }},
    };
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        const MenuSpec &menu = kMenus[i];
        GlyphButton *button = menuBar_->addButton(QString::fromUtf8(menu.caption));
        button->setObjectName(QStringLiteral("menuButton%1").arg(i + 1));
        setHint(button, menu.hint);
        connect(button, &QAbstractButton::clicked, this, [this, i] { openMenu(i); });

        menuPanels_[i] =
            new MenuPanel(menu.skyBlue ? colours::skyBlue() : colours::face3DLight(), menu.size, menu.entryCount, this);
        menuPanels_[i]->setObjectName(QStringLiteral("menu%1").arg(i + 1));
        menuPanels_[i]->setFont(fonts::cjk(16));
        menuPanels_[i]->hide();
    }
    lessonCaptions_.insert(QStringLiteral("ctest.txt"), QString::fromUtf8(kMenus[2].caption)); // both tests
    lessonCaptions_.insert(QStringLiteral("path"), QStringLiteral("学习路线"));
    lessonCaptions_.insert(QStringLiteral("chosen"), QStringLiteral("选定练习"));
    for (const Entry &item : entries) {
        if (item.action.lesson)
            lessonCaptions_.insert(QLatin1String(item.action.lesson), QString::fromUtf8(item.caption).trimmed());
        menuItems_.push_back({item.menu, item.name, item.caption, item.hint, item.action.run});
    }
    for (QWidget *background :
         {static_cast<QWidget *>(titleStrip_), static_cast<QWidget *>(startPicture_), static_cast<QWidget *>(menuBar_)})
        setHint(background, kWelcome);
    setHint(closeButton_, "关闭系统...");
    setHint(minimiseButton_, "最小化系统...");
    setHint(helpButton_, "调出帮助系统...");
    setMouseTracking(true);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    showHint(gbk(kWelcome));
}

void MainWindow::hideMenus()
{
    for (MenuPanel *panel : menuPanels_)
        panel->hide();
}

void MainWindow::fillMenu(std::size_t menu)
{
    MenuPanel *panel = menuPanels_.at(menu);
    if (panel->findChild<MenuEntry *>())
        return;
    for (const MenuItem &item : menuItems_) {
        if (item.menu != menu)
            continue;
        MenuEntry *entry = panel->addEntry(gbk(item.caption));
        entry->setObjectName(QLatin1String(item.name));
        setHint(entry, item.hint);
        connect(entry, &MenuEntry::clicked, this, item.run);
    }
}

void MainWindow::openMenu(std::size_t menu)
{
    hideMenus();
    fillMenu(menu);
    MenuPanel *panel = menuPanels_.at(menu);
    panel->show();
    panel->raise();
}

void MainWindow::showAbout()
{
    hideMenus();
    modal::run(aboutDialog());
}

void MainWindow::showHelp()
{
    hideMenus();
    const QString help = appdir_ + QStringLiteral("/HELP.html");
    if (!QFileInfo::exists(help)) {
        modal::warn(this, QStringLiteral("找不到帮助文件“%1”。").arg(help));
        return;
    }
    desktop::openFile(help, [this, help] {
        modal::warn(
            this, QStringLiteral("没有能打开帮助的程序（网页浏览器）。帮助文件在“%1”，可以用浏览器打开它。").arg(help));
    });
}

void MainWindow::showSettings()
{
    hideMenus();
    settingsDialog().edit(settings_);
}

void MainWindow::settingsSaved()
{
    loadSettings();
    // A running exercise keeps its own music; the start screen's switch applies once the
    // learner is back there.
    if (!exercise_)
        musicByMainSwitch();
}

void MainWindow::showHistory()
{
    hideMenus();
    loadCodeTables(); // the lists of mistakes show codes
    // Still being checked or upgraded off the window's thread (a long one takes seconds):
    // the window says so and fills in once it is ready, never waiting for it here.
    if (!history_ && historyOpening_.valid() &&
        historyOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        historyWindow().openPreparing(settings_.dailyGoalMinutes);
        return;
    }
    historyWindow().open(history(), settings_.dailyGoalMinutes);
}

} // namespace tavi
