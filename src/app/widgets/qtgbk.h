// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the program's GBK byte strings and Qt's Unicode strings.

#include "text/gbk.h"

#include <QString>

namespace tavi {

inline QString toQt(std::string_view gbk)
{
    const std::string utf8 = gbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline GbkString toGbk(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// A text of the program written in the source as UTF-8.
inline GbkString gbk(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

} // namespace tavi
