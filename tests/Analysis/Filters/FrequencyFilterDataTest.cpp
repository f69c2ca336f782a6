/*
 * Checks the list of frequency bands: reading and writing it as XML, adding, deleting, soloing and
 * enabling bands, and what a copy carries over. The hovered and solo bands are pointers into the
 * list's own vector, so operations that replace or remove elements also have to reset them. The
 * anyEnabled flag is kept apart from the bands and is brought up to date by some operations only.
 * Most tests compare bands as pairs of whole hertz in list order.
 */
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Display/LinLogConverter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Range = std::pair<int, int>;

// Keeps the list's order, so it also shows whether the list is sorted. The casts drop fractions:
// 250.5 becomes 250.
std::vector<Range> edges(const FrequencyFilterData& data)
{
    std::vector<Range> out;
    for (const FrequencyFilter& filter : data.filters)
        out.emplace_back(int(filter.lowerFrequency), int(filter.upperFrequency));
    return out;
}

// Starts from an inclusive list, so an inclusive value of false afterwards must come from the
// text.
FrequencyFilterData read(const std::string& text)
{
    FrequencyFilterData data(true);
    EXPECT_TRUE(data.loadFromText(text.c_str()));
    return data;
}

// One pixel per hertz from 0 to 1500 Hz.
LinLogConverter hertzAxis()
{
    // With this mapping a width in pixels equals a width in hertz, which lets the tests state band
    // sizes as plain numbers.
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setRange(false, 0.0, 1500.0);
    axis.setPixelSize(1500);
    return axis;
}

} // namespace

TEST(FrequencyFilter, EdgesStayOrdered)
{
    // Edges given in the wrong order are swapped by the constructor; set does the same but leaves
    // the enabled flag alone.
    const FrequencyFilter made(900.0f, 300.0f, 0.5f);
    EXPECT_EQ(made.lowerFrequency, 300.0f);
    EXPECT_EQ(made.upperFrequency, 900.0f);
    EXPECT_TRUE(made.enabled);

    FrequencyFilter filter;
    filter.enabled = false;
    filter.set(50.0f, 20.0f, 0.0f);
    EXPECT_EQ(filter.lowerFrequency, 20.0f);
    EXPECT_EQ(filter.upperFrequency, 50.0f);
    EXPECT_FALSE(filter.enabled);
}

TEST(FrequencyFilter, SetCenterFrequency)
{
    struct Case {
        // The band moves to the centre and keeps its half-width, but at least 50: 1000 to 1040 has
        // only 20, so 2000 gives 1950 to 2050. The lower edge may become negative, as in the last
        // case.
        float lower, upper, centre;
        float expectedLower, expectedUpper;
    };
    const Case cases[] = {
        { 1000, 1040, 2000, 1950, 2050 }, // half-width raised to 50
        { 1000, 1400, 500, 300, 700 },
        { 0, 0, 20, -30, 70 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre);
        FrequencyFilter filter(c.lower, c.upper, 1.0f);
        filter.setCenterFrequency(c.centre);
        EXPECT_EQ(filter.lowerFrequency, c.expectedLower);
        EXPECT_EQ(filter.upperFrequency, c.expectedUpper);
    }
}

TEST(FrequencyFilterData, ReadsSortsAndSwapsEdges)
{
    FrequencyFilterData data = read("<FrequencyFilter inclusive=\"false\" active=\"false\" useCurve=\"true\">"
                                    "<Filter lowerFrequency=\"900\" upperFrequency=\"300\"/>"
                                    "<Filter lowerFrequency=\"100\" upperFrequency=\"500\" enabled=\"yes\" "
                                    "strength=\"0.25\"/>"
                                    "<Other lowerFrequency=\"1\"/>"
                                    "<Filter lowerFrequency=\"100\" upperFrequency=\"800\" enabled=\"\"/>"
                                    "</FrequencyFilter>");
    // Sorted by lower edge and, where those are equal, with the wider band first. The element with
    // another name is skipped.
    EXPECT_EQ(edges(data), (std::vector<Range> { { 100, 800 }, { 100, 500 }, { 300, 900 } }));
    // An empty or absent enabled attribute means true, while "yes" in the next band reads as
    // false.
    EXPECT_TRUE(data.filters[0].enabled);
    EXPECT_EQ(data.filters[0].strength, 1.0f);
    EXPECT_FALSE(data.filters[1].enabled);
    EXPECT_EQ(data.filters[1].strength, 0.25f);
    EXPECT_TRUE(data.filters[2].enabled);
    EXPECT_EQ(data.filters[2].strength, 1.0f);
    EXPECT_FALSE(data.inclusive);
    EXPECT_FALSE(data.active);
    EXPECT_TRUE(data.useCurve);
    // Reading does not recompute anyEnabled.
    EXPECT_FALSE(data.anyEnabled);
}

