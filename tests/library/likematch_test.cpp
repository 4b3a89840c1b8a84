#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>

#include "library/likematch.h"

using gamutor::library::LikePattern;

namespace {

struct MatchCase {
    const char* name;
    std::u32string pattern;
    std::u32string text;
    bool matches;
};

std::ostream& operator<<(std::ostream& out, const MatchCase& c)
{
    return out << c.name;
}

class LikeMatch : public ::testing::TestWithParam<MatchCase> { };

std::u16string toUtf16(std::u32string_view text)
{
    std::u16string out;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

TEST_P(LikeMatch, patternMatchesWholeNameAsTheTableSays)
{
    const MatchCase& c = GetParam();
    std::string error;
    const auto pattern = LikePattern::compile(c.pattern, &error);
    ASSERT_TRUE(pattern.has_value()) << error;
    EXPECT_EQ(pattern->matches(c.text), c.matches);
    EXPECT_EQ(pattern->matches(toUtf16(c.text)), c.matches) << "over UTF-16";
}

const MatchCase kMatchCases[] = {
    { "emptyPatternMatchesOnlyEmptyName", U"", U"", true },
    { "emptyPatternRejectsName", U"", U"A", false },
    { "starMatchesEmptyName", U"*", U"", true },
    { "starsInARowMatchEmptyName", U"***", U"", true },
    { "plainTextMatchesItself", U"MAJOR", U"MAJOR", true },
    { "plainTextDoesNotMatchLongerName", U"MAJOR", U"MAJORS", false },
    { "plainTextDoesNotMatchShorterName", U"MAJOR", U"MAJO", false },
    { "addedStarsFindWordInside", U"*MELODIC*", U"JAZZ MELODIC MINOR", true },
    { "leadingStarIsRedundantWithAddedStars", U"**MELODIC*", U"MELODIC MINOR", true },
    { "questionMarkTakesOneCharacter", U"M?JOR", U"MAJOR", true },
    { "questionMarkNeedsACharacter", U"M?JOR", U"MJOR", false },
    { "questionMarkTakesNoMoreThanOne", U"M?JOR", U"MAAJOR", false },
    { "questionMarkTakesCharacterOutsideBasicPlane", U"?", U"\U0001D11E", true },
    { "twoQuestionMarksNeedTwoCharactersOutsideBasicPlane", U"??", U"\U0001D11E", false },
    { "starBacktracksOverCharactersOutsideBasicPlane", U"*\U0001D11E?",
        U"\U0001D11E\U0001D11E\U0001D11EA", true },
    { "listRangeOutsideBasicPlane", U"[\U0001D100-\U0001D1FF]", U"\U0001D11E", true },
    { "hashTakesDigit", U"MODE #", U"MODE 7", true },
    { "hashRejectsLetter", U"MODE #", U"MODE A", false },
    { "hashIsNotALiteralHash", U"C#", U"C#", false },
    { "bracketedHashIsALiteralHash", U"C[#]", U"C#", true },
    { "bracketedHashRejectsDigit", U"C[#]", U"C1", false },
    { "bracketedStarIsALiteralStar", U"A[*]B", U"A*B", true },
    { "bracketedStarRejectsOtherCharacter", U"A[*]B", U"AXB", false },
    { "bracketedQuestionMarkIsLiteral", U"[?]", U"?", true },
    { "bracketedQuestionMarkRejectsLetter", U"[?]", U"A", false },
    { "bracketedOpeningBracketIsLiteral", U"[[]7]", U"[7]", true },
    { "closingBracketAloneIsLiteral", U"A]", U"A]", true },
    { "listTakesOneOfItsCharacters", U"[ACE]", U"E", true },
    { "listRejectsOtherCharacters", U"[ACE]", U"B", false },
    { "rangeTakesCharacterInside", U"[A-F]", U"C", true },
    { "rangeTakesItsEnds", U"[A-F]", U"F", true },
    { "rangeRejectsCharacterOutside", U"[A-F]", U"G", false },
    { "twoRangesInOneList", U"[A-CX-Z]", U"Y", true },
    { "hyphenFirstInListIsLiteral", U"[-A]", U"-", true },
    { "hyphenLastInListIsLiteral", U"[A-]", U"-", true },
    { "exclamationListRejectsItsCharacters", U"[!A-F]", U"C", false },
    { "exclamationListTakesOtherCharacters", U"[!A-F]", U"G", true },
    { "exclamationAloneInBracketsIsLiteral", U"[!]", U"!", true },
    { "exclamationOutsideBracketsIsLiteral", U"HEY!", U"HEY!", true },
    { "notMListFindsAnyOtherLetterInside", U"*[!M]*", U"MAM", true },
    { "notMListRejectsNameOfOnlyM", U"*[!M]*", U"MMM", false },
    { "notMListRejectsEmptyName", U"*[!M]*", U"", false },
    { "emptyListMatchesNothingAtAll", U"A[]B", U"AB", true },
    { "starsBacktrackToLaterOccurrence", U"*AB", U"AAB", true },
    { "severalStarsInOrder", U"A*B*C", U"AXXBYC", true },
    { "severalStarsNeedTheLastPart", U"A*B*C", U"AXXBY", false },
    { "spaceInsidePatternMustMatch", U"*HARMONIC MINOR*", U"HARMONICMINOR", false },
    { "spaceInsidePatternMatchesSpace", U"*HARMONIC MINOR*", U"THE HARMONIC MINOR", true },
};

INSTANTIATE_TEST_SUITE_P(Cases, LikeMatch, ::testing::ValuesIn(kMatchCases),
    [](const auto& info) { return std::string(info.param.name); });

class MalformedPattern : public ::testing::TestWithParam<std::u32string> { };

TEST_P(MalformedPattern, isRejectedWithAReason)
{
    std::string error;
    EXPECT_FALSE(LikePattern::compile(GetParam(), &error).has_value());
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPattern, ::testing::Values(U"[ABC", U"*MAJOR[*", U"[", U"[!", U"[Z-A]"));

TEST(LikeMatchBacktracking, manyStarsOverALongNameEndWithoutAMatch)
{
    // Naive recursion would take exponential time here; the matcher must not.
    const auto pattern = LikePattern::compile(U"*A*A*A*A*A*A*A*A*A*A*B");
    ASSERT_TRUE(pattern.has_value());
    const std::u32string name(2000, U'A');
    // A hang ends here, with its cause, rather than at the test runner's timeout.
    auto match = std::async(std::launch::async, [&] { return pattern->matches(name); });
    if (match.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        std::fprintf(stderr,
            "FAILED: matching *A*A*A*A*A*A*A*A*A*A*B against 2000 A's did not end within 20 s:"
            " the matcher backtracks without bound\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    EXPECT_FALSE(match.get());
}

} // namespace
