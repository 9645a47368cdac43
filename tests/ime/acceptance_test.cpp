// SPDX-License-Identifier: GPL-3.0-or-later
// Types real Wubi codes through a real input method (fcitx5 or ibus, named by TAVI_IME)
// into the running program, the way learners type: the habitual space after every code,
// rolling over from one code into the next at a row's end, the input method left on in
// the drills that take Latin keys. Run by run-acceptance, which starts a virtual display,
// a private session bus and the input method, and sets QT_IM_MODULE.

#include "exercise/report.h"
#include "main/mainwindow.h"
#include "modal.h"
#include "platform/desktop.h"
#include "reportdialog.h"
#include "text/textstore.h"
#include "widgets/codecapsview.h"
#include "widgets/qtgbk.h"
#include "wubi/codehint.h"
#include "wubi/radicals.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>

namespace tavi {
namespace {

const QString kEngine = qEnvironmentVariable("TAVI_IME");
const GbkString kBlank = "\xA1\xA1";
const GbkString kCross = "\xA1\xC1";

// Where the test is, said if it ever has to be stopped.
std::atomic<const char *> stage{"start"};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Presses keys on the display as a person would, through the X server: xdotool's
// commands (`key a b`, `keydown space`, ...) in one run.
void xdotool(const QStringList &commands)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), commands);
    // Let the program handle the keys (and the input method's answers) while they come.
    QElapsedTimer waited;
    waited.start();
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(10) && waited.elapsed() < 30'000)
        QApplication::processEvents();
    QTest::qWait(400);
}

void pressKeys(const QStringList &keys)
{
    xdotool(QStringList{"key", "--delay", "80"} + keys);
}

// Waits until `window` is the active one. A Wayland compositor activates a window when it
// has mapped it, in its own time, and Qt there cannot ask for it: the wait is for that.
bool becameActive(QWidget *window, int ms)
{
    return QTest::qWaitFor([window] { return window->isActiveWindow(); }, ms);
}

// A code typed as learners do: its letters, then the space (or the selection key `pick`).
QStringList codeKeys(const QString &code, char pick = 0)
{
    QStringList keys;
    for (const QChar letter : code)
        keys << QString(letter);
    return keys << (pick != 0 ? QString(QLatin1Char(pick)) : QStringLiteral("space"));
}

QString fcitx5State()
{
    return run(QStringLiteral("fcitx5-remote"), {});
}

bool inputMethodOn()
{
    if (kEngine == QLatin1String("ibus"))
        return run(QStringLiteral("ibus"), {QStringLiteral("engine")}) == QLatin1String("table:wubi-jidian86");
    return fcitx5State() == QLatin1String("2");
}

void switchInputMethodOn()
{
    if (kEngine == QLatin1String("ibus")) {
        run(QStringLiteral("ibus"), {QStringLiteral("engine"), QStringLiteral("table:wubi-jidian86")});
    } else {
        // fcitx5 takes the trigger key only once the window's input context is up
        // ("1": there, off), which can take some seconds after a fresh start.
        ASSERT_TRUE(QTest::qWaitFor([] { return fcitx5State() == QLatin1String("1"); }, 30000));
        pressKeys({"ctrl+space"});
    }
    ASSERT_TRUE(QTest::qWaitFor(inputMethodOn, 5000));
    QTest::qWait(300);
}

// The full code of the `index`th character (0-based) of a model line, from the program's table.
QString codeOf(const GbkString &line, int index)
{
    static const CodeTable table = [] {
        CodeTable loaded;
        EXPECT_FALSE(loaded.loadFromFile(TAVI_APPDIR "/tavi.sy1"));
        return loaded;
    }();
    const CodeHint hint = lookUpHint({nullptr, {&table}}, substring(line, 2 * index + 1, 2));
    return QString::fromStdString(fullCode(hint));
}

