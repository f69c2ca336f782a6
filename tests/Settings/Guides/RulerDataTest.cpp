/*
 * Checks the two ruler vectors, bound and free, through reading, writing, sorting, removal, hit
 * testing and unit conversion, and then the cache of ruler label texts. XML passes through small
 * helpers that parse a string into ruler data or turn the data back into text. Rulers are
 * addressed by pointers into the vectors, so the tests take such pointers only after the last
 * insertion. The interface scale and the label font source are global, and each test that sets
 * them puts them back.
 */
#include "Settings/Guides/RulerData.h"
#include "Settings/Guides/RulerLabelCache.h"

#include "Core/Ui/CDPI.h"

#include <gtest/gtest.h>

#include <QFont>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

RulerData readText(const std::string& text)
{
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    RulerData data;
    data.readFromElement(doc.root());
    return data;
}

RulerData read(const std::string& body)
{
    return readText("<Rulers>" + body + "</Rulers>");
}

std::string written(const RulerData& data)
{
    XmlDocument doc("Rulers");
    XmlElement root = doc.root();
    data.writeToElement(root);
    return root.toText();
}

std::vector<float> values(const std::vector<RulerData::Ruler>& rulers)
{
    std::vector<float> out;
    for (const RulerData::Ruler& r : rulers)
        out.push_back(r.value);
    return out;
}

// Sets the global interface scale for one scope. Nested objects are destroyed in reverse order, so
// the outermost restores the value that was there at first.
class ScaleFactor {
public:
    explicit ScaleFactor(double factor)
        : m_saved(CDPI::uiScaleFactor)
    {
        CDPI::uiScaleFactor = factor;
    }
    ~ScaleFactor() { CDPI::uiScaleFactor = m_saved; }

private:
    double m_saved;
};

// An i attribute makes a ruler bound, and without it the ruler is free. Entries whose f is zero,
// negative, NaN or absent are dropped, as are elements with another name. Both vectors come out in
// ascending order although the text is not sorted.
TEST(RulerData, ReadingSortsAndDropsNonPositiveValues)
{
    const RulerData data = read(R"(<Ruler f="300" i="1" d="-12"/><Ruler f="0" i="0"/><Ruler f="-5"/>)"
                                R"(<Ruler f="200" i="0"/><Ruler f="nan"/><Ruler i="2"/><Other f="50"/>)"
                                R"(<Ruler f="900" d="-3"/><Ruler f="100"/>)");
    EXPECT_EQ(values(data.boundRulers), (std::vector<float> { 200.0f, 300.0f }));
    EXPECT_EQ(data.boundRulers[0].index, 0);
    EXPECT_EQ(data.boundRulers[0].level, RulerData::kNoLevel);
    EXPECT_EQ(data.boundRulers[1].index, 1);
    EXPECT_EQ(data.boundRulers[1].level, -12.0f);
    // f and d without i: a free ruler that loses its level.
    EXPECT_EQ(values(data.freeRulers), (std::vector<float> { 100.0f, 900.0f }));
    for (const RulerData::Ruler& r : data.freeRulers) {
        EXPECT_EQ(r.index, -1);
        EXPECT_EQ(r.level, RulerData::kNoLevel);
        EXPECT_EQ(r.coordinates, (std::array<int, 3> { 0, 0, -1 }));
    }
}

// Bound rulers are written first and in vector order, here 500.5 before 250; the sorting happens
// on reading. The d attribute is left out when there is no level, and i is left out for free
// rulers, which is what makes them free again when read.
TEST(RulerData, WritingThenReadingKeepsBothVectors)
{
    RulerData data;
    data.boundRulers.push_back({ 500.5f, RulerData::kNoLevel, 3, { 0, 0, -1 } });
    data.boundRulers.push_back({ 250.0f, -6.5f, 1, { 0, 0, -1 } });
    data.addFreeRuler(80.0f);
    const std::string text = written(data);
    EXPECT_EQ(text,
        "<Rulers>\n  <Ruler f=\"500.5\" i=\"3\" />\n  <Ruler f=\"250.0\" i=\"1\" d=\"-6.5\" />\n"
        "  <Ruler f=\"80.0\" />\n</Rulers>\n");

    const RulerData back = readText(text);
    EXPECT_EQ(values(back.boundRulers), (std::vector<float> { 250.0f, 500.5f }));
    EXPECT_EQ(back.boundRulers[0].level, -6.5f);
    EXPECT_EQ(back.boundRulers[1].level, RulerData::kNoLevel);
    EXPECT_EQ(values(back.freeRulers), (std::vector<float> { 80.0f }));

    XmlDocument freeOnly("Rulers");
    XmlElement root = freeOnly.root();
    data.writeFreeRulers(root);
    EXPECT_EQ(root.children("Ruler").size(), 1u);
}

