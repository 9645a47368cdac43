// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of the background tunes 1 to 5. Starting music moves on first (wrapping after
// 5); the end of a tune starts the tune whose number it finds, wrapping at 5, then moves on.
// So after the start the tunes run 2, 2, 3, 4, 1, 2, 3, 4, ...; tune 5 only comes when
// music is started while the number stands at 4.

namespace tavi {

inline constexpr int kTunes = 5;

// The tune music starts with; `musicno` moves on to it.
inline int tuneToStart(int &musicno)
{
    if (++musicno > kTunes)
        musicno = 1;
    return musicno;
}

// The tune that follows when one has ended.
inline int tuneAfterEnd(int &musicno)
{
    if (musicno >= kTunes)
        musicno = 1;
    return musicno++;
}

} // namespace tavi
