/*
 * Lays out the settings dialog at fixed coordinates and moves values between its controls and a
 * Settings object. FormShow fills the controls from the main form's settings, and the confirm
 * button goes the other way: it checks the limits, writes the settings file, has the main form act
 * on it and closes. The defaults button changes the controls alone. The check boxes and
 * switchesInFileOrder share one index order, on which both directions rely.
 */
#include "helpform.h"

#include "main/form1.h"
#include "modal.h"
#include "settings.h"
#include "widgets/colours.h"
#include "widgets/flattoolbar.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>

namespace tavi {

namespace {

constexpr int kTitleHeight = 34;
constexpr int kToolBarHeight = 31;
constexpr int kLongestLimit = 999;

QGroupBox *groupBox(const QString &caption, const QRect &place, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setGeometry(place);
    // The caption in the hot-light colour; the box's own controls keep the usual text colour.
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 102, 204));
    box->setPalette(colours);
    return box;
}

} // namespace

Thelpme::Thelpme(TForm1 &form1) : TaviDialog(form1, QStringLiteral("系统设置"))
{

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The dialog is 526 by 320, and the panel gets the 255 pixels between title and tool bar. The
    // same two numbers stand again at the tool bar and in FormShow, so they change together.
    panel->setGeometry(0, kTitleHeight, 526, 320 - kTitleHeight - kToolBarHeight);

    GroupBox3 = groupBox(QStringLiteral("练习时间："), QRect(8, 4, 510, 64), panel);
    // The pointers are taken by reference because the lambda makes the widgets and stores them in
    // the members. The edit starts 4 pixels after the measured caption, so a wider font moves it
    // along.
    const auto limit = [this](QLabel *&label, QLineEdit *&edit, const QString &caption, int x) {
        label = new QLabel(caption, GroupBox3);
        label->setGeometry(x, 28, 96, 22);
        edit = new QLineEdit(GroupBox3);
        edit->setGeometry(x + label->fontMetrics().horizontalAdvance(caption) + 4, 26, 53, 24);
        label->setBuddy(edit);
    };
    limit(lll1, Edit1, QStringLiteral("练习时间："), 16);
    limit(lll2, Edit2, QStringLiteral("测试时间："), 180);
    limit(Label1, Edit3, QStringLiteral("背单词时间："), 344);

    GroupBox2 = groupBox(QStringLiteral("背景音乐："), QRect(8, 74, 510, 92), panel);
    const std::array<const char *, 6> music{"系统主音乐",   "中文练习/测试时音乐", "英文练习时音乐",
                                            "背单词时音乐", "测试时音乐",          "键盘音效"};
    for (std::size_t i = 0; i < music.size(); ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(music[i]), GroupBox2);
        constexpr std::array<int, 3> kColumns{16, 170, 360};
        // Three columns to a row: index 4 lands in column 1, x 170, and row 1, y 58.
        CheckBox[i]->setGeometry(kColumns[i % 3], 26 + 32 * static_cast<int>(i / 3), 186, 24);
    }
    CheckBox[5]->hide(); // the key sound is kept in the file but not offered

    GroupBox4 = groupBox(QStringLiteral("快捷键设置："), QRect(8, 172, 510, 70), panel);
    CheckBox[6] = new QCheckBox(QStringLiteral("在桌面创建快捷键"), GroupBox4);
    CheckBox[6]->setGeometry(16, 30, 220, 24);
    CheckBox[7] = new QCheckBox(QStringLiteral("在开始菜单处创建快捷键"), GroupBox4);
    CheckBox[7]->setGeometry(244, 30, 240, 24);

    QPalette normal = palette();
    normal.setColor(QPalette::WindowText, colours::windowText());
    // The controls would inherit the blue WindowText of their box, so each gets a palette of its
    // own. This has to follow the creation of the controls, since findChildren sees just those
    // that exist.
    for (QGroupBox *box : {GroupBox3, GroupBox2, GroupBox4})
        for (QWidget *control : box->findChildren<QWidget *>())
            control->setPalette(normal);

    ToolBar1 = new FlatToolBar(this);
    ToolBar1->setFont(font());
    ToolBar1->setGeometry(0, 320 - kToolBarHeight, 526, kToolBarHeight);
    ToolButton1 = ToolBar1->addButton(QStringLiteral("确定"), pictures::Glyph::Confirm);
    ToolButton2 = ToolBar1->addButton(QStringLiteral("取消"), pictures::Glyph::Cancel);
    ToolButton3 = ToolBar1->addButton(QStringLiteral("恢复系统默认值"));
    int x = 40;
    for (GlyphButton *button : {ToolButton1, ToolButton2, ToolButton3}) {
        button->setGeometry(x, 4, 112, 23);
        x += 150;
    }
    connect(ToolButton1, &QAbstractButton::clicked, this, &Thelpme::ToolButton1Click);
    connect(ToolButton2, &QAbstractButton::clicked, this, &TaviDialog::cloClick);
    connect(ToolButton3, &QAbstractButton::clicked, this, &Thelpme::ToolButton3Click);
}