TEST(FrequencyFilterData, ListFlagsReadOnlyExactlyTrue)
{
    struct Case {
        const char* value;
        bool expected;
    };
    // An empty value counts as true, as in a list built that way; other spellings than "true" give
    // false.
    const Case cases[] = { { "true", true }, { "True", false }, { "1", false }, { "", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        FrequencyFilterData data(true);
        // The root is called F here, so reading does not depend on the root element's name.
        ASSERT_TRUE(data.loadFromText(("<F inclusive=\"" + std::string(c.value) + "\"/>").c_str()));
        EXPECT_EQ(data.inclusive, c.expected);
    }
}

TEST(FrequencyFilterData, ReadingReplacesTheListAndClearsTheHoverState)
{
    FrequencyFilterData data(true);
    data.addFilter(10.0f, 20.0f);
    data.addFilter(30.0f, 40.0f);
    // toggleSolo acts on the current band, so the hover has to be set first. Both pointers refer
    // to elements that the reading below replaces.
    data.setCurrentFilter(&data.filters[1], 3, true);
    data.toggleSolo();
    ASSERT_EQ(data.soloFilter, &data.filters[1]);
    ASSERT_TRUE(data.loadFromText("<F><Filter lowerFrequency=\"5\" upperFrequency=\"6\"/></F>"));
    EXPECT_EQ(edges(data), (std::vector<Range> { { 5, 6 } }));
    EXPECT_EQ(data.hoveredFilter, nullptr);
    EXPECT_EQ(data.soloFilter, nullptr);
    EXPECT_EQ(data.hoveredPart, 0);
}

TEST(FrequencyFilterData, XmlRoundTrip)
{
    FrequencyFilterData written(true);
    written.addFilter(250.5f, 700.0f);
    written.addFilter(100.0f, 180.25f);
    written.filters[1].enabled = false;
    written.filters[1].strength = 0.75f;
    written.active = false;
    written.useCurve = true;
    std::string text;
    written.saveToText(text, false);
    EXPECT_NE(text.find("<Filter lowerFrequency=\"250.5\" upperFrequency=\"700.0\" enabled=\"true\" "
                        "strength=\"1.0\""),
        std::string::npos)
        << text;

    // Starts as not inclusive, the opposite of the saved list, so the check for true below shows
    // that the flag was read.
    FrequencyFilterData loaded(false);
    ASSERT_TRUE(loaded.loadFromText(text.c_str()));
    // The bands were saved in the order they were added and come back sorted.
    EXPECT_EQ(edges(loaded), (std::vector<Range> { { 100, 180 }, { 250, 700 } }));
    // Checked as a float, because the pairs above have lost the fraction.
    EXPECT_EQ(loaded.filters[0].upperFrequency, 180.25f);
    EXPECT_FALSE(loaded.filters[0].enabled);
    EXPECT_EQ(loaded.filters[0].strength, 0.75f);
    EXPECT_TRUE(loaded.inclusive);
    EXPECT_FALSE(loaded.active);
    EXPECT_TRUE(loaded.useCurve);
}

TEST(FrequencyFilterData, AddFilterAppendsWithTheListStrength)
{
    FrequencyFilterData data(true);
    data.addFilter(500.0f, 900.0f);
    data.addFilter(200.0f, 100.0f);
    // addFilter appends without sorting, but it still swaps the edges of the second band.
    EXPECT_EQ(edges(data), (std::vector<Range> { { 500, 900 }, { 100, 200 } }));
    EXPECT_EQ(data.filters[1].strength, 1.0f);
    EXPECT_TRUE(data.anyEnabled);

    // Switching the mode overwrites the strength of each band, with 0 for exclusive and 1 for
    // inclusive, and bands added later start with the same value.
    data.setInclusive(false);
    EXPECT_EQ(data.filters[0].strength, 0.0f);
    EXPECT_EQ(data.filters[1].strength, 0.0f);
    data.addFilter(1000.0f, 1100.0f);
    EXPECT_EQ(data.filters[2].strength, 0.0f);
    data.setInclusive(true);
    EXPECT_EQ(data.filters[2].strength, 1.0f);
}

TEST(FrequencyFilterData, AddFilterAtSizesTheBandOnTheScreen)
{
    struct Case {
        const char* what;
        std::vector<Range> before;
        // Inside the view the band is centred on this frequency. At 50 Hz it would start at -50,
        // so it is shifted to 0 to 200 and keeps its width.
        double frequency;
        Range added;
    };
    // Half the band is 1500 / 15 = 100 pixels.
    const Case cases[] = {
        { "inside", {}, 700.0, { 600, 800 } },
        { "near the start", {}, 50.0, { 0, 200 } },
        { "outside, empty list", {}, 3000.0, { 100, 160 } },
        { "outside, after the last band", { { 300, 800 } }, 3000.0, { 900, 960 } },
        { "below, last band clamped", { { 100, 5000 } }, 0.0, { 1600, 1660 } },
    };
    const LinLogConverter axis = hertzAxis();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrequencyFilterData data(false);
        for (const Range& r : c.before)
            data.addFilter(float(r.first), float(r.second));
        data.addFilterAt(axis, c.frequency);
        std::vector<Range> expected = c.before;
        expected.push_back(c.added);
        // addFilterAt leaves the list sorted, so the expected pairs are sorted too.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(edges(data), expected);
        for (const FrequencyFilter& filter : data.filters) {
            EXPECT_EQ(filter.strength, 0.0f);
            EXPECT_TRUE(filter.enabled);
        }
    }
}

