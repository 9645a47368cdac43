// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "history/history.h"
#include "historywindow.h"
#include "loadtextdialog.h"
#include "questiondialog.h"
#include "reportdialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <sqlite3.h>

namespace tavi::testing {
namespace {

// 29 characters once made typable: segments of 10, 10 and 9.
const QString kPoem = QStringLiteral("春眠不觉晓,处处闻啼鸟.\n夜来风雨声,花落知多少.床前明月光");

class LoadedText : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("tavi.sy1", toGbk(QStringLiteral("春     dwjf\r\n")).c_str());
        writeDataFile("tavi.sy2", "");
        writeDataFile("tavi.sy3", "");
        writeDataFile("tavi.sy4", "");
        writeDataFile("tavi.jm", "");
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().setTimeSource([this] { return nowMs; });
    }
    RowEdit *row() { return find<RowEdit>("row1", "chinesePage"); }
    QString modelLine() { return toQt(find<GbkLabel>("modelLine1", "chinesePage")->caption()); }
    QString status() { return toQt(find<GbkLabel>("status", "chinesePage")->caption()); }

    // The segment typed as an input method commits it, a second a character, with `wrong`
    // characters put in place of the right ones; the report, and the answer to what comes next.
    QString typeSegment(int wrong, bool goOn, bool copyResult = false)
    {
        QString typed = modelLine();
        for (int i = 0; i < wrong; ++i)
            typed[i] = u'错';
        QString asked;
        ModalAnswers answers([&](QDialog &dialog) {
            if (auto *report = qobject_cast<ReportDialog *>(&dialog)) {
                if (copyResult)
                    QTest::mouseClick(report->findChild<QPushButton *>("copyResult"), Qt::LeftButton);
                return int(QDialog::Accepted);
            }
            asked = toQt(static_cast<QuestionDialog &>(dialog).findChild<GbkLabel *>("question")->caption());
            return int(goOn ? QDialog::Accepted : QDialog::Rejected);
        });
        for (const QChar character : typed) {
            nowMs += 1000;
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(form().focusWidget(), &commit);
            QTest::keyRelease(form().focusWidget(), Qt::Key_Space);
        }
        QApplication::processEvents(); // the segment ends once its last row's event is done
        return asked;
    }
    // The poem pasted and begun in segments of ten characters.
    void startPoemInSegmentsOfTen()
    {
        QGuiApplication::clipboard()->setText(kPoem);
        ModalAnswers loading([](QDialog &dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton *>("fromClipboard"), Qt::LeftButton);
            dialog.findChild<QComboBox *>("segmentLength")->setCurrentIndex(0);
            QTest::mouseClick(dialog.findChild<QWidget *>("startText"), Qt::LeftButton);
            return dialog.result();
        });
        chooseMenu(1, "loadTextEntry");
    }
    qint64 nowMs = 5'000'000;
};

