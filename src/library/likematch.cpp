#include "likematch.h"

#include <algorithm>

namespace gamutor::library {

bool LikePattern::Token::accepts(char32_t c) const
{
    switch (kind) {
    case Kind::Literal:
        return c == ch;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::List: {
        if (c < 128)
            return (ascii[c >> 6] >> (c & 63)) & 1U;
        bool inList = false;
        for (const Range& r : ranges) {
            if (c >= r.low && c <= r.high) {
                inList = true;
                break;
            }
        }
        return inList != negated;
    }
    case Kind::Star:
        break;
    }
    return false;
}

std::optional<LikePattern> LikePattern::compile(std::u32string_view pattern, std::string* error)
{
    auto fail = [error](const char* why) -> std::optional<LikePattern> {
        if (error)
            *error = why;
        return std::nullopt;
    };

    LikePattern result;
    std::size_t i = 0;
    const std::size_t n = pattern.size();
    while (i < n) {
        const char32_t c = pattern[i];
        Token token;
        if (c == U'*') {
            ++i;
            // Runs of stars match what one star matches; keeping one keeps matching linear.
            if (!result.m_tokens.empty() && result.m_tokens.back().kind == Kind::Star)
                continue;
            token.kind = Kind::Star;
        } else if (c == U'?') {
            ++i;
            token.kind = Kind::AnyOne;
        } else if (c == U'#') {
            ++i;
            token.kind = Kind::Digit;
        } else if (c == U'[') {
            const std::size_t close = pattern.find(U']', i + 1);
            if (close == std::u32string_view::npos)
                return fail("unclosed [");
            std::u32string_view list = pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            if (list.empty())
                continue;
            token.kind = Kind::List;
            if (list.size() > 1 && list.front() == U'!') {
                token.negated = true;
                list.remove_prefix(1);
            }
            for (std::size_t k = 0; k < list.size(); ++k) {
                const char32_t low = list[k];
                if (k + 2 < list.size() && list[k + 1] == U'-') {
                    const char32_t high = list[k + 2];
                    if (high < low)
                        return fail("range out of order");
                    token.ranges.push_back({ low, high });
                    k += 2;
                } else {
                    token.ranges.push_back({ low, low });
                }
            }
        } else {
            ++i;
            token.ch = c;
        }
        result.m_tokens.push_back(std::move(token));
    }
    // Every literal must stand somewhere in a matching text, which a plain scan for its
    // character rules out quickly for most names.
    for (const Token& token : result.m_tokens) {
        if (token.kind == Kind::Literal && token.ch < 0xD800
            && std::find(
                   result.m_requiredUnits.begin(), result.m_requiredUnits.end(), char16_t(token.ch))
                == result.m_requiredUnits.end())
            result.m_requiredUnits.push_back(char16_t(token.ch));
    }
    // Names are mostly ASCII: settle those characters once per list rather than per test.
    for (Token& token : result.m_tokens) {
        if (token.kind != Kind::List)
            continue;
        for (char32_t c = 0; c < 128; ++c) {
            bool inList = false;
            for (const Range& r : token.ranges)
                inList = inList || (c >= r.low && c <= r.high);
            if (inList != token.negated)
                token.ascii[c >> 6] |= std::uint64_t(1) << (c & 63);
        }
    }
    return result;
}

namespace {

struct Utf32Text {
    std::u32string_view text;
    std::size_t size() const { return text.size(); }
    // The character at i and the position after it.
    char32_t at(std::size_t i, std::size_t* next) const
    {
        *next = i + 1;
        return text[i];
    }
};

struct Utf16Text {
    std::u16string_view text;
    std::size_t size() const { return text.size(); }
    char32_t at(std::size_t i, std::size_t* next) const
    {
        const char16_t high = text[i];
        if (high >= 0xD800 && high < 0xDC00 && i + 1 < text.size()) {
            const char16_t low = text[i + 1];
            if (low >= 0xDC00 && low < 0xE000) {
                *next = i + 2;
                return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
            }
        }
        *next = i + 1;
        return high;
    }
};

} // namespace

template <typename Text> bool LikePattern::matchesText(const Text& text) const
{
    // Every token but the star takes exactly one character, so backtracking to the last
    // star seen is enough: no earlier star ever needs to give up more.
    const std::size_t m = m_tokens.size();
    const std::size_t n = text.size();
    std::size_t t = 0;
    std::size_t s = 0;
    std::size_t starToken = m;
    std::size_t starText = 0;
    while (s < n) {
        std::size_t next = 0;
        if (t < m && m_tokens[t].kind == Kind::Star) {
            starToken = t++;
            starText = s;
        } else if (t < m && m_tokens[t].accepts(text.at(s, &next))) {
            ++t;
            s = next;
        } else if (starToken != m) {
            t = starToken + 1;
            text.at(starText, &next);
            s = starText = next;
        } else {
            return false;
        }
    }
    while (t < m && m_tokens[t].kind == Kind::Star)
        ++t;
    return t == m;
}

bool LikePattern::matches(std::u32string_view text) const
{
    return matchesText(Utf32Text { text });
}

bool LikePattern::matches(std::u16string_view text) const
{
    for (const char16_t c : m_requiredUnits) {
        if (text.find(c) == std::u16string_view::npos)
            return false;
    }
    return matchesText(Utf16Text { text });
}

} // namespace gamutor::library