TEST(FrequencyFilterData, AddFilterAtSorts)
{
    FrequencyFilterData data(true);
    data.addFilter(900.0f, 1000.0f);
    // Half the band is 100 wide, so 400 Hz gives 300 to 500, placed before the existing band.
    data.addFilterAt(hertzAxis(), 400.0);
    EXPECT_EQ(edges(data), (std::vector<Range> { { 300, 500 }, { 900, 1000 } }));
}

TEST(FrequencyFilterData, SoloAndCountingFilters)
{
    FrequencyFilterData data(true);
    data.addFilter(-20.4f, 99.5f);
    data.addFilter(200.0f, 300.0f);
    data.addFilter(400.0f, 1e12f);
    data.filters[1].enabled = false;
    // The old entry must be gone afterwards, which shows that the function clears the vector it
    // fills.
    std::vector<Range> ranges = { { 7, 7 } };
    data.getFrequencyRanges(ranges);
    // Edges are rounded and limited to the range of int from 0: -20.4 becomes 0, 99.5 becomes 100
    // and 1e12 the largest int. The disabled band is left out.
    EXPECT_EQ(ranges, (std::vector<Range> { { 0, 100 }, { 400, std::numeric_limits<int>::max() } }));

    // The solo filter alone counts, enabled or not.
    data.setCurrentFilter(&data.filters[1], 1, false);
    data.toggleSolo();
    EXPECT_EQ(data.soloFilter, &data.filters[1]);
    data.getFrequencyRanges(ranges);
    EXPECT_EQ(ranges, (std::vector<Range> { { 200, 300 } }));
    // The second toggle on the same band ends the solo.
    data.toggleSolo();
    EXPECT_EQ(data.soloFilter, nullptr);

    FrequencyFilterData single(true);
    single.addFilter(1.0f, 2.0f);
    single.setCurrentFilter(&single.filters[0], 1, false);
    single.toggleSolo();
    // With a single band there is nothing to solo against, so the pointer stays null.
    EXPECT_EQ(single.soloFilter, nullptr);
}

TEST(FrequencyFilterData, DeletingFilters)
{
    FrequencyFilterData data(true);
    data.addFilter(100.0f, 200.0f);
    data.addFilter(300.0f, 400.0f);
    data.addFilter(500.0f, 600.0f);
    data.filters[0].enabled = false;
    data.filters[2].enabled = false;

    // A position outside the list and a hover pointer outside it change nothing.
    data.deleteFilter(3);
    data.deleteFilter(-1);
    // A band that is not an element of the list, so its address matches none of them. Deleting it
    // must remove nothing, yet still reset the hover pointer.
    FrequencyFilter stranger;
    data.setCurrentFilter(&stranger, 2, false);
    data.deleteCurrentFilter();
    EXPECT_EQ(data.filters.size(), 3u);
    EXPECT_EQ(data.hoveredFilter, nullptr);

    data.setCurrentFilter(&data.filters[1], 2, false);
    data.deleteCurrentFilter();
    EXPECT_EQ(edges(data), (std::vector<Range> { { 100, 200 }, { 500, 600 } }));
    EXPECT_EQ(data.hoveredFilter, nullptr);
    EXPECT_EQ(data.hoveredPart, 0);
    // The deleted band was the last enabled one, so deletion has to recompute the flag.
    EXPECT_FALSE(data.anyEnabled);

    data.deleteFilter(0);
    EXPECT_EQ(edges(data), (std::vector<Range> { { 500, 600 } }));
}

