// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's history: its file and the stores kept in it, and what one finished
// exercise leaves there, kept in one transaction.

#include "history/exercises.h"
#include "history/file.h"
#include "history/keysums.h"
#include "history/loadedtexts.h"
#include "history/pathrecords.h"
#include "history/reviews.h"

#include <memory>
#include <optional>
#include <string>

namespace tavi {

// What one finished exercise leaves in the history, kept whole or not at all.
struct FinishedExercise {
    std::optional<ExerciseRecord> exercise; // none when nothing was typed
    std::optional<Day> day;                 // the local day it started
    std::string track;                      // the items' records it changed, of this track
    ItemRecords items;
    MemoryStates memories;          // and the memory states
    std::optional<KeySums> keySums; // what its keys add to the keyboard view's sums
    std::optional<PathDrillRecord> pathDrill;
    // A segment of a loaded text: its attempt, and where the text stands after it. A text
    // the history has not taken yet (id 0) is added first, as it stands.
    std::optional<SegmentAttempt> segment;
    std::optional<LoadedTextRecord> text;
};

class History {
    std::unique_ptr<HistoryFile> file_; // before the stores, which keep in it

  public:
    using Problem = HistoryOpening::Problem;
    struct Opening : HistoryOpening {
        std::unique_ptr<History> store; // null when there is no history to use now
    };
    // See HistoryFile::open.
    static Opening open(const std::string &path);

    bool readOnly() const { return file_->readOnly(); }

    // The finished exercise's parts, all or none; a new text gets its id when kept.
    Saved keep(FinishedExercise &finished, std::string *error = nullptr);

    ExerciseStore exercises{*file_};
    PathRecordStore paths{*file_};
    LoadedTextStore texts{*file_};
    ReviewStore reviews{*file_};
    KeySumStore keySums{*file_};

  private:
    explicit History(std::unique_ptr<HistoryFile> file) : file_(std::move(file)) {}
};

} // namespace tavi
