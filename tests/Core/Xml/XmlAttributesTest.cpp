/*
 * Pins down how attribute text turns into integers, floating-point numbers, booleans and strings,
 * and how the writers produce that text. The readers take a target and an attribute and may leave
 * the target alone, so the tests preset it with a value that reveals whether it was written. For
 * the numeric and boolean readers the return value means that the attribute exists, not that its
 * text was usable. Writing uses plain decimal notation and has to give the same text whatever the
 * process locale is.
 */
#include "Core/Xml/XmlAttributes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <thread>

namespace {

// One element whose attribute "v" holds the given text.
struct OneAttribute {
    explicit OneAttribute(const char* value)
        : document("E")
    {
        XmlElement root = document.root();
        root.setAttribute("v", value);
    }
    XmlAttribute attribute() const { return document.root().attribute("v"); }
    // Asks for a name that was never set, which gives the readers a missing attribute as opposed
    // to an empty one.
    XmlAttribute absent() const { return document.root().attribute("missing"); }
    XmlDocument document;
};

} // namespace

TEST(XmlAttributes, IntegerReadersFollowTheCLibrary)
{
    struct Case {
        const char* text;
        int asInt;
        uint32_t asUInt;
        int64_t asLongLong;
        uint64_t asULongLong;
    };
    // Leading blanks and a plus sign are skipped and reading stops at the first character that
    // does not fit, so "  +17xyz" gives 17 and "12.9" gives 12. Text without digits stores 0. A
    // minus sign wraps around in unsigned targets: -5 becomes 4294967296 - 5 = 4294967291. The
    // twenty nines exceed even 64 bits, so no target changes.
    const Case cases[] = {
        { "42", 42, 42u, 42, 42u },
        { "  +17xyz", 17, 17u, 17, 17u },
        { "-5", -5, 4294967291u, -5, uint64_t(-5) },
        { "abc", 0, 0u, 0, 0u },
        // Out of a target's range the target keeps its value (-1 and 1 here).
        { "4294967297", -1, 1u, 4294967297LL, 4294967297ULL },
        { "4294967295", -1, 4294967295u, 4294967295LL, 4294967295ULL },
        { "-4294967295", -1, 1u, -4294967295LL, uint64_t(-4294967295LL) },
        { "-9999999999", -1, 1u, -9999999999LL, uint64_t(-9999999999LL) },
        { "99999999999999999999", -1, 1u, -1, 1u },
        { "12.9", 12, 12u, 12, 12u },
    };
    for (const Case& c : cases) {
        OneAttribute one(c.text);
        int i = -1;
        uint32_t u = 1;
        long l = -1;
        int64_t ll = -1;
        uint64_t ull = 1;
        // True is expected even for "abc" and for values out of range, because the attribute is
        // present.
        EXPECT_TRUE(getAttributeInt(i, one.attribute()));
        EXPECT_TRUE(getAttributeUInt(u, one.attribute()));
        EXPECT_TRUE(getAttributeLong(l, one.attribute()));
        EXPECT_TRUE(getAttributeLongLong(ll, one.attribute()));
        EXPECT_TRUE(getAttributeULongLong(ull, one.attribute()));
        EXPECT_EQ(i, c.asInt) << c.text;
        EXPECT_EQ(u, c.asUInt) << c.text;
        // The long result is compared with the 64-bit column, so the table presumes a platform
        // whose long has 64 bits.
        EXPECT_EQ(l, c.asLongLong) << c.text;
        EXPECT_EQ(ll, c.asLongLong) << c.text;
        EXPECT_EQ(ull, c.asULongLong) << c.text;
    }
}