// Adding puts a value at its sorted place, but changing a value in place does not move the ruler,
// so sortFreeRulers has to follow a drag.
TEST(RulerData, FreeRulersStaySorted)
{
    RulerData data;
    data.addFreeRuler(100.0f);
    data.addFreeRuler(300.0f);
    data.addFreeRuler(200.0f);
    data.addFreeRuler(50.0f);
    EXPECT_EQ(values(data.freeRulers), (std::vector<float> { 50.0f, 100.0f, 200.0f, 300.0f }));
    EXPECT_EQ(data.freeRulers[2].index, -1);

    data.freeRulers[0].value = 400.0f; // dragged
    data.sortFreeRulers();
    EXPECT_EQ(values(data.freeRulers), (std::vector<float> { 100.0f, 200.0f, 300.0f, 400.0f }));
}

// The ruler is found by its address, not its value, so a ruler from outside both vectors removes
// nothing.
TEST(RulerData, RemoveFindsTheRulerInEitherVector)
{
    RulerData data;
    data.boundRulers.push_back({ 700.0f, -3.0f, 0, { 0, 0, -1 } });
    data.addFreeRuler(100.0f);
    data.addFreeRuler(200.0f);
    // Erasing shifts the later rulers down, and this pointer would then refer to the 200 Hz ruler.
    // The hot ruler is therefore expected to be null after the removal.
    data.hotRuler = &data.freeRulers[0];
    data.removeRuler(&data.freeRulers[0]);
    EXPECT_EQ(values(data.freeRulers), (std::vector<float> { 200.0f }));
    EXPECT_EQ(data.hotRuler, nullptr);

    const RulerData::Ruler stranger;
    data.removeRuler(&stranger);
    EXPECT_EQ(data.freeRulers.size(), 1u);
    EXPECT_EQ(data.boundRulers.size(), 1u);
    data.removeRuler(&data.boundRulers[0]);
    EXPECT_TRUE(data.boundRulers.empty());
}

// The second argument limits how many filters are looked at, not how many rulers result: with 3,
// filters 0 to 2 are examined and the disabled filter 1 is skipped, leaving two rulers. Each ruler
// keeps the position of its filter as index and the intensity as level. A limit beyond the four
// filters takes them all, and free rulers stay as they are.
TEST(RulerData, BoundRulersFollowTheEnabledFilters)
{
    std::vector<Options::FilterParam> filters(4);
    const double frequencies[] = { 500.0, 1500.0, 2500.0, 3500.0 };
    for (size_t j = 0; j < filters.size(); ++j) {
        filters[j].enabled = j != 1;
        filters[j].frequency = frequencies[j];
        filters[j].intensity = -static_cast<double>(j);
    }
    RulerData data;
    data.addFreeRuler(42.0f);
    data.setBoundRulersFromFilters(filters, 3);
    ASSERT_EQ(data.boundRulers.size(), 2u);
    EXPECT_EQ(data.boundRulers[0].index, 0);
    EXPECT_EQ(data.boundRulers[1].index, 2);
    EXPECT_EQ(data.boundRulers[1].value, 2500.0f);
    EXPECT_EQ(data.boundRulers[1].level, -2.0f);
    EXPECT_EQ(data.freeRulers.size(), 1u);

    data.setBoundRulersFromFilters(filters, 10);
    EXPECT_EQ(data.boundRulers.size(), 3u);
    data.setBoundRulersFromFilters(filters, 0);
    EXPECT_TRUE(data.boundRulers.empty());
}

// Slot selects one of the three coordinates of a ruler, and a slot outside them finds nothing. In
// slot 0 the rulers lie at 50 and 54, so 52 is 2 pixels from both and the free one wins, while 51
// is nearer to the bound one.
TEST(RulerData, NearestRulerWithinTheHitTolerance)
{
    ScaleFactor scale(1.0);
    RulerData data;
    data.boundRulers.push_back({ 100.0f, RulerData::kNoLevel, 0, { 50, 0, -1 } });
    data.addFreeRuler(200.0f);
    data.freeRulers[0].coordinates = { 54, 7, -1 };

    struct Case {
        int coordinate;
        int slot;
        const RulerData::Ruler* expected;
    };
    const Case cases[] = {
        { 52, 0, &data.freeRulers[0] }, // a tie goes to the later ruler
        { 51, 0, &data.boundRulers[0] },
        { 46, 0, nullptr }, // 4 pixels away, tolerance 3.5
        { 47, 0, &data.boundRulers[0] },
        { 17, 1, nullptr }, // 10 pixels from the nearest
        { 5, 1, &data.freeRulers[0] },
        { 0, 3, nullptr },
    };
    for (const Case& c : cases) {
        const RulerData::Ruler* found = data.findNearestRuler(c.coordinate, c.slot);
        EXPECT_EQ(found, c.expected) << c.coordinate << " slot " << c.slot;
    }

    ScaleFactor doubled(2.0);
    EXPECT_EQ(data.findNearestRuler(57, 0), &data.freeRulers[0]);
    // 44 is 6 pixels from the bound ruler, too far for the tolerance of 3.5 at scale 1 but within
    // the larger one at scale 2.
    EXPECT_EQ(data.findNearestRuler(44, 0), &data.boundRulers[0]);
}

