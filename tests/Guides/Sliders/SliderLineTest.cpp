/*
 * Tests a single slider without the surrounding data: building its lines, deriving counts and
 * frequencies, and passing it through XML and snapshots. Counts and fundamental are set first; the
 * line objects exist only once they have been built, and a change marks them dirty until the next
 * build. Reading depends on a static release version, which decides between long and short
 * attribute names. The selection is held both as a sorted list of harmonic numbers and as a flag
 * in each line, so several tests check the two together.
 */
#include "Core/Xml/LoadableFromXML.h"
#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Guides/Sliders/Model/SliderLine.h"
#include "Settings/Colors/ColorTable.h"
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using SliderTests::parse;

namespace {

// Sets the static version for one scope and restores the earlier value, so that a test reading an
// old file does not affect the next one.
struct ReleaseVersion {
    explicit ReleaseVersion(int version)
        : saved(LoadableFromXML::s_fileReleaseVersion)
    {
        LoadableFromXML::s_fileReleaseVersion = version;
    }
    ~ReleaseVersion() { LoadableFromXML::s_fileReleaseVersion = saved; }
    int saved;
};

SliderLine readNote(const std::string& attributes, int version = 7)
{
    // Must be in force before readElement, which picks the attribute names by it.
    ReleaseVersion release(version);
    const XmlDocument document = parse("<Note " + attributes + "/>");
    SliderLine slider;
    slider.readElement(document.root());
    return slider;
}

uint32_t colour(int id)
{
    return ColorTable::getColorRgb(id);
}

} // namespace

TEST(SliderLine, DefaultSliderBuildsOneFundamentalLine)
{
    SliderLine slider;
    EXPECT_FLOAT_EQ(slider.frequency, 220.0f);
    EXPECT_EQ(slider.begin, 0.0f);
    EXPECT_EQ(slider.end, 0.0f);
    EXPECT_TRUE(slider.linesDirty);
    slider.buildPlainLines();
    ASSERT_EQ(slider.overtoneLines.size(), 1u);
    EXPECT_TRUE(slider.undertoneLines.empty());
    // The fundamental is entry 0 of the overtone lines, so that list has one more entry than the
    // overtone count.
    EXPECT_EQ(slider.overtoneLines[0].harmonicIndex, 0);
    EXPECT_EQ(slider.overtoneLines[0].lineColor(), colour(ColorTable::OctaveLine));
    EXPECT_EQ(slider.overtoneLines[0].labelColor(), colour(ColorTable::FundamentalLabelBackground));
    EXPECT_FALSE(slider.linesDirty);
}

TEST(SliderLine, BuildsOvertonesAndUndertonesWithOctaveColours)
{
    SliderLine slider;
    slider.frequency = 100.0f;
    slider.setNumOvertones(3);
    slider.setNumUndertones(3);
    slider.buildPlainLines();
    struct Case {
        int harmonic;
        float frequency;
        int colourId;
    };
    // Harmonic n lies at (n + 1) times the fundamental, and -n at the fundamental divided by n +
    // 1. The octave colour belongs to factors that are powers of two: 2 and 4 here, but not 3.
    const Case cases[] = {
        { 1, 200.0f, ColorTable::OctaveLine },
        { 2, 300.0f, ColorTable::NormalLine },
        { 3, 400.0f, ColorTable::OctaveLine },
        { -1, 50.0f, ColorTable::OctaveLine },
        { -2, 33.333f, ColorTable::NormalLine },
        { -3, 25.0f, ColorTable::OctaveLine },
    };
    for (const Case& c : cases) {
        const Line* line = slider.lineForHarmonic(c.harmonic);
        ASSERT_NE(line, nullptr) << c.harmonic;
        EXPECT_NEAR(line->frequency, c.frequency, 0.01) << c.harmonic;
        EXPECT_EQ(line->lineColor(), colour(c.colourId)) << c.harmonic;
        EXPECT_EQ(line->labelColor(), colour(ColorTable::LabelBackground)) << c.harmonic;
    }
    // One past the count on either side gives null, so callers must check before using the line.
    EXPECT_EQ(slider.lineForHarmonic(4), nullptr);
    EXPECT_EQ(slider.lineForHarmonic(-4), nullptr);
    // The lowest frequency comes from the last undertone, 100 / 4.
    EXPECT_FLOAT_EQ(slider.lowestFrequency(), 25.0f);
}

