// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include <cmath>

#include "exercise/report.h"
#include "history/history.h"
#include "reportdialog.h"
#include "text/linefeed.h"
#include "widgets/codecapsview.h"
#include "widgets/keyboardview.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <map>

namespace tavi::testing {
namespace {

// Ten characters repeated: 400 bytes, so a page of six 66-byte lines wraps once.
const QString kCycle = QStringLiteral("中国人民大家王一是在");
const GbkString kBlank = "\xA1\xA1";

const std::map<QString, QString> kCodes{
    {"中", "khk"}, {"国", "lgyi"}, {"人", "w"},    {"民", "nav"},  {"大", "dddd"},
    {"家", "pe"},  {"王", "gggg"}, {"一", "ggll"}, {"是", "jghu"}, {"在", "dhfd"},
};

QString lesson()
{
    return kCycle.repeated(20);
}

class ChineseDrill : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("Gpz.tav", toGbk(lesson()).c_str());
        QString table;
        for (const auto &[character, code] : kCodes)
            table += character + QStringLiteral("     ") + code + QStringLiteral("\r\n");
        writeDataFile("tavi.sy1", toGbk(table).c_str());
        writeDataFile("tavi.sy2", toGbk("中国khlg\r\n人民wwna\r\n").c_str());
        writeDataFile("tavi.sy3", toGbk("中国人klww\r\n").c_str());
        writeDataFile("tavi.sy4", toGbk("中国人民khwn\r\n").c_str());
        writeDataFile("tavi.jm", toGbk("中 k kh khk\r\n人 w wwww*\r\n").c_str());
    }

    void SetUp() override
    {
        ProgramTest::SetUp();
        if (fromTheBeginning_)
            startAtTheBeginning();
        form().setTimeSource([this] { return nowMs; });
    }

    void startDrill() { chooseMenu(1, "highFrequencyEntry"); }
    void startOnFirstPage() { startDrill(); }

    RowEdit *rowBox(int row) { return find<RowEdit>(qPrintable(QStringLiteral("row%1").arg(row)), "chinesePage"); }
    GbkLabel *modelLine(int row)
    {
        return find<GbkLabel>(qPrintable(QStringLiteral("modelLine%1").arg(row)), "chinesePage");
    }
    GbkLabel *marks(int row) { return find<GbkLabel>(qPrintable(QStringLiteral("marks%1").arg(row)), "chinesePage"); }
    GbkLabel *codeHint(int line)
    {
        return find<GbkLabel>(qPrintable(QStringLiteral("codeHint%1").arg(line)), "chinesePage");
    }
    GbkLabel *shownClock() { return find<GbkLabel>("clock", "chinesePage"); }
    QAbstractButton *button(const char *name) { return find<QAbstractButton>(name, "chinesePage"); }
    // The first line of the page after the first one.
    GbkString seventhLine() const
    {
        int position = cutPage(toGbk(lesson()), 1, 66).nextPosition;
        return cutLine(toGbk(lesson()), position, 66);
    }

    // What an input method does for a character or a phrase: a commit, then the release
    // of the key that committed it, which goes wherever the focus is by then.
    void type(int row, const QString &typed)
    {
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(rowBox(row), &commit);
        QTest::keyRelease(form().focusWidget(), Qt::Key_Space);
    }

    QString line(int row) { return toQt(modelLine(row)->caption()); }
    GbkString overlay(int row) { return marks(row)->caption(); }
    QWidget *focusedRow() { return form().focusWidget(); }

    qint64 nowMs = 1'000'000;
    bool fromTheBeginning_ = true;
};

class ChineseDrillAtRandom : public ChineseDrill {
  protected:
    ChineseDrillAtRandom() { fromTheBeginning_ = false; }
};

TEST_F(ChineseDrillAtRandom, StartsOnARandomOddPositionWithSixConsecutiveLines)
{
    startDrill();
    EXPECT_EQ(find<GbkLabel>("status", "chinesePage")->caption(), gbk("当前状态：中文练习之高频字练习！"));
    EXPECT_TRUE(rowBox(1)->hasFocus());
    EXPECT_TRUE(clock()->isActive());
    EXPECT_FALSE(onStartScreen());
    for (const char *shown : {"codeHintBox", "nextPage", "status", "clock"})
        EXPECT_TRUE(find(shown, "chinesePage")->isVisible()) << shown;
    EXPECT_FALSE(find("giveUpButton", "chinesePage")->isVisible());
    EXPECT_TRUE(rowBox(1)->isEnabled());
    for (int row = 2; row <= 6; ++row)
        EXPECT_FALSE(rowBox(row)->isEnabled());

    // The lines are those of a page cut from an odd start in the first half of the lesson.
    const GbkString lessonText = toGbk(lesson());
    int foundAt = 0;
    for (int start = 1; start < 200 && !foundAt; start += 2) {
        const Page page = cutPage(lessonText, start, 66);
        bool same = true;
        for (int row = 1; row <= 6; ++row)
            same = same && page.lines[static_cast<std::size_t>(row - 1)] == modelLine(row)->caption();
        if (same)
            foundAt = start;
    }
    EXPECT_GT(foundAt, 1); // the test's seed draws a start past the beginning
}

