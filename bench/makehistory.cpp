// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a made-up history of some years (see madeuphistory.h) for the start benchmark:
//   makehistory HISTORY_FILE YEARS

#include "madeuphistory.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makehistory HISTORY_FILE YEARS\n");
        return 2;
    }
    tavi::History::Opening opened = tavi::History::open(argv[1]);
    if (!opened.store) {
        std::fprintf(stderr, "makehistory: %s cannot be made: %s\n", argv[1], opened.detail.c_str());
        return 1;
    }
    tavi::makeUpHistory(*opened.store, std::atoi(argv[2]), std::time(nullptr) / 86400);
    return 0;
}