// A widget of the main window by its object name, on the screen named `screen`.
template <class T = QWidget> T *widget(MainWindow &f, const char *screen, const char *name)
{
    T *found = f.findChild<QWidget *>(QLatin1String(screen))->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
GbkString caption(MainWindow &f, const char *screen, const char *name)
{
    return widget<GbkLabel>(f, screen, name)->caption();
}

// A click on the entry `entry` of the toolbar's menu number `menu`.
void chooseMenu(MainWindow &f, int menu, const char *entry)
{
    QTest::mouseClick(f.findChild<QWidget *>(QStringLiteral("menuButton%1").arg(menu)), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QWidget *>(QLatin1String(entry)), Qt::LeftButton);
}

GbkString blanks(int count)
{
    GbkString out;
    for (int i = 0; i < count; ++i)
        out += kBlank;
    return out;
}

// The figures of the keys as a report shows them, by their roles: "keys" → "57".
std::map<QString, QString> shownKeyFigures;

// Ends the exercise with `keys` and reads the report's figures before closing it.
ReportFigures reportAfterKeys(MainWindow &window, const QStringList &keys)
{
    ReportFigures shown;
    bool reported = false;
    modal::answerForTests([&](QDialog &report) {
        shown.right = std::stoi(report.findChild<GbkLabel *>("right")->caption());
        shown.wrong = std::stoi(report.findChild<GbkLabel *>("wrong")->caption());
        shownKeyFigures.clear();
        for (const char *id :
             {"keys", "keysPerCharacter", "imeBackspaces", "takenBack", "reselections", "wordShare", "keyAccuracy"})
            if (const auto *label = report.findChild<QLabel *>(QLatin1String(id)))
                shownKeyFigures[QLatin1String(id)] = label->accessibleName().section(u' ', 1);
        // TAVI_REPORT_SCREENSHOT=file.png keeps a picture of a Chinese report (the README's).
        if (const QString shot = qEnvironmentVariable("TAVI_REPORT_SCREENSHOT");
            !shot.isEmpty() && shownKeyFigures.count(QStringLiteral("keysPerCharacter"))) {
            // Laid out as it shows, but never mapped: the input method's window keeps the focus.
            report.setAttribute(Qt::WA_DontShowOnScreen);
            report.show();
            report.grab().save(shot);
            report.hide();
            report.setAttribute(Qt::WA_DontShowOnScreen, false);
        }
        reported = true;
        return int(QDialog::Accepted);
    });
    pressKeys(keys);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported; }, 5000));
    modal::answerForTests({});
    window.activateWindow();
    EXPECT_TRUE(becameActive(&window, 5000));
    return shown;
}

// Switches the input method on in a drill and ends it, leaving the input method on for the
// exercise that follows, so that the switch is no key of it.
void switchOnInADrill(MainWindow &f)
{
    chooseMenu(f, 1, "highFrequencyEntry");
    switchInputMethodOn();
    if (::testing::Test::HasFatalFailure())
        return;
    reportAfterKeys(f, {"Escape"});
}

// Loads `text` from the clipboard as a text of the learner's own, whole, and starts it.
void startLoadedText(MainWindow &f, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    modal::answerForTests([](QDialog &loader) {
        QTest::mouseClick(loader.findChild<QPushButton *>("fromClipboard"), Qt::LeftButton);
        loader.findChild<QComboBox *>("segmentLength")->setCurrentIndex(6); // the whole text
        QTest::mouseClick(loader.findChild<QWidget *>("startText"), Qt::LeftButton);
        return loader.result();
    });
    chooseMenu(f, 1, "loadTextEntry");
    modal::answerForTests({});
    f.activateWindow();
    ASSERT_TRUE(becameActive(&f, 5000));
    ASSERT_TRUE(inputMethodOn());
}

// A line edit that keeps every text the input method commits to it, one entry a commit.
class CommitLog : public QLineEdit {
  public:
    QStringList commits;

  protected:
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        if (!event->commitString().isEmpty())
            commits << event->commitString();
        QLineEdit::inputMethodEvent(event);
    }
};

// What the hint tells the learner to type for a character or a phrase, whether it says to
// look at the candidates, and the selection key it names there.
struct HintedCode {
    GbkString text;
    QString code;
    bool flagged = false;
    char pick = 0;
    // Typed as the hint says: its letters, then the space or the key it names.
    bool typable() const { return !code.isEmpty() && (!flagged || pick != 0); }
};

HintedCode firstCodeOf(const GbkString &text, const HintCode &code)
{
    return {text, QString::fromStdString(code.letters), code.shared, code.pick};
}

// The code a character's hint leads with (a punctuation mark's first keys).
HintCode leadCodeOf(const CodeHint &hint)
{
    if (!hint.keys.empty())
        return {hint.keys.substr(0, hint.keys.find(' ')), false};
    return hint.codes.empty() ? HintCode{} : hint.codes[hint.lead];
}

class ProgramTables {
  public:
    ProgramTables()
    {
        const char *names[] = {"tavi.sy1", "tavi.sy2", "tavi.sy3", "tavi.sy4"};
        for (std::size_t i = 0; i < tables_.size(); ++i)
            EXPECT_FALSE(tables_[i].loadFromFile(std::string(TAVI_APPDIR "/") + names[i]));
        EXPECT_FALSE(shortCodes_.loadFromFile(TAVI_APPDIR "/tavi.jm"));
        EXPECT_FALSE(places_.loadFromFile(TAVI_APPDIR "/candidates.tav"));
    }
    HintTables hint() const
    {
        return {&shortCodes_, {&tables_[0], &tables_[1], &tables_[2], &tables_[3]}, &places_, desktop::inputEngine()};
    }
    const CodeTable &places() const { return places_; }

