/*
 * Checks that the vibrato display settings ignore XML in both directions, and that their
 * comparison covers the numeric parameters but not the display flags.
 */
#include "Settings/Guides/VibratoDisplaySettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Options::VibratoDisplaySettings;

// The text gives other values for three members, yet the default -5 and the 9 set beforehand both
// survive. Writing adds no attributes, though the element name is still provided.
TEST(VibratoDisplaySettingsTest, NothingIsReadOrWritten)
{
    VibratoDisplaySettings settings;
    settings.peakThreshold = 9.0;
    const std::string text = "<VibratoSettings rateFrom=\"1\" peakThreshold=\"2\" showRate=\"false\"/>";
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    settings.readFromElement(doc.root());
    EXPECT_EQ(settings.rateFrom, -5.0);
    EXPECT_EQ(settings.peakThreshold, 9.0);
    EXPECT_TRUE(settings.showRate);

    XmlDocument out(settings.elementName());
    XmlElement root = out.root();
    settings.writeToElement(root);
    EXPECT_TRUE(root.attributes().empty());
    EXPECT_EQ(root.name(), "VibratoSettings");
}

TEST(VibratoDisplaySettingsTest, SameParametersIgnoresTheFlags)
{
    VibratoDisplaySettings a;
    VibratoDisplaySettings b;
    b.setShowRate(false);
    b.setShowExtent(false);
    b.highlightCurrentCycle = true;
    EXPECT_TRUE(a.sameParameters(b));
    // Pointers to members let one loop change each of the eight numbers in turn. A fresh object
    // per pass ensures that a single difference is enough to make the comparison fail.
    for (double VibratoDisplaySettings::*field :
        { &VibratoDisplaySettings::rateFrom, &VibratoDisplaySettings::rateTo,
            &VibratoDisplaySettings::extentFrom, &VibratoDisplaySettings::extentTo,
            &VibratoDisplaySettings::meanInterval, &VibratoDisplaySettings::peakThreshold,
            &VibratoDisplaySettings::minimumPeriod, &VibratoDisplaySettings::maxMeanStep }) {
        VibratoDisplaySettings c;
        c.*field += 1.0;
        EXPECT_FALSE(a.sameParameters(c));
    }
    b.setDefaults();
    EXPECT_TRUE(b.showRate && b.showExtent && !b.highlightCurrentCycle);
}

} // namespace
