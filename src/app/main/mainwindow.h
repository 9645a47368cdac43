// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the title strip and the status bar around a stack of screens (the start
// screen with its toolbar and drop-down menus, and a screen for each kind of exercise).
// It makes each exercise's model at its start, shows it on its screen, ends it with the
// report and drops it. It knows its dialogs; they know nothing of it. Its methods are split
// by subsystem into the source files of this folder.

#include "exercise/exercise.h"
#include "exercise/kinds.h"
#include "exercise/radicaldrill.h"
#include "exercise/random.h"
#include "history/history.h"
#include "keyboard/keyboard.h"
#include "loadedtext/session.h"
#include "path/pathsession.h"
#include "platform/musicplayer.h"
#include "practice/todaysession.h"
#include "settings/settings.h"
#include "text/lessoncheck.h"
#include "text/textstore.h"
#include "widgets/flattoolbar.h"
#include "widgets/gbklabel.h"
#include "widgets/menupanel.h"
#include "widgets/picture.h"
#include "widgets/rowedit.h"
#include "widgets/statusbar.h"
#include "wubi/codehint.h"
#include "wubi/codetable.h"
#include "wubi/splits.h"

#include <QHash>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace tavi {

class AboutDialog;
class SettingsDialog;
class ReportDialog;
class QuestionDialog;
class HistoryWindow;
class LoadTextDialog;
class PathDialog;
class ChosenSetDialog;
class ExerciseScreen;
class ChineseScreen;
class EnglishScreen;
class WordScreen;
class RadicalScreen;

// What the status bar says the program is, where no exercise runs.
inline constexpr const char *kProgramKind = "五笔打字练习";