  private:
    std::array<CodeTable, 4> tables_;
    CodeTable shortCodes_;
    CodeTable places_;
};

GbkString lessonText(const char *name)
{
    TextStore lesson;
    EXPECT_FALSE(lesson.loadFromFile(std::string(TAVI_APPDIR "/") + name));
    return lesson.text();
}

// Characters of the drills and the article with the first code their hint shows, each
// character once; `step` apart in each lesson.
std::vector<HintedCode> hintedCharacters(const HintTables &tables)
{
    const struct {
        const char *lesson;
        int drillCodeLength;
        int step; // characters
        int count;
    } sources[]{{"Gpz.tav", 0, 9, 90}, {"Ejjm.tav", 2, 11, 40}, {"sjjm.tav", 3, 7, 50}, {"Clesson.txt", 0, 31, 60}};
    std::vector<HintedCode> hinted;
    std::set<GbkString> seen;
    for (const auto &source : sources) {
        const GbkString text = lessonText(source.lesson);
        int taken = 0;
        for (int at = 1; at + 1 <= byteLength(text) && taken < source.count; at += 2 * source.step) {
            const GbkString character = substring(text, at, 2);
            if (!seen.insert(character).second)
                continue;
            hinted.push_back(firstCodeOf(character, leadCodeOf(lookUpHint(tables, character, source.drillCodeLength))));
            ++taken;
        }
    }
    return hinted;
}

// The most frequent common characters with a code that one engine gives first and the
// other does not, each with the code its hint leads with in the engine in use.
std::vector<HintedCode> charactersTheEnginesDisagreeOn(const ProgramTables &tables)
{
    const GbkString common = lessonText("cyz.tav");
    std::set<GbkString> disagreed;
    const std::string_view places = tables.places().text();
    for (std::size_t at = 0; at < places.size();) {
        const std::size_t end = std::min(places.find("\r\n", at), places.size());
        const std::string_view line = places.substr(at, end - at);
        at = end + 2;
        if (line.size() < 7 || line[2] != ' ' || line.ends_with("1 1"))
            continue;
        const bool oneFirst = line.ends_with(" 1") || line[line.size() - 3] == '1';
        if (oneFirst && common.find(line.substr(0, 2)) != std::string::npos)
            disagreed.insert(GbkString(line.substr(0, 2)));
    }
    // The most frequent of them, which a learner meets.
    constexpr std::size_t kTaken = 40;
    std::vector<HintedCode> hinted;
    for (int at = 1; at + 1 <= byteLength(common) && hinted.size() < kTaken; at += 2)
        if (const GbkString character = substring(common, at, 2); disagreed.contains(character))
            hinted.push_back(firstCodeOf(character, leadCodeOf(lookUpHint(tables.hint(), character))));
    return hinted;
}

// Phrases of the phrase drills with their codes, each once.
std::vector<HintedCode> hintedPhrases(const HintTables &tables)
{
    std::vector<HintedCode> hinted;
    std::set<GbkString> seen;
    for (const char *lesson : {"ezcz.tav", "shzcz.tav", "szcz.tav"}) {
        const GbkString text = lessonText(lesson);
        int taken = 0;
        for (int at = 1; at + 1 <= byteLength(text) && taken < 18; at += 2 * 23) {
            const CodeHint hint = lookUpHint(tables, substring(text, at, 8));
            if (hint.longestFound == 0)
                continue;
            const CodeHint::Phrase &longest = *hint.phrases[static_cast<std::size_t>(hint.longestFound - 2)];
            if (seen.insert(longest.text).second) {
                hinted.push_back(firstCodeOf(longest.text, longest.code));
                ++taken;
            }
        }
    }
    return hinted;
}

