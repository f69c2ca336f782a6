/*
 * Checks that a number text is read by the rules of a locale whether its decimals follow a point
 * or a comma. The table tests send texts through parseLocaleDouble by way of expectReadings, and a
 * further test looks at swapDecimalSeparator and isThousandsGrouping on their own. The last one
 * covers numberLocale, which depends on the system's settings, so it compares with the system
 * locale and not with fixed texts.
 */
#include "Core/Text/LocaleNumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ParseCase {
    const char* text;
    // Compared only when ok is true; the failing cases just hold 0.
    double value;
    bool ok;
};

void expectReadings(const QLocale& locale, std::initializer_list<ParseCase> cases)
{
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so a parse that leaves it unset fails the
        // test.
        bool ok = !c.ok;
        const double value = parseLocaleDouble(c.text, locale, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(LocaleNumberText, CommaLocaleTakesAPointAsDecimalUnlessItGroupsThousands)
{
    ASSERT_EQ(QLocale(QLocale::German).decimalPoint(), ",");
    // 1.500 has exactly three digits after the point and reads as 1500, but a group cannot lead
    // with a zero, so 0.500 stays a decimal.
    expectReadings(QLocale(QLocale::German),
        {
            { "1.5", 1.5, true },
            { "1.500", 1500, true },
            { "0.500", 0.5, true },
            { "1,5", 1.5, true },
            { "-2.25", -2.25, true },
            { "abc", 0, false },
            { "", 0, false },
        });
}

TEST(LocaleNumberText, PointLocaleTakesACommaAsDecimalUnlessItGroupsThousands)
{
    // Two commas, as in 1,2,3, fit neither a grouping nor a decimal, so the parse fails.
    expectReadings(QLocale(QLocale::English, QLocale::UnitedStates),
        {
            { "1,5", 1.5, true },
            { "1,234", 1234, true },
            { "2,50", 2.5, true },
            { "3.75", 3.75, true },
            { "1,2,3", 0, false },
        });
}

TEST(LocaleNumberText, SwapAndGroupingRules)
{
    const QLocale german(QLocale::German);
    EXPECT_EQ(swapDecimalSeparator("1.5", german), "1,5");
    // A null string means there was nothing to swap: the text already uses the locale's own
    // separator, has the other one twice, or has none.
    EXPECT_TRUE(swapDecimalSeparator("1,5", german).isNull());
    EXPECT_TRUE(swapDecimalSeparator("1.2.3", german).isNull());
    EXPECT_TRUE(swapDecimalSeparator("15", german).isNull());
    EXPECT_TRUE(isThousandsGrouping("12.345", german));
    EXPECT_FALSE(isThousandsGrouping(".345", german));
    EXPECT_FALSE(isThousandsGrouping("012.345", german));
    EXPECT_FALSE(isThousandsGrouping("1a.345", german));
    EXPECT_FALSE(isThousandsGrouping("", german));
    // Swiss German groups with an apostrophe: a point is then never a grouping.
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    ASSERT_EQ(swiss.decimalPoint(), ".");
    ASSERT_NE(swiss.groupSeparator(), ",");
    // The comma does not group in this locale, so even three digits after it are decimals.
    EXPECT_FALSE(isThousandsGrouping("1,500", swiss));
    EXPECT_EQ(swapDecimalSeparator("1,500", swiss), "1.500");
}

TEST(LocaleNumberText, NumberLocaleOmitsGroupSeparators)
{
    const QLocale locale = numberLocale();
    EXPECT_TRUE(locale.numberOptions() & QLocale::OmitGroupSeparator);
    EXPECT_EQ(locale.name(), QLocale::system().name());
    EXPECT_FALSE(locale.toString(1234567.0, 'f', 0).contains(locale.groupSeparator()));
    bool ok = false;
    // No locale is passed here, so the overload's own choice must be able to read what
    // numberLocale wrote.
    EXPECT_DOUBLE_EQ(parseLocaleDouble(locale.toString(2.5, 'f', 1), &ok), 2.5);
    EXPECT_TRUE(ok);
}

} // namespace
