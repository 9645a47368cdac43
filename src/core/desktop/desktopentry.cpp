// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopentry.h"

namespace tavi {

namespace {

// A string value: backslashes and line breaks escaped.
std::string stringValue(std::string_view text)
{
    std::string value;
    for (const char c : text) {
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

} // namespace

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
    return stringValue(quoted);
}

std::string desktopEntryText(std::string_view name, std::string_view programPath, std::string_view icon)
{
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + std::string(name) + "\n";
    text += "Comment=Wubi and English typing practice\n";
    text += "Comment[zh_CN]=\xE4\xBA\x94\xE7\xAC\x94\xE5\xAD\x97\xE5\x9E\x8B\xE5\x92\x8C\xE8\x8B\xB1\xE6\x96\x87"
            "\xE6\x89\x93\xE5\xAD\x97\xE7\xBB\x83\xE4\xB9\xA0\n"; // 五笔字型和英文打字练习
    text += "Exec=" + execArgument(programPath) + "\n";
    if (!icon.empty())
        text += "Icon=" + stringValue(icon) + "\n";
    text += "Terminal=false\n";
    text += "Categories=Education;\n";
    return text;
}

namespace {

// A string value with its escapes undone: \s, \n, \t, \r and \\.
std::string unescapedValue(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return out;
}

// The first argument of a command line of the Exec key: quoted ("..." with \", \`, \$ and
// \\ inside) or up to the first blank; %% is a percent sign.
std::string firstArgument(std::string_view command)
{
    std::string argument;
    const bool quoted = command.starts_with('"');
    for (std::size_t i = quoted ? 1 : 0; i < command.size(); ++i) {
        if (quoted ? command[i] == '"' : command[i] == ' ')
            break;
        if ((quoted && command[i] == '\\' && i + 1 < command.size()) ||
            (command[i] == '%' && i + 1 < command.size() && command[i + 1] == '%'))
            ++i; // an escaped character, or %% for a percent sign
        argument += command[i];
    }
    return argument;
}

} // namespace

std::string execProgram(std::string_view entryText)
{
    bool inMainGroup = false;
    std::size_t start = 0;
    while (start < entryText.size()) {
        std::size_t end = entryText.find('\n', start);
        if (end == std::string_view::npos)
            end = entryText.size();
        std::string_view line = entryText.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.starts_with("Exec="))
            return firstArgument(unescapedValue(line.substr(5)));
    }
    return {};
}

} // namespace tavi
