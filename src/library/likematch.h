#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The wildcard language of the scale search, matched against a whole name:
//   *        any run of characters, also none
//   ?        exactly one character
//   #        one digit 0 to 9
//   [list]   one character of the list; ranges such as A-F; a hyphen first or last stands
//            for itself
//   [!list]  one character not in the list
// Inside a list every character but "]" and the range hyphen stands for itself, so a
// special character alone in brackets ([*], [?], [#], [[]) matches that character;
// "[!]" is the exclamation mark and "[]" matches nothing at all (it is dropped).
// Any other character stands for itself. Matching is exact: callers fold letter case.
namespace gamutor::library {

class LikePattern {
public:
    // nullopt with *error set when the pattern is malformed (an unclosed "[", a range
    // whose ends are in descending order).
    static std::optional<LikePattern> compile(
        std::u32string_view pattern, std::string* error = nullptr);

    bool matches(std::u32string_view text) const;
    // The same over UTF-16, a surrogate pair counting as one character.
    bool matches(std::u16string_view text) const;

private:
    struct Range {
        char32_t low;
        char32_t high;
    };
    enum class Kind { Literal, AnyOne, Digit, Star, List };
    struct Token {
        Kind kind = Kind::Literal;
        char32_t ch = 0; // Literal
        bool negated = false; // List
        std::vector<Range> ranges;
        std::uint64_t ascii[2] = { 0, 0 }; // List: the verdict for characters below 128
        bool accepts(char32_t c) const;
    };
    template <typename Text> bool matchesText(const Text& text) const;

    std::vector<Token> m_tokens;
    // Characters of the literals (below the surrogate range) that a match must contain.
    std::vector<char16_t> m_requiredUnits;
};

} // namespace gamutor::library
