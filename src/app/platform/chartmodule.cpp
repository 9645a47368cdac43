// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartmodule.h"

#include <QLibrary>
#include <cstdio>

namespace tavi {

ProgressChart *makeProgressChart(const QString &dataFolder, QWidget *parent)
{
    // Loaded once, never unloaded: the charts it made live on in the windows.
    static MakeProgressChart make = nullptr;
    QString why;
    for (const QString &folder : {dataFolder, dataFolder + QStringLiteral("/" TAVI_CHART_MODULE_FROM_DATA)}) {
        if (make)
            break;
        QLibrary module(folder + QStringLiteral("/libtavichart.so"));
        make = reinterpret_cast<MakeProgressChart>(module.resolve(kMakeProgressChartSymbol));
        why = module.errorString();
    }
    if (!make) {
        std::fprintf(stderr, "tavi: the history's chart cannot be drawn: %s\n", qPrintable(why));
        return nullptr;
    }
    return make(parent);
}

} // namespace tavi
