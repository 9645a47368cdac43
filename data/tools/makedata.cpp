// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's data files into its folder:
//   makedata wubi <rime dictionary> <ibus candidates> <fcitx5 candidates>
//                 <Unihan OtherMappings> <Unihan Readings> <folder>
//                                                   code tables, short codes, Chinese drills,
//                                                   the common characters by frequency
//   makedata splits <splits.txt> <radicals.txt> <rime dictionary> <folder>
//                                                   the characters' splits, each checked
//                                                   against its full code
//   makedata poems <lesson fortunes> <test fortunes> <folder>
//   makedata english <bible print> <folder>         finger drills and the English article
//   makedata words <folder> <list.txt>...           word lists, UTF-8 in, GBK out
//   makedata tunes <folder> <musicN.tune>...        background tunes
//   makedata settings <folder>                      the default settings file

#include "english.h"
#include "frequency.h"
#include "lessons.h"
#include "settings/settingsdefaults.h"
#include "smf.h"
#include "splits.h"
#include "text/textstore.h"
#include "wubi.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using namespace tavi;
using namespace tavi::data;
namespace fs = std::filesystem;

void write(const std::string &folder, const std::string &name, std::string bytes)
{
    fs::create_directories(folder);
    TextStore store;
    store.setText(std::move(bytes));
    if (const auto error = store.saveToFile((fs::path(folder) / name).string()))
        throw std::runtime_error("cannot write " + error->path + ": " + error->reason);
}

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void wubi(const std::string &dictionary, const Engines &engines, const std::string &tableLevels,
          const std::string &readings, const std::string &folder)
{
    const WubiData data = buildWubiData(readRimeDictionary(dictionary), engines);
    std::vector<GbkString> byWeight;
    for (const WubiEntry &e : data.tables.at(1))
        byWeight.push_back(e.text);
    const std::vector<GbkString> common =
        commonCharacters(readTableIndices(tableLevels), readFrequencyCounts(readings), byWeight);
    write(folder, "cyz.tav", joined(common));
    write(folder, "tavi.jm", shortCodeTableText(data, engines));
    write(folder, "candidates.tav", candidatePlacesText(data, engines));
    for (int characters = 1; characters <= 4; ++characters)
        write(folder, "tavi.sy" + std::to_string(characters),
              codeTableText(data.tables.at(characters), characters, engines));
    write(folder, "Gpz.tav", frequentCharacters(common, 1000));
    write(folder, "Ejjm.tav", joined(data.levelTwoShort));
    write(folder, "sjjm.tav", joined(data.levelThreeShort));
    write(folder, "ezcz.tav", frequentPhrases(data, engines, 2, 1200));
    write(folder, "shzcz.tav", frequentPhrases(data, engines, 3, 600));
    write(folder, "szcz.tav", frequentPhrases(data, engines, 4, 500));
}

// Each list line is "word*meaning"; blank lines and lines starting with '#' are notes.
void words(const std::string &folder, const std::vector<std::string> &sources)
{
    for (const std::string &source : sources) {
        TextStore list;
        if (const auto error = list.loadFromFile(source))
            throw std::runtime_error("cannot read " + error->path + ": " + error->reason);
        TextStore entries;
        for (int i = 0; i < list.lineCount(); ++i) {
            const GbkString line = list.line(i);
            if (line.empty() || line[0] == '#')
                continue;
            if (line.find('*') == GbkString::npos)
                throw std::runtime_error(source + ": line " + std::to_string(i + 1) + " has no '*'");
            entries.addLine(line);
        }
        write(folder, fs::path(source).stem().string() + ".eng", entries.text());
    }
}

void tunes(const std::string &folder, const std::vector<std::string> &sources)
{
    for (const std::string &source : sources)
        write(folder, fs::path(source).stem().string() + ".mid", standardMidiFile(parseTune(readAll(source))));
}

void splits(const std::string &table, const std::string &radicals, const std::string &dictionary,
            const std::string &folder)
{
    const WubiData wubi = buildWubiData(readRimeDictionary(dictionary), Engines{});
    std::map<GbkString, std::string> fullCodes;
    for (const WubiEntry &e : wubi.tables.at(1))
        fullCodes.emplace(e.text, e.code);
    const SplitTableResult made = makeSplitTable(readAll(table), readAll(radicals), fullCodes);
    if (!made.problems.empty()) {
        std::string all;
        for (const std::string &problem : made.problems)
            all += "\n  " + problem;
        throw std::runtime_error(table + ": " + std::to_string(made.problems.size()) +
                                 " splits do not give their character's full code:" + all);
    }
    write(folder, "splits.tav", made.table);
}

void settings(const std::string &folder)
{
    TextStore lines;
    for (const char *line : kDefaultSettingLines)
        lines.addLine(line);
    write(folder, "sysctr.tav", lines.text());
}

int run(const std::vector<std::string> &args)
{
    const std::string what = args.empty() ? "" : args[0];
    if (what == "wubi" && args.size() == 7) {
        wubi(args[1], Engines{readCandidatePages(args[2]), readCandidatePages(args[3])}, args[4], args[5], args[6]);
    } else if (what == "splits" && args.size() == 5) {
        splits(args[1], args[2], args[3], args[4]);
    } else if (what == "poems" && args.size() == 4) {
        write(args[3], "Clesson.txt", poemsText(args[1]));
        write(args[3], "ctest.txt", poemsText(args[2]));
    } else if (what == "english" && args.size() == 3) {
        write(args[2], "ywcj.tav", homeRowDrill());
        write(args[2], "ywzj.tav", letterRowsDrill());
        write(args[2], "ywgj.tav", fullKeyboardDrill());
        write(args[2], "Elesson.txt", versesText(args[1]));
    } else if (what == "words" && args.size() >= 2) {
        words(args[1], {args.begin() + 2, args.end()});
    } else if (what == "tunes" && args.size() >= 2) {
        tunes(args[1], {args.begin() + 2, args.end()});
    } else if (what == "settings" && args.size() == 2) {
        settings(args[1]);
    } else {
        std::fprintf(stderr, "usage: makedata wubi|splits|poems|english|words|tunes|settings ... (see the source)\n");
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makedata: %s\n", error.what());
        return 1;
    }
}
