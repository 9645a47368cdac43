// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that end a desktop program from outside (SIGTERM when the session ends,
// SIGHUP, SIGINT from a terminal) end TaviType as its own quit does: the event loops end,
// the windows go, and the lock file of the running copy is removed, so the next start
// finds no lock to look into.

namespace tavi {

// From now on, the first of these signals quits the application; a second one, while the
// first is still being handled, ends the process at once.
void quitOnTerminationSignals();

} // namespace tavi