// Decibels are 20 * log10 of the amplitude: 0.5 becomes -6.0206 and 1 becomes 0. An amplitude of 0
// would give minus infinity, so that ruler keeps its old value.
TEST(RulerData, AmplitudeUnitConversionKeepsNonFiniteResults)
{
    RulerData data;
    data.addFreeRuler(0.5f);
    // Appended directly so that the zero stays at index 1; a sorted insertion would put it before
    // 0.5.
    data.freeRulers.push_back({ 0.0f, RulerData::kNoLevel, -1, { 0, 0, -1 } });
    data.boundRulers.push_back({ 1.0f, RulerData::kNoLevel, 0, { 0, 0, -1 } });
    data.setValuesInDecibels(true);
    EXPECT_NEAR(data.freeRulers[0].value, -6.0206f, 1e-4);
    EXPECT_EQ(data.freeRulers[1].value, 0.0f);
    EXPECT_EQ(data.boundRulers[0].value, 0.0f);
    EXPECT_TRUE(data.valuesInDecibels);

    // The flag already says decibels, so a repeated call must leave the values alone; converting
    // -6.02 again would take the logarithm of a negative number.
    data.setValuesInDecibels(true); // no second conversion
    EXPECT_NEAR(data.freeRulers[0].value, -6.0206f, 1e-4);

    // Ten to the power of this value divided by 20 overflows to infinity, so the way back keeps
    // the old value as well.
    data.freeRulers[1].value = std::numeric_limits<float>::max();
    data.setValuesInDecibels(false);
    EXPECT_NEAR(data.freeRulers[0].value, 0.5f, 1e-6);
    EXPECT_EQ(data.freeRulers[1].value, std::numeric_limits<float>::max());
    EXPECT_EQ(data.boundRulers[0].value, 1.0f);
    EXPECT_FALSE(data.valuesInDecibels);
}

// The hot ruler points into the vector of its own object. A copy has vectors of its own, so it
// starts with a null pointer instead of one that would dangle once the source changes or dies.
TEST(RulerData, CopiesDoNotPointIntoTheSource)
{
    RulerData data;
    data.addFreeRuler(100.0f);
    data.hotRuler = &data.freeRulers[0];
    const RulerData copy(data);
    EXPECT_EQ(copy.hotRuler, nullptr);
    RulerData assigned;
    assigned = data;
    EXPECT_EQ(assigned.hotRuler, nullptr);
    EXPECT_EQ(values(assigned.freeRulers), values(data.freeRulers));
}

class FixedFontSource : public RulerLabelCache::FontSource {
public:
    void makeFont(int entry, QFont& target, int flag, double factor) const override
    {
        lastEntry = entry;
        lastFlag = flag;
        target.setPointSizeF(10.0 * factor);
    }
    // Mutable because makeFont is const but has to record its arguments for the test.
    mutable int lastEntry = -1;
    mutable int lastFlag = -1;
};

// A second request for the same number returns the same object, even with a different font
// argument, so the font is not part of the key. Labels with and without the colon are separate
// entries for one number.
TEST(RulerLabelCache, LabelsAreCachedRichTexts)
{
    RulerLabelCache& cache = RulerLabelCache::instance();
    const QStaticText& label = cache.getLabel(3, nullptr);
    EXPECT_EQ(label.text(), QString("<i>f</i><sub>R3</sub>"));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    EXPECT_EQ(label.performanceHint(), QStaticText::AggressiveCaching);
    EXPECT_EQ(&cache.getLabel(3, nullptr), &label);

    QFont font;
    const QStaticText& colon = cache.getLabelWithColon(12, &font);
    EXPECT_EQ(colon.text(), QString("<i>f</i><sub>R12</sub>: "));
    EXPECT_EQ(&cache.getLabelWithColon(12, nullptr), &colon);
    EXPECT_NE(&cache.getLabel(12, nullptr), &colon);
}

// Without a font source the font passed in stays unchanged. With one, entry 0 is asked for, the
// flag is passed through, and 12 points out of 10 * factor show a factor of 1.2.
TEST(RulerLabelCache, LabelFontComesFromTheFirstFontEntry)
{
    QFont font;
    font.setPointSizeF(7.0);
    RulerLabelCache::labelFont(font, 1);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 7.0);

    FixedFontSource source;
    RulerLabelCache::setFontSource(&source);
    RulerLabelCache::labelFont(font, 1);
    // The source is a local object, so it is deregistered before it goes out of scope.
    RulerLabelCache::setFontSource(nullptr);
    EXPECT_EQ(source.lastEntry, 0);
    EXPECT_EQ(source.lastFlag, 1);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
}

} // namespace