TEST_F(ChineseDrill, MarksRightAndWrongCharactersOnTheirPlaces)
{
    startOnFirstPage();
    ASSERT_EQ(line(1).left(4), QStringLiteral("中国人民"));
    type(1, QStringLiteral("中"));
    EXPECT_EQ(overlay(1), kBlank);
    type(1, QStringLiteral("王"));
    EXPECT_EQ(overlay(1), kBlank + gbk("国"));
    type(1, QStringLiteral("人民")); // a phrase: two units in one release
    EXPECT_EQ(overlay(1), kBlank + gbk("国") + kBlank + kBlank);
    QTest::keyClick(rowBox(1), Qt::Key_Backspace);
    EXPECT_EQ(overlay(1), kBlank + gbk("国") + kBlank);
    QTest::keyClick(rowBox(1), Qt::Key_A); // the input method off: ａ against 民, one mark
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("中王人ａ"));
    EXPECT_EQ(overlay(1), kBlank + gbk("国") + kBlank + gbk("民"));
    EXPECT_EQ(counts(), (Counts{0, 0})); // nothing counted while the row is typed
}

TEST_F(ChineseDrill, ACorrectionInTheMiddleOfARowIsJudgedWhereItIsMade)
{
    startOnFirstPage();
    ASSERT_EQ(line(1).left(4), QStringLiteral("中国人民"));
    type(1, QStringLiteral("中王人民")); // 王 where 国 belongs
    QTest::keyClick(rowBox(1), Qt::Key_Left);
    QTest::keyClick(rowBox(1), Qt::Key_Left);
    QTest::keyClick(rowBox(1), Qt::Key_Backspace);
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("中人民"));
    EXPECT_EQ(overlay(1), kBlank + gbk("国人")); // the characters moved left are wrong where they are now
    type(1, QStringLiteral("国"));
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("中国人民"));
    EXPECT_EQ(overlay(1), kBlank + kBlank + kBlank + kBlank);
    std::vector<GbkString> logged;
    for (const Keystroke &key : form().exercise()->log())
        logged.push_back(key.typed);
    EXPECT_EQ(logged, (std::vector<GbkString>{gbk("中"), gbk("王"), gbk("人"), gbk("民"), gbk("国")}));
    const ReportFigures figures = reportAfter([this] { QTest::keyClick(rowBox(1), Qt::Key_Escape); });
    EXPECT_EQ(figures.right, 4);
    EXPECT_EQ(figures.wrong, 0);
}

TEST_F(ChineseDrill, ARowTakesNoPasteAndNothingGbkCannotHold)
{
    startOnFirstPage();
    QApplication::clipboard()->setText(QStringLiteral("中国😀,ab"));
    QTest::keyClick(rowBox(1), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(rowBox(1), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(rowBox(1), Qt::MiddleButton);
    EXPECT_EQ(rowBox(1)->text(), QString());
    EXPECT_EQ(rowBox(1)->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(rowBox(1)->acceptDrops());
    type(1, QStringLiteral("中😀国"));
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("中国"));
    EXPECT_EQ(overlay(1), kBlank + kBlank);
}

TEST_F(ChineseDrill, ARollOverIsJudgedWhereItWasTyped)
{
    startOnFirstPage();
    // Two characters in before the first key is up: the first release judges both.
    QInputMethodEvent first;
    first.setCommitString(QStringLiteral("中"));
    QApplication::sendEvent(rowBox(1), &first);
    QInputMethodEvent second;
    second.setCommitString(QStringLiteral("王"));
    QApplication::sendEvent(rowBox(1), &second);
    QTest::keyRelease(rowBox(1), Qt::Key_Space);
    EXPECT_EQ(overlay(1), kBlank + gbk("国"));
    QTest::keyRelease(rowBox(1), Qt::Key_Space);
    EXPECT_EQ(overlay(1), kBlank + gbk("国"));
}

TEST_F(ChineseDrill, AFullRowLocksCountsAndHandsOnToTheNext)
{
    startOnFirstPage();
    QString typed = line(1);
    typed[5] = QChar(u'王');                 // one wrong character
    type(1, typed + QStringLiteral("王王")); // a phrase past the end of the line
    EXPECT_TRUE(rowBox(1)->isReadOnly());
    EXPECT_TRUE(rowBox(2)->hasFocus());
    EXPECT_EQ(rowBox(1)->text(), typed);
    EXPECT_EQ(counts().right, 32);
    EXPECT_EQ(counts().wrong, 1);
    // The rest of the phrase carries on in the next row, judged there.
    EXPECT_EQ(rowBox(2)->text(), QStringLiteral("王王"));
    EXPECT_EQ(overlay(2), toGbk(line(2).left(2))); // both wrong there
}

// The order of events an input method sends, delivered to whichever row has the focus at
// that moment, as the input method's own events are.
class InputMethodOrder : public ChineseDrill {
  protected:
    QWidget *focused() { return form().focusWidget(); }
    void commit(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
    }
    void preedit(const QString &text)
    {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(focused(), &event);
    }
    void release(Qt::Key key) { QTest::keyRelease(focused(), key); }
};

// 人 (wwww) typed for 中 (khk): the code went wrong on its first key, K, with W pressed.
TEST_F(InputMethodOrder, TheReportShowsTheCodeKeysThatWentWrong)
{
    startOnFirstPage();
    commit(QStringLiteral("人"));
    release(Qt::Key_Space);
    commit(QStringLiteral("国"));
    release(Qt::Key_Space);
    QString heat, misses;
    bool englishShown = true;
    ModalAnswers answers([&](QDialog &dialog) {
        const auto *keyboard = dialog.findChild<KeyboardView *>("codeKeyHeat");
        heat = keyboard->isHidden() ? QString() : keyboard->accessibleName();
        englishShown = !dialog.findChild<KeyboardView *>("keyHeat")->isHidden();
        misses = dialog.findChild<QLabel *>("keyMisses")->text();
        return int(QDialog::Accepted);
    });
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(heat, QStringLiteral("编码按错的键：K 错 1 次（50%）"));
    EXPECT_FALSE(englishShown);
    EXPECT_EQ(misses, QStringLiteral("按错：K → W 1 次"));
}

TEST_F(InputMethodOrder, AHabitualSpaceAfterAnAutomaticCommitIsNotTyped)
{
    startOnFirstPage();
    // fcitx5 commits 中 at the code's last key; the space then passes through as a key.
    commit(QStringLiteral("中"));
    release(Qt::Key_K);
    QTest::keyClick(focused(), Qt::Key_Space);
    // ibus waits for the space: a commit, then its release.
    commit(QStringLiteral("国"));
    release(Qt::Key_Space);
    QTest::keyClick(focused(), Qt::Key_Space); // a second space, nothing composing
    commit(QStringLiteral("人"));
    release(Qt::Key_Space);
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("中国人"));
    EXPECT_EQ(overlay(1), kBlank + kBlank + kBlank);
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(focused(), Qt::Key_Escape); });
    EXPECT_EQ(shown.right, 3);
    EXPECT_EQ(shown.wrong, 0);
}

