/*
 * Tests sets of frequency ranges: reading and writing them as XML, deriving band limits from
 * centres or periods, matching a frequency to a range, and translating names. The fixture installs
 * a fake colour source and a fake text provider for the whole process before a test builds its
 * sets, and removes them afterwards. Most tests send XML text through read() and check the
 * resulting set, and written() covers the opposite direction. LookupTest builds on the same
 * fixture but fills its set by hand, so that the centres are known exactly.
 */
#include "Settings/Guides/AmbitusData.h"

#include "Core/Text/UiTextProvider.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Analyzer/SpectralColorSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Options::AmbitusData;

// Encodes the octave-folded frequency into the colour, so that tests can see
// which frequency was coloured.
class FakeSpectrum : public SpectralColorSource {
public:
    QColor colorForFrequency(double frequency) const override
    {
        // The negated comparison also catches NaN, which could not be converted to int below.
        if (!(frequency > 0.0))
            return QColor(Qt::black);
        // Red carries the frequency modulo 256, while green and blue stay at 1 and 2. A colour
        // made here can thus be told from black or from a colour stored in the XML.
        return QColor(static_cast<int>(std::fmod(frequency, 256.0)), 1, 2);
    }
};

// Translates through a small table and returns unknown text unchanged, so a name without an entry
// is displayed as it is stored. The table is public because tests change it between reading and
// translating.
class FakeTexts : public UiTextProvider {
public:
    QString getString(int) const override { return {}; }
    std::string translateContentName(const std::string& text) const override
    {
        auto it = translations.find(text);
        return it == translations.end() ? text : it->second;
    }
    std::map<std::string, std::string> translations { { "Bass", "Basse" }, { "Voices", "Stimmen" },
        { "Four voices", "Vier Stimmen" } };
};

class AmbitusDataTest : public testing::Test {
protected:
    // Both fakes are members and already constructed when this body runs, so the installed
    // pointers are valid for the whole test.
    AmbitusDataTest()
    {
        SpectralColorSource::install(&spectrum);
        UiTextProvider::install(&texts);
    }
    // The body runs before the members are destroyed, so no installed pointer outlives its fake.
    // The merge flag is static and would otherwise leak into the next test, even when a test ends
    // early on a failed assertion.
    ~AmbitusDataTest() override
    {
        SpectralColorSource::install(nullptr);
        UiTextProvider::install(nullptr);
        LoadableFromXML::s_mergeFlag = false;
    }

    // Reads into a new set, which starts out with the five built-in ranges; the Range elements in
    // the text replace them instead of being appended.
    static AmbitusData read(const std::string& text)
    {
        XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
        AmbitusData set;
        set.readFromElement(doc.root());
        return set;
    }

    // The root element refers into the document, so the text has to be taken while doc is still
    // alive.
    static std::string written(const AmbitusData& set)
    {
        XmlDocument doc("AmbitusData");
        XmlElement root = doc.root();
        set.writeToElement(root);
        return root.toText();
    }

    FakeSpectrum spectrum;
    FakeTexts texts;
};

TEST_F(AmbitusDataTest, NewSetHasTheBuiltInRanges)
{
    const AmbitusData set;
    ASSERT_EQ(set.ranges.size(), 5u);
    EXPECT_EQ(set.ranges[0].name, "Bass");
    EXPECT_EQ(set.ranges[0].outerStart, 73.4);
    EXPECT_EQ(set.ranges[0].customColor, 16750220u);
    EXPECT_EQ(set.ranges[4].name, "Overtones");
    EXPECT_EQ(set.ranges[4].outerEnd, 3520.0);
    EXPECT_EQ(set.ranges[4].customColor, 33023u);
    EXPECT_EQ(set.ranges[4].colorKind, 2);
    EXPECT_EQ(set.ranges[4].track, -1);
    EXPECT_EQ(set.rangeBorder, 3);
    // A new set counts as built in, and isWritable() is false for it.
    EXPECT_TRUE(set.readOnly && set.isDefault && set.showCentDistOnLabels);
    EXPECT_FALSE(set.isWritable());
    EXPECT_EQ(set.centRadius, 20.0);
    EXPECT_EQ(set.numTracks, -1);
}

