#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runerror.h"

namespace gamutor::theory {

struct ScaleNote {
    // nullopt is the empty value; callers read it as the empty text.
    std::optional<std::string> note;
    // Only errors the caller must show (13 for a non-digit or a null pattern); index
    // errors (9) end the call silently and are never reported.
    std::optional<RunError> error;

    std::string text() const { return note.value_or(std::string()); }
};

// The most steps a pattern may have: more than any scale or chord needs. A longer
// pattern is refused like one holding a non-digit.
inline constexpr std::size_t kMaxScaleSteps = 32;

// The note at position npassed (0 = root) of the scale with the given pattern, built
// from root startValue. scaleStepType has no effect; it is kept because callers pass it.
// A pattern of nullopt stands for the null value.
ScaleNote ScaleArray(std::int16_t startValue, std::string_view scaleStepType,
    const std::optional<std::string>& customScaleSteps, std::int16_t npassed);

// Step token of the character at 1-based position i: "S" for 1, "T" for 2, otherwise "T"
// and half the step written with the given decimal separator; "" for no character, a
// character not above a space, or a non-digit.
std::string CNotesToTones(std::string_view s, long i, char decimalSeparator = '.');

// The pattern as integers, one per digit; nullopt when empty or holding a non-digit.
std::optional<std::vector<std::int16_t>> StepList(std::string_view pattern);

// Every step token of the pattern above a space, each written after the separator.
std::string StepTokensText(
    std::string_view pattern, std::string_view separator, char decimalSeparator = '.');

// The step label's text: "Scale Steps: " followed by each token after two spaces.
std::string StepLabelText(std::string_view pattern, char decimalSeparator = '.');

} // namespace gamutor::theory