// The hint's first code, typed into a fresh input method with the habitual space, gives
// its character or phrase first wherever the hint does not say to look at the candidates,
// and at the selection key it names where it does.
TEST(HintAgainstAFreshInputMethod, TheFirstCodeGivesItsCharacterOrIsFlagged)
{
    ASSERT_TRUE(kEngine == QLatin1String("fcitx5") || kEngine == QLatin1String("ibus"));
    stage = "the hints' codes";
    const ProgramTables tables;
    std::vector<HintedCode> characters = hintedCharacters(tables.hint());
    std::vector<HintedCode> phrases = hintedPhrases(tables.hint());
    // Only what the hint gives without a flag, or with its key, is typed: a flagged code
    // without one says "look".
    const auto isCode = [](const QString &code) {
        return !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'a' && c <= u'y'; });
    };
    // Punctuation has keys, not codes: it is typed on its own below.
    std::erase_if(characters, [&](const HintedCode &h) { return !h.code.isEmpty() && !isCode(h.code); });
    const auto typable = [](std::vector<HintedCode> all) {
        std::erase_if(all, [](const HintedCode &h) { return !h.typable(); });
        return all;
    };
    std::vector<HintedCode> typed = typable(characters);
    const std::size_t typedCharacters = typed.size();
    ASSERT_GE(typedCharacters, 200u);
    // The characters whose flag differs between the engines, by this engine's hint.
    const std::vector<HintedCode> disagreed = charactersTheEnginesDisagreeOn(tables);
    ASSERT_GE(disagreed.size(), 30u);
    const std::size_t picked = static_cast<std::size_t>(
        std::count_if(disagreed.begin(), disagreed.end(), [](const HintedCode &h) { return h.pick != 0; }));
    // Phrases fcitx5 lacks, or commits as another word at their fourth key: its hint does
    // not offer them, ibus's does.
    for (const char *phrase : {"爱立信", "齐齐哈尔", "呼伦贝尔", "卡巴斯基", "八荣八耻"}) {
        const CodeHint hint = lookUpHint(tables.hint(), gbk(phrase));
        const bool offered = hint.longestFound * 2 == byteLength(gbk(phrase));
        EXPECT_EQ(offered, kEngine == QLatin1String("ibus")) << phrase;
        if (offered)
            phrases.push_back(
                firstCodeOf(gbk(phrase), hint.phrases[static_cast<std::size_t>(hint.longestFound - 2)]->code));
    }
    const std::vector<HintedCode> typedPhrases = typable(phrases);
    ASSERT_GE(typedPhrases.size(), 50u);
    // Shorter codes first: what an input method learns from a commit then reorders no code
    // still to come (a code's candidates are its own entries and its longer completions).
    // The characters the engines disagree on go before the drills' own: they are rarer, and
    // a commit of the common character that shares their code would teach the engine to
    // put it first (fcitx5 learns 妥 and then gives it at 舀's evf).
    const auto shorterFirst = [](std::vector<HintedCode> codes) {
        std::stable_sort(codes.begin(), codes.end(),
                         [](const HintedCode &a, const HintedCode &b) { return a.code.size() < b.code.size(); });
        return codes;
    };
    std::vector<HintedCode> drills = shorterFirst(typed);
    typed = shorterFirst(typable(disagreed));
    for (const HintedCode &h : drills)
        if (std::none_of(typed.begin(), typed.end(), [&](const HintedCode &t) { return t.text == h.text; }))
            typed.push_back(h);
    typed.insert(typed.end(), typedPhrases.begin(), typedPhrases.end());
    std::map<int, int> byLength;
    for (const HintedCode &h : typed)
        ++byLength[static_cast<int>(h.code.size())];
    EXPECT_GT(byLength[3], 20);
    EXPECT_GT(byLength[4], 20);

    QWidget window;
    auto *edit = new CommitLog;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(becameActive(&window, 10000));
    edit->setFocus();
    switchInputMethodOn();
    if (::testing::Test::HasFatalFailure())
        return;
    constexpr std::size_t kBatch = 40;
    for (std::size_t from = 0; from < typed.size(); from += kBatch) {
        QStringList keys{"key", "--delay", "40"};
        for (std::size_t i = from; i < std::min(typed.size(), from + kBatch); ++i)
            keys << codeKeys(typed[i].code, typed[i].pick);
        xdotool(keys);
    }
    (void)QTest::qWaitFor([&] { return edit->commits.size() >= static_cast<int>(typed.size()); }, 5000);
    if (edit->commits.size() != static_cast<int>(typed.size())) {
        QStringList sent;
        for (const HintedCode &h : typed)
            sent << toQt(h.text) + u' ' + h.code + (h.pick != 0 ? QString(QLatin1Char(h.pick)) : QString());
        FAIL() << "one commit a code: " << typed.size() << " codes, " << edit->commits.size()
               << " commits\ncodes: " << sent.join(", ").toStdString()
               << "\ncommits: " << edit->commits.join(", ").toStdString();
    }
    QStringList wrong;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (edit->commits[static_cast<int>(i)] != toQt(typed[i].text))
            wrong << toQt(typed[i].text) + u' ' + typed[i].code +
                         (typed[i].pick != 0 ? QString(QLatin1Char(typed[i].pick)) : QString()) +
                         QStringLiteral(" → ") + edit->commits[static_cast<int>(i)];
    EXPECT_TRUE(wrong.isEmpty()) << kEngine.toStdString() << " gave something else first for " << wrong.size() << " of "
                                 << typed.size()
                                 << " codes typed as the hint says: " << wrong.join(QStringLiteral(", ")).toStdString();
    std::printf("%s: %zu characters and %zu phrases typed by the hint's first code; %zu and %zu flagged without a "
                "key; %zu characters the engines disagree on, %zu of them by a selection key\n",
                qPrintable(kEngine), typedCharacters, typedPhrases.size(), characters.size() - typedCharacters,
                phrases.size() - typedPhrases.size(), disagreed.size(), picked);

    // The keys the hint shows for punctuation give the mark in this engine.
    stage = "punctuation keys";
    const std::map<QChar, QString> keyNames{{u',', "comma"}, {u'.', "period"}, {u';', "semicolon"}};
    for (const char *mark : {"，", "。", "；"}) {
        const QString keys = toQt(punctuationKey(gbk(mark), tables.hint().engine));
        QStringList pressed;
        for (const QChar key : keys)
            pressed << keyNames.at(key);
        edit->clear();
        pressKeys(pressed);
        EXPECT_EQ(edit->text(), QString::fromUtf8(mark)) << "keys " << keys.toStdString();
    }

    if (kEngine == QLatin1String("fcitx5")) {
        pressKeys({"ctrl+space"}); // off again, as the next window expects to find it
        EXPECT_TRUE(QTest::qWaitFor([] { return fcitx5State() == QLatin1String("1"); }, 5000));
    }
}

