#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <functional>

// Pages of a real PDF file, rendered with poppler's pdftoppm.
namespace gamutor::testing {

inline bool HavePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The "Pages:" figure of pdfinfo, -1 when the file cannot be read.
inline int PdfPageCount(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The first page at dpi dots per inch (at 72 a pixel is a point).
inline QImage RenderPdfPage(const QString& pdf, const QString& prefix, int dpi = 72)
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix });
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that passes the test.
inline QRect BoundsOf(
    const QImage& image, const std::function<bool(QRgb)>& match, QRect within = {})
{
    if (within.isNull())
        within = image.rect();
    within &= image.rect();
    int left = within.right() + 1, right = -1, top = within.bottom() + 1, bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if (!match(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline bool IsDark(QRgb c)
{
    return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96;
}
inline bool IsNotWhite(QRgb c)
{
    return qRed(c) < 235 || qGreen(c) < 235 || qBlue(c) < 235;
}
// The key note's dot, red 128 with no green or blue, give or take the rendering.
inline bool IsDarkRed(QRgb c)
{
    return qRed(c) > 90 && qRed(c) < 170 && qGreen(c) < 40 && qBlue(c) < 40;
}

} // namespace gamutor::testing