TEST(FrequencyFilterData, EnableAllAndDisableAll)
{
    FrequencyFilterData data(true);
    data.activateAll();
    // An empty list has no enabled band, even after enabling all.
    EXPECT_FALSE(data.anyEnabled);
    data.addFilter(1.0f, 2.0f);
    data.addFilter(3.0f, 4.0f);
    data.disableAll();
    EXPECT_FALSE(data.anyEnabled);
    EXPECT_FALSE(data.filters[0].enabled || data.filters[1].enabled);
    data.filters[1].enabled = true;
    // Writing the enabled field directly does not touch anyEnabled, so this call is needed after
    // such a change.
    data.updateHasEnabledFilters();
    EXPECT_TRUE(data.anyEnabled);
    data.activateAll();
    EXPECT_TRUE(data.filters[0].enabled && data.filters[1].enabled);
    EXPECT_TRUE(data.anyEnabled);
}

TEST(FrequencyFilterData, SetFirstTwoLines)
{
    FrequencyFilterData data(true);
    data.setFirstTwoLines(500.0f, 1500.0f);
    // An empty list gets two bands, each 100 wide and centred on the given frequencies.
    EXPECT_EQ(edges(data), (std::vector<Range> { { 450, 550 }, { 1450, 1550 } }));
    EXPECT_TRUE(data.anyEnabled);
    data.addFilter(3000.0f, 3100.0f);
    data.filters[1].set(1400.0f, 1800.0f, 1.0f);
    data.setFirstTwoLines(700.0f, 1000.0f);
    // Existing bands are moved and keep their width: 1400 to 1800 becomes 800 to 1200 around 1000.
    // The third band is not touched.
    EXPECT_EQ(edges(data), (std::vector<Range> { { 650, 750 }, { 800, 1200 }, { 3000, 3100 } }));
}

TEST(FrequencyFilterData, CopyAndAssignmentDropTheViewState)
{
    FrequencyFilterData source(false);
    source.addFilter(100.0f, 200.0f);
    source.addFilter(300.0f, 400.0f);
    source.active = false;
    source.useCurve = true;
    source.setCurrentFilter(&source.filters[0], 4, true);
    source.toggleSolo();

    // Hover and solo point into the source's vector. Copied as they are, they would refer to
    // another list's elements, so the copy starts with null.
    const FrequencyFilterData copy(source);
    EXPECT_EQ(edges(copy), edges(source));
    EXPECT_FALSE(copy.inclusive);
    EXPECT_FALSE(copy.active);
    EXPECT_TRUE(copy.useCurve);
    EXPECT_EQ(copy.hoveredFilter, nullptr);
    EXPECT_EQ(copy.soloFilter, nullptr);
    EXPECT_EQ(copy.hoveredPart, 0);
    EXPECT_FALSE(copy.hoveredExtra);
    // The flag starts as false although the copied bands are enabled, so code that needs it has to
    // call updateHasEnabledFilters.
    EXPECT_FALSE(copy.anyEnabled);

    FrequencyFilterData target(true);
    target.anyEnabled = true;
    // Set beforehand so that the check below shows the assignment clearing it.
    target.hoveredExtra = true;
    target = source;
    EXPECT_EQ(edges(target), edges(source));
    EXPECT_FALSE(target.inclusive);
    EXPECT_EQ(target.hoveredFilter, nullptr);
    EXPECT_EQ(target.soloFilter, nullptr);
    EXPECT_FALSE(target.hoveredExtra);
    EXPECT_TRUE(target.anyEnabled);

    target.setCurrentFilter(&target.filters[0], 1, false);
    // Emptying the list also has to reset the hover pointer, which would otherwise refer to a
    // removed element.
    target.clear();
    EXPECT_TRUE(target.filters.empty());
    EXPECT_EQ(target.hoveredFilter, nullptr);
}
