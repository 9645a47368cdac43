// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the program, drawn with a painter instead of loaded from files:
// the title strips, the background, the menu strips, the button glyphs, the message
// icon, the about and splash pictures.

#include <QPainter>
#include <QRect>
#include <array>
#include <string>

namespace tavi::pictures {

enum class Glyph { None, Help, Minimise, Close, Confirm, Cancel };

// The program's mark: a key cap with a stroke of a brush on it.
void logo(QPainter &painter, const QRectF &box);

// A window's title strip; `title` is drawn after the mark.
void titleStrip(QPainter &painter, const QRect &area, const QString &title);

void background(QPainter &painter, const QRect &area);
void menuStrip(QPainter &painter, const QRect &area);
void glyph(QPainter &painter, const QRectF &box, Glyph which, bool enabled);
void questionIcon(QPainter &painter, const QRectF &box);

void aboutPicture(QPainter &painter, const QRect &area);
// The program's version as the about box shows it: "版本 0.2.0（Linux）".
QString versionLine();
void splashPicture(QPainter &painter, const QRect &area);

} // namespace tavi::pictures
