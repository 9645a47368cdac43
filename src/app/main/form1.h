#pragma once
// The main window: the idle screen with its toolbar and drop-down menus, every exercise
// screen, and all the state of the exercises. Its methods are split by subsystem into
// the source files of this folder.

#include "codetable.h"
#include "exerciseclock.h"
#include "gbk.h"
#include "lessoncheck.h"
#include "platform/musicplayer.h"
#include "random.h"
#include "textstore.h"
#include "typing.h"
#include "widgets/flattoolbar.h"
#include "widgets/gbklabel.h"
#include "widgets/menupanel.h"
#include "widgets/picture.h"
#include "widgets/rowedit.h"
#include "widgets/statusbar.h"

#include <QFrame>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <span>

namespace tavi {

class Tabout;
class Thelpme;
class Treport;
class Tmessage;

class TForm1 : public QWidget, public KeyPreview {
    Q_OBJECT
  public:
    // `appdir`: the folder of the program file, where every data file lies.
    explicit TForm1(QString appdir, QWidget *parent = nullptr);

    // ---- State of the exercises; the other windows read and write it directly.
    int textpos = 0;
    int textlen = 0;
    int caretcol = 0;
    int starpos = 0;
    int rightnum = 0;
    int wrongnum = 0;
    int testflag = 0; // 1 while a Chinese test runs
    int linelen = 0;  // bytes per model line, from the row width
    QString appdir;
    GbkString modelline;
    GbkString typedline;
    GbkString sharetext; // handed between windows
    int practicemin = 0;
    int testmin = 0;
    int wordmin = 0;
    int elapsedmin = 0;
    std::array<GbkString, 8> setflags; // "true" or "false": copies of settings lines 3 to 10
    int wavedevs = 0;
    int mididevs = 0;
    int soundok = 0;
    std::array<QString, 6> musicfile; // entries 1 to 5: the tunes
    std::array<GbkString, 150> zgtable;
    int musicno = 0;
    int runmode = 0; // 1 practice, 2 Chinese test, 3 word drill

    // ---- Hidden text stores.
    TextStore RichEdit1;
    CodeTable wbbook1, wbbook2, wbbook3, wbbook4;
    CodeTable wbjm;     // every character with its short codes and its full code
    TextStore bdcymemo; // the current word-list line, split at its first '*'

    // ---- The other windows, set by the program's start.
    Treport *report = nullptr;
    Tabout *about = nullptr;
    Thelpme *helpme = nullptr;
    Tmessage *message = nullptr;

    // ---- Chrome and idle screen.
    Picture *Image1 = nullptr; // title strip; drags the window
    GlyphButton *help = nullptr;
    GlyphButton *min = nullptr;
    GlyphButton *exit = nullptr;
    FlatToolBar *ToolBar1 = nullptr;
    std::array<GlyphButton *, 6> ToolButton{}; // ToolButton1 .. ToolButton6
    Picture *Image8 = nullptr;                 // background
    StatusBar *StatusBar1 = nullptr;
    std::array<MenuPanel *, 6> Panel{}; // Panel1 .. Panel6
    MenuEntry *Label49 = nullptr, *Label44 = nullptr, *Label47 = nullptr, *Label46 = nullptr, *Label40 = nullptr,
              *Label48 = nullptr, *Label37 = nullptr, *Label52 = nullptr;
    MenuEntry *Label31 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label32 = nullptr;
    MenuEntry *Label28 = nullptr, *Label27 = nullptr;
    MenuEntry *Label22 = nullptr, *Label17 = nullptr, *Label21 = nullptr, *Label20 = nullptr, *Label19 = nullptr,
              *Label13 = nullptr, *Label10 = nullptr, *Label25 = nullptr, *Label12 = nullptr;
    MenuEntry *Label6 = nullptr, *Label8 = nullptr, *Label7 = nullptr;
    MenuEntry *Label3 = nullptr, *Label2 = nullptr;