TEST_F(AmbitusDataTest, AbsentRangeAttributesKeepTheReadDefaults)
{
    // These fallbacks apply to a Range element that lacks the attributes. They are not the values
    // of the built-in Bass range, although the name is the same.
    const AmbitusData set = read(R"(<AmbitusData isDefault="false"><Range name="Bass"/></AmbitusData>)");
    ASSERT_EQ(set.ranges.size(), 1u);
    const AmbitusData::Range& range = set.ranges[0];
    EXPECT_EQ(range.name, "Bass");
    EXPECT_EQ(range.displayName, "Basse");
    EXPECT_EQ(range.label, QString("Basse"));
    EXPECT_EQ(range.outerStart, 0.0);
    EXPECT_EQ(range.innerStart, 0.1);
    EXPECT_EQ(range.innerEnd, 0.9);
    EXPECT_EQ(range.outerEnd, 1.0);
    EXPECT_EQ(range.customColor, 0u);
    EXPECT_EQ(range.colorKind, 0);
    EXPECT_EQ(range.track, -1);
    // The element says nothing about readOnly, which then stays true, as the written text in a
    // later test shows. Clearing isDefault is enough to make the set writable.
    EXPECT_TRUE(set.isWritable());
    EXPECT_TRUE(set.category.empty());

    // With the static merge flag set, a missing color attribute reads as 2 instead of 0. The
    // fixture's destructor resets the flag.
    LoadableFromXML::s_mergeFlag = true;
    const AmbitusData merged = read(R"(<AmbitusData><Range/></AmbitusData>)");
    EXPECT_EQ(merged.ranges[0].colorKind, 2);
}

TEST_F(AmbitusDataTest, EnumeratedAttributesOutOfRangeReadAsZero)
{
    struct Case {
        const char* color;
        const char* mode;
        int colorKind;
        int displayMode;
    };
    // Valid colours run from 0 to 4 and valid display modes from 0 to 2. The fourth case holds
    // both upper limits, which are kept; 7, 3, -1 and empty text all become 0.
    const Case cases[] = { { "7", "3", 0, 0 }, { "-1", "-1", 0, 0 }, { "", "", 0, 0 }, { "4", "2", 4, 2 },
        { "3", "1", 3, 1 } };
    for (const Case& c : cases) {
        const AmbitusData set = read(std::string("<AmbitusData displayMode=\"") + c.mode
            + "\"><Range color=\"" + c.color + "\" center=\"100\"/></AmbitusData>");
        EXPECT_EQ(set.ranges[0].colorKind, c.colorKind) << c.color;
        EXPECT_EQ(set.displayMode, c.displayMode) << c.mode;
    }
}

