/*
 * Reads and writes a pair of sizes as the cx and cy attributes of an XML element, using small
 * documents built in memory. The reader changes a struct that already holds values, so a missing
 * attribute is told apart from an unreadable one.
 */
#include "Core/Math/SizeCxCy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The start values 7 and 8 reappear in the result wherever an attribute is missing.
SizeCxCy readFrom(const std::string& attributes, SizeCxCy start = { 7, 8 })
{
    const std::string text = "<customSize " + attributes + "/>";
    const XmlDocument document = XmlDocument::parse(text.c_str(), text.size());
    readSizeCxCy(start, document.root());
    return start;
}

TEST(SizeCxCy, ReadsLikeStrtol)
{
    // Leading blanks are skipped and digits count up to the first other character, so 12px gives
    // 12, while empty text or abc gives 0. The value 4000000000 needs more than 32 signed bits.
    const struct {
        const char* attributes;
        int64_t cx;
        int64_t cy;
    } cases[] = {
        { "cx=\"1920\"", 1920, 8 },
        { "cx=\"12px\" cy=\"\"", 12, 0 },
        { "cx=\" -5\" cy=\"abc\"", -5, 0 },
        { "", 7, 8 },
        { "cy=\"4000000000\"", 7, 4000000000 },
    };
    for (const auto& c : cases) {
        const SizeCxCy size = readFrom(c.attributes);
        EXPECT_EQ(size.cx, c.cx) << c.attributes;
        EXPECT_EQ(size.cy, c.cy) << c.attributes;
    }
}

TEST(SizeCxCy, AbsentElementChangesNothing)
{
    SizeCxCy size { 3, 4 };
    readSizeCxCy(size, XmlElement());
    EXPECT_EQ(size.cx, 3);
    EXPECT_EQ(size.cy, 4);
}

TEST(SizeCxCy, RoundTripWritesCxThenCy)
{
    XmlDocument document("Export");
    XmlElement element = document.root().getOrCreateChild("customSize");
    writeSizeCxCy({ 1280, 720 }, element);
    const std::string text = element.toText();
    EXPECT_NE(text.find("<customSize cx=\"1280\" cy=\"720\""), std::string::npos) << text;
    SizeCxCy back;
    readSizeCxCy(back, element);
    EXPECT_EQ(back.cx, 1280);
    EXPECT_EQ(back.cy, 720);
}

} // namespace