    // ---- Exercise screens (hidden on the idle screen). Rows are numbered from 1.
    GbkLabel *put(int row) const { return put_.at(static_cast<std::size_t>(row - 1)); }
    GbkLabel *pd(int row) const { return pd_.at(static_cast<std::size_t>(row - 1)); }
    RowEdit *text(int row) const { return text_.at(static_cast<std::size_t>(row - 1)); }
    RowEdit *entext(int row) const { return entext_.at(static_cast<std::size_t>(row - 1)); }
    RowEdit *bdcput = nullptr;
    GbkLabel *bdcpd = nullptr;
    RowEdit *zgput = nullptr;
    GbkLabel *zgwiev = nullptr;
    QFrame *Panel14 = nullptr; // code hint box
    GbkLabel *wb1 = nullptr, *wb2 = nullptr, *wb3 = nullptr, *wb4 = nullptr;
    FlatToolBar *ToolBar2 = nullptr, *ToolBar3 = nullptr, *ToolBar4 = nullptr, *ToolBar5 = nullptr;
    GlyphButton *ToolButton9 = nullptr, *ToolButton11 = nullptr;                           // Chinese
    GlyphButton *ToolButton7 = nullptr, *ToolButton12 = nullptr;                           // English
    GlyphButton *ToolButton13 = nullptr, *ToolButton14 = nullptr, *ToolButton16 = nullptr; // words
    GlyphButton *ToolButton17 = nullptr, *ToolButton19 = nullptr;                          // radicals
    GlyphButton *SpeedButton4 = nullptr;                                                   // quit a test
    GbkLabel *dqzt1 = nullptr, *dqzt2 = nullptr;                                           // status caption, embossed
    GbkLabel *time1 = nullptr, *time2 = nullptr;                                           // clock, embossed
    Picture *jpimage = nullptr; // keyboard picture of the finger drills
    Picture *zgImage = nullptr; // radical key map
    QTimer *Timer1 = nullptr;

    // The path of a data file of the program folder, as the file system spells it.
    std::string dataFile(const char *name) const;

    // ---- Chinese drills: the lesson cut into pages of six model lines, typed in six rows.
    void Label44Click();
    void Label47Click();
    void Label46Click();
    void Label40Click();
    void Label48Click();
    void Label37Click();
    void Label52Click();
    void putplstring();
    void jaopdstring();
    void textputstring();
    void ToolButton9Click();  // next page
    void ToolButton11Click(); // quit
    void esckeydo();
    void textEnter(int row);
    void textExit(int row);
    void textKeyDown(int row, int key);
    void textKeyPress(QString &ch);
    void textCharacterTaken(int row); // a full row hands on to the next
    void textKeyUp(int row);
    void rightwarry();
    void wbfind(int row); // the code hint for the model character at the row's caret

    // ---- English practice: two rows, judged and counted byte by byte.
    void Label31Click();
    void Label33Click();
    void Label34Click();
    void Label32Click();
    void enputplstring();
    void entextputstring();
    void ToolButton7Click();  // next page
    void ToolButton12Click(); // quit
    void entextKeyDown(int row, int key);
    void entextCharacterTaken(int row);
    void entextKeyUp(int row);
    void entextExit(int row);
    void enrightwarry();
    void enesckeydo();

    // ---- The word drill.
    void Label22Click();
    void Label17Click();
    void Label21Click();
    void Label20Click();
    void Label19Click();
    void Label13Click();
    void Label10Click();
    void Label25Click();
    void Label12Click();
    void bdcputstring();
    void areyouok();
    void bdcputKeyDown(int key);
    void bdcputKeyUp(int key);
    void ToolButton13Click(); // previous
    void ToolButton14Click(); // next
    void ToolButton16Click(); // quit

    // ---- The radical drill.
    void Label49Click();
    void zgputstring();
    void zgshow();
    void zgputKeyDown(int key);
    void zgputKeyUp(int key);
    void zgrightwarry();
    void ToolButton17Click(); // a new row
    void ToolButton19Click(); // quit
    int zgpos = 0;            // 1-based byte position of the current radical in the row
    GbkString zgmarks;        // the marks row without its arrow, taken as a key goes down
    GbkString zgradical;      // the current radical
    GbkString zgkey;          // its key letter: the right answer

    // ---- Chinese tests.
    void Label28Click(); // random start
    void Label27Click(); // from the beginning
    void SpeedButton4Click();

