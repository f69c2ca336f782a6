/*
 * Checks how AnalyzerDisplayType goes to and from XML attributes and how its setters keep related
 * fields in step. The helpers read and write wrap an object in a one-element document, so the
 * tests can compare attribute names, whole texts or single fields. Reading depends on the shared
 * static LoadableFromXML::s_mergeFlag, which the tests change through the scoped MergeFlag so that
 * later tests find the old value again.
 */
#include "Settings/Analyzer/AnalyzerDisplayType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Options::AnalyzerDisplayType;

// Sets the shared merge flag for one scope. The old value is saved before it is overwritten and
// put back by the destructor, so the object must be a named local: an unnamed temporary would
// restore the flag at once.
class MergeFlag {
public:
    explicit MergeFlag(bool on)
        : m_saved(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = on;
    }
    ~MergeFlag() { LoadableFromXML::s_mergeFlag = m_saved; }

private:
    bool m_saved;
};

// The attribute text is pasted into the tag as it is, so callers must pass well-formed XML with
// quotes and escapes already in place.
void read(AnalyzerDisplayType& type, const std::string& attributes)
{
    const std::string text = "<AnalyzerDisplayType " + attributes + "/>";
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    type.readFromElement(doc.root());
}

// Only doc is returned, so this relies on root being a handle into doc and not a detached copy.
XmlDocument write(const AnalyzerDisplayType& type)
{
    XmlDocument doc(type.elementName());
    XmlElement root = doc.root();
    type.writeToElement(root);
    return doc;
}

// Comparing whole vectors catches a missing, extra or moved attribute in one check. A new
// attribute needs its name here at the position where it is written.
TEST(AnalyzerDisplayTypeTest, WritesEveryAttributeInItsOrder)
{
    const XmlDocument doc = write(AnalyzerDisplayType());
    std::vector<std::string> names;
    for (const XmlAttribute& a : doc.root().attributes())
        names.push_back(a.name());
    const std::vector<std::string> expected = { "spectrumType2", "spectrogramType", "displaySpectrogram",
        "displaySpectrum", "displayPitch", "showMeanPitchLine", "harmonicsLabel", "displaySpectrogramPeaks",
        "displaySpectrogramGeneratorResonances", "showVibratoCycles", "resonanceCurve", "resonanceLoadType",
        "colorPitchByFrequency", "pitchFrequencyColorMap", "displayAverageSpectrum", "unfilteredSpectrum",
        "normalizeSpectrum", "showLTASDifference", "trackPitchOn2ndSpectrum", "showFreqOn2ndSpectrum",
        "showIntensityOn2ndSpectrum", "trackPitchNoteDispatch", "stereoDisplay", "pitchCursorLabel",
        "writeCursorInfo", "displaySmoothedCurve", "displaySmoothedAverageSpectra",
        "useSpectrogramShadeEffect", "reliefStrength", "useSpectrumTransparency" };
    EXPECT_EQ(names, expected);
}

// The copy is compared through its written text, so a field the reader drops shows up as a
// different value. Attributes left out by the writer would be absent from both texts; the list of
// names in the previous test covers those.
TEST(AnalyzerDisplayTypeTest, RoundTripKeepsEveryField)
{
    AnalyzerDisplayType type;
    type.spectrumType2 = 5;
    type.spectrogramType = 2;
    type.displayPitch = 1;
    type.stereoDisplay = 2;
    type.resonanceLoadType = 42;
    // The ampersand has to be escaped on writing and restored on reading.
    type.pitchFrequencyColorMap = "Fire & Ice";
    // 0.125 is a power of two with a short decimal form, so rounding cannot disturb the text
    // comparison.
    type.reliefStrength = 0.125;
    // Flipping through pointers changes a flag whatever its default is. It also bypasses
    // setResonanceCurve, which would replace the 42 in resonanceLoadType with 9999 or 0.
    for (bool* flag : { &type.displaySpectrogram, &type.displaySpectrum, &type.showMeanPitchLine,
             &type.harmonicsLabel, &type.displaySpectrogramPeaks, &type.displaySpectrogramGeneratorResonances,
             &type.showVibratoCycles, &type.colorPitchByFrequency, &type.useSpectrogramShadeEffect,
             &type.useSpectrumTransparency, &type.displayAverageSpectrum, &type.trackPitchOn2ndSpectrum,
             &type.showFreqOn2ndSpectrum, &type.showIntensityOn2ndSpectrum, &type.trackPitchNoteDispatch,
             &type.normalizeSpectrum, &type.showLTASDifference, &type.pitchCursorLabel, &type.writeCursorInfo,
             &type.unfilteredSpectrum, &type.resonanceCurve, &type.displaySmoothedCurve,
             &type.displaySmoothedAverageSpectra })
        *flag = !*flag;

    const std::string text = write(type).toText();
    AnalyzerDisplayType copy;
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    copy.readFromElement(doc.root());
    EXPECT_EQ(write(copy).toText(), text);
    EXPECT_EQ(copy.pitchFrequencyColorMap, "Fire & Ice");
}

