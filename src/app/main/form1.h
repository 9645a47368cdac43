#pragma once
// The main window: the title strip and the status bar around a stack of screens (the start
// screen with its toolbar and drop-down menus, and a screen for each kind of exercise).
// It makes each exercise's model at its start, shows it on its screen, ends it with the
// report and drops it. Its methods are split by subsystem into the source files of this
// folder.

#include "codehint.h"
#include "codetable.h"
#include "exercise.h"
#include "historystore.h"
#include "lessoncheck.h"
#include "platform/musicplayer.h"
#include "radicaldrill.h"
#include "random.h"
#include "settings.h"
#include "textstore.h"
#include "widgets/flattoolbar.h"
#include "widgets/gbklabel.h"
#include "widgets/menupanel.h"
#include "widgets/picture.h"
#include "widgets/rowedit.h"
#include "widgets/statusbar.h"

#include <QHash>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tavi {

class Tabout;
class Thelpme;
class Treport;
class Tmessage;
class Thistory;
class ExerciseScreen;
class ChineseScreen;
class EnglishScreen;
class WordScreen;
class RadicalScreen;

class TForm1 : public QWidget, public KeyPreview {
    Q_OBJECT
  public:
    // `appdir`: the folder of the data files; `programFile`: the program the shortcuts start
    // (by default `tavi` in the data folder, as in a build folder).
    explicit TForm1(QString appdir, QString programFile = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // The other windows, made by the program's start.
    void setDialogs(Treport *report, Tabout *about, Thelpme *helpme, Tmessage *message, Thistory *historyWindow);


    // Reads the settings file. False when the file was there but could not be used: then
    // the shipped values hold and settingsProblem says why.
    bool systemcreat();
    // The settings file the dialog writes: beside the data where that folder is writable,
    // else under the user's config folder.
    QString settingsPath() const;
    const Settings &settings() const { return settings_; }
    const QString &settingsProblem() const { return settingsProblem_; }

    // The start screen's music, by its switch.
    void musicByMainSwitch();
    void setMusicPlayer(std::unique_ptr<MusicPlayer> player);
    // Whether there is anywhere to play music: found at start; tests set their own.
    void setSoundOutputs(bool any) { soundOk_ = any; }

    // The time source of the exercises, in milliseconds of a monotonic clock; tests put their own.
    void setTimeSource(std::function<qint64()> source) { monotonicMs_ = std::move(source); }

    // The draws of the exercises' starts: `below(n)` from 0 to n - 1, at random unless a
    // test puts its own.
    void setDraws(std::function<int(int)> below) { drawBelow_ = std::move(below); }

    // The running exercise, if one runs.
    const Exercise *exercise() const { return exercise_.get(); }

    // The history of finished exercises, opened the first time it is needed; null when it
    // cannot be opened (the user has been told why).
    HistoryStore *history();
    // A character's full Wubi code (a radical's key letter, an English key as it is), for
    // the lists of mistakes; empty when there is none.
    QString codeOf(const GbkString &character, bool radical = false) const;

    // A text in the status bar's hint panel.
    void showHint(const GbkString &hint);

    void previewKeyPress(QString &ch) override; // FormKeyPress: Enter acts as Tab

  protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The path of a data file of the data folder, as the file system spells it.
    std::string dataFile(const char *name) const;

    enum class ExerciseKind { ChineseDrill, ChineseTest, English, Words, Radicals, WeakCharacters };

    // ---- Start-up and layout.
    void FormCreate();
    void FormShow();
    void createChrome();
    void createScreens();
    void createMenus();
    void loadCodeTables();
    void setHint(QWidget *control, const char *utf8Hint);

    // ---- Menus.
    void hidemune();
    void ToolButtonClick(int button); // ToolButton1Click .. ToolButton6Click
    void FormMouseDown();
    void FormMouseMove();
    void Image1MouseDown();
    void Label2Click(); // about
    void Label3Click(); // help
    void Label6Click(); // settings
    void Label7Click(); // quit the program
    void Label8Click(); // minimise
    void showHistory();

    // ---- Chinese drills and tests.
    void Label49Click(); // radicals
    void Label44Click();
    void Label47Click();
    void Label46Click();
    void Label40Click();
    void Label48Click();
    void Label37Click();
    void Label52Click();
    void Label28Click(); // random test
    void Label27Click(); // test from the beginning
    void startWeakCharacterDrill();
    // `drillCodeLength`: the short codes of this length come first in the hint (0: the shortest).
    void startChineseDrill(const char *status, const char *fileName, int drillCodeLength = 0);
    void startChineseTest(const char *status, bool randomStart);
    void startChinesePage(ExerciseKind kind, const char *status, const char *fileName, bool randomStart,
                          int drillCodeLength);
    void SpeedButton4Click(); // a test given up: no report

    // ---- English practice and the word drill.
    void Label31Click();
    void Label33Click();
    void Label34Click();
    void Label32Click();
    void Label22Click();
    void Label17Click();
    void Label21Click();
    void Label20Click();
    void Label19Click();
    void Label13Click();
    void Label10Click();
    void Label25Click();
    void Label12Click();
    void startEnglish(const char *status, const char *fileName);
    void startWords(const char *status, const char *fileName);

    // ---- An exercise's life.
    // The lesson file's text; on failure the exercise is given up with a message.
    std::optional<TextStore> loadLesson(const char *fileName, LessonKind kind);
    static QString lessonProblemText(LessonProblem problem);
    // The exercise under way on its screen, with its status, clock and music.
    void begin(ExerciseKind kind, ExerciseScreen *screen, std::unique_ptr<Exercise> model, const char *status,
               const char *lesson);
    void esckeydo();                                  // Esc or a quit button: the report, except in a test
    void endExercise();                               // the last answers counted, then the report
    void closeExercise();                             // back to the start screen, the exercise dropped
    void keepInHistory(const ReportFigures &figures); // the exercise, as the report shows it
    QString mistakesOfExercise() const;               // for the report: the characters missed most
    void Timer1Timer();                               // the clock, and the end at the time limit
    int timeLimit() const;                            // minutes
    Music musicOf() const;                            // the switch of the running exercise's music

    // ---- Background music.
    void musicplay();   // the next tune
    void nomusicplay(); // silence
    void MediaPlayer1Notify();
    void musicBySwitch(Music who);
    void startTune(int number);

    QString appdir_;
    QString programFile_;
    std::function<qint64()> monotonicMs_;
    Settings settings_;
    QString settingsProblem_;
    Random random_;
    std::function<int(int)> drawBelow_;
    const RadicalDrill::Table zgtable_;
    CodeTable wbbook1_, wbbook2_, wbbook3_, wbbook4_;
    CodeTable wbjm_; // every character with its short codes and its full code
    HintTables hintTables() const { return {&wbjm_, {&wbbook1_, &wbbook2_, &wbbook3_, &wbbook4_}}; }

    std::unique_ptr<Exercise> exercise_;
    ExerciseKind kind_ = ExerciseKind::ChineseDrill;
    ExerciseScreen *screen_ = nullptr;
    std::int64_t startedAt_ = 0; // seconds since the epoch
    std::string lesson_;
    std::unique_ptr<HistoryStore> history_;
    bool historyTried_ = false;

    bool soundOk_ = false;
    std::array<QString, 6> musicfile_; // entries 1 to 5: the tunes
    int musicno_ = 1;
    std::unique_ptr<MusicPlayer> MediaPlayer1;

    Treport *report_ = nullptr;
    Tabout *about_ = nullptr;
    Thelpme *helpme_ = nullptr;
    Tmessage *message_ = nullptr;
    Thistory *historyWindow_ = nullptr;

    Picture *Image1 = nullptr; // title strip; drags the window
    GlyphButton *help = nullptr;
    GlyphButton *min = nullptr;
    GlyphButton *exit = nullptr;
    StatusBar *StatusBar1 = nullptr;
    QStackedWidget *screens_ = nullptr;
    QWidget *startScreen_ = nullptr;
    FlatToolBar *ToolBar1 = nullptr;
    Picture *Image8 = nullptr; // the start screen's background
    std::array<MenuPanel *, 6> Panel{};
    ChineseScreen *chinese_ = nullptr;
    EnglishScreen *english_ = nullptr;
    WordScreen *words_ = nullptr;
    RadicalScreen *radicals_ = nullptr;
    QTimer *Timer1 = nullptr;
    QHash<const QWidget *, GbkString> hints_;
};

} // namespace tavi
