#pragma once

#include <QString>

#include "theory/runerror.h"

namespace gamutor {

// A run-time error carried as a value: a number and a description.
struct RunError {
    int number = 0;
    QString description;

    bool isError() const { return number != 0 || !description.isEmpty(); }
    explicit operator bool() const { return isError(); }

    // "13: Type mismatch", the form most reports use.
    QString numbered() const
    {
        return QString::number(number) + QStringLiteral(": ") + description;
    }
    // "13 Type mismatch", the form the scale builder's report uses.
    QString spaced() const { return QString::number(number) + QLatin1Char(' ') + description; }

    static RunError fromTheory(const theory::RunError& e)
    {
        return { e.number, QString::fromStdString(e.description) };
    }
};

// The run-time error numbers the program reports: one list for every part.
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrSubscriptOutOfRange = theory::kErrSubscriptOutOfRange;
inline constexpr int kErrTypeMismatch = theory::kErrTypeMismatch;
// A long operation the user stopped.
inline constexpr int kErrCancelled = 18;
inline constexpr int kErrPathAccess = 75;
inline constexpr int kErrObjectNotSet = 91;
inline constexpr int kErrInvalidUseOfNull = 94;
inline constexpr int kErrNoCurrentRecord = 3021;
inline constexpr int kErrItemNotFound = 3265;
// Engine failures carry this number when the engine gives none of its own.
inline constexpr int kErrDatabase = 3709;

// Something that should be there is not: a connection that could not be opened, a copy
// that was never made.
inline RunError ObjectNotSet()
{
    return { kErrObjectNotSet, QStringLiteral("Object variable or With block variable not set") };
}
// A null field where a value is needed.
inline RunError InvalidUseOfNull()
{
    return { kErrInvalidUseOfNull, QStringLiteral("Invalid use of Null") };
}

} // namespace gamutor