// fcitx5's switch key Ctrl+Space reaches the row only as releases: no key of the exercise.
TEST_F(InputMethodOrder, TheChordThatSwitchesTheInputMethodIsNoKey)
{
    startOnFirstPage();
    preedit(QStringLiteral("r"));
    release(Qt::Key_R);
    commit(QStringLiteral("中"));
    release(Qt::Key_Space);
    for (int turn = 0; turn < 2; ++turn) { // off, and on again
        QTest::keyRelease(focused(), Qt::Key_Space, Qt::ControlModifier);
        QTest::keyRelease(focused(), Qt::Key_Control);
    }
    reportAfter([&] { QTest::keyClick(focused(), Qt::Key_Escape); });
    EXPECT_EQ(shownKeyFigures[QStringLiteral("keys")], QStringLiteral("按键 2")); // r and the space
    EXPECT_EQ(shownKeyFigures[QStringLiteral("keyAccuracy")], QStringLiteral("键准 100.0%"));
}

// The keys as the input method delivers them: its composing text, then each key's release.
TEST_F(InputMethodOrder, TheFiguresOfTheKeysShowWhileTypingAndInTheReport)
{
    startOnFirstPage();
    std::int64_t firstKey = 0;
    const auto step = [&] { nowMs += 100; };
    const auto composed = [&](const QString &shown, Qt::Key key) {
        step();
        preedit(shown);
        if (firstKey == 0)
            firstKey = nowMs;
        step();
        release(key);
    };
    const auto committed = [&](const QString &text, Qt::Key key) {
        step();
        commit(text);
        step();
        release(key);
    };
    composed("k", Qt::Key_K); // 中: khk and the space
    composed("kh", Qt::Key_H);
    composed("khk", Qt::Key_K);
    committed(QStringLiteral("中"), Qt::Key_Space);
    composed("l", Qt::Key_L); // 国: l and the space
    committed(QStringLiteral("国"), Qt::Key_Space);
    composed("w", Qt::Key_W); // 人民 as a phrase: wwna and the space
    composed("ww", Qt::Key_W);
    composed("wwn", Qt::Key_N);
    composed("wwna", Qt::Key_A);
    committed(QStringLiteral("人民"), Qt::Key_Space);
    composed("d", Qt::Key_D); // a code abandoned
    step();
    preedit({});
    release(Qt::Key_Escape);
    step();
    QTest::keyClick(focused(), Qt::Key_Backspace); // 民 taken back: its share of the phrase's keys
    composed("n", Qt::Key_N);                      // and typed again by a second candidate
    committed(QStringLiteral("民"), Qt::Key_2);
    const std::int64_t lastJudged = nowMs;
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("中国人民"));

    // 16 keys over 5 characters committed; wasted: the abandoned code's 2, 民's 2 of the
    // phrase's 5 and the Backspace.
    const double keyMs = double(lastJudged - firstKey);
    const QString keysPerSecond = QString::asprintf("%.2f", 16 * 1000.0 / keyMs);
    // 速度 over the same time: the 4 characters the row holds (5 committed, 1 taken back).
    const auto perMinute = [keyMs](int characters) {
        return QString::asprintf("%.1f", std::round(characters * 60000.0 / keyMs * 10) / 10);
    };
    tick();
    EXPECT_EQ(toQt(statusPanel(2)), QStringLiteral("速度 %1  击键 %2  码长 3.20").arg(perMinute(4), keysPerSecond));
    reportAfter([&] { QTest::keyClick(focused(), Qt::Key_Escape); });
    const std::map<QString, QString> expected{
        {"keys", "按键 16"},
        {"speed", "速度 " + perMinute(4)},
        {"keysPerSecond", "击键 " + keysPerSecond},
        {"keysPerCharacter", "码长 3.20"},
        {"fewestPerCharacter", "理论码长 1.00"}, // the phrase 中国人民: khwn
        {"imeBackspaces", "退格 0"},
        {"takenBack", "回改 1"},
        {"keyAccuracy", "键准 68.8%"},
        {"reselections", "选重 1"},
        {"wordShare", "打词率 40%"},
    };
    EXPECT_EQ(shownKeyFigures, expected);
    EXPECT_EQ(toQt(statusPanel(2)), QStringLiteral("五笔打字练习"));

    // The history keeps them.
    const std::vector<ExerciseRecord> kept =
        History::open(QFile::encodeName(historyFile()).toStdString()).store->exercises.all().value;
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_TRUE(kept[0].keys);
    EXPECT_EQ(kept[0].keys->keys, 16);
    EXPECT_EQ(kept[0].keys->keyMs, lastJudged - firstKey);
    EXPECT_EQ(kept[0].keys->fewestKeys, 4);
    EXPECT_EQ(kept[0].keys->textCharacters, 4);
}

