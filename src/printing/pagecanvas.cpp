#include "pagecanvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/picturebox.h"

namespace gamutor {

void PictureBoxCanvas::cls()
{
    m_box.cls();
}

void PictureBoxCanvas::drawLine(QPoint from, QPoint to, const QColor& color, int width)
{
    m_box.drawLine(from, to, color, width);
}

void PictureBoxCanvas::drawText(
    QPoint topLeft, const QString& text, const QFont& font, const QColor& color)
{
    m_box.drawText(topLeft, text, font, color);
}

int PictureBoxCanvas::textWidth(const QString& text, const QFont& font) const
{
    return m_box.textWidth(text, font);
}

int PictureBoxCanvas::textHeight(const QString& text, const QFont& font) const
{
    return m_box.textHeight(text, font);
}

void PictureBoxCanvas::drawPicture(QPoint at, const QImage& look)
{
    QImage under = m_box.image().copy(QRect(at, look.size()));
    QPainter(&under).drawImage(0, 0, look);
    m_box.blit(under, at);
}

// The canvas owns the painter's state while the page is composed: each drawing sets what it
// needs, and an SVG then opens a new group only where the pen, brush or font changes.
PainterCanvas::PainterCanvas(QPainter& painter, QRect area)
    : m_painter(painter)
    , m_area(area)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PainterCanvas::cls()
{
    m_painter.fillRect(m_area, Qt::white);
}

void PainterCanvas::drawLine(QPoint from, QPoint to, const QColor& color, int width)
{
    m_painter.setPen(PictureBox::linePen(color, width));
    // On screen a line of odd width covers the pixel row (or column) at its coordinate and
    // as many on each side: its middle lies half a pixel further, where any other scale
    // must draw it. An even width is centred on the coordinate itself.
    const qreal half = width <= 1 || width % 2 == 1 ? 0.5 : 0.0;
    const QPointF centre(half, half);
    m_painter.drawLine(QPointF(from) + centre, QPointF(to) + centre);
}

void PainterCanvas::drawText(
    QPoint topLeft, const QString& text, const QFont& font, const QColor& color)
{
    m_painter.setFont(font);
    m_painter.setPen(color);
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()), text);
}

int PainterCanvas::textWidth(const QString& text, const QFont& font) const
{
    return qRound(QFontMetricsF(font).horizontalAdvance(text));
}

int PainterCanvas::textHeight(const QString& text, const QFont& font) const
{
    Q_UNUSED(text);
    return qRound(QFontMetricsF(font).height());
}

void PainterCanvas::drawPicture(QPoint at, const QImage& look)
{
    m_painter.drawImage(at, look);
}

} // namespace gamutor
