/*
 * Checks a version comparison that goes part by part and the reading of an integer at the very
 * start of a text.
 */
#include "Core/Text/VersionText.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionText, VersionNotNewer)
{
    // Parts compare as numbers, so 2 comes before 10. The -beta suffix does not count: with or
    // without it, 6.0.2 is not newer in either direction.
    const struct {
        const char* a;
        const char* b;
        bool notNewer;
    } cases[] = {
        { "6.0.2", "6.0.10", true },
        { "6.1", "6.0.10", false },
        { "6.0.10", "6.0.10", true },
        { "6.0.2-beta", "6.0.2", true },
        { "6.0.2", "6.0.2-beta", true },
        { "7", "6.9.9", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionNotNewer(c.a, c.b), c.notNewer) << c.a << " " << c.b;
}

TEST(VersionText, LeadingInteger)
{
    EXPECT_EQ(leadingInteger("42abc"), 42);
    EXPECT_EQ(leadingInteger("007"), 7);
    EXPECT_EQ(leadingInteger("abc"), std::nullopt);
    EXPECT_EQ(leadingInteger(""), std::nullopt);
    EXPECT_EQ(leadingInteger(" 5"), std::nullopt);
    EXPECT_EQ(leadingInteger("-5"), std::nullopt);
    // Too large a number gives 0; nullopt is for texts that do not begin with a digit.
    EXPECT_EQ(leadingInteger("99999999999"), 0);
}

} // namespace
