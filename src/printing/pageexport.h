#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;

namespace gamutor {

class PageCanvas;

// Draws the window's content on a canvas, in the drawing area's pixels.
using PageComposer = std::function<void(PageCanvas&)>;

// Why a file was not written: the path and the system's reason. Empty when it was written.
struct ExportFailure {
    QString path;
    QString reason;
    explicit operator bool() const { return !reason.isEmpty(); }
    // The one message the user sees.
    QString message() const;
};

// Fills a device with a file's content; returns the reason it could not, or an empty text.
using FileContent = std::function<QString(QIODevice& device)>;

// Writes the content to a temporary file beside path and renames it into place: a failure
// leaves neither a partial file nor a changed old one behind.
ExportFailure WriteWholeFile(const QString& path, const FileContent& content);

// "<ScaleName> in <key>", the title every export carries.
QString ExportTitle(const QString& scaleName, const QString& key);

// The title as a file name with the extension; characters a file name cannot hold on the
// common desktop systems (path separators, reserved punctuation, control characters)
// become "-".
QString SuggestedFileName(const QString& title, const QString& extension);

// The paper a locale's users print on: Letter in the Americas that use it, A4 elsewhere.
QPageSize::PageSizeId PaperForLocale(const QLocale& locale);

// A landscape page on that paper with the margins a PDF print has.
QPageLayout ExportPageLayout(const QLocale& locale = QLocale());

// One PDF page: the drawing area (area pixels, at dpi dots per inch as on screen) placed and
// scaled on the page by the print's rule, text and lines as vectors.
QString WritePdfPage(QIODevice& device, const QString& title, QSize area, int dpi,
    const QPageLayout& layout, const PageComposer& compose);

// A PNG of the drawing area at scale times its size.
QString WritePngImage(
    QIODevice& device, QSize area, int dpi, int scale, const PageComposer& compose);

// An SVG of the drawing area, one unit a pixel, text as text.
QString WriteSvgImage(
    QIODevice& device, const QString& title, QSize area, int dpi, const PageComposer& compose);

} // namespace gamutor