// Rolling over from the row's last code into the next one: the commit that fills the row,
// then what the next key brings before the committing space is up (ibus: its preedit;
// fcitx5: nothing yet), then the release of the space, then the next commit.
class RowEndRollover : public InputMethodOrder, public ::testing::WithParamInterface<const char *> {};

TEST_P(RowEndRollover, TheNextCodeLandsWholeInTheNextRow)
{
    const QString early = QString::fromUtf8(GetParam());
    startOnFirstPage();
    commit(line(1).chopped(1));
    release(Qt::Key_Space);
    commit(line(1).right(1)); // fills row 1
    EXPECT_TRUE(rowBox(2)->hasFocus());
    if (!early.isEmpty())
        preedit(early);
    release(Qt::Key_Space);
    commit(line(2).left(1));
    release(Qt::Key_L);
    EXPECT_EQ(rowBox(1)->text(), line(1));
    EXPECT_EQ(overlay(1), toGbk(QString(33, QChar(0x3000))));
    EXPECT_EQ(rowBox(2)->text(), line(2).left(1));
    EXPECT_EQ(overlay(2), kBlank);
    EXPECT_EQ(counts().right, 33);
    EXPECT_EQ(counts().wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(EachEngine, RowEndRollover, ::testing::Values("", "国"));

TEST_F(InputMethodOrder, APhraseAcrossTheLastRowCarriesOntoTheNextPage)
{
    startOnFirstPage();
    for (int row = 1; row <= 5; ++row)
        type(row, line(row));
    const GbkString nextFirst = seventhLine();
    commit(line(6).chopped(1));
    commit(line(6).right(1) + toQt(nextFirst).left(1)); // a phrase: the last character and the next page's first
    release(Qt::Key_Space);
    EXPECT_EQ(modelLine(1)->caption(), nextFirst);
    EXPECT_TRUE(rowBox(1)->hasFocus());
    EXPECT_EQ(rowBox(1)->text(), toQt(nextFirst).left(1));
    EXPECT_EQ(overlay(1), kBlank);
    EXPECT_EQ(counts().right, 6 * 33);
    EXPECT_EQ(counts().wrong, 0);
}

// The caps under the hint follow the code as an input method composes it: fcitx5 shows the
// code's letters, ibus a candidate, after which the keys' releases tell how far it is.
TEST_F(InputMethodOrder, TheCapsOfTheCodeLightTheNextKeyAsItIsComposed)
{
    startOnFirstPage();
    const auto *caps = find<CodeCapsView>("codeCaps", "chinesePage");
    ASSERT_TRUE(caps->isVisible());
    const struct {
        const char *what;
        std::function<void()> act;
        std::string code;
        int lit;
    } steps[]{
        {"中 at the start: k · khk, and the phrase 中国人民 khwn", [] {}, "k", 0},
        {"fcitx5 shows k: the Space next", [&] { preedit("k"); }, "k", 1},
        {"its key up: the same", [&] { release(Qt::Key_K); }, "k", 1},
        {"kh: the level-2 code", [&] { preedit("kh"); }, "kh", 2},
        {"khw: the phrase's code, N next", [&] { preedit("khw"); }, "khwn", 3},
        {"Backspace: the level-2 code again", [&] { preedit("kh"); }, "kh", 2},
        {"khk", [&] { preedit("khk"); }, "khk", 3},
        {"committed: 国's code, nothing of it in", [&] { commit(QStringLiteral("中")); }, "lgyi", 0},
        {"the space up", [&] { release(Qt::Key_Space); }, "lgyi", 0},
        {"ibus shows a candidate: no letter in until its key is up", [&] { preedit(QStringLiteral("田")); }, "lgyi", 0},
        {"L up", [&] { release(Qt::Key_L); }, "lgyi", 1},
        {"G up",
         [&] {
             preedit(QStringLiteral("国"));
             release(Qt::Key_G);
         },
         "lgyi", 2},
        {"committed: 人, w · wwww",
         [&] {
             commit(QStringLiteral("国"));
             release(Qt::Key_Space);
         },
         "w", 0},
        {"another code under way: nothing lit", [&] { preedit("x"); }, "w", -1},
        {"given up",
         [&] {
             preedit({});
             release(Qt::Key_Escape);
         },
         "w", 0},
    };
    for (const auto &step : steps) {
        step.act();
        EXPECT_EQ(caps->caps().code, step.code) << step.what;
        EXPECT_EQ(caps->litCap(), step.lit) << step.what;
    }
    preedit("l");
    release(Qt::Key_L);
    EXPECT_EQ(accessibleName(const_cast<CodeCapsView *>(caps)), QStringLiteral("五笔编码 W 空格"));
    preedit("w");
    EXPECT_EQ(accessibleName(const_cast<CodeCapsView *>(caps)), QStringLiteral("五笔编码 W 空格，下一个键 空格"));
}

// Under ibus the composing text is a candidate: the letters the keys' releases named say
// which code is being typed, not only how many letters are in (k h w: the phrase 中国人民).
TEST_F(InputMethodOrder, UnderIbusTheCapsFollowTheLettersTyped)
{
    startOnFirstPage();
    const auto *caps = find<CodeCapsView>("codeCaps", "chinesePage");
    for (const auto &[shown, key] : std::vector<std::pair<QString, Qt::Key>>{{QStringLiteral("中"), Qt::Key_K},
                                                                             {QStringLiteral("中"), Qt::Key_H},
                                                                             {QStringLiteral("中国"), Qt::Key_W}}) {
        preedit(shown);
        release(key);
    }
    EXPECT_EQ(caps->caps().code, "khwn");
    EXPECT_EQ(caps->litCap(), 3); // N next, not the Space of khk
}

TEST_F(InputMethodOrder, WithTheLightsOffTheCapsOnlySpellTheCode)
{
    changeSettings([](Settings &settings) { settings.nextKeyLit = false; });
    startOnFirstPage();
    const auto *caps = find<CodeCapsView>("codeCaps", "chinesePage");
    preedit("kh");
    EXPECT_EQ(caps->caps().code, "kh");
    EXPECT_EQ(caps->litCap(), -1);
}

// The caps need room below the hint: the window grows while the page shows them, with every
// row and the caps inside it, and is its usual size again once the drill is over.
TEST_F(InputMethodOrder, TheWindowMakesRoomForTheCapsWithoutHidingARow)
{
    EXPECT_EQ(form().size(), QSize(640, 450));
    startOnFirstPage();
    const auto *caps = find<CodeCapsView>("codeCaps", "chinesePage");
    EXPECT_GT(form().height(), 450);
    const QRect statusBar = find("statusBar")->geometry();
    const auto inside = [&](const QWidget *w) {
        const QRect at(w->mapTo(&form(), QPoint(0, 0)), w->size());
        return form().rect().contains(at) && !at.intersects(statusBar);
    };
    EXPECT_TRUE(inside(caps));
    for (int row = 1; row <= 6; ++row) {
        EXPECT_TRUE(inside(rowBox(row))) << row;
        EXPECT_TRUE(inside(modelLine(row))) << row;
    }
    // The longest code's caps, the Space too, within the caps' own box.
    preedit("khw");
    ASSERT_EQ(caps->caps().code, "khwn");
    for (int place = 0; place <= 4; ++place)
        EXPECT_TRUE(QRectF(caps->rect()).contains(caps->capRect(place))) << place;
    reportAfter([&] { QTest::keyClick(focusedRow(), Qt::Key_Escape); });
    EXPECT_EQ(form().size(), QSize(640, 450));
}

// A window at the foot of the screen grows upwards: the caps never fall off the screen.
TEST_F(InputMethodOrder, AWindowAtTheFootOfTheScreenGrowsUpwards)
{
    const QRect screen = form().screen()->availableGeometry();
    form().move(form().x(), screen.bottom() + 1 - form().height());
    startOnFirstPage();
    EXPECT_GT(form().height(), 450);
    EXPECT_EQ(form().geometry().bottom(), screen.bottom());
}

TEST_F(ChineseDrill, ARowLeftAgainCountsOnceByItsLatestText)
{
    startOnFirstPage();
    type(1, line(1));
    ASSERT_EQ(counts().right, 33);
    type(2, line(2).left(5));
    rowBox(1)->setFocus(); // back to the locked row: row 2 counted
    EXPECT_EQ(counts().right, 38);
    rowBox(2)->setFocus(); // row 1 left again: still 33 from it
    EXPECT_EQ(counts().right, 38);
    type(2, QStringLiteral("王"));
    rowBox(1)->setFocus(); // row 2 now holds six characters, one wrong
    EXPECT_EQ(counts().right, 38);
    EXPECT_EQ(counts().wrong, 1);
}

TEST_F(ChineseDrill, TheSixthRowBringsTheNextPage)
{
    startOnFirstPage();
    const GbkString seventh = seventhLine();
    for (int row = 1; row <= 6; ++row)
        type(row, line(row));
    EXPECT_EQ(counts().right, 6 * 33);
    EXPECT_EQ(modelLine(1)->caption(), seventh);
    EXPECT_TRUE(rowBox(1)->hasFocus());
    EXPECT_EQ(rowBox(6)->text(), "");
    EXPECT_FALSE(rowBox(1)->isReadOnly());
    EXPECT_FALSE(rowBox(2)->isEnabled());
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(overlay(row), "");
    EXPECT_EQ(counts().right, 6 * 33); // row 6, emptied, added nothing when it was left
}

TEST_F(ChineseDrill, NextPageDropsTheRowBeingTyped)
{
    startOnFirstPage();
    type(1, line(1));
    type(2, line(2).left(3));
    QTest::mouseClick(button("nextPage"), Qt::LeftButton);
    EXPECT_EQ(counts().right, 33);
    EXPECT_EQ(counts().wrong, 0);
    EXPECT_TRUE(rowBox(1)->hasFocus());
}

TEST_F(ChineseDrill, EscCountsTheRowInProgressAndShowsTheReport)
{
    startOnFirstPage();
    nowMs += 20'000;
    tick(); // 0:00:20
    type(1, QStringLiteral("中国王"));
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(rowBox(1), Qt::Key_Escape); });
    EXPECT_EQ(shown.total, 3);
    EXPECT_EQ(shown.right, 2);
    EXPECT_EQ(shown.wrong, 1);
    EXPECT_EQ(shown.speed, 3);
    EXPECT_EQ(shown.verdict, gbk("继续努力！"));
    // Back on the start screen, the clock stopped, the exercise dropped.
    EXPECT_TRUE(onStartScreen());
    EXPECT_FALSE(rowBox(1)->isVisible());
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(form().exercise(), nullptr);
}