TEST(WubiThroughAnInputMethod, WhatIsTypedRightIsNeverMarkedWrong)
{
    ASSERT_TRUE(kEngine == QLatin1String("fcitx5") || kEngine == QLatin1String("ibus"));
    MainWindow f(QStringLiteral(TAVI_APPDIR));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(becameActive(&f, 10000));

    chooseMenu(f, 1, "highFrequencyEntry");
    const char *page = "chinesePage";
    const GbkString line1 = caption(f, page, "modelLine1");
    const GbkString line2 = caption(f, page, "modelLine2");
    RowEdit *row1 = widget<RowEdit>(f, page, "row1");
    RowEdit *row2 = widget<RowEdit>(f, page, "row2");
    ASSERT_TRUE(row1->hasFocus());
    stage = "switching the input method on";
    switchInputMethodOn();
    if (::testing::Test::HasFatalFailure())
        return;

    stage = "the caps of a code as it is composed";
    // The first character's full code a key at a time: each letter in lights the cap after
    // it, on caps that spell what is typed (fcitx5 shows the code as it composes, ibus a
    // candidate: there the keys tell how far it has come).
    const auto *caps = widget<CodeCapsView>(f, page, "codeCaps");
    const QString firstCode = codeOf(line1, 0);
    ASSERT_GE(firstCode.size(), 2);
    EXPECT_EQ(caps->litCap(), 0);
    for (int typed = 1; typed < firstCode.size(); ++typed) {
        pressKeys({firstCode.mid(typed - 1, 1)});
        EXPECT_TRUE(QString::fromStdString(caps->caps().code).startsWith(firstCode.left(typed)))
            << caps->caps().code << " for " << firstCode.left(typed).toStdString();
        EXPECT_EQ(caps->litCap(), typed) << firstCode.left(typed).toStdString();
        // TAVI_CAPS_SCREENSHOT=file.png keeps a picture of the page mid-code (the README's).
        if (const QString shot = qEnvironmentVariable("TAVI_CAPS_SCREENSHOT"); !shot.isEmpty() && typed == 1)
            f.grab().save(shot);
    }

    stage = "the high-frequency drill";
    // Full codes, each with the habitual space: fcitx5 commits a code with one match at its
    // fourth key and passes the space on; ibus commits on the space.
    QStringList keys{firstCode.right(1), QStringLiteral("space")};
    for (int i = 1; i < 4; ++i)
        keys << codeKeys(codeOf(line1, i));
    pressKeys(keys);
    EXPECT_EQ(caps->litCap(), 0); // the next character's code, nothing of it in yet
    EXPECT_EQ(row1->gbkText(), substring(line1, 1, 8));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(4));

    // One character typed wrong: 一 (g), or 工 (a) where the line has 一. One mark, on it alone.
    const bool lineHasOne = substring(line1, 9, 2) == gbk("一");
    const GbkString wrong = gbk(lineHasOne ? "工" : "一");
    pressKeys(codeKeys(lineHasOne ? QStringLiteral("a") : QStringLiteral("g")));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(4) + substring(line1, 9, 2));

    // The rest of the row but its last character as one commit, then the last code rolled
    // over into the next row's first: its first key goes down before the space is up.
    QInputMethodEvent rest;
    rest.setCommitString(toQt(substring(line1, 11, 54)));
    QApplication::sendEvent(f.focusWidget(), &rest);
    QTest::keyRelease(f.focusWidget(), Qt::Key_Space);
    const QString last = codeOf(line1, 32);
    const QString next = codeOf(line2, 0);
    QStringList rollover{"key", "--delay", "80"};
    for (const QChar letter : last)
        rollover << QString(letter);
    rollover << "keydown"
             << "space"
             << "sleep"
             << "0.08"
             << "keydown" << next.left(1) << "sleep"
             << "0.08"
             << "keyup"
             << "space"
             << "sleep"
             << "0.08"
             << "keyup" << next.left(1) << "key"
             << "--delay"
             << "80";
    for (const QChar letter : next.mid(1))
        rollover << QString(letter);
    rollover << "space";
    xdotool(rollover);
    EXPECT_EQ(row1->gbkText(), substring(line1, 1, 8) + wrong + substring(line1, 11, 56));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(4) + substring(line1, 9, 2) + blanks(28));
    EXPECT_EQ(row2->gbkText(), substring(line2, 1, 2));
    EXPECT_EQ(caption(f, page, "marks2"), kBlank);

    // TAVI_SCREENSHOT=file.png keeps a picture of the drill as typed (the README's).
    if (const QString shot = qEnvironmentVariable("TAVI_SCREENSHOT"); !shot.isEmpty())
        f.grab().save(shot);
    const ReportFigures drill = reportAfterKeys(f, {"Escape"});
    EXPECT_EQ(drill.right, 33);
    EXPECT_EQ(drill.wrong, 1);

    stage = "the radical drill";
    // The radical drill with the input method still on: the right key is right, a wrong
    // one (Z has no radicals) gets its cross.
    ASSERT_TRUE(inputMethodOn());
    chooseMenu(f, 1, "radicalDrillEntry");
    const RadicalTable table;
    const Radical *entry = table.find(substring(caption(f, "radicalPage", "radicals"), 1, 2));
    ASSERT_TRUE(entry);
    pressKeys({QString::fromLatin1(entry->keyText().c_str()), "z"});
    EXPECT_EQ(substring(caption(f, "radicalPage", "radicalMarks"), 1, 4), entry->radical + kCross);
    const ReportFigures radicals = reportAfterKeys(f, {"Escape"});
    EXPECT_EQ(radicals.right, 1);
    EXPECT_EQ(radicals.wrong, 1);

    stage = "the level-3 drill";
    // The level-3 drill typed by the code the hint shows first, as a learner would.
    chooseMenu(f, 1, "shortCodes3Entry");
    const GbkString levelThree = caption(f, page, "modelLine1");
    for (int i = 0; i < 20; ++i) {
        const QString shown = toQt(caption(f, page, "codeHint1"));
        ASSERT_EQ(shown.left(1), toQt(substring(levelThree, 2 * i + 1, 2))) << i;
        pressKeys(codeKeys(shown.section(QLatin1Char(' '), 1, 1).remove(QStringLiteral("重"))));
    }
    EXPECT_EQ(row1->gbkText(), substring(levelThree, 1, 40));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(20));
    reportAfterKeys(f, {"Escape"});

    stage = "English practice";
    // English practice with the input method still on: the keys reach the row as keys.
    ASSERT_TRUE(inputMethodOn());
    chooseMenu(f, 2, "englishBasicEntry");
    const QString model = toQt(caption(f, "englishPage", "modelLine1")).left(4); // letters of the finger drill
    QStringList letters;
    for (const QChar key : model) {
        ASSERT_TRUE(key.isLower() || key == u' ') << model.toStdString();
        letters << (key == u' ' ? QStringLiteral("space") : QString(key));
    }
    pressKeys(letters);
    EXPECT_EQ(widget<RowEdit>(f, "englishPage", "englishRow1")->text(), model);
    EXPECT_EQ(caption(f, "englishPage", "marks1"), "    ");
    const ReportFigures english = reportAfterKeys(f, {"Escape"});
    EXPECT_EQ(english.right, 4);
    EXPECT_EQ(english.wrong, 0);
}

