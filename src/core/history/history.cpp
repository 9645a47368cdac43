// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.h"

#include "history/itemrows.h"
#include "history/memoryrows.h"
#include "history/sqlite.h"

namespace tavi {

History::Opening History::open(const std::string &path)
{
    Opening opening;
    if (std::unique_ptr<HistoryFile> file = HistoryFile::open(path, opening))
        opening.store.reset(new History(std::move(file)));
    return opening;
}

Saved History::keep(FinishedExercise &finished, std::string *error)
{
    LoadedTextRecord text = finished.text.value_or(LoadedTextRecord{});
    const Saved saved = file_->change(
        [&](HistoryChange &change) {
            if (finished.exercise)
                exercises.add(change, *finished.exercise, finished.day);
            if (finished.exercise && finished.keySums)
                keySums.add(change, finished.exercise->kind, *finished.keySums);
            if (!finished.track.empty() && !finished.items.empty())
                writeItemRecords(change, finished.track, finished.items);
            if (!finished.track.empty() && !finished.memories.empty())
                writeMemoryStates(change, finished.track, finished.memories);
            if (finished.pathDrill)
                paths.keepDrill(change, *finished.pathDrill);
            if (finished.text && text.id == 0)
                texts.add(change, text); // as it stands after the segment
            else if (finished.text)
                texts.keepProgress(change, text);
            if (finished.segment && change.ok()) {
                SegmentAttempt attempt = *finished.segment;
                attempt.text = text.id != 0 ? text.id : attempt.text;
                texts.addAttempt(change, attempt);
            }
        },
        error);
    if (saved == Saved::Yes && finished.text) {
        finished.text->id = text.id;
        if (finished.segment)
            finished.segment->text = text.id;
    }
    return saved;
}

} // namespace tavi