TEST(SliderLine, OnlyUndertoneOctavesWithMiddleLabels)
{
    SliderLine slider;
    slider.frequency = 480.0f;
    slider.setNumUndertones(6);
    slider.buildLines(true, true, false, true, true, true);
    // Six undertones stand for the divisors 2 to 7, of which only 2 and 4 are octaves: 480 / 2 =
    // 240 and 480 / 4 = 120.
    ASSERT_EQ(slider.undertoneLines.size(), 2u);
    EXPECT_FLOAT_EQ(slider.undertoneLines[0].frequency, 240.0f);
    EXPECT_FLOAT_EQ(slider.undertoneLines[1].frequency, 120.0f);
    EXPECT_FALSE(slider.undertoneLines[0].fullLabel);
    EXPECT_FALSE(slider.undertoneLines[1].fullLabel);
    EXPECT_EQ(slider.undertoneLines[1].label, QStringLiteral("1/4"));
    // The filter decides which lines are built and leaves the count alone, so the list may be
    // shorter than the count.
    EXPECT_EQ(slider.numUndertones, 6);
}

TEST(SliderLine, HarmonicLimits)
{
    struct Case {
        float frequency;
        bool overtones;
        float limit;
        int expected;
    };
    // Up to 450 Hz fit 200, 300 and 400. Down to 100 Hz fit 200, 133.3 and 100, so a harmonic
    // exactly on the limit counts. From 150 Hz the first undertone is 75, already below the limit.
    const Case cases[] = {
        { 100.0f, true, 450.0f, 3 },
        { 100.0f, true, 199.0f, 0 },
        { 400.0f, false, 100.0f, 3 },
        { 150.0f, false, 100.0f, 0 },
        // A limit far away gives at most the capped count.
        { 1.0f, true, 1.0e6f, SliderLine::kMaxHarmonics },
    };
    for (const Case& c : cases) {
        SliderLine slider;
        slider.frequency = c.frequency;
        if (c.overtones) {
            slider.setOvertonesUpTo(c.limit);
            EXPECT_EQ(slider.numOvertones, c.expected) << c.frequency << " " << c.limit;
        } else {
            slider.setUndertonesDownTo(c.limit);
            EXPECT_EQ(slider.numUndertones, c.expected) << c.frequency << " " << c.limit;
        }
    }
}

TEST(SliderLine, HarmonicRefSetsFundamentalFromHarmonicWithOneHertzFloor)
{
    SliderLine slider;
    slider.setNumOvertones(2);
    slider.setNumUndertones(1);
    slider.buildPlainLines();
    SliderHarmonicRef fundamental(0, &slider, 0);
    fundamental.setFrequency(false, 0.5f);
    EXPECT_FLOAT_EQ(slider.frequency, 1.0f);
    SliderHarmonicRef overtone(0, &slider, 2);
    // Setting a harmonic solves for the fundamental: harmonic 2 is three times it, so 600 / 3 =
    // 200. Undertone -1 is half of it, so 50 * 2 = 100 further down.
    overtone.setFrequency(false, 600.0f);
    EXPECT_FLOAT_EQ(slider.frequency, 200.0f);
    SliderHarmonicRef undertone(0, &slider, -1);
    undertone.setFrequency(false, 50.0f);
    EXPECT_FLOAT_EQ(slider.frequency, 100.0f);
    EXPECT_FLOAT_EQ(undertone.frequency(), 50.0f);
    // A reference without a slider reports 0 instead of reading through a null pointer.
    EXPECT_FLOAT_EQ(SliderHarmonicRef().frequency(), 0.0f);
}

TEST(SliderLine, InvertSeriesBothWays)
{
    SliderLine slider;
    slider.frequency = 100.0f;
    slider.setNumOvertones(3);
    slider.buildPlainLines();
    // The top overtone becomes the fundamental, 100 * 4 = 400, and the three overtones become
    // undertones. The lowest of these is 400 / 4 = 100, so inverting again leads back to the
    // start.
    slider.invertSeries();
    EXPECT_FLOAT_EQ(slider.frequency, 400.0f);
    EXPECT_EQ(slider.numUndertones, 3);
    EXPECT_EQ(slider.numOvertones, 0);
    slider.buildPlainLines();
    slider.invertSeries();
    EXPECT_FLOAT_EQ(slider.frequency, 100.0f);
    EXPECT_EQ(slider.numOvertones, 3);
    EXPECT_EQ(slider.numUndertones, 0);

    SliderLine single;
    single.setNumOvertones(1);
    single.buildPlainLines();
    // A series with a single overtone is left alone, and its lines stay valid.
    single.invertSeries();
    EXPECT_FLOAT_EQ(single.frequency, 220.0f);
    EXPECT_FALSE(single.linesDirty);
}

