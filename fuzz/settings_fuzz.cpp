// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the settings file, read as the program reads it at start.

#include "settings/settings.h"
#include "text/textstore.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const tavi::SettingsReading reading = tavi::readSettings(tavi::normaliseFileText(bytes));
    if (reading.settings) {
        // What was read must come back the same after the dialog's save and a second reading.
        const auto again = tavi::readSettings(tavi::settingsFileText(*reading.settings));
        if (!again.settings || *again.settings != *reading.settings)
            __builtin_trap();
    }
    return 0;
}
