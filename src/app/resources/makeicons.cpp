// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon (the logo of the title strip and the report) as PNG files
// <folder>/<size>/tavitype.png for the sizes of the icon theme.

#include "resources/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicons <folder>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            tavi::pictures::logo(painter, QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        }
        const QString sized = folder + QStringLiteral("/%1").arg(size);
        if (!QDir().mkpath(sized) || !image.save(sized + QStringLiteral("/tavitype.png"))) {
            std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(sized));
            return 1;
        }
    }
    return 0;
}
