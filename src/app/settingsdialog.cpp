// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialog.h"

#include "modal.h"
#include "settings/settings.h"
#include "text/textstore.h"
#include "widgets/colours.h"
#include "widgets/groupbox.h"
#include "widgets/placing.h"
#include "widgets/qtgbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace tavi {

namespace {

constexpr int kTitleHeight = 34;
constexpr int kLongestLimit = 999;
constexpr QSize kSize(526, 516);

} // namespace

SettingsDialog::SettingsDialog(QWidget &owner, QString settingsPath)
    : TaviDialog(owner, QStringLiteral("系统设置")), settingsPath_(std::move(settingsPath))
{
    setObjectName(QStringLiteral("settingsDialog"));
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, kTitleHeight, kSize.width(), kSize.height() - kTitleHeight - kFootBarHeight);

    QGroupBox *limitsBox = groupBox(QStringLiteral("练习时间："), QRect(8, 4, 510, 64), panel);
    const std::array<std::pair<const char *, const char *>, 3> limits{
        {{"练习时间：", "practiceMinutes"}, {"测试时间：", "testMinutes"}, {"背单词时间：", "wordMinutes"}}};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const QString caption = QString::fromUtf8(limits[i].first);
        const int x = 16 + 164 * static_cast<int>(i);
        auto *label = new QLabel(caption, limitsBox);
        label->setGeometry(x, 28, 96, 22);
        limits_[i] = new QLineEdit(limitsBox);
        limits_[i]->setObjectName(QLatin1String(limits[i].second));
        limits_[i]->setGeometry(x + label->fontMetrics().horizontalAdvance(caption) + 4, 26, 53, 24);
        label->setBuddy(limits_[i]);
    }

    QGroupBox *musicBox = groupBox(QStringLiteral("背景音乐："), QRect(8, 74, 510, 92), panel);
    const std::array<std::pair<const char *, const char *>, 6> music{{{"系统主音乐", "mainMusic"},
                                                                      {"中文练习/测试时音乐", "chineseMusic"},
                                                                      {"英文练习时音乐", "englishMusic"},
                                                                      {"背单词时音乐", "wordMusic"},
                                                                      {"测试时音乐", "testMusic"},
                                                                      {"键盘音效", "keySound"}}};
    for (std::size_t i = 0; i < music.size(); ++i) {
        switches_[i] = new QCheckBox(QString::fromUtf8(music[i].first), musicBox);
        switches_[i]->setObjectName(QLatin1String(music[i].second));
        constexpr std::array<int, 3> kColumns{16, 170, 360};
        switches_[i]->setGeometry(kColumns[i % 3], 26 + 32 * static_cast<int>(i / 3), 186, 24);
    }
    switches_[5]->hide(); // the key sound is kept in the file but not offered

    // Boxes of two switches side by side: the shortcuts', the keyboard's.
    struct SwitchPair {
        const char *title;
        int top;
        std::array<std::pair<const char *, const char *>, 2> switches; // caption, name
    };
    const std::array<SwitchPair, 2> pairs{
        {{"快捷键设置：", 172, {{{"在桌面创建快捷键", "desktopShortcut"}, {"在开始菜单处创建快捷键", "menuShortcut"}}}},
         {"键盘提示：",
          248,
          {{{"在键盘上亮出下一个键", "nextKeyLit"}, {"字根练习时先亮出字根所在的键", "radicalKeyLit"}}}}}};
    std::vector<QGroupBox *> boxes{limitsBox, musicBox};
    std::size_t next = music.size();
    for (const SwitchPair &pair : pairs) {
        QGroupBox *box = groupBox(QString::fromUtf8(pair.title), QRect(8, pair.top, 510, 70), panel);
        boxes.push_back(box);
        for (std::size_t i = 0; i < pair.switches.size(); ++i, ++next) {
            switches_[next] = new QCheckBox(QString::fromUtf8(pair.switches[i].first), box);
            switches_[next]->setObjectName(QLatin1String(pair.switches[i].second));
            switches_[next]->setGeometry(i == 0 ? 16 : 244, 30, i == 0 ? 220 : 260, 24);
        }
    }

    QGroupBox *looks = groupBox(QStringLiteral("界面："), QRect(8, 324, 510, 122), panel);
    boxes.push_back(looks);
    // Each line: its caption, its control, and a note that says what it does.
    const auto line = [looks](int row, const QString &caption, QWidget *control, const char *name,
                              const QString &note) {
        const int y = 24 + 32 * row;
        auto *label = new QLabel(caption, looks);
        label->setGeometry(16, y + 2, 80, 22);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(96, y, 80, 26);
        label->setBuddy(control);
        auto *said = new QLabel(note, looks);
        said->setObjectName(QLatin1String(name) + QStringLiteral("Note"));
        said->setGeometry(184, y + 2, 320, 22);
    };
    interfaceSize_ = new QComboBox(looks);
    for (const int percent : kInterfaceSizes)
        interfaceSize_->addItem(QStringLiteral("%1%").arg(percent), percent);
    line(0, QStringLiteral("界面大小："), interfaceSize_, "interfaceSize",
         QStringLiteral("下次启动时生效，练习时可按 Ctrl+加号/减号"));
    splitPause_ = new QSpinBox(looks);
    splitPause_->setRange(0, kLongestSplitPause);
    splitPause_->setSuffix(QStringLiteral(" 秒"));
    line(1, QStringLiteral("拆字提示："), splitPause_, "splitPause",
         QStringLiteral("停在一个字上这么久就显示拆分，0 为不显示"));
    dailyGoal_ = new QSpinBox(looks);
    dailyGoal_->setRange(kShortestDailyGoal, kLongestDailyGoal);
    dailyGoal_->setSuffix(QStringLiteral(" 分钟"));
    line(2, QStringLiteral("每天目标："), dailyGoal_, "dailyGoal", QStringLiteral("练够这么久的一天，连续天数就接上"));

    keepControlsPlain(boxes, colours::windowText());

    const std::vector<GlyphButton *> buttons =
        addFootBar(kSize,
                   {{QStringLiteral("确定"), pictures::Glyph::Confirm, "ok"},
                    {QStringLiteral("取消"), pictures::Glyph::Cancel, "cancel"},
                    {QStringLiteral("恢复系统默认值"), pictures::Glyph::None, "defaults"}},
                   40, 150, 112);
    connect(buttons[0], &QAbstractButton::clicked, this, &SettingsDialog::save);
    connect(buttons[1], &QAbstractButton::clicked, this, &QDialog::close);
    connect(buttons[2], &QAbstractButton::clicked, this, [this] { showSettings(defaultSettings()); });
}

