#pragma once

#include <QImage>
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

    // DrawingSurface, in the box's pixels.
    void cls() override;
    void drawLine(QPoint from, QPoint to, const QColor& color = Qt::black, int width = 1) override;
    void drawText(QPoint topLeft, const QString& text, const QFont& font,
                  const QColor& color = Qt::black) override;
    int textWidth(const QString& text, const QFont& font) const override;
    int textHeight(const QString& text, const QFont& font) const override;
    // Copies pixels of another image onto this one at (x, y).
    void blit(const QImage& source, QPoint at);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_tag;
    QPixmap m_picture;
    QImage m_image;
    bool m_autoSize = false;
};

}  // namespace gamutor
