#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

namespace gamutor {

// A surface the staff and the print composition draw on, in pixels: the main window (whose
// drawing is kept and replayed on every paint) or a picture box's persistent image.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void cls() = 0;
    virtual void drawLine(QPoint from, QPoint to, const QColor& color = Qt::black, int width = 1)
        = 0;
    // Text with the top left corner of its character cell at topLeft.
    virtual void drawText(
        QPoint topLeft, const QString& text, const QFont& font, const QColor& color = Qt::black)
        = 0;
    virtual int textWidth(const QString& text, const QFont& font) const = 0;
    virtual int textHeight(const QString& text, const QFont& font) const = 0;
};

} // namespace gamutor