TEST_F(LoadedText, APastedTextIsTypedInSegmentsThatMustMeetTheirTargetsAndResumesAfterARestart)
{
    QGuiApplication::clipboard()->setText(kPoem);
    ModalAnswers loading([](QDialog &dialog) {
        auto &loader = static_cast<LoadTextDialog &>(dialog);
        QTest::mouseClick(loader.findChild<QPushButton *>("fromClipboard"), Qt::LeftButton);
        const QString found = loader.findChild<QLabel *>("found")->text();
        EXPECT_EQ(found, QStringLiteral("已从剪贴板载入《春眠不觉晓,处处闻啼鸟.》，共 29 字。"));
        loader.findChild<QComboBox *>("segmentLength")->setCurrentIndex(0); // 10 characters
        loader.findChild<QSpinBox *>("targetWrong")->setValue(0);           // not one wrong
        QTest::mouseClick(loader.findChild<QWidget *>("startText"), Qt::LeftButton);
        return loader.result();
    });
    chooseMenu(1, "loadTextEntry");
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(modelLine(), QStringLiteral("春眠不觉晓，处处闻啼")); // punctuation as the input method types it
    EXPECT_FALSE(find("nextPage", "chinesePage")->isVisible());     // a segment is typed whole
    EXPECT_TRUE(status().contains(QStringLiteral("第 1/3 段，第 1 次"))) << status().toStdString();
    // The hint works on a loaded text as on a lesson.
    EXPECT_TRUE(toQt(find<GbkLabel>("codeHint1", "chinesePage")->caption()).startsWith(QStringLiteral("春 dwjf")));

    // One wrong: the target of no wrong character is missed, and the segment comes again.
    EXPECT_EQ(typeSegment(1, true), QStringLiteral("这一段没有达到目标（错字）。再打一次吗？"));
    EXPECT_EQ(modelLine(), QStringLiteral("春眠不觉晓，处处闻啼"));
    // The title gives way to the figures, which all stay on the line.
    EXPECT_TRUE(status().startsWith(QStringLiteral("当前状态：载文《春眠"))) << status().toStdString();
    EXPECT_TRUE(status().contains(QStringLiteral("…》第 1/3 段，第 2 次，最好 "))) << status().toStdString();
    EXPECT_LE(find("status", "chinesePage")->geometry().right(), find("chinesePage")->width());
    EXPECT_TRUE(find<QLabel>("aside", "chinesePage")->text().startsWith(QStringLiteral("上一段 第1段 速度")));
    EXPECT_TRUE(find<QLabel>("aside", "chinesePage")->text().contains(QStringLiteral("\n回改0 错字1 ")));

    EXPECT_EQ(typeSegment(0, true), QStringLiteral("这一段达到了目标。接着打第 2 段吗？"));
    EXPECT_EQ(modelLine(), QStringLiteral("鸟。夜来风雨声，花落"));
    // TAVI_SCREENSHOT=file.png keeps a picture of the second segment begun (the README's).
    if (const QString shot = qEnvironmentVariable("TAVI_SCREENSHOT"); !shot.isEmpty()) {
        QInputMethodEvent begun;
        begun.setCommitString(QStringLiteral("鸟。夜来风"));
        QApplication::sendEvent(row(), &begun);
        form().grab().save(shot);
        row()->clear();
    }
    EXPECT_EQ(typeSegment(0, false, true), QStringLiteral("这一段达到了目标。接着打第 3 段吗？"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("春眠不觉晓,处处闻啼鸟. 第2段 速度"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("错字0"))) << copied.toStdString();
    EXPECT_TRUE(onStartScreen());

    // After a restart the text is listed with where it stands, and continues at segment 3.
    restart();
    ModalAnswers continuing([](QDialog &dialog) {
        auto *texts = dialog.findChild<QListWidget *>("texts");
        EXPECT_EQ(texts->count(), 1);
        EXPECT_TRUE(texts->item(0)->text().contains(QStringLiteral("3/3"))) << texts->item(0)->text().toStdString();
        QTest::mouseClick(dialog.findChild<QWidget *>("continueText"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "loadTextEntry");
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(modelLine(), QStringLiteral("知多少。床前明月光"));
    EXPECT_TRUE(status().contains(QStringLiteral("第 3/3 段，第 1 次"))) << status().toStdString();
}

// A file: what was found is said before anything starts; a file that is no text is named
// and refused.
// An English text goes on the English rows, cut into segments at whole words, judged and
// kept as the Chinese ones, and continued where it stood.
TEST_F(LoadedText, AnEnglishTextIsTypedOnTheEnglishRowsInSegmentsOfWholeWords)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("A quick brown fox\njumps over  the lazy dog.\n“Yes” — café"));
    ModalAnswers loading([](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>("fromClipboard"), Qt::LeftButton);
        EXPECT_EQ(dialog.findChild<QLabel *>("found")->text(),
                  QStringLiteral("已从剪贴板载入英文《A quick brown fo…》，共 54 个字母和符号，在英文行上练。"
                                 "有 1 个字符英文键盘上打不出，已略去：é"));
        dialog.findChild<QComboBox *>("segmentLength")->setCurrentIndex(1); // 20 letters
        QTest::mouseClick(dialog.findChild<QWidget *>("startText"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "loadTextEntry");
    ASSERT_NE(form().exercise(), nullptr);
    const auto english = [this](const char *name) { return find<GbkLabel>(name, "englishPage"); };
    EXPECT_EQ(english("modelLine1")->caption(), "A quick brown fox jumps"); // the word the 20th letter is in, whole
    EXPECT_TRUE(toQt(english("status")->caption()).contains(QStringLiteral("第 1/3 段，第 1 次")))
        << english("status")->caption();

    QString asked;
    ModalAnswers typing([&](QDialog &dialog) {
        if (qobject_cast<QuestionDialog *>(&dialog)) {
            asked = toQt(dialog.findChild<GbkLabel *>("question")->caption());
            return int(QDialog::Rejected); // stop here; the text is kept where it stands
        }
        return int(QDialog::Accepted);
    });
    for (const char key : english("modelLine1")->caption()) {
        nowMs += 150;
        QTest::keyClick(find<RowEdit>("englishRow1", "englishPage"), key);
    }
    QApplication::processEvents();
    EXPECT_EQ(asked, QStringLiteral("这一段达到了目标。接着打第 2 段吗？"));
    EXPECT_TRUE(onStartScreen());

    History::Opening opened = History::open(historyFile().toStdString());
    const std::vector<LoadedTextRecord> texts = opened.store->texts.all().value;
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].plan.english);
    EXPECT_EQ(texts[0].nextSegment, 1);
    EXPECT_EQ(opened.store->exercises.all().value.back().kind, "loadedenglish");
    opened.store.reset();

    ModalAnswers continuing([](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>("texts");
        list->setCurrentRow(0);
        QTest::mouseClick(dialog.findChild<QWidget *>("continueText"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "loadTextEntry");
    EXPECT_EQ(english("modelLine1")->caption(), "over the lazy dog."); // the next word on
}

// A long text is made typable off the window's thread, the bar showing how far it has come;
// it can be stopped, and 开始练习 waits for it.
TEST_F(LoadedText, ALongTextLoadsBehindABarAndCanBeStopped)
{
    QString poem;
    while (poem.size() < 1'200'000) // 3.6 MB of UTF-8
        poem += kPoem;
    QGuiApplication::clipboard()->setText(poem);
    for (const bool stop : {true, false}) {
        bool barShown = false, startRefused = false;
        QString found;
        ModalAnswers loading([&](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) { // 开始练习 before the text is in
                startRefused = startRefused || box->text().startsWith(QStringLiteral("文章还在载入"));
                return int(QMessageBox::Ok);
            }
            QTest::mouseClick(dialog.findChild<QPushButton *>("fromClipboard"), Qt::LeftButton);
            barShown = !dialog.findChild<QProgressBar *>("loadProgress")->isHidden(); // the dialog itself is not shown
            if (stop) {
                QTest::mouseClick(dialog.findChild<QPushButton *>("stopLoading"), Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog.findChild<QWidget *>("startText"), Qt::LeftButton);
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return dialog.findChild<QWidget *>("loadProgress")->isHidden(); }, 60000));
            }
            found = dialog.findChild<QLabel *>("found")->text();
            if (!stop)
                QTest::mouseClick(dialog.findChild<QWidget *>("startText"), Qt::LeftButton);
            return dialog.result();
        });
        chooseMenu(1, "loadTextEntry");
        EXPECT_TRUE(barShown) << stop;
        if (stop) {
            EXPECT_EQ(found, QStringLiteral("已停止载入。"));
            EXPECT_EQ(form().exercise(), nullptr);
        } else {
            EXPECT_TRUE(startRefused);
            EXPECT_TRUE(found.contains(QStringLiteral("共 %1 字").arg(poem.size() / kPoem.size() * 29)))
                << found.toStdString();
            ASSERT_NE(form().exercise(), nullptr);
            EXPECT_EQ(modelLine().left(5), QStringLiteral("春眠不觉晓"));
        }
    }
}

TEST_F(LoadedText, AFileSaysItsEncodingAndWhatWasLeftOutOrWhyItCannotBeUsed)
{
    writeDataFile("poem.txt", QByteArray("\xEF\xBB\xBF") + QStringLiteral("春晓😀\n春眠😀不觉晓").toUtf8());
    writeDataFile("old.txt", toGbk(QStringLiteral("春眠不觉晓")).c_str());
    writeDataFile("picture.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    const auto load = [this](const char *file) {
        QString found, warned;
        ModalAnswers answers([&](QDialog &dialog) {
            if (auto *chooser = qobject_cast<QFileDialog *>(&dialog)) {
                chooser->selectFile(appdir() + '/' + file);
                return int(QDialog::Accepted);
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                warned = box->text();
                return int(QMessageBox::Ok);
            }
            QTest::mouseClick(dialog.findChild<QPushButton *>("fromFile"), Qt::LeftButton);
            found = dialog.findChild<QLabel *>("found")->text();
            return int(QDialog::Rejected); // cancelled: nothing starts
        });
        chooseMenu(1, "loadTextEntry");
        EXPECT_EQ(form().exercise(), nullptr);
        return std::pair{found, warned};
    };
    const auto [poem, noWarning] = load("poem.txt");
    EXPECT_TRUE(poem.contains(QStringLiteral("UTF-8（带 BOM）"))) << poem.toStdString();
    EXPECT_TRUE(poem.contains(QStringLiteral("《春晓😀》，共 7 字"))) << poem.toStdString();
    EXPECT_TRUE(poem.contains(QStringLiteral("有 2 个字符 GBK 里没有，已略去：😀"))) << poem.toStdString();
    EXPECT_TRUE(noWarning.isEmpty());
    EXPECT_TRUE(load("old.txt").first.contains(QStringLiteral("GB18030/GBK 编码")))
        << load("old.txt").first.toStdString();
    const QString refused = load("picture.png").second;
    EXPECT_TRUE(refused.contains(appdir() + "/picture.png")) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("不是文本文件"))) << refused.toStdString();
}

