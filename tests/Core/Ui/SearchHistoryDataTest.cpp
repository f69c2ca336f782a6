/*
 * Checks a record of search terms, their flags and the filter of shown kinds. Terms run from the
 * oldest to the newest and carry flags of their own, next to the flags and types of the whole
 * record. saveToText and loadFromText take the record through XML, addTerm merges a new text into
 * the list, and the other methods change or test single bits of flags and types.
 */
#include "Core/Ui/SearchHistoryData.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

std::vector<std::string> texts(const SearchHistoryData& data)
{
    std::vector<std::string> out;
    for (const auto& term : data.terms)
        out.push_back(term.text);
    return out;
}

TEST(SearchHistoryData, NewRecordWritesDefaultsWithoutTerms)
{
    std::string text;
    SearchHistoryData().saveToText(text, false);
    EXPECT_NE(text.find("<SearchTerms flags=\"4\" types=\"7\" />"), std::string::npos) << text;
}

TEST(SearchHistoryData, RoundTrip)
{
    SearchHistoryData data;
    data.flags = 8;
    // Larger than a signed 32-bit value can be, so it has to be written and read as unsigned.
    data.types = 0xFFFFFFF2u;
    data.terms = { { "Vibrato ä", 5 }, { "", 10 }, { "take 2", 7 } };
    std::string text;
    data.saveToText(text);

    SearchHistoryData copy;
    // The load must replace this term, not append to it.
    copy.terms = { { "stale", 4 } };
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.flags, 8u);
    EXPECT_EQ(copy.types, 0xFFFFFFF2u);
    EXPECT_EQ(texts(copy), texts(data));
    ASSERT_EQ(copy.terms.size(), 3u);
    EXPECT_EQ(copy.terms[0].flags, 5u);
    EXPECT_EQ(copy.terms[1].flags, 10u);
}

TEST(SearchHistoryData, ReadingKeepsAbsentValues)
{
    SearchHistoryData data;
    data.flags = 9;
    data.types = 2;
    ASSERT_TRUE(data.loadFromText(
        "<SearchTerms><Term/><Other term=\"x\"/><Term term=\"a\" flags=\"\"/></SearchTerms>"));
    // Attributes missing from the root leave the record's values as they were, but a term is built
    // afresh: without a text it is empty, and with missing or empty flags it gets 4.
    EXPECT_EQ(data.flags, 9u);
    EXPECT_EQ(data.types, 2u);
    ASSERT_EQ(data.terms.size(), 2u);
    EXPECT_EQ(data.terms[0].text, "");
    EXPECT_EQ(data.terms[0].flags, 4u);
    EXPECT_EQ(data.terms[1].text, "a");
    EXPECT_EQ(data.terms[1].flags, 4u);
}

TEST(SearchHistoryData, KindFilter)
{
    SearchHistoryData data;
    data.types = 0;
    // These kinds have no bit in the filter, so they are shown even when types is 0.
    for (int kind : { 2, 3, 4, 6, -1 })
        EXPECT_TRUE(data.isKindShown(kind)) << kind;
    EXPECT_FALSE(data.isKindShown(0));
    EXPECT_FALSE(data.isKindShown(5));
    data.types = 2;
    EXPECT_TRUE(data.isKindShown(5));
    EXPECT_FALSE(data.isKindShown(1));
    // Takes bits, not a kind: adding 4 to 2 shows kind 1, and removing 2 afterwards leaves 4.
    data.setKindBits(4, true);
    EXPECT_TRUE(data.isKindShown(1));
    data.setKindBits(2, false);
    EXPECT_EQ(data.types, 4u);

    EXPECT_EQ(SearchHistoryData::kindBit(0), 1u);
    EXPECT_EQ(SearchHistoryData::kindBit(1), 4u);
    EXPECT_EQ(SearchHistoryData::kindBit(5), 2u);
    EXPECT_EQ(SearchHistoryData::kindBit(6), 0u);
}

