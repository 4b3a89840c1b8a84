#include "wrappedtext.h"

#include "platform/drawingsurface.h"

namespace gamutor {

QStringList WrapLines(
    const QString& text, int width, const std::function<int(const QString&)>& measure)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line + word + QLatin1Char(' ');
        if (measure(candidate) > width) {
            lines.append(line);
            line = word + QLatin1Char(' ');
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void DrawWrapped(DrawingSurface& target, const QString& text, int x, int y, int width,
    const QFont& font, const QColor& color)
{
    const QStringList lines
        = WrapLines(text, width, [&](const QString& s) { return target.textWidth(s, font); });
    // One text line of the font, the same for every line whatever it holds.
    const int lineHeight = target.textHeight(QStringLiteral("Ag"), font);
    int top = y;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            target.drawText(QPoint(x, top), line, font, color);
        top += lineHeight;
    }
}

} // namespace gamutor
