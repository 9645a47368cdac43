// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/textstore.h"
#include "wubi/codetable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace tavi {
namespace {

namespace fs = std::filesystem;

class TextStoreFiles : public testing::Test {
  protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("tavi-store-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
};

// 中文 in GBK and in UTF-8.
const std::string kGbkWord = "\xD6\xD0\xCE\xC4";
const std::string kUtf8Word = "中文";

struct LoadCase {
    const char *name;
    std::string bytes;
    std::string expected;
};

TEST_F(TextStoreFiles, LoadsEveryEncodingAndLineBreakAsGbkWithCrLf)
{
    const LoadCase cases[] = {
        {"gbk-crlf", kGbkWord + "\r\nab\r\n", kGbkWord + "\r\nab\r\n"},
        {"gbk-lf", kGbkWord + "\nab", kGbkWord + "\r\nab"},
        {"utf8-lf", kUtf8Word + "\nab\n", kGbkWord + "\r\nab\r\n"},
        {"utf8-bom-crlf", "\xEF\xBB\xBF" + kUtf8Word + "\r\nab", kGbkWord + "\r\nab"},
        {"bom-only-ascii",
         "\xEF\xBB\xBF"
         "a\nb",
         "a\r\nb"},
        {"lone-cr", "a\rb\r\n\nc", "a\r\nb\r\n\r\nc"},
        {"empty", "", ""},
    };
    for (const LoadCase &c : cases) {
        const std::string path = write(c.name, c.bytes);
        TextStore store;
        ASSERT_FALSE(store.loadFromFile(path)) << c.name;
        EXPECT_EQ(store.text(), c.expected) << c.name;
        // A code table maps the file when it already is so, and converts it otherwise.
        EXPECT_EQ(isNormalisedFileText(c.bytes), c.bytes == c.expected) << c.name;
        CodeTable table;
        ASSERT_FALSE(table.loadFromFile(path)) << c.name;
        EXPECT_EQ(table.text(), c.expected) << c.name;
    }
}

TEST_F(TextStoreFiles, AFileThatCannotBeReadNamesItsPathAndKeepsTheText)
{
    TextStore store;
    store.setText("kept");
    const std::string missing = (folder_ / "no-such-lesson.tav").string();
    const auto error = store.loadFromFile(missing);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, missing);
    EXPECT_FALSE(error->reason.empty());
    EXPECT_EQ(store.text(), "kept");

    const auto folderError = store.loadFromFile(folder_.string());
    ASSERT_TRUE(folderError);
    EXPECT_EQ(folderError->path, folder_.string());
}

TEST(TextStoreLines, CountsAndReadsLinesLikeAListOfLines)
{
    TextStore store;
    EXPECT_EQ(store.lineCount(), 0);
    EXPECT_EQ(store.line(0), "");

    store.setText("one\r\ntwo\r\n\r\nfour");
    EXPECT_EQ(store.lineCount(), 4);
    EXPECT_EQ(store.line(0), "one");
    EXPECT_EQ(store.line(2), "");
    EXPECT_EQ(store.line(3), "four");
    EXPECT_EQ(store.line(4), "");
    EXPECT_EQ(store.line(-1), "");

    store.setText("one\r\ntwo\r\n"); // a final break starts no line
    EXPECT_EQ(store.lineCount(), 2);
}

TEST(TextStoreLines, AddedLinesEndWithCrLfAndJoinAnOpenLastLine)
{
    TextStore store;
    store.addLine("apple*\xC6\xBB\xB9\xFB");
    EXPECT_EQ(store.text(), "apple*\xC6\xBB\xB9\xFB\r\n");
    store.setText("open");
    store.addLine("next");
    EXPECT_EQ(store.text(), "open\r\nnext\r\n");
    EXPECT_EQ(store.lineCount(), 2);
    EXPECT_EQ(store.line(1), "next");
}

TEST(TextStoreFind, GivesTheByteOffsetOfTheFirstMatch)
{
    TextStore store;
    store.setText("ab*cd*\r\n" + kGbkWord);
    EXPECT_EQ(store.find("*"), 2);
    EXPECT_EQ(store.find(kGbkWord), 8);
    EXPECT_EQ(store.find("\r\n"), 6);
    EXPECT_EQ(store.find("zz"), -1);
    EXPECT_EQ(store.find(""), -1);
}

TEST_F(TextStoreFiles, SaveWritesTheBytesAndLeavesNoTemporaryFile)
{
    const std::string path = write("sysctr.tav", "old contents");
    ::chmod(path.c_str(), 0640);
    TextStore store;
    store.setText("5\r\n\xB0\xA1\r\n");
    ASSERT_FALSE(store.saveToFile(path));
    EXPECT_EQ(read(path), "5\r\n\xB0\xA1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    TextStore again;
    ASSERT_FALSE(again.loadFromFile(path));
    EXPECT_EQ(again.text(), store.text());
}

TEST_F(TextStoreFiles, ASaveThatCannotHappenNamesThePathAndKeepsTheOldFile)
{
    TextStore store;
    store.setText("new");
    const std::string path = (folder_ / "missing-folder" / "sysctr.tav").string();
    const auto error = store.saveToFile(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
}

TEST_F(TextStoreFiles, OnlyRegularFilesAreReadAndOnlySoFar)
{
    const std::string pipe = (folder_ / "sysctr.tav").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TextStore store;
    store.setText("kept");
    const auto error = store.loadFromFile(pipe); // a pipe with no writer: an error, not a wait
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "not a regular file");
    EXPECT_EQ(store.text(), "kept");
    EXPECT_TRUE(store.loadFromFile(folder_.string())); // a folder

    const std::string big = write("big.tav", std::string(1 << 20, '{'));
    ASSERT_FALSE(store.loadFromFile(big, 4096));
    EXPECT_EQ(store.text(), std::string(4096, '{'));
}

TEST_F(TextStoreFiles, AReadOnlyFileIsLeftAsItIs)
{
    const std::string path = write("sysctr.tav", "fixed");
    ::chmod(path.c_str(), 0444);
    TextStore store;
    store.setText("new");
    const auto error = store.saveToFile(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    EXPECT_EQ(read(path), "fixed");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(TextStoreFiles, ALinkIsWrittenThroughToItsTarget)
{
    fs::create_directories(folder_ / "shared");
    const std::string target = write("shared/settings.tav", "old");
    const fs::path link = folder_ / "sysctr.tav";
    fs::create_symlink("shared/settings.tav", link); // relative, as people make them
    TextStore store;
    store.setText("new");
    ASSERT_FALSE(store.saveToFile(link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "shared"), fs::directory_iterator()), 1);
}

TEST_F(TextStoreFiles, ASaveClearsWhatInterruptedSavesLeft)
{
    const std::string path = write("sysctr.tav", "old");
    for (const char *left : {"sysctr.tav.a1B2c3", "sysctr.tav.ZZZZZZ"})
        write(left, "half");
    for (const char *kept : {"sysctr.tav.bak", "sysctr.tav.a1B2c", "other.tav.a1B2c3", "sysctr.tav.a1-2c3"})
        write(kept, "not ours");
    TextStore store;
    store.setText("new");
    ASSERT_FALSE(store.saveToFile(path));
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.tav.a1B2c3", "sysctr.tav", "sysctr.tav.a1-2c3",
                                               "sysctr.tav.a1B2c", "sysctr.tav.bak"}));
}

} // namespace
} // namespace tavi
