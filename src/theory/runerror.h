#pragma once

#include <optional>
#include <string>

namespace gamutor::theory {

// A run-time error as the program reports it: a number and a description.
struct RunError {
    int number = 0;
    std::string description;
};

inline constexpr int kErrSubscriptOutOfRange = 9;
inline constexpr int kErrTypeMismatch = 13;

inline RunError subscriptOutOfRange()
{
    return { kErrSubscriptOutOfRange, "Subscript out of range" };
}
inline RunError typeMismatch()
{
    return { kErrTypeMismatch, "Type mismatch" };
}

} // namespace gamutor::theory
