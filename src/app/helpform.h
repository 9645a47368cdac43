#pragma once
// The settings dialog: the three time limits and the switches, saved to the settings file.
// It is modeless: the main window stays usable while it is open.

#include "widgets/glyphbutton.h"
#include "widgets/picture.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace tavi {

class TForm1;
class FlatToolBar;

class Thelpme : public QDialog {
    Q_OBJECT
  public:
    explicit Thelpme(TForm1 &form1);

    Picture *Image1;
    GlyphButton *clo;
    QGroupBox *GroupBox3; // time limits
    QLabel *lll1, *lll2, *Label1;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QGroupBox *GroupBox2;                  // music switches
    QGroupBox *GroupBox4;                  // shortcuts
    std::array<QCheckBox *, 8> CheckBox{}; // CheckBox1 .. CheckBox8; the sixth (key sound) stays hidden
    FlatToolBar *ToolBar1;
    GlyphButton *ToolButton1, *ToolButton2, *ToolButton3;

    void FormShow();
    void ToolButton1Click(); // 确定: check, write, read back, close
    void cloClick();         // the close button and 取消
    void ToolButton3Click(); // 恢复系统默认值: the defaults into the controls only

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    TForm1 &form1_;
};

} // namespace tavi