TEST_F(AmbitusDataTest, PeriodModeComputesCentresAndSorts)
{
    // Display mode 2 derives each centre from period and octave. A positive octave uses the
    // reciprocal: Year gives 2^33 / 31558149.54 = 272.19. With an octave of zero or below, the
    // number itself is scaled: Sun gives 32312.52 / 2^7 = 252.44, and Schumann stays 250.56. A
    // period of 0 or NaN gives the centre 0.
    const AmbitusData set
        = read(R"(<AmbitusData displayMode="2" centRadius="25">)"
               R"(<Range name="Year" period="31558149.539999999" octave="33" outerStart="1"/>)"
               R"(<Range name="Sun" period="32312.52" octave="-7"/>)"
               R"(<Range name="Schumann" period="250.56" octave="0" customColor="5"/>)"
               R"(<Range name="None" period="0" octave="3"/>)"
               R"(<Range name="Broken" period="nan" octave="3"/></AmbitusData>)");
    ASSERT_EQ(set.ranges.size(), 5u);
    // Reading sorts the ranges, so they are looked up by name instead of by their place in the
    // XML. The pointers stay valid because the set is const.
    std::map<std::string, const AmbitusData::Range*> byName;
    for (const AmbitusData::Range& range : set.ranges)
        byName[range.name] = &range;
    EXPECT_NEAR(byName["Year"]->center, 272.1939, 1e-4);
    EXPECT_NEAR(byName["Sun"]->center, 252.4415625, 1e-9);
    EXPECT_EQ(byName["Schumann"]->center, 250.56);
    EXPECT_EQ(byName["None"]->center, 0.0);
    EXPECT_EQ(byName["Broken"]->center, 0.0);

    const AmbitusData::Range& schumann = *byName["Schumann"];
    // The outer limits lie 25 cents either side of the centre: 250.56 x 2^(-25/1200) = 246.97 and
    // 250.56 x 2^(25/1200) = 254.20. The inner limits collapse onto the centre.
    EXPECT_NEAR(schumann.outerStart, 246.97, 0.005);
    EXPECT_NEAR(schumann.outerEnd, 254.20, 0.005);
    EXPECT_EQ(schumann.innerStart, 250.56);
    EXPECT_EQ(schumann.innerEnd, 250.56);
    EXPECT_NEAR(byName["Sun"]->outerStart, 248.82, 0.005);
    EXPECT_NEAR(byName["Sun"]->outerEnd, 256.11, 0.005);

    // Raised by octaves to the first value at or above 3.8e14 Hz.
    const double transposed = schumann.transposedFrequency;
    EXPECT_GE(transposed, 3.8e14);
    // If half the value is below the limit, no smaller octave would have reached it.
    EXPECT_LT(transposed / 2.0, 3.8e14);
    // Scaling by a power of two loses no digits, so exact equality is right here.
    EXPECT_EQ(transposed, std::ldexp(250.56, static_cast<int>(std::round(std::log2(transposed / 250.56)))));
    // The stored customColor of 5 is replaced by the colour of the transposed frequency. Red sits
    // in the lowest byte; 0x020100 is the fake's blue 2 and green 1.
    EXPECT_EQ(schumann.customColor, static_cast<uint32_t>(std::fmod(transposed, 256.0)) | 0x020100u);
    // A range without a centre gets black.
    EXPECT_EQ(byName["None"]->customColor, 0u);

    // The order is by transposed frequency, not by the order in the text. The two ranges without a
    // centre come first, and since the other three are raised by the same number of octaves, they
    // follow in the order of their centres.
    for (size_t i = 1; i < set.ranges.size(); ++i)
        EXPECT_LE(set.ranges[i - 1].transposedFrequency, set.ranges[i].transposedFrequency);
    EXPECT_EQ(set.ranges[2].name, "Schumann");
    EXPECT_EQ(set.ranges[3].name, "Sun");
    EXPECT_EQ(set.ranges[4].name, "Year");
}

TEST_F(AmbitusDataTest, CentreModeBuildsBandsAroundTheCentre)
{
    // A radius of 1200 cents is one octave, so the centre 200 gives 200 / 2 = 100 and 200 x 2 =
    // 400. The outerStart and innerStart given in the text are overwritten.
    const AmbitusData set = read(R"(<AmbitusData displayMode="1" centRadius="1200">)"
                                 R"(<Range center="200" outerStart="1" innerStart="2"/></AmbitusData>)");
    const AmbitusData::Range& range = set.ranges[0];
    EXPECT_NEAR(range.outerStart, 100.0, 1e-9);
    EXPECT_NEAR(range.outerEnd, 400.0, 1e-9);
    EXPECT_EQ(range.innerStart, 200.0);

    // Without a displayMode the mode is 0, and the limits from the text are kept even though a
    // centre is given.
    const AmbitusData limits = read(R"(<AmbitusData><Range center="200" outerStart="1"/></AmbitusData>)");
    EXPECT_EQ(limits.ranges[0].outerStart, 1.0);
}

// Holds two ranges centred on 200 and 300 Hz, with the default radius of 20 cents. Their limits
// are all 0, because the lookup goes by the centres.
class LookupTest : public AmbitusDataTest {
protected:
    LookupTest()
    {
        set.ranges
            = { AmbitusData::Range("A", 0, -1, 0, 0, 0, 0), AmbitusData::Range("B", 0, -1, 0, 0, 0, 0) };
        set.ranges[0].center = 200.0;
        set.ranges[1].center = 300.0;
        // In mode 0 the lookup would leave index and cents alone.
        set.displayMode = 1;
    }
    // Shifts a frequency by cents, where 1200 cents double it; negative cents lower it. Rounding
    // to float costs about 1e-4 cents, which is why the lookup test allows 1e-3.
    static float above(double frequency, double cents)
    {
        return static_cast<float>(frequency * std::exp2(cents / 1200.0));
    }
    AmbitusData set;
};

