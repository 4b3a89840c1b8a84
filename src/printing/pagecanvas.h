#pragma once

#include <QImage>
#include <QRect>

#include "platform/drawingsurface.h"

class QPainter;

namespace gamutor {

class PictureBox;

// What the window's content is composed on: the print's page image, or the painter of an
// exported file. Coordinates are the window's drawing-area pixels.
class PageCanvas : public DrawingSurface {
public:
    // A picture box's look placed with its top left at `at`; where the look is see-through,
    // what was drawn under it shows.
    virtual void drawPicture(QPoint at, const QImage& look) = 0;
};

// The print's page image: a picture box's persistent image.
class PictureBoxCanvas : public PageCanvas {
public:
    explicit PictureBoxCanvas(PictureBox& box)
        : m_box(box)
    {
    }
    void cls() override;
    void drawLine(QPoint from, QPoint to, const QColor& color, int width) override;
    void drawText(
        QPoint topLeft, const QString& text, const QFont& font, const QColor& color) override;
    int textWidth(const QString& text, const QFont& font) const override;
    int textHeight(const QString& text, const QFont& font) const override;
    void drawPicture(QPoint at, const QImage& look) override;

private:
    PictureBox& m_box;
};

// Any paint device through a painter already set up to map the drawing area's pixels: text
// and lines stay text and lines where the device keeps them (PDF, SVG). Text is measured as
// on screen, so lines break where the print breaks them.
class PainterCanvas : public PageCanvas {
public:
    PainterCanvas(QPainter& painter, QRect area);
    void cls() override;
    void drawLine(QPoint from, QPoint to, const QColor& color, int width) override;
    void drawText(
        QPoint topLeft, const QString& text, const QFont& font, const QColor& color) override;
    int textWidth(const QString& text, const QFont& font) const override;
    int textHeight(const QString& text, const QFont& font) const override;
    void drawPicture(QPoint at, const QImage& look) override;

private:
    QPainter& m_painter;
    QRect m_area;
};

} // namespace gamutor
