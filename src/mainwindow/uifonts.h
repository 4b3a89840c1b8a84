#pragma once

#include <QFont>
#include <QString>

namespace gamutor {

// "Tahoma" and "MS Sans Serif", the fonts the windows are laid out in, are not installed on
// every system. Where one is missing, a free face of similar size and weight stands in: the
// window's fonts ask for it by its own name, and Qt's font substitution maps the missing name
// to it for a font set by that name elsewhere. Finds out once which are missing; run before
// the first window is made.
void InstallFontSubstitutes();

// The family that stands in for a missing one.
inline const QString kSubstituteFamily = QStringLiteral("DejaVu Sans");

// The family a window font of that name is drawn in here: the name itself, or the stand-in
// where it is one of the window fonts and missing. Asking Qt for a missing family makes it
// search the system's fallbacks anew for each size and weight; the stand-in it finds at once,
// and it draws the same.
QString WindowFamily(const QString& family);

// A font by name and point size (fractional sizes such as 8.25 kept), in WindowFamily(family).
QFont UiFont(const QString& family, qreal points, bool bold = false);

} // namespace gamutor
