#pragma once
// The shortcut to the program as a freedesktop.org desktop entry: a file "<name>.desktop"
// that desktops show as a launcher.

#include <string>
#include <string_view>

namespace tavi {

// The program path as one argument of an Exec key: in double quotes, with ", `, $ and the
// backslash escaped inside them, % doubled, and the result escaped again as a string value.
std::string execArgument(std::string_view path);

std::string desktopEntryText(std::string_view name, std::string_view programPath);

} // namespace tavi
