#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace gamutor {

class DrawingSurface;

// Breaks text into lines for a box `width` wide: words split at every single space (two in a
// row give an empty word), each word followed by one space, a line ended before the word that
// would make it wider than the box. Lines keep their trailing space and no word is broken, so
// a first word wider than the box leaves an empty first line. Empty text gives no line.
QStringList WrapLines(
    const QString& text, int width, const std::function<int(const QString&)>& measure);

// Draws the wrapped lines one text line apart, each starting at x, the first with its top at y.
void DrawWrapped(DrawingSurface& target, const QString& text, int x, int y, int width,
    const QFont& font, const QColor& color);

} // namespace gamutor