TEST_F(LookupTest, NearestRangeWithinTheRadius)
{
    struct Case {
        float frequency;
        bool repeat;
        int expectedIndex;
        float expectedCents;
    };
    const Case cases[] = {
        { above(200, 10), false, 0, 10.0f },
        { above(300, -15), false, 1, -15.0f },
        { above(400, 10), false, -1, 0.0f }, // 1210 cents from A, 498 from B: none within 20
        { above(400, 10), true, 0, 10.0f }, // an octave folds away
        { above(100, -5), true, 0, -5.0f },
        { above(200, 25), false, -1, 0.0f },
        { 0.0f, false, -1, 0.0f },
    };
    for (const Case& c : cases) {
        set.repeatAllOctaves = c.repeat;
        // 99 is no possible result, so an expected -1 shows that the lookup really wrote to index.
        int index = 99;
        float cents = 0.0f;
        QColor colour;
        set.lookupFrequency(c.frequency, index, cents, colour);
        EXPECT_EQ(index, c.expectedIndex) << c.frequency;
        // Without a match only the index is checked; the 0.0 in those table rows is a filler.
        if (c.expectedIndex >= 0) {
            EXPECT_NEAR(cents, c.expectedCents, 1e-3) << c.frequency;
        }
    }
}

TEST_F(LookupTest, EqualDistancesGoToTheEarlierRange)
{
    // Both centres are now equally far away, so a later range must be strictly nearer to replace
    // an earlier one.
    set.ranges[1].center = 200.0;
    int index = 99;
    float cents = 0.0f;
    QColor colour;
    set.lookupFrequency(above(200, 3), index, cents, colour);
    EXPECT_EQ(index, 0);
}

TEST_F(LookupTest, ColourAlwaysAndRangeOnlyWhenAsked)
{
    int index = 99;
    float cents = 77.0f;
    QColor colour;
    set.displayMode = 0;
    // 201 is 0xC9 and stands in the lowest byte. Mode 0 still delivers the colour, both as return
    // value and through the reference, but leaves index and cents as they were.
    EXPECT_EQ(set.lookupFrequency(201.0f, index, cents, colour), 0x0201C9u);
    EXPECT_EQ(colour, QColor(201, 1, 2));
    EXPECT_EQ(index, 99);
    EXPECT_EQ(cents, 77.0f);

    set.displayMode = 2;
    set.showCentDistOnLabels = false;
    // 201 Hz is only about 8.6 cents from the first centre and would match, so the -1 comes from
    // the switched-off cent display. The cents are not touched.
    set.lookupFrequency(201.0f, index, cents, colour);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(cents, 77.0f);

    set.showCentDistOnLabels = true;
    // With no ranges there is nothing to match, but the colour is still returned.
    set.ranges.clear();
    index = 99;
    EXPECT_EQ(set.lookupFrequency(201.0f, index, cents, colour), 0x0201C9u);
    EXPECT_EQ(index, -1);
}

