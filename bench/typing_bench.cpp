// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke path of a Chinese row (judge the new character, extend the red overlay,
// look up the hint in the four code tables) and the loading of the tables and their index,
// on the generated tables of the program folder.

#include "exercise/typing.h"
#include "exercise/typingpage.h"
#include "loadedtext/loadedtext.h"
#include "path/learningpath.h"
#include "path/pathstages.h"
#include "text/linefeed.h"
#include "text/textstore.h"
#include "wubi/codehint.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <stdexcept>

namespace {

using namespace tavi;

std::string dataFile(const char *name)
{
    return std::string(TAVI_APPDIR) + "/" + name;
}

struct Tables {
    std::array<CodeTable, 4> tables;
    CodeTable shortCodes;
    Tables()
    {
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (tables[i].loadFromFile(dataFile(("tavi.sy" + std::to_string(i + 1)).c_str())))
                throw std::runtime_error("run the build first: the code tables are missing");
        if (shortCodes.loadFromFile(dataFile("tavi.jm")))
            throw std::runtime_error("run the build first: the short-code table is missing");
    }
    HintTables pointers() const { return {&shortCodes, {&tables[0], &tables[1], &tables[2], &tables[3]}}; }
};

const Tables &tables()
{
    static const Tables loaded;
    return loaded;
}

GbkString article()
{
    TextStore lesson;
    if (lesson.loadFromFile(dataFile("Clesson.txt")))
        throw std::runtime_error("run the build first: the article is missing");
    return lesson.text();
}

GbkString articleLine()
{
    int position = 1;
    return cutLine(article(), position, 66);
}

// The tables as the program reads them when a drill first needs them: mapped and checked
// (the hint's own check of their lines is not in it), then the first search of each, which
// makes its index.
void BM_LoadTables(benchmark::State &state)
{
    for (auto _ : state) {
        Tables fresh;
        benchmark::DoNotOptimize(fresh.tables[1].text().size());
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

void BM_LoadTablesAndSearchEach(benchmark::State &state)
{
    for (auto _ : state) {
        Tables fresh;
        for (const CodeTable *table :
             {&fresh.tables[0], &fresh.tables[1], &fresh.tables[2], &fresh.tables[3], &fresh.shortCodes})
            benchmark::DoNotOptimize(table->find("\xD6\xD0")); // 中
    }
}
BENCHMARK(BM_LoadTablesAndSearchEach)->Unit(benchmark::kMillisecond);

// One key released after one character arrived, as the Chinese page does it: the page
// judges and logs the new character and extends the overlay, then the hint is looked up
// for the next character. The rows are typed through page after page of the article.
void BM_KeystrokePath(benchmark::State &state)
{
    const auto lookup = tables().pointers();
    TypingPage page(article(), PageShape{6, 2, 66, true}, 1, 0);
    int row = 1;
    GbkString typed;
    std::int64_t now = 0;
    for (auto _ : state) {
        if (byteLength(typed) >= byteLength(page.line(row))) {
            typed.clear();
            if (++row > page.shape().rows) {
                row = 1;
                page.nextPage();
            }
        }
        typed += substring(page.line(row), byteLength(typed) + 1, 2);
        page.judge(row, typed, ++now); // the key-up step
        const CodeHint hint = lookUpHint(
            lookup, textFromCaret(page.line(row), page.lineAfter(row), byteLength(typed))); // the caret moved
        benchmark::DoNotOptimize(hint);
        benchmark::DoNotOptimize(page.overlay(row));
    }
}
BENCHMARK(BM_KeystrokePath)->Unit(benchmark::kMicrosecond);

// The same hint found by searching every table from its start, for comparison.
void BM_HintByLinearSearch(benchmark::State &state)
{
    const GbkString model = articleLine();
    int column = 0;
    for (auto _ : state) {
        column = (column + 2) % byteLength(model);
        for (int t = 0; t < 4; ++t) {
            const GbkString key = substring(model, column + 3, 2 * (t + 1));
            benchmark::DoNotOptimize(tables().tables[static_cast<std::size_t>(t)].text().find(key));
        }
    }
}
BENCHMARK(BM_HintByLinearSearch)->Unit(benchmark::kMicrosecond);

// The fewest keys that type the whole article with the tables, and what that makes per
// character (the shortest code length a learner could reach on it).
void BM_FewestKeysOfTheArticle(benchmark::State &state)
{
    GbkString text = article();
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; }); // rows are typed one by one
    int keys = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(keys = fewestKeys(tables().pointers(), text));
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); at += static_cast<unsigned char>(text[at]) >= 0x81 ? 2 : 1)
        ++characters;
    state.counters["keys_per_character"] = double(keys) / characters;
    state.counters["characters"] = characters;
}
BENCHMARK(BM_FewestKeysOfTheArticle)->Unit(benchmark::kMillisecond);

