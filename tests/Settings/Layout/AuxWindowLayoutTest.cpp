/*
 * Checks that the two texts of a window layout survive saving and loading, and that loading
 * empties whichever text the XML does not supply.
 */
#include "Settings/Layout/AuxWindowLayout.h"

#include <gtest/gtest.h>

#include <string>

using Options::AuxWindowLayout;

namespace {

// The geometry text mixes non-ASCII letters with quotes, angle brackets and an ampersand, so both
// the encoding and the XML escaping have to be reversible.
TEST(AuxWindowLayout, RoundTripKeepsNonAsciiText)
{
    AuxWindowLayout layout;
    layout.geometry = QString::fromUtf8("Größe – 窓 \"1\" <2> & 3");
    layout.stateData = QStringLiteral("AAAA/w==");
    std::string text;
    layout.saveToText(text);

    AuxWindowLayout copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.geometry, layout.geometry);
    EXPECT_EQ(copy.stateData, layout.stateData);
}

TEST(AuxWindowLayout, AbsentAttributesEmptyTheTexts)
{
    for (bool merge : { false, true }) {
        const bool saved = LoadableFromXML::s_mergeFlag;
        LoadableFromXML::s_mergeFlag = merge;
        AuxWindowLayout layout;
        layout.geometry = "g";
        layout.stateData = "s";
        const bool loaded = layout.loadFromText("<AuxWindowLayout2/>");
        // The merge flag is a shared static and is restored before the assertion, since a failing
        // ASSERT_TRUE returns from the test at once. Absent attributes empty the texts in either
        // mode.
        LoadableFromXML::s_mergeFlag = saved;
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(layout.geometry.isEmpty()) << merge;
        EXPECT_TRUE(layout.stateData.isEmpty()) << merge;
    }
}

TEST(AuxWindowLayout, NullElementEmptiesTheTexts)
{
    AuxWindowLayout layout;
    layout.stateData = "s";
    layout.readFromElement(XmlElement());
    EXPECT_TRUE(layout.stateData.isEmpty());
}

TEST(AuxWindowLayout, EmptyTextsWriteEmptyAttributes)
{
    std::string text;
    AuxWindowLayout().saveToText(text, false);
    EXPECT_NE(text.find("<AuxWindowLayout2 geometry=\"\" stateData=\"\" />"), std::string::npos) << text;
}

} // namespace
