#include "notes.h"

namespace gamutor::theory {

namespace {
constexpr std::array<std::int16_t, 12> kNaturalIndex = { 0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6 };
}

std::int16_t CNoteToNumber(std::string_view strNoteToConvert)
{
    std::int16_t result = 0;
    for (std::size_t i = 0; i < kNoteNames.size(); ++i) {
        if (kNoteNames[i] == strNoteToConvert)
            result = static_cast<std::int16_t>(i);
    }
    return result;
}

NoteResult CNumberToNote(int intNumberToConvert)
{
    if (intNumberToConvert < 0 || intNumberToConvert > 11)
        return { std::string(), subscriptOutOfRange() };
    return { std::string(kNoteNames[static_cast<std::size_t>(intNumberToConvert)]), std::nullopt };
}

std::string CNumberToScore(int n)
{
    if (n < 0 || n > 11)
        return {};
    return std::string(kNoteNames[static_cast<std::size_t>(n)]);
}

std::optional<std::int16_t> NaturalIndex(int pc)
{
    if (pc < 0 || pc > 11)
        return std::nullopt;
    return kNaturalIndex[static_cast<std::size_t>(pc)];
}

bool IsNoteName(std::string_view text)
{
    for (auto name : kNoteNames) {
        if (name == text)
            return true;
    }
    return false;
}

} // namespace gamutor::theory