TEST_F(AmbitusDataTest, WritingUsesStoredNamesAndDisplayTexts)
{
    // The transparency attribute is accepted on reading but does not appear in the written text.
    AmbitusData set
        = read(R"(<AmbitusData category="Voices" description="Four voices" isDefault="false" )"
               R"(rangeBorder="5" centRadius="12.5" numTracks="2" transparency="80">)"
               R"(<Range name="Bass" period="1.5" octave="2" customColor="16750220" endColor="255" )"
               R"(outerStart="73" innerStart="87" innerEnd="294" outerEnd="330" color="3" track="1"/>)"
               R"(</AmbitusData>)");
    EXPECT_EQ(set.displayCategory, "Stimmen");
    EXPECT_EQ(set.category, "Voices");
    const std::string text = written(set);
    // Category and description are written as their translated display texts, whereas the range
    // keeps its stored name "Bass" and not "Basse". Whole numbers in floating-point fields are
    // written with ".0".
    EXPECT_EQ(text,
        "<AmbitusData category=\"Stimmen\" description=\"Vier Stimmen\" rangeBorder=\"5\" readOnly=\"true\" "
        "isDefault=\"false\" isVisible=\"true\" displayVoiceRanges=\"true\" displayNoteLines=\"true\" "
        "showCentDistOnLabels=\"true\" displayMode=\"0\" centRadius=\"12.5\" repeatAllOctaves=\"false\" "
        "numTracks=\"2\">\n"
        "  <Range name=\"Bass\" center=\"0.0\" period=\"1.5\" octave=\"2\" customColor=\"16750220\" "
        "endColor=\"255\" outerStart=\"73.0\" innerStart=\"87.0\" innerEnd=\"294.0\" outerEnd=\"330.0\" "
        "color=\"3\" track=\"1\" />\n"
        "</AmbitusData>\n");

    // Reading what was written gives the same text again.
    texts.translations.clear();
    // The category now read is "Stimmen", not the original "Voices". With the table empty it is
    // displayed unchanged, so the text is stable from here on.
    EXPECT_EQ(written(read(text)), text);
}

TEST_F(AmbitusDataTest, AdoptingDisplayNamesAndTranslating)
{
    AmbitusData set = read(R"(<AmbitusData category="Voices"><Range name="Bass"/><Range name="Alto"/>)"
                           R"(</AmbitusData>)");
    // The set has already been read, so these entries have no effect until translateTexts() looks
    // the stored names up again. It refreshes the display name and the label but leaves the stored
    // name alone.
    texts.translations["Alto"] = "Alt";
    texts.translations["Voices"] = "Voix";
    set.translateTexts();
    EXPECT_EQ(set.ranges[1].displayName, "Alt");
    EXPECT_EQ(set.ranges[1].label, QString("Alt"));
    EXPECT_EQ(set.displayCategory, "Voix");
    EXPECT_TRUE(set.displayDescription.empty());
    EXPECT_EQ(set.ranges[1].name, "Alto");

    set.ranges[0].displayName = "Deep";
    // Passing true copies the display names into the stored names. "Deep" survives, so the display
    // names are not translated afresh first.
    set.update(true);
    EXPECT_EQ(set.ranges[0].name, "Deep");
    EXPECT_EQ(set.ranges[1].name, "Alt");
}

TEST_F(AmbitusDataTest, RangeColourByKind)
{
    AmbitusData::Range range("X", 0x123456, -1, 1, 2, 3, 4);
    const uint32_t voice = ColorTable::getColorRgb(ColorTable::RangeVoice);
    const uint32_t overtone = ColorTable::getColorRgb(ColorTable::RangeOvertone);
    // Only kind 2 uses the range's own colour. Kind 0 takes the overtone colour from the table,
    // and kinds 1, 3 and 4 take the voice colour.
    const uint32_t expected[] = { overtone, voice, 0x123456, voice, voice };
    for (int kind = 0; kind < 5; ++kind) {
        range.colorKind = kind;
        EXPECT_EQ(range.color(), expected[kind]) << kind;
    }
}

TEST_F(AmbitusDataTest, ActiveSetTakesACopyOfTheChosenEntry)
{
    AmbitusData chosen
        = read(R"(<AmbitusData category="Voices" displayMode="1" centRadius="30" numTracks="3">)"
               R"(<Range name="Bass" center="100"/></AmbitusData>)");
    AmbitusData& active = AmbitusData::active();
    // The active set is shared by the whole process, so a copy, not a reference, is kept to
    // restore it. The checks use EXPECT, which lets the last line run even if one of them fails.
    const AmbitusData saved = active;
    active = chosen;
    EXPECT_EQ(AmbitusData::active().ranges.size(), 1u);
    EXPECT_EQ(AmbitusData::active().displayCategory, "Stimmen");
    EXPECT_EQ(AmbitusData::active().numTracks, 3);
    active = saved;
}

} // namespace
