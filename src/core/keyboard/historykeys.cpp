// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/historykeys.h"

namespace tavi {

Read<KeyReport> historyKeyReport(History &store, const std::string &kind, bool chinese,
                                 const std::function<std::string(const GbkString &)> &codeOf)
{
    const Read<std::optional<KeySums>> kept = store.keySums.sums(kind);
    if (kept.failed)
        return {{}, true, kept.error};
    if (kept.value)
        return {reportOf(*kept.value), false, {}};
    const Read<std::vector<CharacterTally>> tallies = store.exercises.characters({kind});
    const Read<std::vector<MistakeTally>> mistakes = store.exercises.mistakes(kind);
    if (tallies.failed || mistakes.failed)
        return {{}, true, tallies.failed ? tallies.error : mistakes.error};
    KeyReport report = chinese ? codeKeyReport(tallies.value, mistakes.value, codeOf)
                               : englishKeyReport(tallies.value, mistakes.value);
    if (!store.readOnly())
        store.keySums.make(kind, sumsOf(report)); // one that could not be kept is made again next time
    return {std::move(report), false, {}};
}

KeySums exerciseKeySums(const ExerciseRecord &exercise, bool chinese,
                        const std::function<std::string(const GbkString &)> &codeOf)
{
    return sumsOf(chinese ? codeKeyReport(exercise.characters, exercise.mistakes, codeOf)
                          : englishKeyReport(exercise.characters, exercise.mistakes));
}

} // namespace tavi