// The figures count every key as it was pressed, whichever engine took it: clean codes
// with the habitual space (fcitx5 commits a unique code at its fourth key and the space
// then reaches the row; ibus commits on the space), a code abandoned with Escape, a
// Backspace inside a code, a committed character taken back, a phrase, a second candidate,
// a phrase and a character typed on without a space.
TEST(WubiThroughAnInputMethod, TheFiguresCountTheKeysAsTheyWerePressed)
{
    ASSERT_TRUE(kEngine == QLatin1String("fcitx5") || kEngine == QLatin1String("ibus"));
    MainWindow f(QStringLiteral(TAVI_APPDIR));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(becameActive(&f, 10000));
    stage = "the figures: switching the input method on";
    switchOnInADrill(f);
    if (::testing::Test::HasFatalFailure())
        return;
    chooseMenu(f, 1, "highFrequencyEntry");
    ASSERT_TRUE(inputMethodOn());

    stage = "the figures: typing";
    const GbkString line = caption(f, "chinesePage", "modelLine1");
    std::array<QString, 6> codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = codeOf(line, static_cast<int>(i));
    int keys = 0, committed = 0, wasted = 0;
    QStringList sequence;
    const auto type = [&](const QStringList &pressed) {
        sequence << pressed;
        keys += static_cast<int>(pressed.size());
    };
    for (std::size_t i = 0; i < 4; ++i) { // clean codes, each with its space
        type(codeKeys(codes[i]));
        ++committed;
    }
    // fcitx5 switched off and on again with its trigger: no key of the exercise.
    if (kEngine == QLatin1String("fcitx5"))
        sequence << "ctrl+space"
                 << "ctrl+space";
    type({"k", "h", "Escape"}); // abandoned
    wasted += 3;
    const QString &fifth = codes[4];
    QStringList corrected{fifth.left(1), fifth.mid(1, 1), "BackSpace"};
    corrected << codeKeys(fifth.mid(1));
    type(corrected); // a Backspace inside the code
    wasted += 1;
    ++committed;
    type(codeKeys(codes[5]) << "BackSpace"); // committed, then taken back
    wasted += static_cast<int>(codes[5].size()) + 2;
    ++committed;
    type(codeKeys(codes[5])); // and typed again
    ++committed;
    type(codeKeys(QStringLiteral("wqvb"))); // 你好
    committed += 2;
    type({"a", "2"}); // the second candidate of a
    ++committed;
    // 中国 and 你 without a space between: fcitx5 commits 中国 as w comes, ibus both at once.
    type({"k", "h", "l", "g", "w", "q", "i", "y", "space"});
    committed += 3;
    pressKeys(sequence);

    stage = "the figures: the report";
    reportAfterKeys(f, {"Escape"});
    // As the report prints them.
    const auto decimals = [](double value, int places) { return QString::asprintf("%.*f", places, value); };
    const std::map<QString, QString> expected{
        {"keys", QString::number(keys)},
        {"keysPerCharacter", decimals(double(keys) / committed, 2)},
        {"imeBackspaces", "1"},
        {"takenBack", "1"},
        {"reselections", "1"},
        {"wordShare", decimals(100.0 * (2 + 2) / committed, 0) + '%'},
        {"keyAccuracy", decimals(100.0 * (keys - wasted) / keys, 1) + '%'},
    };
    EXPECT_EQ(shownKeyFigures, expected) << kEngine.toStdString() << " typed " << sequence.join(' ').toStdString();
    QStringList said;
    for (const auto &[id, value] : shownKeyFigures)
        said << id + '=' + value;
    std::printf("%s: %s\n", qPrintable(kEngine), qPrintable(said.join(' ')));
}