    // ---- Settings. False when the file was there but could not be used: then the
    // shipped values hold and settingsProblem says why.
    bool systemcreat();
    QString settingsProblem;

    // ---- Background music.
    void musicplay();             // the next tune
    void nomusicplay();           // silence
    void MediaPlayer1Notify();    // a tune has ended: the one after it
    void musicBySwitch(int flag); // musicplay when setflags[flag] is "true", else nomusicplay
    void musicByMainSwitch();
    void setMusicPlayer(std::unique_ptr<MusicPlayer> player);
    std::unique_ptr<MusicPlayer> MediaPlayer1;

    // ---- The exercise clock.
    void Timer1Timer();
    // The time source, in milliseconds of a monotonic clock; tests put their own.
    std::function<qint64()> monotonicMs;
    // What the clock shows of the running exercise, in whole seconds: the report's time.
    long long shownSeconds() const { return clock_.shownSeconds(); }

    // ---- Start-up and layout.
    void FormCreate();
    void FormShow();

    // ---- Menus and hints.
    void hidemune();
    void ToolButtonClick(int button); // ToolButton1Click .. ToolButton6Click
    void FormMouseDown();
    void FormMouseMove();
    void Image1MouseDown();
    void exitClick();
    void minClick();
    void Label2Click();
    void Label3Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void previewKeyPress(QString &ch) override; // FormKeyPress: Enter acts as Tab

  protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The status caption, the start time and the exercise's file loaded into RichEdit1 (if it
    // has one); false when the file could not be read and the exercise was given up.
    bool openExercise(const char *status, const char *fileName, LessonKind kind = LessonKind::Chinese);
    // Loads a lesson into RichEdit1; on failure the exercise is given up with a message.
    bool loadLesson(const char *fileName, LessonKind kind);
    static QString lessonProblemText(LessonProblem problem);
    // `drillCodeLength`: the short codes of this length come first in the hint (0: the shortest).
    void startChineseDrill(const char *status, const char *fileName, int drillCodeLength = 0);
    // The steps every typing row takes; `unitBytes` names the page: 2 the Chinese rows, 1
    // the English ones.
    static constexpr int kChineseUnit = 2;
    static constexpr int kEnglishUnit = 1;
    std::span<RowEdit *const> rowsOf(int unitBytes) const;
    void rowEntered(int row);
    void rowLeft(int unitBytes, int row); // cut to the model, then counted
    void rowKeyDown(int unitBytes, int row, int key);
    void rowTaken(int unitBytes, int row); // a full row hands on to the next, or to a new page
    void rowKeyUp(int unitBytes, int row);
    void countActiveRow(int unitBytes);
    // The row's red overlay after what the row holds now, in units of `unitBytes`.
    void judgeRow(int row, const RowEdit *box, int unitBytes);
    bool rowIsFull(int row, const RowEdit *box) const;
    void startChineseTest(const char *status, bool randomStart);
    void startEnglish(const char *status, const char *fileName);
    void startWords(const char *status, const char *fileName);
    void startTune(int number);
    void showRadicalHint(const GbkString &radical);
    void testTimeUp();
    // typedline = the text of the page's row that has the focus, if one has.
    void sampleFocusedRow(int unitBytes);
    // Zero counts for an exercise without typing rows (the word and radical drills).
    void startCountsWithoutRows();

    // English lines and rows: a face whose l and 1 differ, in the cells of the Chinese ones.
    QFont englishFont() const;
    void createChrome();
    void createMenus();
    void createExerciseControls();
    void setHint(QWidget *control, const char *utf8Hint);
    void showHint(const GbkString &hint);

    std::array<GbkLabel *, 6> put_{};
    std::array<GbkLabel *, 6> pd_{};
    std::array<RowEdit *, 6> text_{};
    std::array<RowEdit *, 2> entext_{};
    QHash<const QWidget *, GbkString> hints_;
    Random random_;
    RowTally rowTally_;
    int activeRow_ = 1; // the row last entered: its counts are the ones a recount replaces
    int drillCodeLength_ = 0;
    ExerciseClock clock_;
    void startClock(); // a clock of its own for each exercise
    void showClock();
};

} // namespace tavi