// A text of the learner's own at the largest size taken (10 MB of UTF-8: the article again
// and again, with its line breaks and punctuation): made typable, then its characters shuffled.
void BM_LoadTheLargestText(benchmark::State &state)
{
    const std::string once = gbkToUtf8(article());
    std::string utf8;
    while (utf8.size() + once.size() <= kLargestText)
        utf8 += once;
    std::size_t characters = 0;
    for (auto _ : state) {
        const TypableText typable = typableText(decodeText(utf8).utf8);
        characters = typable.text.size() / 2;
        benchmark::DoNotOptimize(typable.text.data());
    }
    state.counters["characters"] = double(characters);
}
BENCHMARK(BM_LoadTheLargestText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShuffleTheLargestText(benchmark::State &state)
{
    const std::string once = gbkToUtf8(article());
    std::string utf8;
    while (utf8.size() + once.size() <= kLargestText)
        utf8 += once;
    const GbkString text = typableText(utf8).text;
    std::mt19937 random(1);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (auto _ : state)
        benchmark::DoNotOptimize(shuffleCharacters(text, below).data());
}
BENCHMARK(BM_ShuffleTheLargestText)->Unit(benchmark::kMillisecond)->Iterations(3);

// The Chinese learning path's stages made from the program's files, as its window does
// each time it opens.
GbkString fileText(const char *name)
{
    TextStore file;
    if (file.loadFromFile(dataFile(name)))
        throw std::runtime_error(std::string("run the build first: ") + name + " is missing");
    return file.text();
}

std::vector<PathStage> chineseStages()
{
    return chinesePathStages(
        RadicalTable(), {tables().shortCodes.text(), fileText("cyz.tav"), fileText("Ejjm.tav"), fileText("ezcz.tav")});
}

void BM_ChinesePathStages(benchmark::State &state)
{
    const GbkString common = fileText("cyz.tav"), levelTwo = fileText("Ejjm.tav"), phrases = fileText("ezcz.tav");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            chinesePathStages(RadicalTable(), {tables().shortCodes.text(), common, levelTwo, phrases}).size());
}
BENCHMARK(BM_ChinesePathStages)->Unit(benchmark::kMillisecond);

// The worst drill to draw: the last group of the common characters, every one of them in
// play with a record.
LearningPath lastCommonGroup()
{
    std::vector<PathStage> stages = chineseStages();
    LearningPath path(stages, kChineseTargetMs);
    int groups = 0;
    for (const PathStage &stage : stages) {
        groups += static_cast<int>(stage.groups.size());
        if (stage.name == "常用字")
            break;
    }
    path.setUnlocked(groups);
    std::mt19937 random(2);
    std::uniform_real_distribution<double> ms(700, 4000);
    for (const GbkString &item : path.itemsInPlay())
        path.tracks()[kChineseTrack][item] = {ms(random), 10, 0, 3};
    return path;
}

void BM_PathDrillOfTheLastCommonGroup(benchmark::State &state)
{
    const LearningPath path = lastCommonGroup();
    std::mt19937 random(3);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (auto _ : state)
        benchmark::DoNotOptimize(path.draw(198, below).items.data());
    state.counters["items in play"] = double(path.itemsInPlay().size());
}
BENCHMARK(BM_PathDrillOfTheLastCommonGroup)->Unit(benchmark::kMillisecond);

// After a page of that drill: its typings taken into the records, and what it unlocked.
void BM_PathDrillEnded(benchmark::State &state)
{
    const LearningPath path = lastCommonGroup();
    std::mt19937 random(4);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const PathDrill drill = path.draw(198, below);
    std::vector<Keystroke> log;
    for (std::size_t i = 0; i < drill.items.size(); ++i)
        log.push_back({static_cast<std::int64_t>(i) * 1200, drill.items[i], drill.items[i], true, static_cast<int>(i)});
    for (auto _ : state) {
        LearningPath after = path;
        const std::vector<GbkString> before = after.learnedInPlay();
        takeSamples(after.tracks()[kChineseTrack], itemSamples(log, drill.items),
                    [](const GbkString &item) { return belongsToTrack(kChineseTrack, item); });
        benchmark::DoNotOptimize(after.advance(before).learned.size());
    }
}
BENCHMARK(BM_PathDrillEnded)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
