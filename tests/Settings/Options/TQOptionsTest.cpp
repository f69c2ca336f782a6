/*
 * Checks that TQOptions writes its settings as XML attributes and reads them back without
 * disturbing settings that the text leaves out. The write and read helpers wrap the two
 * directions, so a test can go from options to text and from text to options without handling
 * documents itself.
 */
#include "Settings/Options/TQOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Options::TQOptions;

XmlDocument write(const TQOptions& options)
{
    // The root takes its name from the options object, which then only fills in attributes on it.
    XmlDocument doc(options.elementName());
    XmlElement root = doc.root();
    options.writeToElement(root);
    return doc;
}

void read(TQOptions& options, const std::string& text)
{
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    options.readFromElement(doc.root());
}

TEST(TQOptionsTest, WritesTheSixAttributesInOrder)
{
    const XmlDocument doc = write(TQOptions());
    std::vector<std::string> names;
    for (const XmlAttribute& a : doc.root().attributes())
        names.push_back(a.name());
    EXPECT_EQ(names,
        (std::vector<std::string> { "criterionLevel", "useDEGGPeaks", "eggPitchThreshold", "smoothingRadius",
            "secondPeakDelta", "hysteresisAngleDelta" }));
    EXPECT_EQ(doc.root().attribute("useDEGGPeaks").value(), "true");
    EXPECT_EQ(doc.root().attribute("criterionLevel").value(), "0.5");
    EXPECT_EQ(doc.root().attribute("secondPeakDelta").value(), "10.0");
}

TEST(TQOptionsTest, ReadingChangesOnlyThePresentAttributes)
{
    TQOptions options;
    options.smoothingRadius = 3.0;
    options.useDEGGPeaks = false;
    // The three cases in one element: a present value is taken over (0.35), the unknown cqMethod
    // has no effect on the checked fields, and an empty eggPitchThreshold counts as absent, so the
    // field keeps its 0.65.
    read(options, "<EggOptions criterionLevel=\"0.35\" cqMethod=\"2\" eggPitchThreshold=\"\"/>");
    EXPECT_DOUBLE_EQ(options.criterionLevel, 0.35);
    EXPECT_DOUBLE_EQ(options.smoothingRadius, 3.0);
    EXPECT_FALSE(options.useDEGGPeaks);
    EXPECT_DOUBLE_EQ(options.eggPitchThreshold, 0.65);
    EXPECT_DOUBLE_EQ(options.secondPeakDelta, 10.0);
    EXPECT_DOUBLE_EQ(options.hysteresisAngleDelta, 4.0);
}

TEST(TQOptionsTest, RoundTripAndDefaults)
{
    TQOptions options;
    options.criterionLevel = 0.25;
    options.useDEGGPeaks = false;
    options.eggPitchThreshold = 0.7;
    options.smoothingRadius = 2.0;
    options.secondPeakDelta = 12.5;
    options.hysteresisAngleDelta = 3.0;
    // Comparing the written text covers the six attributes at once, including their order and
    // number format.
    const std::string text = write(options).toText();
    TQOptions copy;
    read(copy, text);
    EXPECT_EQ(write(copy).toText(), text);

    copy.setDefaults();
    EXPECT_EQ(write(copy).toText(), write(TQOptions()).toText());
}

} // namespace
