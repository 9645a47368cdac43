// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each input method offers what a code types, as the build measured a fresh one: a
// table of the codes that some input method does not give first, a line each,
// "text code F I" (F fcitx5's place, I ibus's: 1 first, 2 to 9 the selection key that
// takes it, 0 not on the first page or not offered at all). A code without a line is
// given first by both.

#include "wubi/codetable.h"
#include "wubi/inputengine.h"

#include <optional>
#include <string_view>

namespace tavi {

struct CandidatePlaces {
    int fcitx5 = 1;
    int ibus = 1;
    bool operator==(const CandidatePlaces &) const = default;
};

// The places of `text` (GBK) at `code`; nothing where the table has no line for them.
std::optional<CandidatePlaces> candidatePlaces(const CodeTable &table, std::string_view text, std::string_view code);

// What a code comes to with `engine`. Where the engine is not known, a code is first only
// where both give it first, and its selection key is known only where both agree on it.
struct CodeInEngine {
    bool first = true;   // the code gives the text first: the space (or the code's end) commits it
    char pick = 0;       // otherwise the selection key that takes it ('2' to '9'); 0: not known
    bool offered = true; // on the first page at all
};
CodeInEngine codeIn(const CandidatePlaces &places, InputEngine engine);

} // namespace tavi