TEST_F(ChineseDrill, QuitRightAfterAFullRowCountsNothingMore)
{
    startOnFirstPage();
    type(1, line(1));
    const ReportFigures shown = reportAfter([&] { QTest::mouseClick(button("quit"), Qt::LeftButton); });
    EXPECT_EQ(shown.total, 33);
    EXPECT_EQ(shown.verdict, gbk("好！")); // 33 before the first tick: the clock still reads 0:00:01
}

TEST_F(ChineseDrill, TheHintShowsTheFirstCharacterAtTheStart)
{
    startDrill();
    const QString first = line(1).left(1);
    const std::map<QString, QString> withShortCodes{{"中", "中 k · khk"}, {"人", "人 w · wwww重"}};
    const auto found = withShortCodes.find(first);
    EXPECT_EQ(toQt(codeHint(1)->caption()),
              found != withShortCodes.end() ? found->second : first + " " + kCodes.at(first));
}

TEST_F(ChineseDrill, TheHintNamesTheModelCharacterAtTheCaret)
{
    startOnFirstPage();
    const auto hintIs = [&](const char *expected, const char *when) {
        EXPECT_EQ(toQt(codeHint(1)->caption()), expected) << when;
    };
    hintIs("中 k · khk", "the first row's start");
    EXPECT_EQ(codeHint(4)->caption(), gbk("中国人民 khwn"));
    EXPECT_TRUE(codeHint(4)->isVisible());
    type(1, QStringLiteral("中"));
    hintIs("国 lgyi", "after a character");
    EXPECT_TRUE(codeHint(2)->isVisible());
    EXPECT_EQ(codeHint(2)->caption(), ""); // 国人 is no phrase
    QTest::keyClick(rowBox(1), Qt::Key_Backspace);
    hintIs("中 k · khk", "after Backspace");
    rowBox(1)->insert(QStringLiteral("x")); // a half-width character pasted in
    hintIs("国 lgyi", "after a half-width character");
    QTest::keyClick(rowBox(1), Qt::Key_Backspace);
    type(1, line(1).left(32));
    hintIs("人 w · wwww重", "the row's last character");
    EXPECT_EQ(codeHint(2)->caption(), gbk("人民 wwna")); // read on into the next line
    type(1, line(1).right(1));
    hintIs("民 nav", "the second row's start");
    QTest::mouseClick(button("nextPage"), Qt::LeftButton);
    EXPECT_EQ(codeHint(1)->caption().substr(0, 2), toGbk(line(1).left(1))) << "a new page";
}