TEST(SearchHistoryData, ToggleAllKindsKeepsOtherBits)
{
    SearchHistoryData data;
    // 5 means that two of the three kinds are shown. If any is shown, the toggle clears all three
    // bits; if none is, it sets them to 7. 0x100 belongs to no kind and stays.
    data.types = 5 | 0x100;
    data.toggleAllKinds();
    EXPECT_EQ(data.types, 0x100u);
    EXPECT_FALSE(data.anyKindShown());
    data.toggleAllKinds();
    EXPECT_EQ(data.types, 0x107u);
    EXPECT_TRUE(data.anyKindShown());
}

TEST(SearchHistoryData, ScopeAndMatchMode)
{
    SearchHistoryData data;
    data.flags = 0xF3;
    // The scope sits in the bits 4 and 8, and setting it clears both first. Scope 1 adds 8, so
    // 0xF3 becomes 0xFB; 7 is no known scope and adds nothing, which gives 0xF3 again.
    data.setScope(1);
    EXPECT_EQ(data.flags, 0xFBu);
    data.setScope(7);
    EXPECT_EQ(data.flags, 0xF3u);
    SearchHistoryData::Term term { "x", 3 };
    term.setScope(0);
    EXPECT_EQ(term.flags, 7u);
    EXPECT_EQ(SearchHistoryData::scopeFlag(2), 0u);

    // An empty text gives mode 0 whatever the flags. Otherwise the scope bit is dropped, so 6
    // gives 2.
    EXPECT_EQ(SearchHistoryData::matchMode(3, ""), 0u);
    EXPECT_EQ(SearchHistoryData::matchMode(6, "x"), 2u);
}

struct AddCase {
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
};

// GoogleTest finds this function by its name and uses it to print a case.
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.before.size() << "_terms_add_" << c.added.size() << "_chars";
}

class SearchHistoryAddTest : public ::testing::TestWithParam<AddCase> { };

TEST_P(SearchHistoryAddTest, AddTerm)
{
    SearchHistoryData data;
    for (const auto& text : GetParam().before)
        data.terms.push_back({ text, 4 });
    data.addTerm(GetParam().added, 1);
    EXPECT_EQ(texts(data), GetParam().after);
}

// Only the newest term is replaced, and only when it begins with the added text or the added text
// begins with it: "ab" takes the place of "a" and the other way round, while "b" is appended. An
// empty text is the beginning of any term, so it replaces "ab" too. A text that is already further
// back is not added twice and keeps its place.
INSTANTIATE_TEST_SUITE_P(Cases, SearchHistoryAddTest,
    ::testing::Values(AddCase { {}, "a", { "a" } }, AddCase { { "a" }, "ab", { "ab" } },
        AddCase { { "ab" }, "a", { "a" } }, AddCase { { "ab" }, "b", { "ab", "b" } },
        AddCase { { "x", "ab" }, "", { "x", "" } }, AddCase { { "old", "new" }, "old", { "old", "new" } }));

TEST(SearchHistoryData, AddTermSetsScopeOfKindZero)
{
    SearchHistoryData data;
    data.terms = { { "old", 4 }, { "new", 4 } };
    data.addTerm("old", 0xB);
    EXPECT_EQ(data.terms[0].flags, 7u); // 0xB without bits 2 and 3, plus 4
    // "newer" begins with the last term "new" and so takes its place; flags 2 plus 4 give 6.
    data.addTerm("newer", 2);
    EXPECT_EQ(data.terms.back().text, "newer");
    EXPECT_EQ(data.terms.back().flags, 6u);
}

TEST(SearchHistoryData, HistoryKeepsFiftyNewest)
{
    SearchHistoryData data;
    for (int i = 0; i < 60; ++i)
        data.terms.push_back({ "t" + std::to_string(i) + "x", 4 }); // from a file: more than fifty
    data.addTerm("fresh", 1);
    ASSERT_EQ(data.terms.size(), 50u);
    // 61 terms are cut to 50 from the front, so t0x to t10x are gone. The next addition pushes out
    // t11x.
    EXPECT_EQ(data.terms.front().text, "t11x");
    EXPECT_EQ(data.terms.back().text, "fresh");

    data.addTerm("other", 1);
    ASSERT_EQ(data.terms.size(), 50u);
    EXPECT_EQ(data.terms.front().text, "t12x");
}

} // namespace
