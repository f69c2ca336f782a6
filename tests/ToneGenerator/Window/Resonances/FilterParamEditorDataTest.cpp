/*
 * Checks the data behind the filter table, where resonance filters, rulers, band filters and
 * sliders lie in separate vectors but are reached through one list of proxies. A proxy holds a
 * kind, an index and the data it points to, and its setters change the vector entry. After the
 * vectors are filled by hand, rebuildProxies has to run before proxies are used; setFilterParams
 * brings the list up to date itself. writeFilterParams takes the resonance rows back to a node.
 */
#include "ToneGenerator/Window/Resonances/FilterParamEditorData.h"

#include <gtest/gtest.h>

namespace {

Options::FilterParam filter(double frequency, bool enabled = true)
{
    Options::FilterParam f;
    f.frequency = frequency;
    f.bandwidth = 80.0;
    f.gain = 0.5;
    f.enabled = enabled;
    return f;
}

Options::ToneGeneratorNode nodeWith(int count, double lip)
{
    Options::ToneGeneratorNode node;
    // Row i gets 100 * (i + 1) Hz, so three rows have 100, 200 and 300 Hz, all enabled.
    for (int i = 0; i < count; ++i)
        node.filters.push_back(filter(100.0 * (i + 1)));
    node.lipdiameter = lip;
    return node;
}

TEST(FilterParamEditorDataTest, ProxiesListTheKindsInTableOrder)
{
    FilterParamEditorData data;
    data.filterParams = { filter(500), filter(1500) };
    data.rulers.resize(1);
    data.frequencyFilters.resize(2);
    data.sliders.resize(1);
    data.rebuildProxies();

    // Pairs of kind and index. The order of kinds is 0, 2, 1, 3 and not numeric: rulers come
    // before band filters, and sliders come last.
    const std::vector<std::pair<int, int>> expected { { 0, 0 }, { 0, 1 }, { 2, 0 }, { 1, 0 }, { 1, 1 },
        { 3, 0 } };
    ASSERT_EQ(data.proxyCount(), int(expected.size()));
    for (int i = 0; i < data.proxyCount(); ++i) {
        const FilterParamProxy& proxy = data.proxyAt(i);
        EXPECT_EQ(proxy.kind, expected[size_t(i)].first) << i;
        EXPECT_EQ(proxy.index, expected[size_t(i)].second) << i;
        EXPECT_EQ(proxy.target, &data);
        EXPECT_EQ(proxy.type, FilterParamEditorData::proxyTypeForType(proxy.kind));
    }
    EXPECT_DOUBLE_EQ(data.proxyAt(1).frequency(), 1500.0);
}

TEST(FilterParamEditorDataTest, UnknownKindsEditResonanceFilters)
{
    // Valid kinds run from 0 to 3, so -1 and 4 lie just outside on either side. They fall back to
    // the resonance filter type.
    for (int kind : { -1, 4, 1000 })
        EXPECT_EQ(FilterParamEditorData::proxyTypeForType(kind),
            FilterParamEditorData::proxyTypeForType(FilterParamProxy::FilterParameter));
    EXPECT_NE(FilterParamEditorData::proxyTypeForType(FilterParamProxy::Ruler),
        FilterParamEditorData::proxyTypeForType(FilterParamProxy::Slider));
}

TEST(FilterParamEditorDataTest, BandFilterKeepsWidthOnMoveAndCentreOnResize)
{
    FilterParamEditorData data;
    // A band stores its edges, so centre and width are derived: 400 to 600 Hz gives 500 and 200.
    data.frequencyFilters = { FrequencyFilter(400.0f, 600.0f, 0.25f) };
    data.rebuildProxies();
    // The setters can be called on a const proxy because they change the data it points to, not
    // the proxy.
    const FilterParamProxy& band = data.proxyAt(0);
    EXPECT_DOUBLE_EQ(band.frequency(), 500.0);
    EXPECT_DOUBLE_EQ(band.bandwidth(), 200.0);
    EXPECT_DOUBLE_EQ(band.gain(), 0.25);

    // Half the width of 200 on each side of 800 gives 700 to 900.
    band.setFrequency(800.0);
    EXPECT_FLOAT_EQ(data.frequencyFilters[0].lowerFrequency, 700.0f);
    EXPECT_FLOAT_EQ(data.frequencyFilters[0].upperFrequency, 900.0f);
    // The centre stays at 800, and 25 on each side gives 775 to 825.
    band.setBandwidth(50.0);
    EXPECT_FLOAT_EQ(data.frequencyFilters[0].lowerFrequency, 775.0f);
    EXPECT_FLOAT_EQ(data.frequencyFilters[0].upperFrequency, 825.0f);
}

TEST(FilterParamEditorDataTest, RulersAndSlidersIgnoreWhatTheyLack)
{
    FilterParamEditorData data;
    RulerData::Ruler ruler;
    ruler.value = 300.0f;
    ruler.level = -12.0f;
    data.rulers = { ruler };
    data.sliders.resize(1);
    data.sliders[0].setFrequency(false, 440.0f);
    data.sliders[0].isSelected = true;
    data.rebuildProxies();
    const FilterParamProxy& r = data.proxyAt(0);
    const FilterParamProxy& s = data.proxyAt(1);

    // A ruler has no switch and no width: the setters do nothing, and it reads as enabled with
    // width 0. Its intensity is the level.
    r.setEnabled(false);
    r.setBandwidth(99.0);
    EXPECT_TRUE(r.isEnabled());
    EXPECT_DOUBLE_EQ(r.bandwidth(), 0.0);
    r.setIntensity(-3.0);
    EXPECT_FLOAT_EQ(data.rulers[0].level, -3.0f);

    // A slider has only a frequency and a selected state. Other values are ignored and read as 0,
    // and enabling acts on the selection.
    s.setBandwidth(50.0);
    s.setGain(2.0);
    s.setIntensity(-1.0);
    EXPECT_DOUBLE_EQ(s.bandwidth(), 0.0);
    EXPECT_DOUBLE_EQ(s.gain(), 0.0);
    EXPECT_DOUBLE_EQ(s.intensity(), 0.0);
    EXPECT_DOUBLE_EQ(s.frequency(), 440.0);
    s.setEnabled(false);
    EXPECT_FALSE(data.sliders[0].isSelected);
}

TEST(FilterParamEditorDataTest, ResonanceIntensityIsShownNotEdited)
{
    Options::ToneGeneratorNode node = nodeWith(1, 0.0);
    node.filters[0].intensity = -20.0;
    FilterParamEditorData data;
    data.setFilterParams(node);
    // Setting the intensity has no effect, while the gain set next is stored.
    data.proxyAt(0).setIntensity(-5.0);
    data.proxyAt(0).setGain(3.0);
    EXPECT_DOUBLE_EQ(data.proxyAt(0).intensity(), -20.0);
    EXPECT_DOUBLE_EQ(data.filterParams[0].gain, 3.0);
}

TEST(FilterParamEditorDataTest, SetFilterParamsReplacesEverything)
{
    FilterParamEditorData data;
    // These must be gone afterwards, leaving proxies for the four filters alone.
    data.rulers.resize(3);
    data.sliders.resize(2);
    data.setFilterParams(nodeWith(4, 2.5));
    EXPECT_EQ(data.proxyCount(), 4);
    EXPECT_TRUE(data.rulers.empty());
    EXPECT_TRUE(data.sliders.empty());
    EXPECT_DOUBLE_EQ(data.lipdiameter, 2.5);
}

TEST(FilterParamEditorDataTest, WriteBackByLengthOfTheTarget)
{
    struct Case {
        int targetRows;
        int modelRows;
        size_t rowsAfter;
        double lipAfter;
    };
    // A target with more rows keeps its length and lip diameter: with 8 against 5, rows 0 to 4 are
    // overwritten and 5 to 7 disabled. A shorter or equally long one takes over all five rows and
    // the diameter 4.0.
    for (const Case& c : { Case { 8, 5, 8, 1.0 }, Case { 3, 5, 5, 4.0 }, Case { 5, 5, 5, 4.0 } }) {
        FilterParamEditorData data;
        Options::ToneGeneratorNode model = nodeWith(c.modelRows, 4.0);
        // Both nodes are built with the same frequencies, so the shift of 7 Hz tells copied rows
        // from the target's own.
        for (Options::FilterParam& f : model.filters)
            f.frequency += 7.0;
        data.setFilterParams(model);
        Options::ToneGeneratorNode target = nodeWith(c.targetRows, 1.0);

        data.writeFilterParams(target);

        ASSERT_EQ(target.filters.size(), c.rowsAfter) << c.targetRows;
        EXPECT_DOUBLE_EQ(target.lipdiameter, c.lipAfter) << c.targetRows;
        for (size_t i = 0; i < target.filters.size(); ++i) {
            const bool fromModel = i < size_t(c.modelRows);
            EXPECT_EQ(target.filters[i].enabled, fromModel) << c.targetRows << " row " << i;
            if (fromModel) {
                EXPECT_DOUBLE_EQ(target.filters[i].frequency, model.filters[i].frequency);
            }
        }
    }
}

} // namespace