TEST_F(ChineseDrill, TheClockShowsTheTimeAndEndsThePracticeAtItsLimit)
{
    startOnFirstPage();
    setTimeLimits(5, 5, 30);
    nowMs += 4 * 60'000 + 59'000;
    tick();
    EXPECT_EQ(shownClock()->caption(), "0:04:59");
    EXPECT_TRUE(clock()->isActive());
    type(1, QStringLiteral("中国"));
    nowMs += 1'000;
    const ReportFigures shown = reportAfter([&] { tick(); });
    EXPECT_EQ(shownClock()->caption(), "0:05:00");
    EXPECT_EQ(shown.total, 2); // the row in progress counted
    EXPECT_EQ(shown.speed, 0);
    EXPECT_FALSE(clock()->isActive());
}

TEST_F(ChineseDrill, ALimitOfZeroEndsAtTheFirstTick)
{
    setTimeLimits(0, 5, 30);
    startOnFirstPage();
    nowMs += 1'000;
    reportAfter([&] { tick(); });
    EXPECT_TRUE(onStartScreen());
}

TEST_F(ChineseDrill, ALimitOfAnHourOrMoreEndsAtItsTotalMinutes)
{
    setTimeLimits(60, 5, 30);
    startOnFirstPage();
    nowMs += 59 * 60'000 + 59'000;
    tick();
    EXPECT_EQ(shownClock()->caption(), "0:59:59");
    EXPECT_TRUE(clock()->isActive());
    nowMs += 1'000;
    reportAfter([&] { tick(); });
    EXPECT_EQ(shownClock()->caption(), "1:00:00"); // the clock's text keeps its form
    EXPECT_FALSE(clock()->isActive());
}

