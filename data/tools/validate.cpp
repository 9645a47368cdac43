// SPDX-License-Identifier: GPL-3.0-or-later
// Checks every data file of the program folder against the form the program reads:
//   validate <folder>
// Prints each problem and exits 1 when there is any.

#include "checks.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace tavi::data;

struct Expected {
    const char *name;
    std::function<Problems(std::string_view)> check;
};

Problems table(std::string_view bytes, int characters)
{
    return checkCodeTable(bytes, characters);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: validate <program folder>\n");
        return 2;
    }
    using namespace std::placeholders;
    const std::vector<Expected> files{
        {"tavi.sy1", std::bind(table, _1, 1)},
        {"tavi.sy2", std::bind(table, _1, 2)},
        {"tavi.sy3", std::bind(table, _1, 3)},
        {"tavi.sy4", std::bind(table, _1, 4)},
        {"tavi.jm", checkShortCodeTable},
        {"Gpz.tav", checkChineseLesson},
        {"Ejjm.tav", checkChineseLesson},
        {"sjjm.tav", checkChineseLesson},
        {"ezcz.tav", checkChineseLesson},
        {"shzcz.tav", checkChineseLesson},
        {"szcz.tav", checkChineseLesson},
        {"cyz.tav", checkChineseLesson},
        {"Clesson.txt", checkChineseLesson},
        {"ctest.txt", checkChineseLesson},
        {"ywcj.tav", checkEnglishLesson},
        {"ywzj.tav", checkEnglishLesson},
        {"ywgj.tav", checkEnglishLesson},
        {"Elesson.txt", checkEnglishLesson},
        {"xxyy.eng", checkWordList},
        {"czhyy.eng", checkWordList},
        {"gzhyy.eng", checkWordList},
        {"yy14.eng", checkWordList},
        {"yy56.eng", checkWordList},
        {"gmat.eng", checkWordList},
        {"gre.eng", checkWordList},
        {"tf6000.eng", checkWordList},
        {"yjlx.eng", checkWordList},
        {"music1.mid", checkMidiFile},
        {"music2.mid", checkMidiFile},
        {"music3.mid", checkMidiFile},
        {"music4.mid", checkMidiFile},
        {"music5.mid", checkMidiFile},
        {"sysctr.tav", checkSettingsFile},
        {"HELP.html",
         [](std::string_view b) {
             return b.find("<html") == std::string_view::npos ? Problems{"not an HTML page"} : Problems{};
         }},
    };
    int faults = 0;
    for (const Expected &file : files) {
        const std::filesystem::path path = std::filesystem::path(argv[1]) / file.name;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::printf("%s: missing\n", file.name);
            ++faults;
            continue;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        const Problems found = file.check(content);
        for (const std::string &problem : found)
            std::printf("%s: %s\n", file.name, problem.c_str());
        faults += static_cast<int>(found.size());
        if (found.empty())
            std::printf("%-12s %8zu bytes %6zu lines  ok\n", file.name, content.size(),
                        static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')));
    }
    return faults == 0 ? 0 : 1;
}
