// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortcut to the program as a freedesktop.org desktop entry: a file "<name>.desktop"
// that desktops show as a launcher.

#include <string>
#include <string_view>

namespace tavi {

// The program path as one argument of an Exec key: in double quotes, with ", `, $ and the
// backslash escaped inside them, % doubled, and the result escaped again as a string value.
std::string execArgument(std::string_view path);

// `icon`: an icon of the theme by name, or a picture by its absolute path; "" for none.
std::string desktopEntryText(std::string_view name, std::string_view programPath, std::string_view icon = {});

// The program an entry's Exec key starts, as written there (a bare name is looked up on
// the PATH by the desktop): the first argument, both escapings undone. "" without one.
std::string execProgram(std::string_view entryText);

} // namespace tavi