TEST_F(ChineseDrill, EachDrillStartsAClockOfItsOwn)
{
    startOnFirstPage();
    nowMs += 5 * 60'000;
    tick();
    reportAfter([&] { QTest::keyClick(focusedRow(), Qt::Key_Escape); });
    startOnFirstPage(); // the next drill, quit before its first tick
    EXPECT_EQ(shownClock()->caption(), "0:00:01");
    type(1, QStringLiteral("中国人"));
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(focusedRow(), Qt::Key_Escape); });
    EXPECT_EQ(shown.speed, 3); // over one minute, not over the five of the drill before
}

TEST_F(ChineseDrill, ALateTickPastTheLimitStillEndsTheDrill)
{
    setTimeLimits(7, 5, 30);
    startOnFirstPage();
    nowMs += 10 * 3'600'000LL + 3 * 60'000; // a machine that slept
    reportAfter([&] { tick(); });
    EXPECT_EQ(shownClock()->caption(), "10:03:00");
    EXPECT_FALSE(clock()->isActive());
}

class MissingLesson : public ChineseDrill {
  protected:
    void prepareAppdir() override {}
};

TEST_F(MissingLesson, SaysWhichFileAndStaysOnTheStartScreen)
{
    QString said;
    ModalAnswers answers([&said](QDialog &dialog) {
        said = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    startDrill();
    EXPECT_TRUE(said.contains(appdir() + "/Gpz.tav")) << said.toStdString();
    EXPECT_TRUE(onStartScreen());
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(form().exercise(), nullptr);
}

using Report = ChineseDrill;

TEST_F(Report, ClosesByKeyByItsCloseButtonAndByAClick)
{
    const std::vector<std::function<void(ReportDialog &)>> ways{
        [](ReportDialog &r) { QTest::keyClick(&r, Qt::Key_A); },
        [](ReportDialog &r) { QTest::keyClick(&r, Qt::Key_Return); },
        [](ReportDialog &r) { QTest::mouseClick(r.findChild<QWidget *>("close"), Qt::LeftButton); },
        [](ReportDialog &r) {
            QTest::mouseClick(r.findChild<QWidget *>("body"), Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
        },
    };
    for (const auto &way : ways) {
        startOnFirstPage();
        bool closed = false;
        ModalAnswers answers([&](QDialog &shown) {
            auto &report = static_cast<ReportDialog &>(shown);
            report.show();
            moveMouseOver(report.findChild<QWidget *>("titleStrip"));
            EXPECT_EQ(hint(), gbk("按任意键返回..."));
            EXPECT_EQ(report.size(), QSize(536, 258)); // two lines of figures, one of mistakes
            way(report);
            closed = !report.isVisible();
            return report.result();
        });
        QTest::keyClick(rowBox(1), Qt::Key_Escape);
        EXPECT_TRUE(closed);
        // The next exercise begins without the report's word in the status bar.
        startOnFirstPage();
        EXPECT_TRUE(hint().empty()) << hint();
        reportAfter([&] { QTest::keyClick(rowBox(1), Qt::Key_Escape); });
    }
}

TEST_F(Report, EightMistakesWithTheirCodesAllShowInsideTheWindow)
{
    startOnFirstPage();
    type(1, QStringLiteral("是").repeated(8)); // against 中国人民大家王一: eight characters missed
    QString shown;
    bool inside = false;
    ModalAnswers answers([&](QDialog &report) {
        report.show();
        auto *mistakes = report.findChild<QLabel *>("mistakes");
        shown = mistakes->text();
        const QRect area(mistakes->mapTo(&report, QPoint()), mistakes->size());
        inside = report.rect().contains(area) && mistakes->height() >= mistakes->heightForWidth(mistakes->width());
        report.close();
        return int(QDialog::Accepted);
    });
    QTest::keyClick(rowBox(1), Qt::Key_Escape);
    EXPECT_TRUE(inside) << shown.toStdString();
    // The codes as the hint teaches them: the shortest first, then the full code.
    const QChar noBreak(0x00A0);
    for (const QString &entry : {QStringLiteral("中 k · khk"), QStringLiteral("国 lgyi"),
                                 QStringLiteral("人 w · wwww重"), QStringLiteral("一 ggll")})
        EXPECT_TRUE(shown.contains(QString(entry).replace(u' ', noBreak))) << entry.toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("　")), 7); // eight entries
}

TEST_F(Report, AShiftKeyAloneDoesNotCloseIt)
{
    startOnFirstPage();
    bool stillOpen = false;
    ModalAnswers answers([&](QDialog &report) {
        report.show();
        QTest::keyClick(&report, Qt::Key_Shift);
        stillOpen = report.isVisible();
        report.close();
        return report.result();
    });
    QTest::keyClick(rowBox(1), Qt::Key_Escape);
    EXPECT_TRUE(stillOpen);
}

} // namespace
} // namespace tavi::testing

