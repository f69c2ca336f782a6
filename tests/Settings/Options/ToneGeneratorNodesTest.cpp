/*
 * Checks the filter rows of a ToneGeneratorOptions record, which has one default node and a list
 * of further nodes, each with its own rows. Changing the number of visible rows has to keep these
 * nodes at the same length, and the default node supplies rows that a shorter node lacks.
 * currentNodeIndex decides which node edits go to, with the default node as the fallback. The
 * helpers build nodes from frequencies and reduce them to their enabled flags.
 */
#include "Settings/Options/ToneGeneratorOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Options::FilterParam;
using Options::ToneGeneratorOptions;
using Node = ToneGeneratorOptions::Node;

FilterParam row(bool enabled, double hz)
{
    FilterParam filter;
    filter.enabled = enabled;
    filter.setFrequency(hz);
    return filter;
}

Node rowsAt(std::initializer_list<double> frequencies, bool enabled = true)
{
    Node node;
    for (double hz : frequencies)
        node.filters.push_back(row(enabled, hz));
    return node;
}

// Comparing the resulting vector checks the number of rows together with their flags.
std::vector<bool> enabledFlags(const Node& node)
{
    std::vector<bool> flags;
    for (const FilterParam& f : node.filters)
        flags.push_back(f.enabled);
    return flags;
}

TEST(ToneGeneratorNodesTest, FewerVisibleRowsDisableTheRestEverywhere)
{
    ToneGeneratorOptions record;
    record.defaultNode = rowsAt({ 500, 1500, 2500, 3500, 4500, 5500 });
    record.numVisibleFilterParams = 6;
    // One node is shorter than the six visible rows and the other is longer. The call brings both
    // to six: the first gains rows from the default node, the second loses its seventh.
    record.nodes = { rowsAt({ 400, 1400 }), rowsAt({ 600, 1600, 2600, 3600, 4600, 5600, 6600 }) };

    // When the count goes down, the source supplies no values, so row 1 of the first node keeps
    // 1400. Hidden rows are disabled but not removed, and their frequencies survive.
    record.setNumVisibleFilterParams(3, rowsAt({ 1, 2, 3, 4 }));
    EXPECT_EQ(record.numVisibleFilterParams, 3);
    const std::vector<bool> expected { true, true, true, false, false, false };
    EXPECT_EQ(enabledFlags(record.defaultNode), expected);
    for (const Node& node : record.nodes)
        EXPECT_EQ(enabledFlags(node), expected);
    EXPECT_DOUBLE_EQ(record.nodes[0].filters[1].frequency, 1400.0);
    EXPECT_DOUBLE_EQ(record.nodes[0].filters[4].frequency, 4500.0); // grown from the default node
}

TEST(ToneGeneratorNodesTest, MoreVisibleRowsAreCopiedFromTheSource)
{
    ToneGeneratorOptions record;
    record.defaultNode = rowsAt({ 500, 1500, 2500, 3500, 4500, 5500 });
    record.numVisibleFilterParams = 6;
    const Node source = rowsAt({ 1, 2, 3, 4, 5, 6, 7000, 8000, 9, 10 }, false);
    // Rows 6 and 7 are new and come from the same positions in the source, 7000 and 8000. They are
    // switched on although the source rows are disabled, and existing rows such as 500 are left
    // alone.
    record.setNumVisibleFilterParams(8, source);
    ASSERT_EQ(record.defaultNode.filters.size(), 8u);
    EXPECT_DOUBLE_EQ(record.defaultNode.filters[6].frequency, 7000.0);
    EXPECT_TRUE(record.defaultNode.filters[6].enabled);
    EXPECT_TRUE(record.defaultNode.filters[7].enabled);
    EXPECT_DOUBLE_EQ(record.defaultNode.filters[0].frequency, 500.0);
}

TEST(ToneGeneratorNodesTest, AnEmptySourceChangesNothing)
{
    ToneGeneratorOptions record;
    record.defaultNode = rowsAt({ 500, 1500 });
    record.numVisibleFilterParams = 2;
    // An empty source makes the call return early, so even the requested count of 1 is not stored.
    record.setNumVisibleFilterParams(1, Node());
    EXPECT_EQ(record.numVisibleFilterParams, 2);
    EXPECT_EQ(enabledFlags(record.defaultNode), (std::vector<bool> { true, true }));
}

TEST(ToneGeneratorNodesTest, CopyFiltersFromSetsTheFirstTwoRows)
{
    Node node = rowsAt({ 100, 200, 300 });
    // The node's three rows are replaced by the single source row, whose 900 then gives way to the
    // 700 passed in. With no second row, the second frequency has nowhere to go. The row ends up
    // enabled although the source row was not.
    node.copyFiltersFrom(rowsAt({ 900 }, false), 700.0, 0.0);
    ASSERT_EQ(node.filters.size(), 1u);
    EXPECT_DOUBLE_EQ(node.filters[0].frequency, 700.0);
    EXPECT_NEAR(node.filters[0].bandwidth, 55.52, 0.01);
    EXPECT_TRUE(node.filters[0].enabled);
}

TEST(ToneGeneratorNodesTest, HandlesOutsideTheRowsGiveTheDefaultRow)
{
    Node node = rowsAt({ 100, 200, 300, 400, 500, 600 });
    // Index 12 lies beyond the six rows, so reading gives a disabled default row and writing
    // returns false. A negative index is refused too.
    const Options::ResonanceHandle outside { 1000.0f, -10.0f, 12 };
    const FilterParam& fallback = node.filterAt(outside);
    EXPECT_DOUBLE_EQ(fallback.frequency, 0.0);
    EXPECT_DOUBLE_EQ(fallback.bandwidth, 50.0);
    EXPECT_FALSE(fallback.enabled);
    EXPECT_FALSE(node.setFilterFromHandle(outside, true));
    EXPECT_FALSE(node.setFilterFromHandle({ 1000.0f, -10.0f, -1 }, true));

    EXPECT_TRUE(node.setFilterFromHandle({ 1000.0f, -10.0f, 2 }, true));
    EXPECT_DOUBLE_EQ(node.filters[2].frequency, 1000.0);
    EXPECT_TRUE(node.filters[2].hasIntensity);
    EXPECT_DOUBLE_EQ(node.filters[2].intensity, -10.0);
}

