/*
 * Checks how the open or closed state of tree nodes is stored as lists of integers under a name.
 * Each list entry is an XML attribute whose name carries the index after its first character, and
 * reading grows the list with 1 as the filler. Indexes from a file are bounded, so a damaged name
 * cannot make the list huge. Lookup comes in two forms: node() creates a missing record, find()
 * does not.
 */
#include "Settings/Layout/ExpansionState.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using Options::ExpansionState;

namespace {

// The node is returned by value because the state that holds it ends with this function.
// EXPECT_TRUE is used since the ASSERT macros need a function returning void.
ExpansionState::Node readNode(const std::string& nodesAttributes, const std::string& nodeAttributes = "")
{
    ExpansionState state;
    const std::string xml = "<ExpansionState2><Node name=\"t\" " + nodeAttributes + "><Nodes "
        + nodesAttributes + "/></Node></ExpansionState2>";
    EXPECT_TRUE(state.loadFromText(xml.c_str()));
    return state.find("t");
}

struct IndexCase {
    const char* attributes;
    std::vector<int32_t> values;
};

// googletest finds this by argument-dependent lookup and uses it to print the parameter. Otherwise
// it would dump the raw bytes of the struct, which contain pointers.
void PrintTo(const IndexCase& c, std::ostream* os)
{
    *os << c.values.size() << "_values";
}

class ExpansionIndexTest : public ::testing::TestWithParam<IndexCase> { };

TEST_P(ExpansionIndexTest, ReadsIndexesAfterFirstCharacter)
{
    EXPECT_EQ(readNode(GetParam().attributes).values, GetParam().values);
}

// The index follows C rules for number prefixes, so "n010" means 8 and gives eight fillers before
// the 0. With "n2" and an empty value the list still grows to three entries, all left at 1.
INSTANTIATE_TEST_SUITE_P(Names, ExpansionIndexTest,
    ::testing::Values(IndexCase { "n3=\"0\"", { 1, 1, 1, 0 } },
        IndexCase { "n0x3=\"0\"", { 1, 1, 1, 0 } }, // hexadecimal
        IndexCase { "n010=\"0\"", { 1, 1, 1, 1, 1, 1, 1, 1, 0 } }, // octal 8
        IndexCase { "k2=\"0\" n=\"0\"", { 1, 1, 0 } }, // any first character; "n" alone skipped
        IndexCase { "nx=\"0\"", { 0 } }, // no digits: index 0
        IndexCase { "n-1=\"0\" n1=\"0\"", { 1, 0 } }, // negative index ignored
        IndexCase { "n2=\"\"", { 1, 1, 1 } }, // empty value keeps the grown entry
        IndexCase { "n1=\"0\" n0=\"5\"", { 5, 0 } }));

// 65536 is the first index refused, and digits too large for an integer are refused too. The valid
// n1 after them is still read, giving { 1, 0 }.
TEST(ExpansionState, HugeIndexFromFileIsIgnored)
{
    const ExpansionState::Node node
        = readNode("n2147483647=\"0\" n99999999999999999999=\"0\" n0x7fffffff=\"0\" "
                   "n65536=\"0\" n1=\"0\"");
    EXPECT_EQ(node.values, (std::vector<int32_t> { 1, 0 }));
}

TEST(ExpansionState, LargestAllowedIndexIsKept)
{
    const ExpansionState::Node node = readNode("n65535=\"0\"");
    ASSERT_EQ(node.values.size(), 65536u);
    EXPECT_EQ(node.getValue(65535), 0);
}

// Reading outside the list gives -1. Writing index 5 into three entries fills 3 and 4 with 1
// first, while a negative index or kMaxItems changes nothing.
TEST(ExpansionState, GetAndSetValue)
{
    ExpansionState::Node node;
    node.values = { 1, 0, 1 };
    EXPECT_EQ(node.getValue(5), -1);
    EXPECT_EQ(node.getValue(-1), -1);
    EXPECT_EQ(node.getValue(1), 0);
    node.setValue(5, 0);
    EXPECT_EQ(node.values, (std::vector<int32_t> { 1, 0, 1, 1, 1, 0 }));
    node.setValue(-2, 0);
    node.setValue(ExpansionState::Node::kMaxItems, 0);
    EXPECT_EQ(node.values.size(), 6u);
}

// Going from the last index down means that the first attribute read back already grows the list
// to its full size. The records come out in name order, not in order of creation.
TEST(ExpansionState, WritesIndexesFromLastDown)
{
    ExpansionState state;
    state.node("tree").values = { 1, 0 };
    state.node("tree").scrollPos = 42;
    state.node("empty");
    std::string text;
    state.saveToText(text, false);
    EXPECT_NE(text.find("<Node name=\"empty\" scrollPos=\"0\">\n    <Nodes />"), std::string::npos) << text;
    EXPECT_NE(text.find("<Node name=\"tree\" scrollPos=\"42\">\n    <Nodes n1=\"0\" n0=\"1\" />"),
        std::string::npos)
        << text;
    EXPECT_LT(text.find("empty"), text.find("tree"));
}

TEST(ExpansionState, RoundTrip)
{
    ExpansionState state;
    state.node("Colours").values = { 0, 1, 1, 0, 0 };
    state.node("Colours").scrollPos = -3;
    state.node("").values = { 0 };
    std::string text;
    state.saveToText(text);

    ExpansionState copy;
    // This record must be gone after loading, which is why exactly two nodes are expected.
    copy.node("stale").values = { 0 };
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    ASSERT_EQ(copy.nodes.size(), 2u);
    EXPECT_EQ(copy.find("Colours").values, state.find("Colours").values);
    EXPECT_EQ(copy.find("Colours").scrollPos, -3);
    EXPECT_EQ(copy.find("").values, (std::vector<int32_t> { 0 }));
}

// The element name does not matter, so Other counts as a second record for "a". Its values start
// from an empty list: n1 alone gives { 1, 0 }, with nothing left of the four earlier entries. It
// has no scrollPos, so the 7 stays.
TEST(ExpansionState, LaterNodeOfSameNameReplacesValuesAndScrollWhenGiven)
{
    ExpansionState state;
    ASSERT_TRUE(state.loadFromText("<ExpansionState2>"
                                   "<Node name=\"a\" scrollPos=\"7\"><Nodes n0=\"0\" n3=\"0\"/></Node>"
                                   "<Other name=\"a\"><Nodes n1=\"0\"/></Other>"
                                   "<Node name=\"b\" scrollPos=\"1\"/>"
                                   "<Node name=\"b\" scrollPos=\"2\"/>"
                                   "</ExpansionState2>"));
    ASSERT_EQ(state.nodes.size(), 2u);
    EXPECT_EQ(state.find("a").values, (std::vector<int32_t> { 1, 0 }));
    EXPECT_EQ(state.find("a").scrollPos, 7);
    EXPECT_EQ(state.find("b").scrollPos, 2);
}

TEST(ExpansionState, FindCreatesNothing)
{
    ExpansionState state;
    const ExpansionState::Node& missing = state.find("none");
    EXPECT_TRUE(missing.values.empty());
    EXPECT_EQ(missing.scrollPos, 0);
    EXPECT_TRUE(state.nodes.empty());
    state.node("made");
    EXPECT_EQ(state.nodes.size(), 1u);
}

} // namespace
