/*
 * Checks byte-wise string helpers: character classes, case, trimming, padding, splitting,
 * searching and replacing. They work on single bytes and treat only ASCII letters as letters,
 * which keeps multi-byte characters whole. Output arguments are filled with stale content before a
 * call to show that they are replaced. Many cases pin down behaviour that callers could easily
 * guess wrong, such as dropped empty tokens or repeated replacement.
 */
#include "Core/Text/ByteStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

TEST(ByteStrings, CharacterClasses)
{
    // Blank means space, tab, line feed and carriage return only. Vertical tab (11), form feed
    // (12) and the byte 0xA0 are not blank, unlike in some other definitions.
    for (int c : { 32, 9, 10, 13 })
        EXPECT_TRUE(isBlankChar(c)) << c;
    for (int c : { 11, 12, 33, -1, 0xA0 })
        EXPECT_FALSE(isBlankChar(c)) << c;
    EXPECT_FALSE(isTabOrLineBreak(' '));
    EXPECT_TRUE(isTabOrLineBreak('\r'));
    EXPECT_TRUE(isAsciiDigit('7'));
    EXPECT_TRUE(isAsciiDigit(0x100 + '7')); // the low byte counts
    EXPECT_FALSE(isAsciiDigit('a'));
    EXPECT_FALSE(isNotUpperCaseLetter('Q'));
    EXPECT_TRUE(isNotUpperCaseLetter('q'));
}

TEST(ByteStrings, CaseLeavesMultiByteSequences)
{
    // Only a to z and A to Z change, so ö and ß stay as they are in the upper-case copy, and Ä and
    // Ö in the lower-case one.
    const std::string text = "Größe ÄÖ";
    EXPECT_EQ(toUpperCopy(text), "GRößE ÄÖ");
    EXPECT_EQ(toLowerCopy(text), "größe ÄÖ");
    std::string inPlace = "aBc";
    toUpperInPlace(inPlace);
    EXPECT_EQ(inPlace, "ABC");
}

TEST(ByteStrings, TrimAndRemove)
{
    EXPECT_EQ(trimmedStdString("\t x y \r\n"), "x y");
    EXPECT_EQ(trimmedStdString(" \t "), "");
    EXPECT_EQ(trimmedStdString("\v"), "\v");
    std::string text = " a\tb\nc ";
    removeBlanks(text);
    EXPECT_EQ(text, "abc");
    text = "a-b-c";
    removeChar(text, '-');
    EXPECT_EQ(text, "abc");
    text = "a,b;c";
    removeChars(text, "");
    EXPECT_EQ(text, "a,b;c");
    removeChars(text, ",;");
    EXPECT_EQ(text, "abc");
    // The explicit length is needed, as construction from a plain literal would stop at the NUL.
    text = std::string("a\0,b", 4); // a NUL byte is not in the set
    removeChars(text, ",");
    EXPECT_EQ(text, std::string("a\0b", 3));
    text = "ID_FILE_Open1";
    keepUpperCaseLetters(text);
    EXPECT_EQ(text, "IDFILEO");
}

TEST(ByteStrings, RemoveBlankLinesKeepsCarriageReturns)
{
    // The lines are a, a single blank, an empty one and b with its carriage return. The two blank
    // ones go, and each kept line ends in a line feed, even the last, which had none.
    std::string text = "a\n \n\nb\r";
    removeBlankLines(text);
    EXPECT_EQ(text, "a\nb\r\n");
}

TEST(ByteStrings, Padding)
{
    // A width below the length, or a negative one, leaves the text whole; padding never cuts.
    EXPECT_EQ(padLeft("abc", 2), "abc");
    EXPECT_EQ(padLeft("abc", 5), "  abc");
    EXPECT_EQ(padRight("abc", 5), "abc  ");
    EXPECT_EQ(padRight("abc", -1), "abc");
}

struct SplitCase {
    const char* text;
    const char* delimiters;
    Tokens tokens;
};

TEST(ByteStrings, SplitString)
{
    // Each character of the delimiter string separates on its own, and empty tokens are dropped.
    // With no delimiters the whole text is one token.
    const SplitCase cases[] = {
        { ",a,,b,", ",", { "a", "b" } },
        { "", ",", {} },
        { ",,,", ",", {} },
        { "a b", "", { "a b" } },
        { "one two\tthree", " \t", { "one", "two", "three" } },
    };
    for (const auto& c : cases) {
        Tokens tokens { "stale" };
        EXPECT_EQ(splitString(c.text, c.delimiters, tokens), c.tokens.size()) << c.text;
        EXPECT_EQ(tokens, c.tokens) << c.text;
    }
}

