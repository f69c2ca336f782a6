/*
 * Runs the enumerated attribute reader over a table of inputs, with the range 1 to 4, the
 * fall-back 9 and a field that starts at 3. A present value that is out of range, empty or not a
 * number gives 9; an absent one gives 9 too, unless merging is on, which keeps the 3.
 */
#include "Settings/Options/EnumAttribute.h"

#include "Core/Xml/LoadableFromXML.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EnumAttributeTest, ReadRule)
{
    const struct {
        const char* attribute; // nullptr: absent
        bool merge;
        int expected;
    } cases[] = {
        { "2", false, 2 },
        { "1", false, 1 },
        { "4", false, 4 },
        { "0", false, 9 },
        { "5", false, 9 },
        { "-1", false, 9 },
        { "", false, 9 },
        { "", true, 9 },
        { "abc", false, 9 }, // no digits read as 0, outside 1..4
        { nullptr, false, 9 },
        { nullptr, true, 3 },
        { "1", true, 1 },
    };
    const bool saved = LoadableFromXML::s_mergeFlag;
    for (const auto& c : cases) {
        // An empty v attribute and no attribute at all are different inputs, hence two forms.
        const std::string text = c.attribute ? std::string("<E v=\"") + c.attribute + "\"/>" : "<E/>";
        XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
        LoadableFromXML::s_mergeFlag = c.merge;
        int field = 3;
        Options::readEnumAttribute(field, doc.root().attribute("v"), 1, 4, 9);
        LoadableFromXML::s_mergeFlag = saved;
        EXPECT_EQ(field, c.expected) << (c.attribute ? c.attribute : "(absent)") << " merge " << c.merge;
    }
}

} // namespace
