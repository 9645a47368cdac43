// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history's keyboard view shows of a kind of exercise, summed as each exercise is
// kept: each key's tries and misses, and each key pressed in another's place. A kind's sums
// are made once from its whole history, the first time they are asked for; from then on
// every exercise kept adds its own.

#include "history/file.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

struct KeySums {
    struct Key {
        int asked = 0;
        int errors = 0;
        bool operator==(const Key &) const = default;
    };
    struct Miss {
        std::string wanted; // the key's cap
        std::string pressed;
        int times = 0;
        bool operator==(const Miss &) const = default;
    };
    std::map<std::string, Key> keys;
    std::vector<Miss> misses; // in the order first missed
    bool operator==(const KeySums &) const = default;
};

class KeySumStore {
  public:
    explicit KeySumStore(HistoryFile &file) : file_(file) {}

    // The sums of a kind; none while they have not been made.
    Read<std::optional<KeySums>> sums(const std::string &kind) const;
    // A kind's sums made from its whole history, in place of any there were.
    Saved make(const std::string &kind, const KeySums &sums, std::string *error = nullptr);
    // An exercise's own sums added, where the kind's have been made.
    void add(HistoryChange &change, const std::string &kind, const KeySums &sums);

  private:
    HistoryFile &file_;
};

} // namespace tavi
