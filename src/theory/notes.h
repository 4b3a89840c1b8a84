#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runerror.h"

namespace gamutor::theory {

// The twelve note names, sharps only, indexed by pitch number (C = 0 ... B = 11).
inline constexpr std::array<std::string_view, 12> kNoteNames
    = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

// Exact, case-sensitive; text that is no note name gives 0 (C), silently.
std::int16_t CNoteToNumber(std::string_view strNoteToConvert);

struct NoteResult {
    std::string note; // empty when the number is out of range
    std::optional<RunError> error; // error 9 for a number outside 0..11; the caller shows it
};
NoteResult CNumberToNote(int intNumberToConvert);

// The staff's conversion: never fails, out of range gives "".
std::string CNumberToScore(int n);

// Position of the note's letter in C D E F G A B; nullopt (error 9 for the caller) outside 0..11.
std::optional<std::int16_t> NaturalIndex(int pc);

// True when text is exactly one of the twelve names.
bool IsNoteName(std::string_view text);

} // namespace gamutor::theory