// A text of the learner's own with half-width punctuation, loaded from the clipboard, is
// typed with the input method's usual punctuation keys without a false mark.
TEST(WubiThroughAnInputMethod, ALoadedTextTypesWithTheUsualPunctuationKeys)
{
    ASSERT_TRUE(kEngine == QLatin1String("fcitx5") || kEngine == QLatin1String("ibus"));
    MainWindow f(QStringLiteral(TAVI_APPDIR));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(becameActive(&f, 10000));
    stage = "a loaded text: switching the input method on";
    switchOnInADrill(f);
    if (::testing::Test::HasFatalFailure())
        return;

    stage = "a loaded text: loading";
    startLoadedText(f, QStringLiteral("中国,人民.\n"));
    if (::testing::Test::HasFatalFailure())
        return;
    const GbkString line = caption(f, "chinesePage", "modelLine1");
    ASSERT_EQ(line, gbk("中国，人民。"));

    stage = "a loaded text: typing";
    const HintTables tables{nullptr, {}, nullptr, desktop::inputEngine()};
    const std::map<QChar, QString> keyNames{{u',', "comma"}, {u'.', "period"}};
    QStringList keys;
    for (int i = 0; i < 5; ++i) {
        const GbkString character = substring(line, 2 * i + 1, 2);
        const QString punctuation = toQt(punctuationKey(character, tables.engine));
        if (punctuation.isEmpty())
            keys << codeKeys(codeOf(line, i));
        else
            for (const QChar key : punctuation)
                keys << keyNames.at(key);
    }
    pressKeys(keys);
    EXPECT_EQ(caption(f, "chinesePage", "marks1"), blanks(5));
    // TAVI_LOADED_SCREENSHOT=file.png keeps a picture of the loaded text being typed (the README's).
    if (const QString shot = qEnvironmentVariable("TAVI_LOADED_SCREENSHOT"); !shot.isEmpty())
        f.grab().save(shot);
    // The last mark ends the text: the report, and no next segment. The key that typed it
    // comes up after the text has ended, and is its key all the same.
    ReportFigures shown;
    QString keysShown;
    bool reported = false;
    modal::answerForTests([&](QDialog &dialog) {
        if (auto *report = qobject_cast<ReportDialog *>(&dialog)) {
            shown.right = std::stoi(report->findChild<GbkLabel *>("right")->caption());
            shown.wrong = std::stoi(report->findChild<GbkLabel *>("wrong")->caption());
            keysShown = report->findChild<QLabel *>("keys")->accessibleName();
            reported = true;
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    pressKeys({keyNames.at(u'.')});
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported; }, 5000));
    modal::answerForTests({});
    EXPECT_EQ(shown.right, 6);
    EXPECT_EQ(shown.wrong, 0);
    EXPECT_EQ(keysShown, QStringLiteral("按键 %1").arg(keys.size() + 1)) << kEngine.toStdString();
}