// Another program held the history when the text was loaded: it is kept with the end of
// its first segment, and can be continued after a restart.
TEST_F(LoadedText, ATextTheHistoryRefusedAtItsStartIsKeptAtItsSegmentsEnd)
{
    const std::string path = QFile::encodeName(historyFile()).toStdString();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(historyFile()).path()));
    ASSERT_TRUE(History::open(path).store);
    waitForTheHistory(); // the program has the history open before it is held
    chooseMenu(5, "historyEntry");
    dialog<HistoryWindow>().close();
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    startPoemInSegmentsOfTen();
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_TRUE(History::open(path).store->texts.all().value.empty()); // refused
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_EQ(typeSegment(0, false), QStringLiteral("这一段达到了目标。接着打第 2 段吗？"));
    const History::Opening kept = History::open(path);
    const std::vector<LoadedTextRecord> texts = kept.store->texts.all().value;
    EXPECT_EQ(kept.store->exercises.all().value.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].nextSegment, 1);
    EXPECT_EQ(kept.store->texts.attempts(texts[0].id, 1, 0).value.attempts, 1);
    EXPECT_EQ(kept.store->exercises.all().value.size(), 1u);

    restart();
    ModalAnswers continuing([](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QWidget *>("continueText"), Qt::LeftButton);
        return dialog.result();
    });
    chooseMenu(1, "loadTextEntry");
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_EQ(modelLine(), QStringLiteral("鸟。夜来风雨声，花落"));
}