TEST(SliderLine, ReadsSelectionListSkippingMissingLines)
{
    const SliderLine slider = readNote(R"(f="100" o="2" l=",,2,x,-9,")");
    // The text contains no 0, so the selected fundamental comes from entries that are not numbers
    // and read as 0. Harmonic -9 has no line in this slider and is dropped.
    EXPECT_EQ(slider.selectedHarmonics, (std::vector<int32_t> { 0, 2 }));
    EXPECT_TRUE(slider.overtoneLines[0].selected);
    EXPECT_TRUE(slider.overtoneLines[2].selected);
    EXPECT_FALSE(slider.overtoneLines[1].selected);
    // The lines exist after reading, since the selection was applied to them, but they stay marked
    // for a rebuild.
    EXPECT_TRUE(slider.linesDirty);
}

TEST(SliderLine, OldReleaseReadsLongNamesOnly)
{
    // Both sets of names are present with different values, so a value taken from the wrong set
    // shows at once.
    const SliderLine slider = readNote(
        R"(fundamental="300" numOvertones="2" f="50" o="5" u="3" b="4" e="9" r="3" selection="1")", 2);
    EXPECT_FLOAT_EQ(slider.frequency, 300.0f);
    EXPECT_EQ(slider.numOvertones, 2);
    EXPECT_EQ(slider.numUndertones, 0);
    // Because b and e are ignored, begin and end read as missing and become -1, unlike the 0 of a
    // newly made slider.
    EXPECT_EQ(slider.begin, -1.0f);
    EXPECT_EQ(slider.end, -1.0f);
    EXPECT_EQ(slider.labelOverrides, 0u);
    EXPECT_EQ(slider.selectedHarmonics, std::vector<int32_t> { 1 });
}

// A fundamental of 0 Hz or below, or counts beyond reason, in a file must not reach the line
// builders (endless series, huge reservations).
TEST(SliderLine, ReadingKeepsFrequencyAndCountsSane)
{
    struct Case {
        const char* attributes;
        float frequency;
        int overtones;
        int undertones;
    };
    // Values that are not finite fall back to the default 220 Hz, while finite ones below 1 are
    // raised to 1. Negative counts become 0 and large ones stop at kMaxHarmonics.
    const Case cases[] = {
        { R"(f="0")", 1.0f, 0, 0 },
        { R"(f="-40")", 1.0f, 0, 0 },
        { R"(f="nan")", 220.0f, 0, 0 },
        { R"(f="inf")", 220.0f, 0, 0 },
        { R"(f="0.25")", 1.0f, 0, 0 },
        { R"(f="100" o="-3" u="-1")", 100.0f, 0, 0 },
        { R"(f="100" o="2000000000" u="77777")", 100.0f, SliderLine::kMaxHarmonics, SliderLine::kMaxHarmonics },
    };
    for (const Case& c : cases) {
        const SliderLine slider = readNote(c.attributes);
        EXPECT_FLOAT_EQ(slider.frequency, c.frequency) << c.attributes;
        EXPECT_EQ(slider.numOvertones, c.overtones) << c.attributes;
        EXPECT_EQ(slider.numUndertones, c.undertones) << c.attributes;
        // Reading already builds the lines, so this also shows that the capped count is what the
        // builder received. The extra one is the fundamental.
        EXPECT_EQ(slider.overtoneLines.size(), size_t(c.overtones) + 1) << c.attributes;
    }
}