TEST(ToneGeneratorNodesTest, NodeTimesAndTransitions)
{
    Node node;
    node.setTimeFraction(1.5);
    EXPECT_DOUBLE_EQ(node.timeFraction, 1.0);
    node.setTimeFraction(-0.2);
    EXPECT_DOUBLE_EQ(node.timeFraction, 0.0);

    ToneGeneratorOptions record;
    record.nodes.assign(5, rowsAt({ 700 }));
    // Three times shrink the five nodes to three, and the remaining ones keep their rows. The time
    // 2.0 is limited to 1.0, as in setTimeFraction.
    record.setNodeTimes({ 0.0, 0.5, 2.0 }, 30.0, 0.1);
    ASSERT_EQ(record.nodes.size(), 3u);
    EXPECT_DOUBLE_EQ(record.nodes[2].timeFraction, 1.0);
    EXPECT_DOUBLE_EQ(record.nodes[1].smoothness, 30.0);
    EXPECT_EQ(record.nodes[2].filters.size(), 1u);
    EXPECT_NE(record.nodes[0].color, record.nodes[1].color);
}

TEST(ToneGeneratorNodesTest, TheSelectedNodeIsTheCurrentOne)
{
    ToneGeneratorOptions record;
    record.defaultNode = rowsAt({ 500, 1500 });
    record.nodes = { rowsAt({ 400, 1400 }), rowsAt({ 600, 1600 }) };
    EXPECT_EQ(&record.currentNode(), &record.defaultNode);
    EXPECT_EQ(record.selectedNode(), nullptr);
    record.currentNodeIndex = 1;
    EXPECT_EQ(&record.currentNode(), &record.nodes[1]);

    // The formants go to the selected node and to the default node as well, while the unselected
    // node 0 stays at 400.
    record.setFormants(800.0, 1200.0);
    EXPECT_DOUBLE_EQ(record.nodes[1].filters[0].frequency, 800.0);
    EXPECT_DOUBLE_EQ(record.defaultNode.filters[1].frequency, 1200.0);
    EXPECT_DOUBLE_EQ(record.nodes[0].filters[0].frequency, 400.0);

    // The argument is a reference into the record being modified, so the rows must not be
    // destroyed before they have been read.
    record.setCurrentNodeFilters(record.defaultNode); // a source aliasing the default node
    EXPECT_EQ(record.nodes[1].filters.size(), 2u);

    // An index past the two nodes falls back to the default node instead of reading out of bounds.
    record.currentNodeIndex = 7;
    EXPECT_EQ(&record.currentNode(), &record.defaultNode);
}

TEST(ToneGeneratorNodesTest, SortKeepingTheFirstTwoOfTwoRowsChangesNothing)
{
    Node node = rowsAt({ 900, 100 });
    // With true the first two rows keep their places, so two rows leave nothing to sort and 900
    // stays ahead of 100.
    node.sortFilters(true);
    EXPECT_DOUBLE_EQ(node.filters[0].frequency, 900.0);
    EXPECT_EQ(node.firstTwoFrequencies(), (std::pair<double, double> { 900.0, 100.0 }));
    // With fewer than two rows both values are zero; the single 5 is not returned.
    EXPECT_EQ(rowsAt({ 5 }).firstTwoFrequencies(), (std::pair<double, double> { 0.0, 0.0 }));
}

TEST(ToneGeneratorNodesTest, RowsFromFrequenciesAndGrowing)
{
    Node node = rowsAt({ 100, 200, 300 }, false);
    // Two frequencies overwrite the first two rows, and the bandwidth is derived anew from each
    // frequency. The third row is not removed.
    node.setFilterFrequencies(std::vector<std::pair<float, int>> { { 700.0f, 0 }, { 1100.0f, 0 } });
    ASSERT_EQ(node.filters.size(), 3u);
    EXPECT_DOUBLE_EQ(node.filters[1].frequency, 1100.0);
    EXPECT_DOUBLE_EQ(node.filters[1].bandwidth, Options::FilterParamBase::defaultBandwidth(1100.0));
    EXPECT_DOUBLE_EQ(node.filters[2].frequency, 300.0);

    // The missing rows 3 and 4 are taken from the same positions in the source, so its first three
    // values are not used.
    node.growFiltersFrom(5, rowsAt({ 1, 2, 3, 4000, 5000 }));
    ASSERT_EQ(node.filters.size(), 5u);
    EXPECT_DOUBLE_EQ(node.filters[3].frequency, 4000.0);
    EXPECT_TRUE(node.filters[4].enabled);
    node.growFiltersFrom(2, Node()); // never shrinks
    EXPECT_EQ(node.filters.size(), 5u);

    // Unlike setFilterFrequencies, this call replaces the whole list: five rows become two,
    // enabled, with the given bandwidth and no intensity.
    node.setFiltersFromFrequencies({ 500.0, 1500.0 }, 80.0);
    ASSERT_EQ(node.filters.size(), 2u);
    EXPECT_TRUE(node.filters[0].enabled);
    EXPECT_DOUBLE_EQ(node.filters[1].bandwidth, 80.0);
    EXPECT_FALSE(node.filters[1].hasIntensity);
}

} // namespace
