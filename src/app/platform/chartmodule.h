// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds and loads the chart module the first time a chart is drawn.

#include "chart/progresschart.h"

namespace tavi {

// A chart made by the module beside the data (a build) or where the package installs it;
// null, with the reason on standard error, when the module cannot be loaded.
ProgressChart *makeProgressChart(const QString &dataFolder, QWidget *parent);

} // namespace tavi
