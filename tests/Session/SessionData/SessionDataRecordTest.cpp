#include "Core/Xml/InvalidXMLException.h"
#include "Core/Xml/XmlErrors.h"
#include "Session/SessionData/SessionDataRecord.h"
#include "Session/ViewState/FileViewState.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SessionDataRecord, PartsReadBackWhatTheyWrote)
{
    FileViewState view;
    view.capturedAt = 42;
    view.timelineEndSec = 1.5;
    view.lengthSec = 2.0;
    const std::string text = SessionDataRecord({ &view, nullptr }).toText();
    EXPECT_NE(text.find("<SessionData>"), std::string::npos) << text;

    FileViewState read;
    SessionDataRecord({ &read }).readText(text);
    EXPECT_EQ(read.capturedAt, 42);
    EXPECT_TRUE(read.sameView(view));

    // A part without a child keeps its values.
    FileViewState untouched;
    untouched.capturedAt = 7;
    SessionDataRecord({ &untouched }).readText("<SessionData><Data/></SessionData>");
    EXPECT_EQ(untouched.capturedAt, 7);
}

TEST(SessionDataRecord, RefusesMalformedTextAndOtherRoots)
{
    FileViewState view;
    const char* const texts[] = { "<SessionData><FileView", "<Other><FileView capturedAt=\"3\"/></Other>", "" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(SessionDataRecord({ &view }).readText(text));
        EXPECT_EQ(view.capturedAt, 0);
    }
}