// The caps spell the code the learner types, key by key, whichever code of the character
// (or of the phrase starting there) it is: 不 by gii, not its short code i; 为 by ylyi; the
// phrase 君臣 by vtah, not 君's vtkd. After a code the input method offers second or third
// (云 fcu, 君 vtkd) they light its selection key, and that key types it.
TEST(WubiThroughAnInputMethod, TheCapsSpellTheCodeTypedAndLightItsSelectionKey)
{
    ASSERT_TRUE(kEngine == QLatin1String("fcitx5") || kEngine == QLatin1String("ibus"));
    MainWindow f(QStringLiteral(TAVI_APPDIR));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(becameActive(&f, 10000));
    stage = "the caps: switching the input method on";
    switchOnInADrill(f);
    if (::testing::Test::HasFatalFailure())
        return;
    stage = "the caps: loading";
    startLoadedText(f, QStringLiteral("不为君臣云君的")); // the last left untyped: no report yet
    if (::testing::Test::HasFatalFailure())
        return;

    stage = "the caps: typing";
    const bool fcitx5 = kEngine == QLatin1String("fcitx5");
    const struct {
        const char *text;
        QString letters;
        char commit; // the key the caps light once the letters are in
    } steps[]{
        {"不", "gii", ' '},  {"为", "ylyi", ' '}, {"君臣", "vtah", ' '}, {"云", "fcu", fcitx5 ? '2' : '3'},
        {"君", "vtkd", '2'},
    };
    const auto *caps = widget<CodeCapsView>(f, "chinesePage", "codeCaps");
    RowEdit *row = widget<RowEdit>(f, "chinesePage", "row1");
    // F2 passes the input method by and shows how 不 splits.
    pressKeys({"F2"});
    const auto *split = widget<QLabel>(f, "chinesePage", "splitHint");
    EXPECT_TRUE(split->isVisible());
    EXPECT_EQ(split->accessibleName(), QStringLiteral("不 = 一 g · 小 i · 识别码 i"));
    // TAVI_SPLIT_SCREENSHOT=file.png keeps a picture of the split shown (the README's).
    if (const QString shot = qEnvironmentVariable("TAVI_SPLIT_SCREENSHOT"); !shot.isEmpty())
        f.grab().save(shot);
    GbkString typed;
    for (const auto &step : steps) {
        // A four-letter code with one match commits itself at its last letter (fcitx5); till
        // then the caps show the first of the codes that begins with the letters in.
        const auto committed = [&] { return row->gbkText() == typed + gbk(step.text); };
        for (int in = 1; in <= step.letters.size(); ++in) {
            pressKeys({step.letters.mid(in - 1, 1)});
            if (committed())
                break;
            const QString shown = QString::fromStdString(caps->caps().code);
            EXPECT_TRUE(shown.startsWith(step.letters.left(in)))
                << step.text << " after " << step.letters.left(in).toStdString() << ": " << shown.toStdString();
            EXPECT_EQ(caps->litCap(), in) << step.text << " after " << step.letters.left(in).toStdString();
        }
        if (!committed()) {
            EXPECT_EQ(QString::fromStdString(caps->caps().code), step.letters) << step.text;
            EXPECT_EQ(caps->caps().commit, step.commit) << step.text;
        }
        // TAVI_PICK_SCREENSHOT=file.png keeps a picture of the caps lighting 云's digit.
        if (const QString shot = qEnvironmentVariable("TAVI_PICK_SCREENSHOT");
            !shot.isEmpty() && step.text == std::string_view("云"))
            f.grab().save(shot);
        pressKeys({step.commit == ' ' ? QStringLiteral("space") : QString(QLatin1Char(step.commit))});
        typed += gbk(step.text);
        EXPECT_EQ(row->gbkText(), typed) << step.text;
    }
    EXPECT_EQ(caption(f, "chinesePage", "marks1"), blanks(6));
}

} // namespace
} // namespace tavi

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // A test that hangs says where, instead of being cut off silently.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(240));
        std::fprintf(stderr, "acceptance test stopped after 240 s, at: %s\n", tavi::stage.load());
        std::_Exit(1);
    }).detach();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