// Reloads the controls from the main form, so edits abandoned earlier do not come back.
void Thelpme::FormShow()
{
    setFixedSize(526, 320);
    move(centredOverWindow(form1_, size(), 10));
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    clo->setGeometry(494, 5, 17, 14);
    showSettings(form1_.settings());
}

void Thelpme::showSettings(const Settings &settings)
{
    Edit1->setText(QString::number(settings.practicemin));
    Edit2->setText(QString::number(settings.testmin));
    Edit3->setText(QString::number(settings.wordmin));
    // switchesInFileOrder hands out writable pointers, so it is given a copy. The pointers lead
    // into that copy, which must outlive the loop.
    Settings shown = settings;
    const std::array<bool *, 8> switches = switchesInFileOrder(shown);
    for (std::size_t k = 0; k < CheckBox.size(); ++k)
        CheckBox[k]->setChecked(*switches[k]);
}

void Thelpme::ToolButton1Click()
{
    // Only whole minutes from 0 to 999 are written: a file the program cannot read back
    // would cost the user every setting at the next start.
    const std::array<std::pair<const char *, QLineEdit *>, 3> limits{
        {{"练习时间", Edit1}, {"测试时间", Edit2}, {"背单词时间", Edit3}}};
    Settings settings;
    const std::array<int *, 3> minutesOf{&settings.practicemin, &settings.testmin, &settings.wordmin};
    // Stops at the first bad limit and puts the cursor there with the text selected, ready to be
    // typed over. Nothing has been written by then, as the values go into a local object.
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const GbkString text = toGbk(limits[i].second->text());
        const auto minutes = wholeNumber(text);
        if (!minutes || *minutes < 0 || *minutes > kLongestLimit) {
            modal::warn(this, QStringLiteral("“%1”必须是 0 到 %2 之间的整数（分钟）。")
                                  .arg(QString::fromUtf8(limits[i].first))
                                  .arg(kLongestLimit));
            limits[i].second->setFocus();
            limits[i].second->selectAll();
            return;
        }
        *minutesOf[i] = *minutes;
    }
    const std::array<bool *, 8> switches = switchesInFileOrder(settings);
    // Switch k takes its value from CheckBox[k], the hidden sixth box included, so its setting
    // survives a save.
    for (std::size_t k = 0; k < CheckBox.size(); ++k)
        *switches[k] = CheckBox[k]->isChecked();

    TextStore file;
    file.setText(settingsFileText(settings));
    const QString path = form1_.settingsPath();
    // The settings folder may not exist yet at the first save.
    QDir().mkpath(QFileInfo(path).path());
    // The path goes out in the file system's encoding, and the path in the error is decoded the
    // same way. After a failure the dialog stays open with the user's entries, and the main form
    // is not called.
    if (const auto error = file.saveToFile(QFile::encodeName(path).toStdString())) {
        modal::warn(this, QStringLiteral("无法保存设置文件“%1”：%2")
                              .arg(QFile::decodeName(error->path.c_str()), QString::fromLocal8Bit(error->reason)));
        return;
    }
    // Called after the file is written, since systemcreat reads the settings back from it; the
    // music follows the new main switch after that.
    form1_.systemcreat();
    form1_.musicByMainSwitch();
    close();
}

void Thelpme::ToolButton3Click()
{
    showSettings(defaultSettings());
}

} // namespace tavi
