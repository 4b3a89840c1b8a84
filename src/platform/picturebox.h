#pragma once

#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QWidget>

#include "drawingsurface.h"

namespace gamutor {

// A picture box: shows a picture, keeps a persistent image that text and lines are drawn
// on (cleared when a new picture is given), and carries a Tag text.
class PictureBox : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Replaces the picture and whatever was drawn on it; with autoSize the box takes the
    // picture's size.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setAutoSize(bool on) { m_autoSize = on; }

    // The persistent image: the picture with everything drawn on it since.
    const QImage& image() const { return m_image; }
    // Drops what was drawn and shows the bare picture again.
    void clearDrawing();
    // True while nothing has been drawn on the picture since it was given or cleared.
    bool isBare() const { return m_bare; }
    // Replaces the persistent image with one made earlier from the same picture (a cached
    // drawing), keeping the picture itself.
    void setImage(const QImage& image);

    // Painted behind the picture: the window colour unless set (transparent lets the
    // window's own drawing show through the picture's transparent parts).
    void setBackground(const QColor& color);

    // DrawingSurface, in the box's pixels.
    void cls() override;
    void drawLine(QPoint from, QPoint to, const QColor& color = Qt::black, int width = 1) override;
    void drawText(QPoint topLeft, const QString& text, const QFont& font,
        const QColor& color = Qt::black) override;
    int textWidth(const QString& text, const QFont& font) const override;
    int textHeight(const QString& text, const QFont& font) const override;
    // Copies pixels of another image onto this one at (x, y).
    void blit(const QImage& source, QPoint at);

    // The pen of drawLine: a thin line covers both of its end points, a wide one ends
    // flush with them.
    static QPen linePen(const QColor& color, int width);
    // What drawText does to an image: the text with the top left corner of its character
    // cell at topLeft, antialiased.
    static void renderText(
        QImage& image, QPoint topLeft, const QString& text, const QFont& font, const QColor& color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the persistent image cover the box and be writable.
    void prepareImage();

    QString m_tag;
    QPixmap m_picture;
    QImage m_image;
    QColor m_background = Qt::white;
    bool m_autoSize = false;
    bool m_bare = true;
};

} // namespace gamutor
