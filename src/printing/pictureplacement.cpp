// The scaling rule on its own, without any printer, so that it can be checked exactly.
#include "printpicturetosize.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace gamutor::PrintPictureToSize {

namespace {

const RunError kDivisionByZero { 11, QStringLiteral("Division by zero") };
const RunError kOverflow { 6, QStringLiteral("Overflow") };

// A single converted to a 16-bit whole number: nearest, halves to the even neighbour.
bool ToInteger16(float value, qint16& out)
{
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    std::fesetround(previous);
    if (!(rounded >= std::numeric_limits<qint16>::min()
            && rounded <= std::numeric_limits<qint16>::max()))
        return false;
    out = static_cast<qint16>(rounded);
    return true;
}

} // namespace

PagePlacement PlacePicture(float pageWidth, float pageHeight, float w, float h, float SizePercent,
    float TopPercent, float LeftPercent)
{
    PagePlacement p;
    const float s = SizePercent / 100.0f;
    const float t = TopPercent / 100.0f;
    const float l = LeftPercent / 100.0f;

    if (w == 0.0f) {
        p.error = kDivisionByZero;
        return p;
    }
    float r = pageWidth * s / w;
    const float heightShare = pageHeight * s;
    const float scaledHeight = h * r;
    if (heightShare < scaledHeight) {
        if (h == 0.0f) {
            p.error = kDivisionByZero;
            return p;
        }
        r = pageHeight * s / h;
    }
    p.r = r;
    p.width = w * r;
    p.height = h * r;

    const float spareWidth = pageWidth - p.width;
    const float spareHeight = pageHeight - p.height;
    if (!ToInteger16(spareWidth * l, p.x) || !ToInteger16(spareHeight * t, p.y))
        p.error = kOverflow;
    return p;
}

} // namespace gamutor::PrintPictureToSize