TEST(XmlAttributes, FloatingPointReaders)
{
    // The decimal point is the sole separator, so "3,5" stops at the comma and gives 3.
    // Hexadecimal text is accepted, and text without a number stores 0.
    const std::pair<const char*, double> cases[] = {
        { "2.5", 2.5 },
        { " -0.25", -0.25 },
        { "1e3", 1000.0 },
        { "3,5", 3.0 },
        { "x", 0.0 },
        { "0x10", 16.0 },
    };
    for (const auto& [text, expected] : cases) {
        OneAttribute one(text);
        double d = -1.0;
        float f = -1.0f;
        EXPECT_TRUE(getAttributeDouble(d, one.attribute()));
        EXPECT_TRUE(getAttributeFloat(f, one.attribute()));
        EXPECT_EQ(d, expected) << text;
        EXPECT_EQ(f, static_cast<float>(expected)) << text;
    }
    // Values that cannot be written back keep the target as it was.
    for (const char* text : { "nan", "NAN", "inf", "-infinity", "1e999", "-1e999" }) {
        OneAttribute one(text);
        double d = -1.0;
        float f = -1.0f;
        EXPECT_TRUE(getAttributeDouble(d, one.attribute()));
        EXPECT_TRUE(getAttributeFloat(f, one.attribute()));
        EXPECT_EQ(d, -1.0) << text;
        EXPECT_EQ(f, -1.0f) << text;
    }
    // 1e300 fits a double but lies far above the largest float, about 3.4e38, so the float target
    // keeps its 0 and does not become infinite.
    OneAttribute huge("1e300");
    double d = 0.0;
    float f = 0.0f;
    EXPECT_TRUE(getAttributeDouble(d, huge.attribute()));
    EXPECT_TRUE(getAttributeFloat(f, huge.attribute()));
    EXPECT_EQ(d, 1e300);
    EXPECT_EQ(f, 0.0f);
}

