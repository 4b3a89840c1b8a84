#include "printpicturetosize.h"

#include <QPainter>
#include <QPointer>
#include <QPrinter>

#include "platform/picturebox.h"

namespace gamutor::PrintPictureToSize {

namespace {

// Twips per point: the printer's page layout is read in points.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

const RunError kPrinterError { 482, QStringLiteral("Printer error") };

QPointer<PictureBox>& copyRef()
{
    static QPointer<PictureBox> copy;
    return copy;
}

} // namespace

PictureBox* PrintCopy()
{
    return copyRef().data();
}

QSizeF PageSizeInTwips(const QPrinter& printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
}

RunError PrintPictureToPage(QPrinter& printer, QWidget& window, PictureBox& source,
    qint16 SizePercent, qint16 LeftPercent, qint16 TopPercent)
{
    if (RunError e = MakePrintCopy(window, source))
        return e;
    if (RunError e
        = PaintPrintCopy(printer, float(SizePercent), float(TopPercent), float(LeftPercent)))
        return e;
    RemovePrintCopy(window, &source);
    return {};
}

RunError MakePrintCopy(QWidget& window, PictureBox& source)
{
    auto* copy = new PictureBox(&window);
    copy->setObjectName(kCopyName);
    copyRef() = copy;
    const QSize area = source.contentsRect().size();
    // Beside the window's right edge: shown as far as the toolkit is concerned, never on screen.
    copy->setGeometry(window.x() + window.width(), 0, area.width(), area.height());
    copy->show();
    copy->blit(source.image(), QPoint(0, 0));
    copy->setPicture(QPixmap::fromImage(copy->image()));
    return {};
}

RunError PaintPrintCopy(QPrinter& printer, float SizePercent, float TopPercent, float LeftPercent)
{
    PictureBox* copy = copyRef().data();
    if (!copy)
        return ObjectNotSet();
    const QSizeF page = PageSizeInTwips(printer);
    const PagePlacement place = PlacePicture(float(page.width()), float(page.height()),
        float(copy->width()), float(copy->height()), SizePercent, TopPercent, LeftPercent);
    if (place.error)
        return place.error;

    QPainter painter;
    if (!painter.begin(&printer))
        return kPrinterError;
    // Draw in twips from the printable area's top left corner.
    const double toDevice = printer.resolution() / kTwipsPerInch;
    painter.scale(toDevice, toDevice);
    painter.drawImage(
        QRectF(place.x, place.y, place.width, place.height), copy->picture().toImage());
    // Ending the painter ends the document: the page goes to the printer.
    const bool ended = painter.end();
    copyRef().clear();
    if (!ended || printer.printerState() == QPrinter::Error)
        return kPrinterError;
    return {};
}

void RemovePrintCopy(QWidget& window, PictureBox* /*source*/)
{
    const auto copies = window.findChildren<PictureBox*>(kCopyName, Qt::FindDirectChildrenOnly);
    for (PictureBox* copy : copies)
        delete copy;
    copyRef().clear();
}

} // namespace gamutor::PrintPictureToSize