// Files as other systems save them: "Unicode" from Notepad is read; a Big5 file is named as
// possibly another encoding, and read as the learner chooses before anything starts.
TEST_F(LoadedText, AUnicodeFileIsReadAndABig5OneReadAsTheLearnerChooses)
{
    writeDataFile("unicode.txt",
                  QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"春晓\n春眠不觉晓"), 2 * 8));
    writeDataFile("big5.txt", QByteArray("\xAC\x4B\xAF\x76\xA4\xA3\xC4\xB1\xBE\xE5")); // 春眠不覺曉
    QStringList folders;                                                               // where the file dialog opened
    const auto load = [&](const char *file, const char *reading) {
        QString found, asked;
        ModalAnswers answers([&](QDialog &dialog) {
            if (auto *chooser = qobject_cast<QFileDialog *>(&dialog)) {
                folders << chooser->directory().absolutePath();
                chooser->selectFile(appdir() + '/' + file);
                return int(QDialog::Accepted);
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                asked = box->text();
                QAbstractButton *button = box->findChild<QAbstractButton *>(reading);
                EXPECT_NE(button, nullptr) << reading;
                if (button)
                    button->click();
                return 0;
            }
            QTest::mouseClick(dialog.findChild<QPushButton *>("fromFile"), Qt::LeftButton);
            found = dialog.findChild<QLabel *>("found")->text();
            return int(QDialog::Rejected);
        });
        chooseMenu(1, "loadTextEntry");
        return std::pair{found, asked};
    };
    const auto [unicode, noQuestion] = load("unicode.txt", "");
    EXPECT_TRUE(unicode.contains(QStringLiteral("UTF-16 LE（Unicode）"))) << unicode.toStdString();
    EXPECT_TRUE(unicode.contains(QStringLiteral("《春晓》，共 7 字"))) << unicode.toStdString();
    EXPECT_TRUE(noQuestion.isEmpty());

    const auto [big5, asked] = load("big5.txt", "readAsBig5");
    EXPECT_TRUE(asked.contains(QStringLiteral("也许不是 GB18030/GBK 编码"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("Big5（繁体）：春眠不覺曉"))) << asked.toStdString();
    EXPECT_TRUE(big5.contains(QStringLiteral("Big5 编码"))) << big5.toStdString();
    EXPECT_TRUE(big5.contains(QStringLiteral("《春眠不覺曉》，共 5 字"))) << big5.toStdString();
    const auto [asGbk, again] = load("big5.txt", "readAsGb18030");
    EXPECT_TRUE(asGbk.contains(QStringLiteral("GB18030/GBK 编码"))) << asGbk.toStdString();
    EXPECT_FALSE(again.isEmpty());
    // The file dialog opens where the last file was.
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0], QDir::homePath());
    EXPECT_EQ(folders[1], QDir(appdir()).absolutePath());
    EXPECT_EQ(folders[2], QDir(appdir()).absolutePath());
}

// The segment ends on its last commit; the key that made it comes up only after the report
// is due (as it does through fcitx5 and ibus). It is the segment's key all the same.
TEST_F(LoadedText, TheKeyThatCommitsTheLastCharacterIsTheSegments)
{
    startPoemInSegmentsOfTen();
    ASSERT_NE(form().exercise(), nullptr);
    QString keys;
    ModalAnswers answers([&keys](QDialog &dialog) {
        if (auto *report = qobject_cast<ReportDialog *>(&dialog)) {
            keys = report->findChild<QLabel *>("keys")->accessibleName();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected); // not the next segment
    });
    const QString line = modelLine();
    QWidget *row = form().focusWidget();
    for (int i = 0; i < line.size(); ++i) {
        nowMs += 1000;
        QInputMethodEvent commit;
        commit.setCommitString(line.mid(i, 1));
        QApplication::sendEvent(row, &commit);
        if (i + 1 < line.size())
            QTest::keyRelease(row, Qt::Key_Space);
    }
    QApplication::processEvents(); // the segment ends, its report shows
    QTest::keyRelease(row, Qt::Key_Space);
    EXPECT_EQ(keys, QStringLiteral("按键 10"));
}

} // namespace
} // namespace tavi::testing
