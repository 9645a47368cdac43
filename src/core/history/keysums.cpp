// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/keysums.h"

#include "history/sqlite.h"

namespace tavi {

namespace {

void addRows(HistoryChange &change, const std::string &kind, const KeySums &sums)
{
    Statement key(change.db(), "INSERT INTO key_total(kind, key, asked, errors) VALUES(?, ?, ?, ?)"
                               " ON CONFLICT(kind, key) DO UPDATE SET asked = asked + excluded.asked,"
                               " errors = errors + excluded.errors");
    for (const auto &[name, k] : sums.keys) {
        key.bind(1, kind).bind(2, name).bind(3, k.asked);
        if (!change.run(key.bind(4, k.errors)))
            return;
        key.reset();
    }
    Statement miss(change.db(), "INSERT INTO key_miss(kind, wanted, pressed, times) VALUES(?, ?, ?, ?)"
                                " ON CONFLICT(kind, wanted, pressed) DO UPDATE SET times = times + excluded.times");
    for (const KeySums::Miss &m : sums.misses) {
        miss.bind(1, kind).bind(2, m.wanted).bind(3, m.pressed);
        if (!change.run(miss.bind(4, m.times)))
            return;
        miss.reset();
    }
}

} // namespace

Read<std::optional<KeySums>> KeySumStore::sums(const std::string &kind) const
{
    if (!file_.tables().keySums)
        return {};
    Statement made(file_.db(), "SELECT 1 FROM key_sums_made WHERE kind = ?");
    made.bind(1, kind);
    if (!made.next())
        return {std::nullopt, made.failed(), made.failed() ? made.error() : std::string()};
    KeySums sums;
    Statement keys(file_.db(), "SELECT key, asked, errors FROM key_total WHERE kind = ?");
    keys.bind(1, kind);
    while (keys.next())
        sums.keys[keys.text(0)] = {keys.figure(1), keys.figure(2)};
    if (keys.failed())
        return {std::nullopt, true, keys.error()};
    Statement misses(file_.db(), "SELECT wanted, pressed, times FROM key_miss WHERE kind = ? ORDER BY rowid");
    misses.bind(1, kind);
    while (misses.next())
        sums.misses.push_back({misses.text(0), misses.text(1), misses.figure(2)});
    if (misses.failed())
        return {std::nullopt, true, misses.error()};
    return {std::move(sums), false, {}};
}

Saved KeySumStore::make(const std::string &kind, const KeySums &sums, std::string *error)
{
    return file_.change(
        [&](HistoryChange &change) {
            Statement clear(change.db(), "DELETE FROM key_total WHERE kind = ?");
            change.run(clear.bind(1, kind));
            Statement clearMisses(change.db(), "DELETE FROM key_miss WHERE kind = ?");
            change.run(clearMisses.bind(1, kind));
            addRows(change, kind, sums);
            Statement made(change.db(), "INSERT OR IGNORE INTO key_sums_made(kind) VALUES(?)");
            change.run(made.bind(1, kind));
        },
        error);
}

void KeySumStore::add(HistoryChange &change, const std::string &kind, const KeySums &sums)
{
    Statement made(change.db(), "SELECT 1 FROM key_sums_made WHERE kind = ?");
    made.bind(1, kind);
    if (made.next())
        addRows(change, kind, sums);
    else if (made.failed())
        change.fail(made.result(), made.error());
}

} // namespace tavi
