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

// Engine failures carry this number when the engine gives none of its own.
inline constexpr int kErrDatabase = 3709;

} // namespace gamutor