// The comparison is exact: case, trailing blanks and number forms all count as false.
TEST(XmlAttributes, BoolIsTrueOnlyForTrue)
{
    const std::pair<const char*, bool> cases[] = {
        { "true", true },
        { "True", false },
        { "1", false },
        { "yes", false },
        { "false", false },
        { "true ", false },
    };
    for (const auto& [text, expected] : cases) {
        OneAttribute one(text);
        // Starting from the opposite value catches a reader that returns true without storing
        // anything.
        bool value = !expected;
        EXPECT_TRUE(getAttributeBool(value, one.attribute()));
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(XmlAttributes, EmptyAndAbsentValuesLeaveTheTarget)
{
    OneAttribute empty("");
    int i = 7;
    bool b = true;
    double d = 1.5;
    std::string s = "kept";
    QString q = QStringLiteral("kept");
    // Present but empty attributes split the readers: numbers and booleans report true, strings
    // report false. In both groups the target stays as it was.
    EXPECT_TRUE(getAttributeInt(i, empty.attribute()));
    EXPECT_TRUE(getAttributeBool(b, empty.attribute()));
    EXPECT_TRUE(getAttributeDouble(d, empty.attribute()));
    EXPECT_FALSE(getAttributeString(s, empty.attribute()));
    EXPECT_FALSE(getAttributeQString(q, empty.attribute()));
    // For an absent attribute the two groups agree: the result is false and the target is
    // untouched.
    EXPECT_FALSE(getAttributeInt(i, empty.absent()));
    EXPECT_FALSE(getAttributeBool(b, empty.absent()));
    EXPECT_FALSE(getAttributeDouble(d, empty.absent()));
    EXPECT_FALSE(getAttributeString(s, empty.absent()));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(b);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(q, QStringLiteral("kept"));

    // The literal is split before the e because a hexadecimal escape takes in every hex digit that
    // follows, so \x9F and e would otherwise merge.
    OneAttribute text("Gr\xC3\xBC\xC3\x9F"
                      "e");
    EXPECT_TRUE(getAttributeString(s, text.attribute()));
    EXPECT_EQ(s,
        "Gr\xC3\xBC\xC3\x9F"
        "e");
    EXPECT_TRUE(getAttributeQString(q, text.attribute()));
    EXPECT_EQ(q,
        QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                          "e"));
}

// Trailing zeros are cut, but one decimal always stays, so 3 becomes "3.0". Doubles carry up to 15
// decimals and floats up to 6, as the thirds show.
TEST(XmlAttributes, DecimalTextsAreTrimmedToOneDecimal)
{
    const std::pair<double, const char*> doubles[] = {
        { 0.0, "0.0" },
        { 0.5, "0.5" },
        { 100.0, "100.0" },
        { 2.5, "2.5" },
        { 3.0, "3.0" },
        { -0.25, "-0.25" },
        { 1234.5, "1234.5" },
        { 0.1, "0.1" },
        { 1.0 / 3.0, "0.333333333333333" },
        { -1e12, "-1000000000000.0" },
        { 1e20, "100000000000000000000.0" },
        // Beyond 29 characters only decimals are cut, never digits of the integer part.
        { -123456789012345.5, "-123456789012345.5" },
        { 1e30, "1000000000000000019884624838656.0" },
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(formatXmlDouble(value), text) << value;
    // Six decimals also hide the float's rounding error: 0.1f is about 0.1000000015 and still
    // comes out as "0.1".
    const std::pair<float, const char*> floats[]
        = { { 0.1f, "0.1" }, { -2.0f, "-2.0" }, { 1.0f / 3.0f, "0.333333" } };
    for (const auto& [value, text] : floats)
        EXPECT_EQ(formatXmlFloat(value), text) << value;
}

// What a writer writes, the matching reader reads back as the same value, however large.
TEST(XmlAttributes, LargeValuesReadBackUnchanged)
{
    // The last value is the largest finite double. Text rounded upwards would be out of range for
    // the reader, which would then leave back at 0. The lowest finite float below plays the same
    // part.
    for (double value : { 1e22, -4.4444444444e35, 1.7976931348623157e308 }) {
        OneAttribute one(formatXmlDouble(value).c_str());
        double back = 0.0;
        EXPECT_TRUE(getAttributeDouble(back, one.attribute()));
        EXPECT_EQ(back, value) << formatXmlDouble(value);
    }
    for (float value : { 4.444444e35f, -3.4028235e38f, 1e29f }) {
        OneAttribute one(formatXmlFloat(value).c_str());
        float back = 0.0f;
        EXPECT_TRUE(getAttributeFloat(back, one.attribute()));
        EXPECT_EQ(back, value) << formatXmlFloat(value);
    }
}

TEST(XmlAttributes, WritersSetTheAttributeText)
{
    XmlDocument document("E");
    XmlElement e = document.root();
    setAttributeInt(e.getOrCreateAttribute("i"), -3);
    setAttributeUInt(e.getOrCreateAttribute("u"), 4000000000u);
    setAttributeLong(e.getOrCreateAttribute("l"), -7L);
    setAttributeULong(e.getOrCreateAttribute("ul"), 7UL);
    // The extreme values show that no digit and no sign is lost at the ends of the 64-bit ranges.
    setAttributeLongLong(e.getOrCreateAttribute("ll"), std::numeric_limits<int64_t>::min());
    setAttributeULongLong(e.getOrCreateAttribute("ull"), std::numeric_limits<uint64_t>::max());
    setAttributeBool(e.getOrCreateAttribute("b"), false);
    setAttributeDouble(e.getOrCreateAttribute("d"), 0.5);
    setAttributeFloat(e.getOrCreateAttribute("f"), 0.1f);
    // The conditional writers add no attribute when there is nothing to say, so "empty" and "no"
    // are missing from the result, while setAttributeBool does write "false".
    setAttributeIfNotEmpty(e, "empty", "");
    setAttributeIfNotEmpty(e, "text", "t");
    setAttributeTrueIf(e, "no", false);
    setAttributeTrueIf(e, "yes", true);
    EXPECT_EQ(e.toText(),
        "<E i=\"-3\" u=\"4000000000\" l=\"-7\" ul=\"7\" ll=\"-9223372036854775808\" "
        "ull=\"18446744073709551615\" b=\"false\" d=\"0.5\" f=\"0.1\" text=\"t\" yes=\"true\" />\n");
}

// Conversions must not depend on the user's locale, on this thread or another.
TEST(XmlAttributes, ConversionsIgnoreADecimalCommaLocale)
{
    // Systems spell and install these locales differently; setlocale returns null for one that is
    // not available, and the first that works is used.
    const char* commaLocales[] = { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE" };
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    auto check = [] {
        EXPECT_EQ(formatXmlDouble(2.5), "2.5");
        OneAttribute one("1.75");
        // A reader that followed the locale would stop at the point and give 1.
        double d = 0.0;
        getAttributeDouble(d, one.attribute());
        EXPECT_EQ(d, 1.75);
    };
    // A locale set for one thread does not carry over to a new one, so the same check runs on this
    // thread and on a fresh one.
    check();
    std::thread other(check);
    other.join();
    // setlocale acts on the whole process, so later tests need the C locale back. After the skip
    // above there is nothing to undo, since no call succeeded.
    std::setlocale(LC_ALL, "C");
}