TEST(SliderLine, WritesShortNamesWithTrailingCommaList)
{
    SliderLine slider = readNote(R"(f="110.5" o="2" u="1" b="1" e="2" l="2,-1,0")");
    XmlDocument document("Note");
    XmlElement element = document.root();
    slider.writeElement(element, false);
    EXPECT_EQ(element.attribute("f").value(), "110.5");
    EXPECT_EQ(element.attribute("o").value(), "2");
    EXPECT_EQ(element.attribute("u").value(), "1");
    // Whole times are written with a decimal part, while the counts above are written as plain
    // integers.
    EXPECT_EQ(element.attribute("b").value(), "1.0");
    EXPECT_EQ(element.attribute("e").value(), "2.0");
    // The list was read as 2,-1,0 and comes back in ascending order.
    EXPECT_EQ(element.attribute("l").value(), "-1,0,2,");
    EXPECT_TRUE(element.attribute("r").isNull());

    SliderLine plain;
    XmlDocument other("Note");
    XmlElement bare = other.root();
    plain.writeElement(bare, true);
    // An empty selection and a count of zero are left out of the element instead of being written
    // as empty or zero.
    EXPECT_TRUE(bare.attribute("l").isNull());
    EXPECT_TRUE(bare.attribute("o").isNull());
    EXPECT_TRUE(bare.attribute("e").isNull());
    EXPECT_FALSE(bare.attribute("b").isNull());
}

TEST(SliderLine, LabelOverridesResolvePerOption)
{
    SliderLine slider;
    slider.setLabelOverrides(true, false, true, false, true, false);
    // Each option takes two bits: the lower says that it is overridden, the upper holds the value.
    // 0x555 sets the lower bit of six options, and 0x2, 0x20 and 0x200 are the upper bits of the
    // first, third and fifth, which were passed as true.
    EXPECT_EQ(slider.labelOverrides, 0x555u | 0x2u | 0x20u | 0x200u);
    EXPECT_FALSE(slider.resolveOption(SliderLine::ShowNoteName, true));
    EXPECT_TRUE(slider.resolveOption(SliderLine::ShowFrequency, false));
    slider.clearLabelOverrides();
    // Once cleared, the value passed in decides again; before, the override won against it.
    EXPECT_TRUE(slider.resolveOption(SliderLine::ShowNoteName, true));
}

// Harmonic numbers of 128 and above are common (setOvertonesUpTo on a low note); a snapshot must
// give the same selected line back.
TEST(SliderLine, SnapshotEntryKeepsHighHarmonicNumbers)
{
    SliderLine slider;
    slider.frequency = 20.0f;
    // 6000 / 20 = 300, which is harmonic 299, so there are enough lines for the numbers selected
    // below.
    slider.setOvertonesUpTo(6000.0f);
    slider.buildPlainLines();
    ASSERT_GE(slider.numOvertones, 200);
    slider.setHarmonicSelected(*slider.lineForHarmonic(200), true);
    slider.setHarmonicSelected(*slider.lineForHarmonic(130), true);

    SliderSnapshotEntry entry;
    slider.toSnapshotEntry(entry);
    SliderLine restored;
    restored.fromSnapshotEntry(entry);
    // Selected as 200 and then 130, but the list is kept in ascending order.
    EXPECT_EQ(restored.selectedHarmonics, (std::vector<int32_t> { 130, 200 }));
    EXPECT_TRUE(restored.lineForHarmonic(200)->selected);
    // 200 cut to seven bits would be 200 - 128 = 72, so a selection on this line would mean that
    // the number had been shortened on the way.
    EXPECT_FALSE(restored.lineForHarmonic(72)->selected);
    EXPECT_EQ(restored.numOvertones, slider.numOvertones);
}

TEST(SliderLine, RebuildCarriesSelectionAndToneSide)
{
    SliderLine slider;
    slider.setNumOvertones(3);
    slider.buildPlainLines();
    slider.setHarmonicSelected(*slider.lineForHarmonic(3), true);
    slider.setHarmonicSelected(*slider.lineForHarmonic(1), true);
    // Harmonic 3 no longer exists with two overtones, so the rebuild drops it from the selection
    // and carries harmonic 1 over to the new line object.
    slider.setNumOvertones(2);
    slider.buildPlainLines();
    EXPECT_EQ(slider.selectedHarmonics, std::vector<int32_t> { 1 });
    EXPECT_TRUE(slider.lineForHarmonic(1)->selected);

    slider.extentStart = 0.25f;
    slider.extentEnd = 0.75f;
    std::vector<ToneSelection> tones;
    // Only the selected line gives a tone. The default fundamental is 220 Hz, so harmonic 1 sounds
    // at 440 Hz.
    slider.collectSelectedTones(2, tones);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_EQ(tones[0].id, 3001);
    EXPECT_EQ(tones[0].side, 2);
    EXPECT_FLOAT_EQ(tones[0].frequency, 440.0f);
}