class MainWindow : public QWidget, public KeyPreview {
    Q_OBJECT
  public:
    // `appdir`: the folder of the data files; `programFile`: the program the shortcuts start
    // (by default `tavi` in the data folder, as in a build folder). The main window makes
    // its dialogs and owns them.
    explicit MainWindow(QString appdir, QString programFile = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Reads the settings file. False when the file was there but could not be used: then
    // the shipped values hold and settingsProblem says why.
    bool loadSettings();
    // The settings file the dialog writes: beside the data where that folder is writable,
    // else under the user's config folder.
    QString settingsPath() const;
    const Settings &settings() const { return settings_; }
    // The interface `steps` sizes larger or smaller at the next start, kept in the settings
    // file at once (Ctrl+plus and Ctrl+minus in the rows).
    void stepInterfaceSize(int steps);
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

    // How the history is opened at the first idle moment, off the window's thread:
    // History::open unless a test puts its own (one that takes its time).
    void setHistoryOpener(std::function<History::Opening(const std::string &path)> opener)
    {
        historyOpener_ = std::move(opener);
    }

    // Whether the history is still being opened off the window's thread.
    bool historyBeingOpened() const { return historyOpening_.valid(); }

    // The running exercise, if one runs.
    const Exercise *exercise() const { return exercise_.get(); }

    // A text in the status bar's hint panel.
    void showHint(const GbkString &hint);

    void previewKeyPress(QString &ch) override; // Enter acts as Tab

  protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The path of a data file of the data folder, as the file system spells it.
    std::string dataFile(const char *name) const;

    // What the history keeps of an exercise besides its model.
    struct ExerciseRun {
        ExerciseKind kind = ExerciseKind::ChineseDrill;
        std::int64_t startedAt = 0; // seconds since the epoch
        std::string lesson;         // the lesson's file name, if it has one
        bool pathDrill = false;     // a drill of the learning path
        bool todayPart = false;     // a part of today's practice
        // The items as the drill laid them out, where each typing belongs to one (empty:
        // each unit is its own item).
        std::vector<GbkString> laid{};
    };
    // ---- Start-up and layout.
    void startUp();
    void layOut();
    void placeChrome(); // the title strip, the screens and the status bar, to the window's size
    // The window `pixels` taller than usual for the screen shown (0: as usual).
    void makeRoomBelow(int pixels);
    void createChrome();
    void createScreens();
    // The screens of the exercises and the dialogs, each made the first time it is needed:
    // most runs use few of them, and measuring their captions reads the glyphs of the
    // Chinese face.
    ChineseScreen &chineseScreen();
    EnglishScreen &englishScreen();
    WordScreen &wordScreen();
    RadicalScreen &radicalScreen();
    void addScreen(ExerciseScreen &screen);
    ReportDialog &reportDialog();
    AboutDialog &aboutDialog();
    SettingsDialog &settingsDialog();
    QuestionDialog &questionDialog();
    HistoryWindow &historyWindow();
    LoadTextDialog &loadTextDialog();
    PathDialog &pathDialog();
    void createMenus();
    void loadCodeTables();
    // The short codes alone (the path's stages need no more), read once; whether usable.
    bool loadShortCodes();
    void setHint(QWidget *control, const char *utf8Hint);

    // ---- Menus.
    void hideMenus();
    void openMenu(std::size_t menu);
    void titlePressed();
    void showAbout();
    void showHelp();
    void showSettings();
    void settingsSaved();
    void showHistory();

    // ---- Chinese drills and tests.
    void startRadicalDrill();
    void startWeakCharacterDrill();
    // `drillCodeLength`: the short codes of this length come first in the hint (0: the shortest).
    void startChineseDrill(const char *status, const char *fileName, int drillCodeLength = 0);
    void startChineseTest(const char *status, bool randomStart);
    void startChinesePage(ExerciseKind kind, const char *status, const char *fileName, bool randomStart,
                          int drillCodeLength);
    void giveUpTest(); // a test given up: no report

    // ---- A text practised in segments.
    void startLoadedText(); // the dialog: a text loaded, or one practised before
    void startSegment();    // the segment the practice stands at
    // The exercise is all typed (a segment, a path drill): the report, then what comes next.
    void exerciseTyped();
    // A segment ended: judged, the practice moved on, what the history keeps of it put in
    // `keep`; the line to copy.
    QString segmentEnded(const ReportFigures &figures, const KeyRecord &keys, long long seconds,
                         FinishedExercise &keep);
    // After the history kept it: a text it has taken now is resumable from here on.
    void segmentKept(const FinishedExercise &kept);
    void offerNextSegment(); // after its report: the next one or the same again
    void takeKeptText();     // the new text's id, once the history has taken it

    // ---- The learning paths.
    enum class PathKind { Chinese, English };
    void openPath(PathKind kind); // its window, then its next drill
    // The path with its stages from the data files and where the learner stands from the
    // history; nothing when its data or the history cannot be read (the learner has been told).
    // `quiet`: nothing is said, for what only shows what the path holds.
    std::optional<PathSession> loadPath(PathKind kind, bool quiet = false);
    // The Chinese path's stages from the data files, read once; null when they cannot be.
    const std::vector<PathStage> *chineseStages(bool quiet);
    void startPathDrill();
    // What the report adds after a path drill, once the drill is kept.
    QString pathNews(const PathAdvance &step);
    // The typing of a finished exercise taken into the records of its items, as `keep` is
    // to keep them, and into the path's while one goes on.
    void takeItemRecords(const ExerciseRun &run, const Exercise &finished, const History *store,
                         FinishedExercise &keep);
    // The time an item of the track is meant to take: its path's target.
    double targetMsOf(const std::string &track, const History &store) const;

    // The words of the word lists and the English article, read the first time.
    const std::vector<std::string> &englishWords();

    // ---- Today's practice and the drills of a chosen set.
    // What today holds; nothing when the history or the path cannot be read (the learner
    // has been told).
    std::optional<TodayPlan> todayPlan(bool quiet = false);
    void startToday();
    void startTodayPart();
    void todayPartEnded(); // after its report: the next part, if the learner goes on
    void showTodayOffer(); // on the start screen: what today holds, and the button
    std::vector<ChosenSet> readyMadeSets();
    void startChosenSet(); // the window where the learner chooses, then the drill
    // `units`: about as many as its drill lays out (a page at most; 0: a page); `status`:
    // what the status line says (empty: the set's name).
    void startChosenDrill(const ChosenSet &set, int units = 0, GbkString status = {});

    // ---- English practice and the word drill.
    void startEnglish(const char *status, const char *fileName);
    void startWords(const char *status, const char *fileName);

    // ---- An exercise's life.
    // The lesson file's text; on failure the exercise is given up with a message.
    std::optional<TextStore> loadLesson(const char *fileName, LessonKind kind);
    static QString lessonProblemText(LessonProblem problem);
    // The exercise under way on its screen, with its status, clock and music.
    void begin(ExerciseKind kind, ExerciseScreen *screen, std::unique_ptr<Exercise> model, const char *status,
               const char *lesson);
    void quitExercise(); // Esc or a quit button: the report, except in a test
    // The one way an exercise ends: the clock stopped, the model taken off its screen and
    // the start screen back, all before the history is written or any window shows, so
    // that no tick or key can end it a second time.
    void endExercise();
    std::unique_ptr<Exercise> closeExercise(); // back to the start screen; the model handed over
    void onClockTick();                        // the clock, and the end at the time limit
    int timeLimit() const;                     // minutes
    Music musicOf() const;                     // the switch of the running exercise's music

    // ---- The history.
    // The history, opened when first needed (or at an idle moment after the window is up);
    // null when it cannot be used now (the learner has been told why, and what that means
    // for the exercise to keep, if there is one). A history that was busy or could not be
    // written is tried again the next time.
    std::shared_ptr<History> history(bool toKeepAnExercise = false);
    static QString historyPath();
    // At the idle moment: the history checked and opened off the window's thread (a long
    // one takes a while to check), and taken up once ready, if no exercise runs by then.
    void openHistoryInBackground();
    void takeOpenedHistory();
    // A history set aside earlier that holds more than the one in use: asked to take it back.
    void offerSetAsideHistory(const SetAsideHistory &found);
    // What the history keeps of a finished exercise: its record (none when nothing was
    // typed) and the records of its items.
    FinishedExercise whatToKeep(const ExerciseRun &run, const Exercise &finished, const KeyRecord &keys);
    // All of it kept in one transaction; the learner is told when it cannot be (`also`:
    // what else that means).
    void keepInHistory(FinishedExercise &keep, const QString &also = {});
    KeyRecord keyRecordOf(ExerciseKind kind, const Exercise &exercise) const;
    // 击键 (and 码长) so far in the status bar, each second; the program's name again after.
    void showRunningFigures();
    QString mistakesOf(ExerciseKind kind, const Exercise &finished) const; // for the report
    // The report's keys: English keys, or the keys of the Wubi codes of a Chinese page.
    std::optional<KeyReport> keyReportOf(ExerciseKind kind, const Exercise &finished) const;
    std::string fullCodeOf(const GbkString &character) const; // "" where there is none
    // A character's codes as the hint teaches them ("r · rqyy"; a radical's key letter),
    // for the lists of mistakes; empty when there is none (English keys and words).
    QString codeOf(const GbkString &character, bool radical = false) const;

    // ---- Background music.
    void playMusic(); // the next tune
    void stopMusic();
    void onTuneNotice();
    void musicBySwitch(Music who);
    bool soundOk(); // a sound card or a sound server: asked when music is first wanted
    void startTune(int number);

    QString appdir_;
    QString programFile_;
    std::function<qint64()> monotonicMs_;
    Settings settings_;
    QString settingsProblem_;
    Random random_;
    std::function<int(int)> drawBelow_;
    const RadicalTable radicalTable_;
    std::array<CodeTable, 4> codeTables_; // of entries of one to four characters
    CodeTable shortCodes_;                // every character with its short codes and its full code
    CodeTable candidatePlaces_;           // where each input method offers a flagged code's text
    SplitTable splits_;                   // how each character splits into its radicals
    bool codeTablesLoaded_ = false;
    bool shortCodesRead_ = false, shortCodesUsable_ = false;
    InputEngine inputEngine_; // whose candidates and punctuation keys the hint shows
    HintTables hintTables() const
    {
        return {&shortCodes_,
                {&codeTables_[0], &codeTables_[1], &codeTables_[2], &codeTables_[3]},
                &candidatePlaces_,
                inputEngine_};
    }

    std::unique_ptr<Exercise> exercise_;
    ExerciseRun run_;
    ExerciseScreen *screen_ = nullptr;
    int roomBelow_ = 0; // what the screen shown asked for beyond the window's usual height
    std::shared_ptr<History> history_;
    bool historyGivenUp_ = false; // it was set aside, or no file could be made: said once
    bool historyNewer_ = false;   // a newer version's, read and never written
    bool shownOnce_ = false;
    std::future<History::Opening> historyOpening_; // valid while opened in the background
    std::function<History::Opening(const std::string &)> historyOpener_ = History::open;
    QTimer *historyOpened_ = nullptr; // looks in on it

    std::optional<bool> soundOk_;      // whether there is anywhere to play music; see soundOk()
    std::array<QString, 6> tunePaths_; // entries 1 to 5: the tunes
    int tuneNumber_ = 1;
    std::unique_ptr<MusicPlayer> musicPlayer_;

    ReportDialog *report_ = nullptr;
    AboutDialog *about_ = nullptr;
    SettingsDialog *settingsDialog_ = nullptr;
    QuestionDialog *question_ = nullptr;
    HistoryWindow *historyWindow_ = nullptr;
    LoadTextDialog *loadTextDialog_ = nullptr;
    PathDialog *pathDialog_ = nullptr;

    std::optional<PathSession> pathSession_;   // the learning path last opened, while its drills go on
    std::vector<std::string> englishWords_;    // of the word lists and the article, read once
    std::vector<PathStage> chineseStages_;     // of the Chinese path, read once
    std::optional<TodaySession> todaySession_; // today's practice, while its parts go on
    ChosenSetDialog *chosenSetDialog_ = nullptr;
    GbkLabel *todaySummary_ = nullptr; // on the start screen
    GlyphButton *todayButton_ = nullptr;

    std::optional<LoadedTextSession> loadedText_; // the text practised in segments, while it is
    bool segmentComplete_ = false;                // the segment running was typed to its end
    std::future<std::int64_t> textKept_;          // a new text being kept, off the window's thread

    Picture *titleStrip_ = nullptr; // drags the window
    GlyphButton *helpButton_ = nullptr;
    GlyphButton *minimiseButton_ = nullptr;
    GlyphButton *closeButton_ = nullptr;
    StatusBar *statusBar_ = nullptr;
    QStackedWidget *screens_ = nullptr;
    QWidget *startScreen_ = nullptr;
    FlatToolBar *menuBar_ = nullptr;
    Picture *startPicture_ = nullptr; // the start screen's background
    std::array<MenuPanel *, 6> menuPanels_{};
    // An entry of a drop-down menu. A menu's entries are made when it first opens: measuring
    // their captions reads the glyphs of the Chinese face, which a run need not pay for
    // before the learner looks.
    struct MenuItem {
        std::size_t menu; // 0 to 5
        const char *name;
        const char *caption;
        const char *hint;
        std::function<void()> run;
    };
    std::vector<MenuItem> menuItems_;
    void fillMenu(std::size_t menu);
    ChineseScreen *chineseScreen_ = nullptr;
    EnglishScreen *englishScreen_ = nullptr;
    WordScreen *wordScreen_ = nullptr;
    RadicalScreen *radicalScreen_ = nullptr;
    QTimer *clock_ = nullptr;
    QHash<const QWidget *, GbkString> hints_;
    QHash<QString, QString> lessonCaptions_; // a lesson's file -> its menu entry's caption
};

} // namespace tavi
