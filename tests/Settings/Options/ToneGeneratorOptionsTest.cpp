/*
 * Exercises a single filter row and a node that holds such rows: their defaults, reading from XML,
 * sorting and writing back. Tests either parse a short text and read its root element into an
 * object, or write an object into an element and look at its attributes and children. The row
 * tests come first, and the node tests build on the same rows, since reading a node also reads and
 * sorts its filters. The round trip closes the circle by reading the writer's own element into a
 * fresh node.
 */
#include "Settings/Options/ToneGeneratorOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Options::FilterParam;
using Node = Options::ToneGeneratorOptions::Node;

// Callers hold the returned document in a local variable for as long as they use its root element.
XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.c_str(), text.size());
}

// Keeps the order of the attributes, so comparing with a list checks their sequence as well as
// their presence.
std::vector<std::string> attributeNames(const XmlElement& element)
{
    std::vector<std::string> names;
    for (const XmlAttribute& a : element.attributes())
        names.push_back(a.name());
    return names;
}

// Sets only the flag and the frequency, the two values that decide the sort order; gain and
// intensity stay at their defaults.
FilterParam row(bool enabled, double hz)
{
    FilterParam filter;
    filter.enabled = enabled;
    filter.setFrequency(hz);
    return filter;
}

TEST(FilterParamTest, DefaultBandwidthFollowsTheFrequency)
{
    // The curve starts at 42 and is not linear: the first 1000 Hz add about 20.6, the next 2000
    // about 66.1. The tolerance of 0.01 fits expected values rounded to two decimals.
    EXPECT_DOUBLE_EQ(Options::FilterParamBase::defaultBandwidth(0.0), 42.0);
    EXPECT_NEAR(Options::FilterParamBase::defaultBandwidth(1000.0), 62.56, 0.01);
    EXPECT_NEAR(Options::FilterParamBase::defaultBandwidth(3000.0), 128.68, 0.01);
}

// Fields start with values that are not the defaults, so a reset can be told from a field that was
// left alone. The bandwidth stays 77 although the frequency changes to 700, so a read does not
// derive it anew. An absent gain goes back to 1 and an absent intensity to the "not set" value.
TEST(FilterParamTest, ReadingResetsGainAndIntensityButKeepsAbsentNumbers)
{
    FilterParam filter;
    filter.gain = 2.0;
    filter.intensity = -20.0;
    filter.hasIntensity = true;
    filter.bandwidth = 77.0;
    XmlDocument doc = parse(R"(<Filter enabled="true" frequency="700"/>)");
    filter.readFromElement(doc.root());
    EXPECT_TRUE(filter.enabled);
    EXPECT_DOUBLE_EQ(filter.frequency, 700.0);
    EXPECT_DOUBLE_EQ(filter.bandwidth, 77.0);
    EXPECT_DOUBLE_EQ(filter.gain, 1.0);
    EXPECT_FALSE(filter.hasIntensity);
    EXPECT_DOUBLE_EQ(filter.intensity, FilterParam::kNoIntensity);
}

// The limit itself counts as not set: -10000 and the lower -12000 leave hasIntensity false, while
// -20 sets it. The flag then decides whether the writer adds a fifth attribute after the four
// fixed ones.
TEST(FilterParamTest, IntensityIsWrittenOnlyWhenSet)
{
    struct Case {
        const char* intensity;
        bool expectWritten;
    };
    for (const Case& c : { Case { "-10000", false }, Case { "-12000", false }, Case { "-20", true } }) {
        FilterParam filter;
        XmlDocument in = parse(std::string(R"(<Filter intensity=")") + c.intensity + "\"/>");
        filter.readFromElement(in.root());
        EXPECT_EQ(filter.hasIntensity, c.expectWritten) << c.intensity;

        XmlDocument out("Filter");
        XmlElement root = out.root();
        filter.writeToElement(root);
        std::vector<std::string> expected { "enabled", "frequency", "bandwidth", "gain" };
        if (c.expectWritten)
            expected.push_back("intensity");
        EXPECT_EQ(attributeNames(root), expected) << c.intensity;
    }
}

TEST(FilterParamTest, AnEmptyEnabledFlagReadsAsOff)
{
    FilterParam filter;
    // Starts as true, so the false at the end must come from the empty attribute and not from a
    // value that was never touched.
    filter.enabled = true;
    XmlDocument doc = parse(R"(<Filter enabled=""/>)");
    filter.readFromElement(doc.root());
    EXPECT_FALSE(filter.enabled);
}

TEST(ToneGeneratorNodeTest, DefaultsAndReset)
{
    Node node;
    EXPECT_DOUBLE_EQ(node.smoothness, 20.0);
    EXPECT_TRUE(node.filters.empty());
    node.smoothness = 3.0;
    node.filters.push_back(row(true, 500.0));
    node.lipdiameter = 2.0;
    node.reset();
    EXPECT_DOUBLE_EQ(node.smoothness, 20.0);
    EXPECT_TRUE(node.filters.empty());
    EXPECT_DOUBLE_EQ(node.lipdiameter, 0.0);
}