void SettingsDialog::edit(const Settings &current)
{
    show(); // modeless: the main window stays usable
    showSettings(current);
    raise();
    activateWindow();
}

void SettingsDialog::layOut()
{
    setFixedSize(kSize);
    move(centredOverOwner(size(), 10));
    titleStrip()->setGeometry(0, 0, width(), kTitleHeight);
    closeButton()->setGeometry(494, 5, 17, 14);
}

void SettingsDialog::showSettings(const Settings &settings)
{
    limits_[0]->setText(QString::number(settings.practiceMinutes));
    limits_[1]->setText(QString::number(settings.testMinutes));
    limits_[2]->setText(QString::number(settings.wordMinutes));
    Settings shown = settings;
    const std::array<bool *, kSwitches> switches = switchesInFileOrder(shown);
    for (std::size_t k = 0; k < switches_.size(); ++k)
        switches_[k]->setChecked(*switches[k]);
    interfaceSize_->setCurrentIndex(interfaceSize_->findData(interfaceSize(settings.interfacePercent)));
    splitPause_->setValue(settings.splitPauseSeconds);
    dailyGoal_->setValue(settings.dailyGoalMinutes);
}

void SettingsDialog::save()
{
    // Only whole minutes from 0 to 999 are written: a file the program cannot read back
    // would cost the user every setting at the next start.
    const std::array<const char *, 3> names{"练习时间", "测试时间", "背单词时间"};
    Settings settings;
    const std::array<int *, 3> minutesOf{&settings.practiceMinutes, &settings.testMinutes, &settings.wordMinutes};
    for (std::size_t i = 0; i < limits_.size(); ++i) {
        const auto minutes = wholeNumber(toGbk(limits_[i]->text()));
        if (!minutes || *minutes < 0 || *minutes > kLongestLimit) {
            modal::warn(this, QStringLiteral("“%1”必须是 0 到 %2 之间的整数（分钟）。")
                                  .arg(QString::fromUtf8(names[i]))
                                  .arg(kLongestLimit));
            limits_[i]->setFocus();
            limits_[i]->selectAll();
            return;
        }
        *minutesOf[i] = *minutes;
    }
    const std::array<bool *, kSwitches> switches = switchesInFileOrder(settings);
    for (std::size_t k = 0; k < switches_.size(); ++k)
        *switches[k] = switches_[k]->isChecked();
    settings.interfacePercent = interfaceSize_->currentData().toInt();
    settings.splitPauseSeconds = splitPause_->value();
    settings.dailyGoalMinutes = dailyGoal_->value();

    TextStore file;
    file.setText(settingsFileText(settings));
    QDir().mkpath(QFileInfo(settingsPath_).path());
    if (const auto error = file.saveToFile(QFile::encodeName(settingsPath_).toStdString())) {
        modal::warn(this, QStringLiteral("无法保存设置文件“%1”：%2")
                              .arg(QFile::decodeName(error->path.c_str()), QString::fromLocal8Bit(error->reason)));
        return;
    }
    close();
    emit saved();
}

} // namespace tavi
