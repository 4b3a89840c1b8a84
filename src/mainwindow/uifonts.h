#pragma once

#include <QFont>
#include <QString>

namespace gamutor {

// "Tahoma" and "MS Sans Serif", the fonts the windows are laid out in, are not installed on
// every system. Where one is missing, Qt's font substitution maps it to a free face of
// similar size and weight, so a font set by its name still comes out as intended.
// Idempotent; run before the first window is made.
void InstallFontSubstitutes();

// The family that stands in for a missing one.
inline const QString kSubstituteFamily = QStringLiteral("DejaVu Sans");

// A font by name and point size (fractional sizes such as 8.25 kept).
QFont UiFont(const QString& family, qreal points, bool bold = false);

} // namespace gamutor
