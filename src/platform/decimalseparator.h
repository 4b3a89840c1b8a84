#pragma once

#include <QLocale>
#include <QString>

namespace gamutor {

// The user's decimal separator as one character, for the step tokens (T1.5 or T1,5). A
// separator outside Latin-1 falls back to '.'.
inline char LocaleDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    const char c = point.isEmpty() ? '\0' : point.at(0).toLatin1();
    return c != '\0' ? c : '.';
}

} // namespace gamutor