// The enabled rows come first in rising order, 800 then 3000, and the disabled 500 goes last
// although it is the lowest. The Other element is skipped; taken as a row, its frequency of 1
// would have put it in front.
TEST(ToneGeneratorNodeTest, ReadingSortsEnabledRowsFirstByFrequency)
{
    Node node;
    node.filters.push_back(row(true, 1.0)); // replaced by the read
    XmlDocument doc = parse(R"(<Node timeFraction="0.5" color="4294967295"><Filters>
        <Filter enabled="false" frequency="500"/>
        <Filter enabled="true" frequency="3000"/>
        <Other enabled="true" frequency="1"/>
        <Filter enabled="true" frequency="800"/>
        </Filters></Node>)");
    node.readElement(doc.root());
    ASSERT_EQ(node.filters.size(), 3u);
    EXPECT_DOUBLE_EQ(node.filters[0].frequency, 800.0);
    EXPECT_DOUBLE_EQ(node.filters[1].frequency, 3000.0);
    EXPECT_DOUBLE_EQ(node.filters[2].frequency, 500.0);
    EXPECT_FALSE(node.filters[2].enabled);
    EXPECT_DOUBLE_EQ(node.timeFraction, 0.5);
    // The largest 32-bit unsigned value, which a signed 32-bit parse could not hold.
    EXPECT_EQ(node.color, 4294967295u);
    EXPECT_DOUBLE_EQ(node.smoothness, 20.0);
}

// A NaN compares false with every number, so a bare less-than gives no valid ordering for a
// standard sort. The NaN is put in first here, so it has to move past three rows to reach the end.
TEST(ToneGeneratorNodeTest, ANanFrequencySortsAfterTheNumbers)
{
    Node node;
    for (double hz : { std::numeric_limits<double>::quiet_NaN(), 900.0, 300.0, 600.0 })
        node.filters.push_back(row(true, hz));
    node.sortFilters(false);
    EXPECT_DOUBLE_EQ(node.filters[0].frequency, 300.0);
    EXPECT_DOUBLE_EQ(node.filters[1].frequency, 600.0);
    EXPECT_DOUBLE_EQ(node.filters[2].frequency, 900.0);
    // isnan is needed because a NaN does not equal itself.
    EXPECT_TRUE(std::isnan(node.filters[3].frequency));
}

TEST(ToneGeneratorNodeTest, SortKeepingTheFirstTwo)
{
    Node node;
    for (double hz : { 900.0, 100.0, 700.0, 200.0 })
        node.filters.push_back(row(true, hz));
    // With true, the first two rows keep their places, even as 900 before 100, and only the rest
    // is sorted: 700, 200 becomes 200, 700.
    node.sortFilters(true);
    std::vector<double> order;
    for (const FilterParam& f : node.filters)
        order.push_back(f.frequency);
    EXPECT_EQ(order, (std::vector<double> { 900.0, 100.0, 200.0, 700.0 }));
}

TEST(ToneGeneratorNodeTest, ANodeWithoutRowsOrLipDiameterWritesOnlyFourAttributes)
{
    XmlDocument doc("DefaultNode");
    XmlElement root = doc.root();
    Node().writeElement(root);
    EXPECT_EQ(attributeNames(root),
        (std::vector<std::string> { "timeFraction", "smoothness", "duration", "color" }));
    EXPECT_TRUE(root.children().empty());
}

// The rows are already in the order a read produces, enabled ones rising and then the disabled
// one. The sort during the read therefore moves nothing, and the rows can be compared index by
// index.
TEST(ToneGeneratorNodeTest, RoundTripWithRows)
{
    Node node;
    node.timeFraction = 0.25;
    node.smoothness = 7.5;
    node.duration = 0.125;
    node.color = 0x336699;
    node.lipdiameter = 1.5;
    node.filters.push_back(row(true, 700.0));
    node.filters.push_back(row(true, 1200.0));
    node.filters.back().gain = 0.5;
    node.filters.back().hasIntensity = true;
    node.filters.back().intensity = -12.0;
    node.filters.push_back(row(false, 2600.0));

    XmlDocument doc("Node");
    XmlElement root = doc.root();
    node.writeElement(root);
    Node copy;
    copy.readElement(root);

    EXPECT_DOUBLE_EQ(copy.timeFraction, 0.25);
    EXPECT_DOUBLE_EQ(copy.smoothness, 7.5);
    EXPECT_DOUBLE_EQ(copy.duration, 0.125);
    EXPECT_EQ(copy.color, 0x336699u);
    EXPECT_DOUBLE_EQ(copy.lipdiameter, 1.5);
    ASSERT_EQ(copy.filters.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.filters[i].enabled, node.filters[i].enabled);
        EXPECT_DOUBLE_EQ(copy.filters[i].frequency, node.filters[i].frequency);
        EXPECT_DOUBLE_EQ(copy.filters[i].bandwidth, node.filters[i].bandwidth);
        EXPECT_DOUBLE_EQ(copy.filters[i].gain, node.filters[i].gain);
        EXPECT_EQ(copy.filters[i].hasIntensity, node.filters[i].hasIntensity);
    }
    // Only this row has an intensity set, so only here is the value itself compared.
    EXPECT_DOUBLE_EQ(copy.filters[1].intensity, -12.0);
}

// Three nodes are written into the same element, each with less content than the one before. The
// writer has to take away what the new node lacks: the old Filters child is replaced and not
// joined by a second one, and the lipdiameter attribute disappears.
TEST(ToneGeneratorNodeTest, WritingOverAnEarlierNodeReplacesItsRows)
{
    Node withRows;
    withRows.lipdiameter = 2.0;
    withRows.filters = { row(true, 500.0), row(true, 1500.0) };
    XmlDocument doc("Node");
    XmlElement root = doc.root();
    withRows.writeElement(root);

    Node oneRow;
    oneRow.filters = { row(true, 300.0) };
    oneRow.writeElement(root);
    EXPECT_EQ(root.children("Filters").size(), 1u);
    EXPECT_TRUE(root.attribute("lipdiameter").isNull());
    Node read;
    read.readElement(root);
    ASSERT_EQ(read.filters.size(), 1u);
    EXPECT_DOUBLE_EQ(read.filters[0].frequency, 300.0);

    // An empty node removes the Filters child altogether.
    Node().writeElement(root);
    EXPECT_TRUE(root.firstChild("Filters").isNull());
}

} // namespace
