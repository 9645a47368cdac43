// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which input method the learner types Chinese with, where the two differ in what a key
// gives (fcitx5 opens its quick phrase on ';', ibus types '；').

#include <string_view>

namespace tavi {

enum class InputEngine { Unknown, Fcitx5, Ibus };

// The engine named by the desktop's settings for programs: QT_IM_MODULE first, then
// XMODIFIERS ("@im=fcitx"), then GTK_IM_MODULE. Unknown when none names one of the two.
InputEngine inputEngineNamed(std::string_view qtModule, std::string_view xModifiers, std::string_view gtkModule);

} // namespace tavi
