#include "desktopentry.h"

namespace tavi {

std::string execArgument(std::string_view path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%'; // a lone % would start a field code
        quoted += c;
    }
    quoted += '"';
    // The Exec value is a string value too: its backslashes and line breaks are escaped once more.
    std::string value;
    for (const char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else if (c == '\t')
            value += "\\t";
        else
            value += c;
    }
    return value;
}

std::string desktopEntryText(std::string_view name, std::string_view programPath)
{
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + std::string(name) + "\n";
    text += "Comment=Wubi and English typing practice\n";
    text += "Comment[zh_CN]=\xE4\xBA\x94\xE7\xAC\x94\xE5\xAD\x97\xE5\x9E\x8B\xE5\x92\x8C\xE8\x8B\xB1\xE6\x96\x87"
            "\xE6\x89\x93\xE5\xAD\x97\xE7\xBB\x83\xE4\xB9\xA0\n"; // 五笔字型和英文打字练习
    text += "Exec=" + execArgument(programPath) + "\n";
    text += "Terminal=false\n";
    text += "Categories=Education;\n";
    return text;
}

} // namespace tavi
