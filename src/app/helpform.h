#pragma once
// The settings dialog: the three time limits and the switches, saved to the settings file.
// It is modeless: the main window stays usable while it is open.

#include "settings.h"
#include "taividialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace tavi {

class FlatToolBar;

class Thelpme : public TaviDialog {
    Q_OBJECT
  public:
    explicit Thelpme(TForm1 &form1);

    QGroupBox *GroupBox3; // time limits
    QLabel *lll1, *lll2, *Label1;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QGroupBox *GroupBox2;                  // music switches
    QGroupBox *GroupBox4;                  // shortcuts
    std::array<QCheckBox *, 8> CheckBox{}; // CheckBox1 .. CheckBox8; the sixth (key sound) stays hidden
    FlatToolBar *ToolBar1;
    GlyphButton *ToolButton1, *ToolButton2, *ToolButton3;

    void FormShow() override;
    void showSettings(const Settings &settings); // into the controls
    void ToolButton1Click();                     // 确定: check, write, read back, close
    void ToolButton3Click(); // 恢复系统默认值: the defaults into the controls only (取消 is cloClick)
};

} // namespace tavi
