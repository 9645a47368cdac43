// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace tavi::fonts {

QFont cjk(int pixelSize)
{
    QFont font(QString::fromLatin1(kCjkFamily));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

QFont kai(int pixelSize)
{
    QFont font(QStringLiteral("AR PL UKai CN"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont latin(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont mono(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QString::fromLatin1(kCjkFamily)});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

QFont monoForCells(int cellPixels, int maxPixelSize)
{
    // Measured over a whole line, since a cell may be a fraction of a pixel wider than it rounds to.
    constexpr int kCells = 100;
    for (int size = maxPixelSize; size > 6; --size) {
        QFont font = mono(size);
        if (QFontMetricsF(font).horizontalAdvance(QString(kCells, QLatin1Char('M'))) <= kCells * cellPixels)
            return font;
    }
    return mono(7);
}

bool drawsCjkDoubleWidth(const QFont &font)
{
    const QFontMetrics metrics(font);
    const int half = metrics.horizontalAdvance(QLatin1Char('a'));
    if (half <= 0)
        return false;
    for (const char *ascii : {"M", "i", " ", "0", ",", "*"})
        if (metrics.horizontalAdvance(QString::fromLatin1(ascii)) != half)
            return false;
    // What a model line can hold: characters, radicals, the full-width blank and
    // punctuation, the marks. (UMing draws "×" half-width; it is never part of a line.)
    const QStringList fullWidth{QStringLiteral("中"), QStringLiteral("\u3000"), QStringLiteral("，"),
                                QStringLiteral("。"), QStringLiteral("“"),      QStringLiteral("√"),
                                QStringLiteral("↑"),  QStringLiteral("⺁"),     QStringLiteral("𠂇")};
    for (const QString &sample : fullWidth)
        if (metrics.horizontalAdvance(sample) != 2 * half)
            return false;
    return true;
}

} // namespace tavi::fonts
