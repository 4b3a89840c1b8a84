#pragma once

#include <QSizeF>
#include <QtGlobal>

#include "platform/runerror.h"

class QPrinter;
class QWidget;

namespace gamutor {
class PictureBox;
}

// Prints a picture box's image on one page, scaled to a share of the page with its
// proportions kept, through a temporary copy "picTemp" on the caller's window.
namespace gamutor::PrintPictureToSize {

inline const QString kCopyName = QStringLiteral("picTemp");

// Where a picture of w x h source pixels lands on a page: page units (twips) from the
// printable area's top left corner.
struct PagePlacement {
    float r = 0; // page units per source pixel
    qint16 x = 0; // left offset
    qint16 y = 0; // top offset
    float width = 0; // w * r
    float height = 0; // h * r
    RunError error; // 11 when a side of zero is divided by, 6 when an offset overflows
};

// The scaling rule, in single precision throughout, offsets rounded halves to even.
PagePlacement PlacePicture(float pageWidth, float pageHeight, float w, float h, float SizePercent,
    float TopPercent, float LeftPercent);

// The printer's drawable width and height in twips (1440 per inch).
QSizeF PageSizeInTwips(const QPrinter& printer);

// MakePrintCopy, PaintPrintCopy, RemovePrintCopy in that order; the copy is left in place
// when either of the first two fails, for the caller's RemovePrintCopy.
RunError PrintPictureToPage(QPrinter& printer, QWidget& window, PictureBox& source,
    qint16 SizePercent, qint16 LeftPercent, qint16 TopPercent);

// Adds "picTemp" to the window, outside its visible area, holding a copy of the source's image.
RunError MakePrintCopy(QWidget& window, PictureBox& source);

// Draws the copy on the printer's page and ends the document.
RunError PaintPrintCopy(QPrinter& printer, float SizePercent, float TopPercent, float LeftPercent);

// Removes "picTemp" from the window if it is there; never fails.
void RemovePrintCopy(QWidget& window, PictureBox* source = nullptr);

// The copy while it exists (tests look at it), otherwise nullptr.
PictureBox* PrintCopy();

} // namespace gamutor::PrintPictureToSize
