/*
 * Tests how the EGG display settings are read from and written to XML attributes. Two helpers wrap
 * the document handling, and settings are mostly compared through their written text, which covers
 * the written fields at once. The tests check that absent or empty attributes change nothing, that
 * the attribute order is fixed, and that the defaults can be restored.
 */
#include "Settings/Guides/EggDisplaySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Options::EggDisplaySettings;

// Returns the document instead of text, so that a test can also list the attributes in order.
XmlDocument write(const EggDisplaySettings& settings)
{
    XmlDocument doc(settings.elementName());
    XmlElement root = doc.root();
    settings.writeToElement(root);
    return doc;
}

void read(EggDisplaySettings& settings, const std::string& text)
{
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    settings.readFromElement(doc.root());
}

TEST(EggDisplaySettingsTest, AnElementChangesOnlyWhatItCarries)
{
    EggDisplaySettings settings;
    // Values other than the defaults make it visible if reading were to reset a field.
    settings.numPeriodsToDisplay = 3.0;
    settings.EggColorMap2 = "Fire";
    const std::string before = write(settings).toText();
    read(settings, "<EggDisplaySettings eggHistoryShowCQ=\"true\" DEggColorMap=\"\" eggAudioDelay=\"\"/>");
    EXPECT_TRUE(settings.eggHistoryShowCQ);
    // Undoing the one change that was carried must give the earlier text again. That proves the
    // two empty attributes were ignored rather than read as an empty name and a zero delay.
    settings.eggHistoryShowCQ = false;
    EXPECT_EQ(write(settings).toText(), before);
}

TEST(EggDisplaySettingsTest, RoundTripInTheWritersOrder)
{
    EggDisplaySettings settings;
    // Flipping each flag moves it away from its default, whatever that is, so a flag lost in
    // writing or reading would show up in the comparison below.
    for (bool* flag :
        { &settings.displayShortTermAudio, &settings.displayShortTermDAudio, &settings.displayShortTermEgg,
            &settings.displayShortTermDEgg, &settings.displayShortTermEggTangent, &settings.eggHistoryShowCQ,
            &settings.eggHistoryShowMax, &settings.eggHistoryShowMin, &settings.eggHistoryShowWavegram,
            &settings.eggHistoryShowDEggWavegram, &settings.showSecondaryShortTermEgg,
            &settings.shortTermEggOnTop, &settings.invertRecordingAudio, &settings.invertRecordingEGG,
            &settings.invertDisplayAudio, &settings.invertDisplayEGG })
        *flag = !*flag;
    // 2.5 and -0.25 have exact binary forms, so rounding cannot disturb the text comparison.
    settings.numPeriodsToDisplay = 2.5;
    settings.eggAudioDelay = -0.25;
    settings.EggColorMap2 = "Viridis";
    settings.DEggColorMap = "Magma";

    const XmlDocument doc = write(settings);
    std::vector<std::string> names;
    for (const XmlAttribute& a : doc.root().attributes())
        names.push_back(a.name());
    const std::vector<std::string> expected = { "displayShortTermAudio", "displayShortTermDAudio",
        "displayShortTermEgg", "displayShortTermDEgg", "displayShortTermEggTangent", "numPeriodsToDisplay",
        "eggAudioDelay", "eggHistoryShowCQ", "eggHistoryShowMax", "eggHistoryShowMin",
        "eggHistoryShowWavegram", "eggHistoryShowDEggWavegram", "showSecondaryShortTermEgg",
        "shortTermEggOnTop", "invertRecordingAudio", "invertRecordingEGG", "invertDisplayAudio",
        "invertDisplayEGG", "EggColorMap2", "DEggColorMap" };
    EXPECT_EQ(names, expected);

    const std::string text = doc.toText();
    EggDisplaySettings copy;
    read(copy, text);
    EXPECT_EQ(write(copy).toText(), text);

    copy.setDefaults();
    EXPECT_EQ(write(copy).toText(), write(EggDisplaySettings()).toText());
    // The comparison above would still hold if both sides had the same wrong default, so one value
    // is checked literally.
    EXPECT_EQ(copy.EggColorMap2, "Dark Orange");
}

} // namespace
