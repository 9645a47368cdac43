// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/inputengine.h"

namespace tavi {

namespace {

// Recognises an engine by how a setting's value begins, so "fcitx" and "fcitx5" both match;
// inputEngineNamed tries three settings in turn.
InputEngine engineOf(std::string_view name)
{
    if (name.starts_with("fcitx"))
        return InputEngine::Fcitx5;
    if (name.starts_with("ibus"))
        return InputEngine::Ibus;
    return InputEngine::Unknown;
}

} // namespace

InputEngine inputEngineNamed(std::string_view qtModule, std::string_view xModifiers, std::string_view gtkModule)
{
    if (const InputEngine engine = engineOf(qtModule); engine != InputEngine::Unknown)
        return engine;
    constexpr std::string_view kImPrefix = "@im=";
    // A value without the prefix, or with another name after it, does not end the search: the GTK
    // setting still decides.
    if (xModifiers.starts_with(kImPrefix))
        if (const InputEngine engine = engineOf(xModifiers.substr(kImPrefix.size())); engine != InputEngine::Unknown)
            return engine;
    return engineOf(gtkModule);
}

} // namespace tavi