TEST(ByteStrings, SplitFirstToken)
{
    // Blanks before the first token and between it and the rest are skipped, but the two blanks
    // inside the rest stay.
    const struct {
        const char* text;
        const char* first;
        const char* rest;
    } cases[] = {
        { "  key  value  more", "key", "value  more" },
        { "key", "key", "" },
        { "key   ", "key", "" },
        { "   ", "", "" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        std::string first = "x";
        std::string rest = "y";
        splitFirstToken(c.text, " ", first, rest);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

TEST(ByteStrings, SplitQuoted)
{
    // Inside quotes delimiters are plain text and a doubled quote stands for one. A quoted empty
    // string yields an empty token, while the gap between two commas yields none. A quote in
    // mid-word starts a new token, a missing closing quote runs to the end, and text right after a
    // closing quote is dropped up to the next delimiter, as cd is.
    const SplitCase cases[] = {
        { R"(a,"b ""c""",,"" d)", ", ", { "a", R"(b "c")", "", "d" } },
        { "", ", ", {} },
        { R"(x"y z")", " ", { "x", "y z" } },
        { R"("open to the end)", " ", { "open to the end" } },
        { R"("ab"cd ef)", " ", { "ab", "ef" } },
        { R"("")", " ", { "" } },
    };
    for (const auto& c : cases) {
        Tokens tokens { "stale" };
        EXPECT_EQ(splitQuoted(c.text, c.delimiters, tokens), c.tokens.size()) << c.text;
        EXPECT_EQ(tokens, c.tokens) << c.text;
    }
}

TEST(ByteStrings, SearchAndCount)
{
    EXPECT_TRUE(containsText("abc", ""));
    EXPECT_TRUE(containsText("abc", "bc"));
    EXPECT_FALSE(containsText(std::string("ab\0cd", 5), "cd")); // the text ends at its NUL
    // Matches do not overlap: they start at 0 and 2, whereas overlapping ones would make 3.
    EXPECT_EQ(countOccurrences("aaaa", "aa"), 2u);
    EXPECT_EQ(countOccurrences("aaaa", ""), 0u);
    EXPECT_EQ(countOccurrences("a", "aa"), 0u);
}

TEST(ByteStrings, ReplaceRestartsFromTheStart)
{
    std::string text = "aaaa";
    // Each replacement searches again from the start, so aaaa shrinks to aaa, aa and a; a single
    // pass would stop at aa.
    EXPECT_TRUE(replaceText(text, "aa", "a", true));
    EXPECT_EQ(text, "a");
    text = "aaaa";
    EXPECT_TRUE(replaceText(text, "aa", "a", false));
    EXPECT_EQ(text, "aaa");
    text = "abc";
    EXPECT_FALSE(replaceText(text, "x", "y", true));
    EXPECT_EQ(text, "abc");
    text = "abc";
    // Empty search text matches once, at the very start.
    EXPECT_TRUE(replaceText(text, "", ">", false));
    EXPECT_EQ(text, ">abc");
}

// Repeating from the start would never end for these; they replace in one pass.
TEST(ByteStrings, ReplaceAllEndsWhenTheReplacementHoldsTheSearchText)
{
    std::string text = "a.b.c";
    EXPECT_TRUE(replaceText(text, ".", "..", true));
    EXPECT_EQ(text, "a..b..c");
    text = "abc";
    EXPECT_TRUE(replaceText(text, "", ">", true));
    EXPECT_EQ(text, ">abc");
}

TEST(ByteStrings, PassThroughAndConstants)
{
    // A null pointer is accepted and gives an empty string.
    EXPECT_EQ(passThroughCString(nullptr), "");
    EXPECT_EQ(passThroughCString("Gerät"), "Gerät");
    EXPECT_EQ(passThroughString4("x"), "x");
    EXPECT_TRUE(emptyStdString.empty());
    EXPECT_TRUE(emptyQString.isEmpty());
    EXPECT_EQ(blankQString, " ");
    EXPECT_EQ(twoBlanksQString, "  ");
}

} // namespace