// A number out of range gives a fallback: 0 for most of these fields, but 3 for displayPitch. For
// spectrumType2, 1 and 3 are read as 2 and 4, while 5 stays 5 and 7 gives 0.
TEST(AnalyzerDisplayTypeTest, EnumeratedAttributesTakeTheirRangeOrFallBack)
{
    const struct {
        const char* attributes;
        int AnalyzerDisplayType::*field;
        int expected;
    } cases[] = {
        { "spectrumType2=\"3\"", &AnalyzerDisplayType::spectrumType2, 4 },
        { "spectrumType2=\"1\"", &AnalyzerDisplayType::spectrumType2, 2 },
        { "spectrumType2=\"5\"", &AnalyzerDisplayType::spectrumType2, 5 },
        { "spectrumType2=\"7\"", &AnalyzerDisplayType::spectrumType2, 0 },
        { "spectrumType2=\"\"", &AnalyzerDisplayType::spectrumType2, 0 },
        { "spectrogramType=\"3\"", &AnalyzerDisplayType::spectrogramType, 0 },
        { "spectrogramType=\"2\"", &AnalyzerDisplayType::spectrogramType, 2 },
        { "displayPitch=\"9\"", &AnalyzerDisplayType::displayPitch, 3 },
        { "displayPitch=\"-1\"", &AnalyzerDisplayType::displayPitch, 3 },
        { "displayPitch=\"\"", &AnalyzerDisplayType::displayPitch, 3 },
        { "displayPitch=\"0\"", &AnalyzerDisplayType::displayPitch, 0 },
        { "resonanceLoadType=\"10000\"", &AnalyzerDisplayType::resonanceLoadType, 0 },
        { "resonanceLoadType=\"9999\"", &AnalyzerDisplayType::resonanceLoadType, 9999 },
        { "stereoDisplay=\"3\"", &AnalyzerDisplayType::stereoDisplay, 0 },
        { "stereoDisplay=\"1\"", &AnalyzerDisplayType::stereoDisplay, 1 },
    };
    // An attribute that is present must read the same with merging on or off, so the whole table
    // runs twice.
    for (bool merge : { false, true }) {
        MergeFlag flag(merge);
        for (const auto& c : cases) {
            AnalyzerDisplayType type;
            read(type, c.attributes);
            EXPECT_EQ(type.*c.field, c.expected) << c.attributes << " merge " << merge;
        }
    }
}

// With merging off, an absent enumerated attribute gives the same fallback as a bad one. With
// merging on, it leaves the default: spectrumType2 is 5 before the read and ends as 2, because the
// object is reset first.
TEST(AnalyzerDisplayTypeTest, AbsentAttributesFollowTheMergeFlag)
{
    AnalyzerDisplayType type;
    type.spectrumType2 = 5;
    type.harmonicsLabel = false;
    read(type, "");
    EXPECT_EQ(type.spectrumType2, 0);
    EXPECT_EQ(type.spectrogramType, 0);
    EXPECT_EQ(type.displayPitch, 3);
    EXPECT_EQ(type.stereoDisplay, 0);
    EXPECT_EQ(type.resonanceLoadType, 0);
    EXPECT_TRUE(type.harmonicsLabel); // reading starts from the defaults

    // Stays in force to the end of the test; the read above used the flag as the test found it.
    MergeFlag merge(true);
    type.spectrumType2 = 5;
    type.harmonicsLabel = false;
    read(type, "harmonicsLabel=\"\"");
    EXPECT_EQ(type.spectrumType2, 2);
    EXPECT_EQ(type.spectrogramType, 1);
    EXPECT_TRUE(type.harmonicsLabel);
}

TEST(AnalyzerDisplayTypeTest, Setters)
{
    AnalyzerDisplayType type;
    type.setResonanceCurve(true);
    EXPECT_EQ(type.resonanceLoadType, 9999);
    type.setResonanceCurve(false);
    EXPECT_EQ(type.resonanceLoadType, 0);
    EXPECT_FALSE(type.getResonanceCurve());

    // Switching cursor info on while none of these three flags is set turns on all three, so there
    // is something to show.
    type.trackPitchOn2ndSpectrum = type.showFreqOn2ndSpectrum = type.showIntensityOn2ndSpectrum = false;
    type.writeCursorInfo = false;
    EXPECT_FALSE(type.isCursorInfoOn2ndSpectrum());
    type.setWriteCursorInfo(true);
    EXPECT_TRUE(
        type.trackPitchOn2ndSpectrum && type.showFreqOn2ndSpectrum && type.showIntensityOn2ndSpectrum);
    // showFreqOn2ndSpectrum is still on here, so the second call must leave the other two off.
    type.trackPitchOn2ndSpectrum = type.showIntensityOn2ndSpectrum = false;
    type.setWriteCursorInfo(true);
    EXPECT_FALSE(type.trackPitchOn2ndSpectrum || type.showIntensityOn2ndSpectrum);
    EXPECT_TRUE(type.isCursorInfoOn2ndSpectrum());

    // displayPitch is a bit set: 1 for the spectrum, 2 for the spectrogram. The calls take it from
    // 0 to 2, 3, 1 and back to 0, each changing its own bit.
    type.setDisplayPitch(0);
    type.setPitchInSpectrogram(true);
    EXPECT_TRUE(type.isPitchInSpectrogram());
    EXPECT_FALSE(type.isPitchInSpectrum());
    type.setPitchInSpectrum(1);
    EXPECT_EQ(type.displayPitch, 3);
    type.setPitchInSpectrogram(false);
    EXPECT_EQ(type.displayPitch, 1);
    type.setPitchInSpectrum(0);
    EXPECT_FALSE(type.isPitchDisplayed());

    // The setters ignore values out of range and keep the current one, so 6 and -1 leave the
    // default 2. Reading differs: a bad number there gives the fallback 0.
    type.setSpectrumType2(6);
    type.setSpectrumType2(-1);
    EXPECT_EQ(type.spectrumType2, 2);
    type.setSpectrumType2(5);
    EXPECT_EQ(type.spectrumType2, 5);
    type.setSpectrogramType(3);
    EXPECT_EQ(type.spectrogramType, 1);
}

} // namespace
