/*
 * Checks how typed search text becomes either a quoted full-text expression or a LIKE pattern.
 * matchExpression gives no value when no usable word is left, which leaves likePattern as the
 * fallback; that one trims the text and escapes its wildcards.
 */
#include "Markers/Search/MarkerSearchQuery.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerSearchQueryTest, BuildsQuotedFullTextExpressions)
{
    struct Case {
        const char* text;
        const char* expression; // nullptr: the LIKE pattern is used
    };
    // Words under three characters drop out, and so does an operator left without a term on both
    // sides: "abc AND xy" keeps one term. Of adjacent operators the last one wins, as in OR NOT.
    const Case cases[] = {
        { "vibrato", "\"vibrato\"" },
        { "  vibrato \t legato\n", "\"vibrato\" \"legato\"" },
        { "abc AND xy", "\"abc\"" },
        { "abc AND def", "\"abc\" AND \"def\"" },
        { "AND abc OR NOT def", "\"abc\" NOT \"def\"" },
        { "abc and def", "\"abc\" \"and\" \"def\"" },
        { "**vib** *** leg* ab", "\"vib\" \"leg\"" },
        { "say \"hi\" there", "\"say\" \"\"\"hi\"\"\" \"there\"" },
        { "x'); DROP TABLE files; --", "\"x');\" \"DROP\" \"TABLE\" \"files;\"" },
        { "ab cd", nullptr },
        { "*ab*", nullptr },
        { "AND OR", nullptr },
        { "", nullptr },
    };
    for (const Case& c : cases) {
        const auto expression = MarkerSearchQuery::matchExpression(c.text);
        if (c.expression) {
            ASSERT_TRUE(expression.has_value()) << c.text;
            EXPECT_EQ(*expression, c.expression) << c.text;
        } else {
            EXPECT_FALSE(expression.has_value()) << c.text;
        }
    }
}

TEST(MarkerSearchQueryTest, LikePatternsEscapeWildcards)
{
    EXPECT_EQ(MarkerSearchQuery::likePattern("  ab \n"), "%ab%");
    EXPECT_EQ(MarkerSearchQuery::likePattern("5%_a\\b"), "%5\\%\\_a\\\\b%");
    EXPECT_EQ(MarkerSearchQuery::likePattern(""), "%%");
}

} // namespace
