// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the history file, opened and used as the program does.
// Whatever the file holds, the history is either refused or answers every call.

#include "history/history.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string folder()
{
    static const std::string made = [] {
        char name[] = "/tmp/tavi-history-fuzz-XXXXXX";
        return std::string(::mkdtemp(name));
    }();
    return made;
}

void clear(const std::string &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        std::remove((path + suffix).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string path = folder() + "/history.db";
    clear(path);
    if (std::FILE *file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    tavi::History::Opening opening = tavi::History::open(path);
    if (opening.store) {
        tavi::History &store = *opening.store;
        store.exercises.all();
        store.exercises.characters({"chinese", "test"});
        store.paths.items("chinese");
        store.texts.all();
        tavi::FinishedExercise finished;
        finished.exercise = tavi::ExerciseRecord{1, "chinese", "Gpz.tav", 60, 2, 1, 1, 2, {{"\xD6\xD0", 2, 1}}, {}};
        finished.track = "chinese";
        finished.items = {{"\xD6\xD0", {900, 2, 1, 1}}};
        store.keep(finished);
    }
    opening.store.reset();
    if (!opening.setAsideAs.empty())
        clear(opening.setAsideAs);
    clear(path);
    return 0;
}
