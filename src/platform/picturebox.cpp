#include "picturebox.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace gamutor {

namespace {

// The bare images (background and picture) are the same for every box showing one
// picture; the fretboard gives its 96 boxes one of two pictures on every redraw.
struct BareKey {
    qint64 picture;
    QSize size;
    QRgb background;
    bool operator==(const BareKey& o) const
    {
        return picture == o.picture && size == o.size && background == o.background;
    }
};

size_t qHash(const BareKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.picture, k.size.width(), k.size.height(), k.background);
}

QImage composeBare(const QPixmap& picture, QSize size, const QColor& background)
{
    static QHash<BareKey, QImage> cache;
    const BareKey key { picture.isNull() ? 0 : picture.cacheKey(), size, background.rgba() };
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    // An opaque ground needs no alpha, and an opaque image is copied, not blended, on paint.
    const QImage::Format format
        = background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage image(size.expandedTo(QSize(1, 1)), format);
    image.fill(background);
    if (!picture.isNull()) {
        QPainter p(&image);
        p.drawPixmap(0, 0, picture);
    }
    // A handful of pictures exist; bound the cache anyway against a caller cycling sizes.
    if (cache.size() > 64)
        cache.clear();
    cache.insert(key, image);
    return image;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    if (m_bare && picture.cacheKey() == m_picture.cacheKey() && !m_image.isNull()
        && (!m_autoSize || size() == picture.size()))
        return;
    m_picture = picture;
    m_bare = true;
    if (m_autoSize && !picture.isNull() && size() != picture.size())
        resize(picture.size()); // resizeEvent recomposes the image
    m_image = composeBare(m_picture, size(), m_background);
    update();
}

void PictureBox::clearDrawing()
{
    if (m_bare && !m_image.isNull())
        return;
    m_bare = true;
    m_image = composeBare(m_picture, size(), m_background);
    update();
}

void PictureBox::setImage(const QImage& image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_bare = false;
    update();
}

void PictureBox::setBackground(const QColor& color)
{
    m_background = color;
    setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
    if (m_bare)
        m_image = composeBare(m_picture, size(), m_background);
    update();
}

void PictureBox::cls()
{
    clearDrawing();
}

void PictureBox::prepareImage()
{
    if (m_image.isNull() || m_image.size() != size().expandedTo(QSize(1, 1)))
        m_image = composeBare(m_picture, size(), m_background);
    m_bare = false;
}

QPen PictureBox::linePen(const QColor& color, int width)
{
    return QPen(color, width, Qt::SolidLine, width <= 1 ? Qt::SquareCap : Qt::FlatCap);
}

void PictureBox::drawLine(QPoint from, QPoint to, const QColor& color, int width)
{
    prepareImage();
    QPainter p(&m_image);
    p.setPen(linePen(color, width));
    p.drawLine(from, to);
    p.end();
    update();
}

void PictureBox::renderText(
    QImage& image, QPoint topLeft, const QString& text, const QFont& font, const QColor& color)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF metrics(font, &image);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void PictureBox::drawText(
    QPoint topLeft, const QString& text, const QFont& font, const QColor& color)
{
    prepareImage();
    renderText(m_image, topLeft, text, font, color);
    update();
}

int PictureBox::textWidth(const QString& text, const QFont& font) const
{
    return qRound(QFontMetricsF(font).horizontalAdvance(text));
}

int PictureBox::textHeight(const QString& text, const QFont& font) const
{
    Q_UNUSED(text);
    return qRound(QFontMetricsF(font).height());
}

void PictureBox::blit(const QImage& source, QPoint at)
{
    prepareImage();
    QPainter p(&m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, source);
    p.end();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    if (m_image.isNull())
        p.fillRect(rect(), m_background);
    else
        p.drawImage(0, 0, m_image);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize target = size().expandedTo(QSize(1, 1));
    if (m_image.size() == target)
        return;
    if (m_bare || m_image.isNull()) {
        m_image = composeBare(m_picture, size(), m_background);
        return;
    }
    // Keep what was drawn, at the top left, on the box's background.
    QImage grown(target, m_image.format());
    grown.fill(m_background);
    QPainter p(&grown);
    p.drawImage(0, 0, m_image);
    p.end();
    m_image = grown;
}

} // namespace gamutor
