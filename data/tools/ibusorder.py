#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""ibusorder <ibus-table engine folder> <table.db> <out>: what a fresh ibus offers at each code.

ibus-table does not show its table in the order of the rows: a table that asks for it
(`language_filter` cm2, as wubi-jidian86 does) puts the simplified characters first, then
orders by frequency and, last, by the first character's code point. Which characters are
simplified is ibus-table's own knowledge (its `chinese_variants` module), so it is asked of
that module. Past the entries of the code itself, ibus goes on with those of longer codes
that begin with it. `out` gets, for each code of the table and each beginning of one, the
candidates of its first page in ibus's order, as "code candidate" lines.
"""

import heapq
import sqlite3
import sys

PAGE = 6  # ibus-table's lookup table, before the learner sets another size


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: ibusorder <ibus-table engine folder> <table.db> <out>")
    engine, table, out = sys.argv[1:]
    sys.path.insert(0, engine)
    import chinese_variants  # pylint: disable=import-outside-toplevel

    db = sqlite3.connect(f"file:{table}?mode=ro", uri=True)
    mode = dict(db.execute("SELECT attr, val FROM ime")).get("language_filter", "cm4")
    simplified_first = mode == "cm2"
    rows = sorted(db.execute("SELECT tabkeys, phrase, freq, user_freq FROM phrases"))
    codes = sorted({code[:length] for code, _, _, _ in rows for length in range(1, len(code) + 1)})

    def simplified(phrase):
        return chinese_variants.detect_chinese_category(phrase) & 1 if simplified_first else 0

    with open(out, "w", encoding="utf-8") as lines:
        start = 0
        for code in codes:
            # The rows whose codes begin with this one follow each other in the sorted rows.
            while rows[start][0] < code:
                start += 1
            end = start
            while end < len(rows) and rows[end][0].startswith(code):
                end += 1
            page = heapq.nsmallest(
                PAGE,
                rows[start:end],
                key=lambda row: (row[0] != code, -row[3], -simplified(row[1]), -row[2], len(row[0]), row[0],
                                 ord(row[1][0])))
            for _, phrase, _, _ in page:
                lines.write(f"{code} {phrase}\n")


if __name__ == "__main__":
    main()
