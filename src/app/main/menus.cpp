// The toolbar's drop-down menus, their entries, and the hints in the status bar.

#include "aboutform.h"
#include "form1.h"
#include "helpform.h"
#include "historyform.h"
#include "modal.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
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
    {"中文练习", "中文练习选单...", false, {125, 281}, 9},
    {"英文练习", "英文练习选单...", true, {125, 125}, 4},
    {"测试", "测试选单...", false, {125, 65}, 2},
    {"背单词", "背单词选单...", false, {145, 285}, 9},
    {"系统设置", "系统设置选单...", true, {125, 131}, 4},
    {"帮助", "帮助选单...", false, {125, 66}, 2},
}};

} // namespace

void TForm1::createMenus()
{
    struct EntrySpec {
        int panel; // 0-based: Panel1 is 0
        const char *name;
        const char *caption;
        const char *hint;
        void (TForm1::*click)();
    };
    const std::array<EntrySpec, 30> entries{{
        {0, "Label49", " 字根练习", "单击进入字根练习...", &TForm1::Label49Click},
        {0, "Label44", " 高频字", "单击此键进入高频字练习状态...", &TForm1::Label44Click},
        {0, "Label47", " 二级简码", "单击此键进入二级简码练习状态...", &TForm1::Label47Click},
        {0, "Label46", " 三级简码", "单击此键进入三级简码练习状态...", &TForm1::Label46Click},
        {0, "Label40", " 二字词组", "单击此键进入二字词组练习状态...", &TForm1::Label40Click},
        {0, "Label48", " 三字词组", "单击此键进入三字词组练习状态...", &TForm1::Label48Click},
        {0, "Label37", " 四字词组", "单击此键进入四字词组练习状态...", &TForm1::Label37Click},
        {0, "Label52", " 文章练习", "单击此键进入文章练习状态...", &TForm1::Label52Click},
        {0, "weakDrillEntry", " 易错字练习", "单击此键进入易错字练习状态...", &TForm1::startWeakCharacterDrill},
        {1, "Label31", " 英文初级", "单击进入英文初级指法练习...", &TForm1::Label31Click},
        {1, "Label33", " 英文中级", "单击进入英文中级指法练习...", &TForm1::Label33Click},
        {1, "Label34", " 英文高级", "单击进入英文高级指法练习...", &TForm1::Label34Click},
        {1, "Label32", " 文章练习", "单击进入英文文章练习...", &TForm1::Label32Click},
        {2, "Label28", " 随机测试", "单击进入中文随机测试...", &TForm1::Label28Click},
        {2, "Label27", " 顺序测试", "单击进入中文顺序测试...", &TForm1::Label27Click},
        {3, "Label22", " 小学英语", "单击进入小学英文单词练习...", &TForm1::Label22Click},
        {3, "Label17", " 初中英语", "单击进入初中英文单词练习...", &TForm1::Label17Click},
        {3, "Label21", " 高中英语", "单击进入高中英文单词练习...", &TForm1::Label21Click},
        {3, "Label20", " 大学英语1-4级", "单击进入大学英文1-4级单词练习...", &TForm1::Label20Click},
        {3, "Label19", " 大学英语5-6级", "单击进入大学英文5-6级单词练习...", &TForm1::Label19Click},
        {3, "Label13", " GMAT词汇", "单击进入GMAT单词练习...", &TForm1::Label13Click},
        {3, "Label10", " GRE词汇", "单击进入GRE单词练习...", &TForm1::Label10Click},
        {3, "Label25", " 托福600", "单击进入托福600分单词练习...", &TForm1::Label25Click},
        {3, "Label12", " 语句练习", "单击进入语句练习...", &TForm1::Label12Click},
        {4, "Label6", " 系统设置", "单击此键可进行系统设置...", &TForm1::Label6Click},
        {4, "historyEntry", " 成绩记录", "查看成绩记录和易错字...", &TForm1::showHistory},
        {4, "Label8", " 最小化", "最小化系统...", &TForm1::Label8Click},
        {4, "Label7", " 退出软件", "退出系统...", &TForm1::Label7Click},
        {5, "Label3", " 帮助", "调出帮助系统...", &TForm1::Label3Click},
        {5, "Label2", " 关于...", "关于本软件...", &TForm1::Label2Click},
    }};
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        const MenuSpec &menu = kMenus[i];
        GlyphButton *button = ToolBar1->addButton(QString::fromUtf8(menu.caption));
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        setHint(button, menu.hint);
        connect(button, &QAbstractButton::clicked, this, [this, i] { ToolButtonClick(static_cast<int>(i) + 1); });

        Panel[i] =
            new MenuPanel(menu.skyBlue ? colours::skyBlue() : colours::face3DLight(), menu.size, menu.entryCount, this);
        Panel[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Panel[i]->setFont(fonts::cjk(16));
        Panel[i]->hide();
    }
    for (const EntrySpec &item : entries) {
        MenuEntry *entry = Panel[static_cast<std::size_t>(item.panel)]->addEntry(gbk(item.caption));
        entry->setObjectName(QLatin1String(item.name));
        setHint(entry, item.hint);
        connect(entry, &MenuEntry::clicked, this, item.click);
    }
    for (QWidget *background :
         {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image8), static_cast<QWidget *>(ToolBar1)})
        setHint(background, kWelcome);
    setHint(exit, "关闭系统...");
    setHint(min, "最小化系统...");
    setHint(help, "调出帮助系统...");
    setMouseTracking(true);
}

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    FormMouseMove();
}

void TForm1::FormMouseMove()
{
    showHint(gbk(kWelcome));
}

void TForm1::hidemune()
{
    for (MenuPanel *panel : Panel)
        panel->hide();
}

void TForm1::ToolButtonClick(int button)
{
    hidemune();
    MenuPanel *panel = Panel.at(static_cast<std::size_t>(button - 1));
    panel->show();
    panel->raise();
}

void TForm1::Label2Click()
{
    hidemune();
    modal::run(*about_);
}

void TForm1::Label3Click()
{
    hidemune();
    desktop::openFile(appdir_ + QStringLiteral("/HELP.html"));
}

void TForm1::Label6Click()
{
    hidemune();
    helpme_->show(); // modeless: the main window stays usable
    helpme_->raise();
    helpme_->activateWindow();
}

void TForm1::showHistory()
{
    hidemune();
    historyWindow_->show(); // modeless, like the settings
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

void TForm1::Label7Click()
{
    close();
}

void TForm1::Label8Click()
{
    hidemune();
    desktop::minimiseApplication();
}

} // namespace tavi
