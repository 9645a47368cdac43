// SPDX-License-Identifier: GPL-3.0-or-later
// fcitxorder <wbx table> <codes> <out>: what a fresh fcitx5 offers at each code.
//
// fcitx5's Wubi (`wbx`) does not keep its table's order: past two letters it sorts the
// candidates by its language model (OrderPolicy=Freq, NoSortInputLength=2 in wbx.conf),
// and it matches longer codes too. So the order is asked of fcitx5's own library, libime,
// set up as fcitx5 sets up `wbx` before it has learned anything. `codes` holds a code per
// line (the first word of a line; a line of another shape is skipped, so the dump of the
// table can be read as it is); each is typed, and every beginning of it. `out` gets the
// candidates of each code's first page in fcitx5's order, as "code candidate" lines, in
// code order.

#include <libime/core/languagemodel.h>
#include <libime/core/userlanguagemodel.h>
#include <libime/table/tablebaseddictionary.h>
#include <libime/table/tablecontext.h>
#include <libime/table/tableoptions.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <string>

namespace {

constexpr int kPage = 5; // fcitx5's candidates on a page, before the learner sets another size

bool isCode(const std::string &word)
{
    return !word.empty() && word.size() <= 4 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'y'; });
}

// The options of fcitx5's wbx.conf that bear on the order of the candidates. Its automatic
// commit of a code with a single match at the fourth key is left off: it commits that
// match, the first candidate, and would leave no candidates to read.
libime::TableOptions wbxOptions()
{
    libime::TableOptions options;
    options.setOrderPolicy(libime::OrderPolicy::Freq);
    options.setNoSortInputLength(2);
    options.setAutoSelect(false);
    options.setMatchingKey('z');
    options.setAutoPhraseLength(4);
    options.setSaveAutoPhraseAfter(3);
    options.setLanguageCode("zh_CN");
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: fcitxorder <wbx table> <codes> <out>\n");
        return 2;
    }
    try {
        std::set<std::string> codes; // in order, so that each code is typed on from the last
        std::ifstream in(argv[2]);
        for (std::string line; std::getline(in, line);) {
            const std::string word = line.substr(0, line.find_first_of(" \t"));
            // and every beginning of it, which fcitx5 answers with the longer codes' entries
            for (std::size_t length = 1; isCode(word) && length <= word.size(); ++length)
                codes.insert(word.substr(0, length));
        }
        if (codes.empty())
            throw std::runtime_error(std::string(argv[2]) + " holds no codes");

        libime::TableBasedDictionary table;
        table.load(argv[1], libime::TableFormat::Binary);
        table.setTableOptions(wbxOptions());
        libime::UserLanguageModel model(
            libime::DefaultLanguageModelResolver::instance().languageModelFileForLanguage("zh_CN"));
        model.setUseOnlyUnigram(true); // UseContextRelatedOrder=False
        libime::TableContext context(table, model);

        std::ofstream out(argv[3]);
        // Typing a code afresh costs most on its first letters, which match thousands of
        // entries; from one code to the next only the letters that differ are typed again.
        std::string typed;
        for (const std::string &code : codes) {
            std::size_t same = 0;
            while (same < typed.size() && same < code.size() && typed[same] == code[same])
                ++same;
            if (same < typed.size())
                context.erase(same, typed.size());
            context.type(code.substr(same));
            typed = code;
            int shown = 0;
            for (const auto &candidate : context.candidates()) {
                if (shown++ == kPage)
                    break;
                out << code << ' ' << candidate.toString() << '\n';
            }
        }
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fcitxorder: %s\n", error.what());
        return 1;
    }
    return 0;
}