namespace tavi::testing {
namespace {

// The drill with the splits of 中 and 国, as the build writes them.
class SplitsShown : public InputMethodOrder {
  protected:
    void prepareAppdir() override
    {
        InputMethodOrder::prepareAppdir();
        writeDataFile("splits.tav", toGbk(QStringLiteral("中\t口k 丨h\tI 3 2\r\n国\t囗l 王g 丶y\tI 3 4\r\n")).c_str());
    }
    void SetUp() override
    {
        InputMethodOrder::SetUp();
        changeSettings([](Settings &settings) { settings.splitPauseSeconds = 0; }); // no pause shows one
    }
    QLabel *split() { return find<QLabel>("splitHint", "chinesePage"); }
    const CodeCapsView *caps() { return find<CodeCapsView>("codeCaps", "chinesePage"); }
};

TEST_F(SplitsShown, TheSplitShowsWhenAskedForAndGoesWithTheCharacter)
{
    startOnFirstPage();
    EXPECT_TRUE(split()->isHidden());
    QTest::keyClick(focused(), Qt::Key_F2);
    EXPECT_TRUE(split()->isVisible());
    EXPECT_EQ(split()->accessibleName(), QStringLiteral("中 = 口 k · 丨 h · 识别码 k"));
    type(1, QStringLiteral("中"));
    EXPECT_TRUE(split()->isHidden()); // 国 next: its own split, when asked for
    QTest::mouseClick(find("codeHintBox", "chinesePage"), Qt::LeftButton);
    EXPECT_EQ(split()->accessibleName(), QStringLiteral("国 = 囗 l · 王 g · 丶 y · 识别码 i"));
    EXPECT_EQ(split()->text(), QStringLiteral("国 = 囗 l · 王 g\n丶 y · 识别码 i")); // broken between radicals
    EXPECT_TRUE(rowBox(1)->hasFocus()); // the click leaves the row its focus
    type(1, QStringLiteral("国"));
    QTest::keyClick(focused(), Qt::Key_F2); // 人 has no split
    EXPECT_TRUE(split()->isHidden());
}

TEST_F(SplitsShown, AMissShowsTheSplitOfTheCharacterMissed)
{
    startOnFirstPage();
    type(1, QStringLiteral("人")); // for 中
    EXPECT_EQ(overlay(1), toGbk(QStringLiteral("中")));
    EXPECT_TRUE(split()->isVisible());
    EXPECT_EQ(split()->accessibleName(), QStringLiteral("中 = 口 k · 丨 h · 识别码 k"));
    type(1, QStringLiteral("国")); // right: the miss's split goes
    EXPECT_TRUE(split()->isHidden());
}

// The report's list of mistakes gives each character its codes and its radicals.
TEST_F(SplitsShown, TheReportsMistakesCarryTheirSplits)
{
    startOnFirstPage();
    type(1, QStringLiteral("人")); // for 中
    QString shown;
    ModalAnswers answers([&](QDialog &report) {
        shown = report.findChild<QLabel *>("mistakes")->text();
        return int(QDialog::Accepted);
    });
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(shown.contains(QStringLiteral("中\u00A0k\u00A0·\u00A0khk（口丨）"))) << shown.toStdString();
}

TEST_F(SplitsShown, APauseAtTheCharacterShowsItsSplit)
{
    changeSettings([](Settings &settings) { settings.splitPauseSeconds = 1; });
    startOnFirstPage();
    EXPECT_TRUE(split()->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return split()->isVisible(); }, 3000));
    EXPECT_EQ(split()->accessibleName(), QStringLiteral("中 = 口 k · 丨 h · 识别码 k"));
}

// Each cap shows the radical of the split its key types, the identifier's cap 识别码; a
// code that is not the split's (the phrase 中国人民's) shows the keys' own radicals.
TEST_F(SplitsShown, TheCapsShowTheRadicalsOfTheSplit)
{
    startOnFirstPage();
    EXPECT_EQ(caps()->caps().code, "k");
    EXPECT_EQ(caps()->radicalsOn(0), QStringLiteral("口"));
    preedit("kh");
    release(Qt::Key_H);
    preedit("khk");
    release(Qt::Key_K);
    EXPECT_EQ(caps()->caps().code, "khk");
    EXPECT_EQ(caps()->radicalsOn(1), QStringLiteral("丨"));
    EXPECT_EQ(caps()->radicalsOn(2), QStringLiteral("识别码"));
    EXPECT_EQ(accessibleName(const_cast<CodeCapsView *>(caps())),
              QStringLiteral("五笔编码 K（口） H（丨） K（识别码） 空格，下一个键 空格"));
    preedit({});
    release(Qt::Key_Escape);
    preedit("khw");
    release(Qt::Key_W);
    EXPECT_EQ(caps()->caps().code, "khwn");
    EXPECT_NE(caps()->radicalsOn(0), QStringLiteral("口")); // K's own radicals: 口 and 川
}

} // namespace
} // namespace tavi::testing
