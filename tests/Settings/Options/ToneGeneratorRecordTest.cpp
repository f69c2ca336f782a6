/*
 * Checks the whole options record: reading with its defaults and limits, upgrading older records,
 * writing, applying presets and the setters that guard their ranges. Most tests go through
 * readRecord, which reads XML text on top of a given record, or through roundTrip, which writes a
 * record and reads the text into a fresh one. The version attribute matters throughout: texts
 * without it are treated as old and converted, while the writer puts out version 3. Two tests
 * change static state, the custom steps reader and the merge flag, and put it back before they
 * end.
 */
#include "Settings/Options/ToneGeneratorOptions.h"

#include "Core/Xml/LoadableFromXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Options::ToneGeneratorOptions;

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.c_str(), text.size());
}

// The record is taken by value and read into, so the caller's object stays as it was. Passing a
// filled record shows which fields a read resets and which it leaves; without one, the read starts
// from a fresh record.
ToneGeneratorOptions readRecord(const std::string& text, ToneGeneratorOptions record = {})
{
    XmlDocument doc = parse(text);
    record.readFromElement(doc.root());
    return record;
}

std::string written(const ToneGeneratorOptions& record)
{
    XmlDocument doc("ToneGeneratorOptions");
    XmlElement root = doc.root();
    record.writeToElement(root);
    return doc.toText();
}

// Reads into a fresh record, so a value that differs from the defaults can only have come through
// the text.
ToneGeneratorOptions roundTrip(const ToneGeneratorOptions& record)
{
    return readRecord(written(record));
}

Options::FilterParam row(bool enabled, double hz)
{
    Options::FilterParam filter;
    filter.enabled = enabled;
    filter.setFrequency(hz);
    return filter;
}

// The record is filled with other values first, because the read treats absent data in two ways.
// Enumerations, texts and lists go back to the reader's defaults, while a number such as the
// duration of 7 stays.
TEST(ToneGeneratorRecordTest, AnEmptyElementGivesTheReaderDefaults)
{
    ToneGeneratorOptions record;
    record.waveformType = 1;
    record.overtoneAmplitudeType = 3;
    record.formantModelType = 3;
    record.duration = 7.0;
    record.description = "old";
    record.customAmplitudes = { 0.5 };
    record.defaultNode.filters = { row(true, 500.0) };
    record.nodes.resize(2);
    record.noiseParams[0].enabled = true;

    record = readRecord("<ToneGeneratorOptions/>", record);
    EXPECT_EQ(record.waveformType, 0);
    EXPECT_EQ(record.fundamentalType, 0);
    EXPECT_EQ(record.overtoneAmplitudeType, 1); // the reader's default, not the constructor's 2
    EXPECT_EQ(record.formantModelType, 1);
    EXPECT_EQ(record.selectedModifier, 0);
    EXPECT_DOUBLE_EQ(record.duration, 7.0);
    EXPECT_TRUE(record.description.empty());
    EXPECT_TRUE(record.customAmplitudes.empty());
    EXPECT_TRUE(record.defaultNode.filters.empty());
    EXPECT_TRUE(record.nodes.empty());
    EXPECT_EQ(record.numVisibleFilterParams, 0);
    EXPECT_TRUE(record.noiseParams.empty());
    EXPECT_TRUE(record.sineWaveParams.empty());
    // This list is the exception: it holds five entries even when the element has no children.
    EXPECT_EQ(record.gradientParams.size(), 5u);
}

TEST(ToneGeneratorRecordTest, EnumerationsOutOfRangeTakeTheirDefaults)
{
    struct Case {
        const char* attributes;
        // A pointer to member lets one table cover several integer fields of the record.
        int ToneGeneratorOptions::*field;
        int expected;
    };
    // An enumeration outside its range falls back to its default and is not moved to the nearest
    // bound: selectedModifier 22 is kept, but 23 gives 0. The default is not zero for each field,
    // as formantModelType 4 or an empty text gives 1.
    const Case cases[] = {
        { R"(formantModelType="0")", &ToneGeneratorOptions::formantModelType, 0 }, // Fant is kept
        { R"(formantModelType="4")", &ToneGeneratorOptions::formantModelType, 1 },
        { R"(formantModelType="")", &ToneGeneratorOptions::formantModelType, 1 },
        { R"(magnitudeType="6")", &ToneGeneratorOptions::magnitudeType, 6 },
        { R"(fundamentalType="13")", &ToneGeneratorOptions::fundamentalType, 0 },
        { R"(fundamentalType="-1")", &ToneGeneratorOptions::fundamentalType, 0 },
        { R"(selectedModifier="22")", &ToneGeneratorOptions::selectedModifier, 22 },
        { R"(selectedModifier="23")", &ToneGeneratorOptions::selectedModifier, 0 },
    };
    for (const Case& c : cases) {
        const ToneGeneratorOptions record
            = readRecord(std::string("<ToneGeneratorOptions version=\"3\" ") + c.attributes + "/>");
        EXPECT_EQ(record.*(c.field), c.expected) << c.attributes;
    }
}

// The reader's default for an absent model is 1, so a Fant model that was not written, or was
// taken for missing, would come back as another model.
TEST(ToneGeneratorRecordTest, AFantModelSurvivesARestart)
{
    ToneGeneratorOptions record;
    record.setFormantModelType(ToneGeneratorOptions::FantModel);
    EXPECT_EQ(roundTrip(record).formantModelType, ToneGeneratorOptions::FantModel);
}

// Unlike the enumerations, these numbers are moved to the nearest bound: -5 harmonics become 0 and
// a duration of 1e12 becomes kMaxDuration. Lacunarity has a special case just above 1, where
// 1.0000000001 is raised to 1.001, yet 0.5 below it is left as it is.
TEST(ToneGeneratorRecordTest, HostileCountsAreBoundedAndInRangeValuesStay)
{
    struct Case {
        const char* attribute;
        const char* value;
        // A double, so that integer and floating-point fields fit in the same table.
        double expected;
    };
    const Case cases[] = {
        { "numHarmonics", "2147483647", ToneGeneratorOptions::kMaxHarmonics },
        { "numHarmonics", "-5", 0.0 },
        { "numHarmonics", "40", 40.0 },
        { "maxHarmonicFrequency", "2000000000", ToneGeneratorOptions::kMaxHarmonicFrequency },
        { "maxHarmonicFrequency", "12000", 12000.0 },
        { "lacunarity", "1.0000000001", 1.001 },
        { "lacunarity", "1e300", 1000.0 },
        { "lacunarity", "1.5", 1.5 },
        { "lacunarity", "0.5", 0.5 },
        { "duration", "1e12", ToneGeneratorOptions::kMaxDuration },
        { "duration", "-3", 0.0 },
        { "duration", "12.5", 12.5 },
        { "clickTempo", "1e9", ToneGeneratorOptions::kMaxClickTempo },
        { "clickTempo", "90", 90.0 },
    };
    for (const Case& c : cases) {
        const ToneGeneratorOptions record = readRecord(
            std::string("<ToneGeneratorOptions version=\"3\" ") + c.attribute + "=\"" + c.value + "\"/>");
        double value = 0.0;
        // The last branch takes whatever name is left as clickTempo, so a new attribute in the
        // table needs a branch of its own here.
        const std::string name = c.attribute;
        if (name == "numHarmonics")
            value = record.numHarmonics;
        else if (name == "maxHarmonicFrequency")
            value = record.maxHarmonicFrequency;
        else if (name == "lacunarity")
            value = record.lacunarity;
        else if (name == "duration")
            value = record.duration;
        else
            value = record.clickTempo;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.attribute << "=" << c.value;
    }

    // The entries of the noise list have limits of their own, and the same rule for a lacunarity
    // just above 1.
    const ToneGeneratorOptions noise = readRecord(R"(<ToneGeneratorOptions version="3"><NoiseParams>
        <NoiseParam target="0" enabled="true" numOvertones="100000000" lacunarity="1.0000001"/>
        </NoiseParams></ToneGeneratorOptions>)");
    EXPECT_EQ(noise.noiseParams.at(0).numOvertones, Options::NoiseParam::kMaxOvertones);
    EXPECT_DOUBLE_EQ(noise.noiseParams.at(0).lacunarity, 1.001);
}

// The filter rows are saved even though applyFormantFilter is off, so switching the filter off
// does not lose them.
TEST(ToneGeneratorRecordTest, ResonancesSurviveARestartWithTheFilterOff)
{
    ToneGeneratorOptions record;
    record.applyFormantFilter = false;
    record.defaultNode.filters = { row(true, 700.0), row(true, 1200.0), row(false, 2600.0) };
    record.numVisibleFilterParams = 2;
    record.nodes.resize(2);
    // Has to run after the resize and before a node's rows are touched. New nodes start without
    // rows, so filters[0] below would not exist without this step.
    record.syncNodeFilters();
    record.nodes[1].timeFraction = 0.5;
    // Differs from the default node's 700, which shows that a node's own rows are saved and not
    // copied from the default node on reading.
    record.nodes[1].filters[0].frequency = 300.0;

    const ToneGeneratorOptions back = roundTrip(record);
    ASSERT_EQ(back.defaultNode.filters.size(), 3u);
    EXPECT_DOUBLE_EQ(back.defaultNode.filters[1].frequency, 1200.0);
    // The number of visible rows is independent of the number of rows: two are visible, three are
    // saved.
    EXPECT_EQ(back.numVisibleFilterParams, 2);
    ASSERT_EQ(back.nodes.size(), 2u);
    EXPECT_DOUBLE_EQ(back.nodes[1].filters[0].frequency, 300.0);
}

// Stands in as the reader for the CustomSteps child and returns one frequency per Note, in element
// order.
std::vector<float> readSliderNotes(const XmlElement& part)
{
    std::vector<float> notes;
    for (const XmlElement& note : part.children("Note")) {
        float hz = 0.0f;
        getAttributeFloat(hz, note.attribute("f"));
        notes.push_back(hz);
    }
    return notes;
}

// Follows the steps through read, switch to constant pitch, save, read, switch back and save
// again. They have to last through a save made while another type is active, or switching back
// would find an empty list.
TEST(ToneGeneratorRecordTest, TheNoteSliderStepsSurviveASwitchToAnotherType)
{
    // The reader is static and shared by all records, so it must be set before the first read and
    // is cleared at the end for the tests that follow.
    ToneGeneratorOptions::setCustomStepsReader(readSliderNotes);
    ToneGeneratorOptions record = readRecord(R"(<ToneGeneratorOptions version="3" fundamentalType="11">
        <CustomSteps name="steps" numSliders="2"><Note f="220"/><Note f="330"/></CustomSteps>
        </ToneGeneratorOptions>)");
    EXPECT_EQ(record.customSteps, (std::vector<float> { 220.0f, 330.0f }));

    record.setFundamentalType(ToneGeneratorOptions::ConstantPitch);
    ToneGeneratorOptions back = roundTrip(record);
    EXPECT_EQ(back.customSteps, (std::vector<float> { 220.0f, 330.0f }));
    back.setFundamentalType(ToneGeneratorOptions::NoteSliders);
    back = roundTrip(back);
    EXPECT_EQ(back.customSteps, (std::vector<float> { 220.0f, 330.0f }));
    XmlDocument doc = parse(written(back));
    // The child's own attributes also last through both saves, not just the notes.
    EXPECT_EQ(doc.root().firstChild("CustomSteps").attribute("name").value(), "steps");

    // Type 11 without the child reads the notes from an empty element.
    back = readRecord(R"(<ToneGeneratorOptions fundamentalType="11"/>)", back);
    // The record passed in still held two steps, so the empty list shows that they were replaced
    // and not kept.
    EXPECT_TRUE(back.customSteps.empty());
    ToneGeneratorOptions::setCustomStepsReader(nullptr);
}

// Nodes are sorted by time on reading, whatever the version. Without a version the times are also
// rescaled: with three nodes, 0, 0.5 and 1 become 0, 1/3 and 2/3, which is the old time multiplied
// by 2/3. From version 2 on the times stay as written.
TEST(ToneGeneratorRecordTest, OldNodeTimesAreRescaled)
{
    const char* body = R"(<Nodes><Node timeFraction="1"/><Node timeFraction="0"/><Node timeFraction="0.5"/></Nodes>)";
    const ToneGeneratorOptions old
        = readRecord(std::string("<ToneGeneratorOptions>") + body + "</ToneGeneratorOptions>");
    ASSERT_EQ(old.nodes.size(), 3u);
    EXPECT_DOUBLE_EQ(old.nodes[0].timeFraction, 0.0);
    EXPECT_NEAR(old.nodes[1].timeFraction, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(old.nodes[2].timeFraction, 2.0 / 3.0, 1e-12);

    const ToneGeneratorOptions current
        = readRecord(std::string(R"(<ToneGeneratorOptions version="2">)") + body + "</ToneGeneratorOptions>");
    EXPECT_DOUBLE_EQ(current.nodes[1].timeFraction, 0.5);
    EXPECT_DOUBLE_EQ(current.nodes[2].timeFraction, 1.0);
}

// The old vibrato attributes become the sine wave entry with key 0, even in a version 3 text,
// provided there is no SineWaveParams child.
TEST(ToneGeneratorRecordTest, OldVibratoBecomesAPitchSineWave)
{
    const ToneGeneratorOptions record = readRecord(
        R"(<ToneGeneratorOptions version="3" useVibrato="true" vibratoFrequency="6.5" vibratoAmplitude="100"/>)");
    ASSERT_EQ(record.sineWaveParams.count(0), 1u);
    EXPECT_TRUE(record.sineWaveParams.at(0).enabled);
    EXPECT_DOUBLE_EQ(record.sineWaveParams.at(0).frequency, 6.5);
    EXPECT_DOUBLE_EQ(record.sineWaveParams.at(0).amplitude, 100.0);

    // A list that is present wins, even when it has no entry for target 0: the vibrato attributes
    // are then ignored and not merged in.
    const ToneGeneratorOptions withList = readRecord(
        R"(<ToneGeneratorOptions version="3" useVibrato="true" vibratoFrequency="6.5" vibratoAmplitude="100">
        <SineWaveParams><SineWaveParam target="1" enabled="true"/></SineWaveParams></ToneGeneratorOptions>)");
    EXPECT_EQ(withList.sineWaveParams.count(0), 0u);
}

TEST(ToneGeneratorRecordTest, AnOldPresetGetsTodaysModifierUnits)
{
    // As the built-in "Minor triad (male)": an irregularity of 1 semitone and a vibrato.
    const ToneGeneratorOptions record = readRecord(R"(<ToneGeneratorOptions useVibrato="true"
        vibratoFrequency="6.5" vibratoAmplitude="100"><NoiseParams>
        <NoiseParam target="0" enabled="true" amplitude="1"/><NoiseParam target="1" enabled="true" amplitude="1"/>
        </NoiseParams></ToneGeneratorOptions>)");
    // Without a version, noise amplitudes are converted by target: 1 becomes 12 for target 0 and
    // about 0.6956 for target 1. The amplitude taken from the vibrato attributes stays at 100.
    EXPECT_DOUBLE_EQ(record.noiseParams.at(0).amplitude, 12.0);
    EXPECT_NEAR(record.noiseParams.at(1).amplitude, 0.6956, 1e-4);
    EXPECT_DOUBLE_EQ(record.sineWaveParams.at(0).amplitude, 100.0);
}

TEST(ToneGeneratorRecordTest, CustomAmplitudes)
{
    // Each name is an h followed by the index. The index 120 is too high and is dropped, h0x2
    // counts as index 2, and the 1.5 and the empty value leave their slots at 0. The highest index
    // accepted is 5, so the list gets six entries.
    const char* child = R"(<CustomAmplitudes h5="0.5" h120="1" h0x2="0.25" h3="1.5" h4=""/>)";
    const ToneGeneratorOptions custom = readRecord(
        std::string(R"(<ToneGeneratorOptions version="3" overtoneAmplitudeType="4">)") + child
        + "</ToneGeneratorOptions>");
    EXPECT_EQ(custom.customAmplitudes, (std::vector<double> { 0, 0, 0.25, 0, 0, 0.5 }));
    // The same child is ignored when the amplitude type is not 4.
    const ToneGeneratorOptions other = readRecord(
        std::string(R"(<ToneGeneratorOptions version="3" overtoneAmplitudeType="2">)") + child
        + "</ToneGeneratorOptions>");
    EXPECT_TRUE(other.customAmplitudes.empty());

    ToneGeneratorOptions many;
    many.overtoneAmplitudeType = 4;
    // More values than can be saved: the writer stops after 100, h0 to h99.
    many.customAmplitudes.assign(130, 0.5);
    XmlDocument doc = parse(written(many));
    const XmlElement amplitudes = doc.root().firstChild("CustomAmplitudes");
    EXPECT_EQ(amplitudes.attributes().size(), 100u);
    EXPECT_FALSE(amplitudes.attribute("h99").isNull());

    ToneGeneratorOptions set;
    // The setter fills a short list up to 100 entries, while reading makes it only as long as the
    // highest index needs.
    set.setCustomAmplitudes({ 0.1, 0.2 });
    EXPECT_EQ(set.customAmplitudes.size(), 100u);
    EXPECT_DOUBLE_EQ(set.customAmplitudes[1], 0.2);
    // 99 is the last valid index, so this call must not make the list longer.
    set.setCustomAmplitude(100, 1.0);
    EXPECT_EQ(set.customAmplitudes.size(), 100u);
}

// Only the writer depends on the type. A tempo set under another type is left out of the text,
// although the reader accepts the attribute under any type, as the table of bounds above shows.
TEST(ToneGeneratorRecordTest, ClickTrackAttributesOnlyWithTheClickTrack)
{
    ToneGeneratorOptions record;
    record.clickTempo = 90.0;
    XmlDocument doc = parse(written(record));
    EXPECT_TRUE(doc.root().attribute("clickTempo").isNull());
    record.fundamentalType = ToneGeneratorOptions::ClickTrack;
    EXPECT_DOUBLE_EQ(roundTrip(record).clickTempo, 90.0);
}

// The second argument is false in each call here; the third asks for the preset's fundamental
// range. With both false, the waveform is taken over, while the range, the nodes and the current
// node index stay.
TEST(ToneGeneratorRecordTest, ApplyPresetKeepsResonancesAndRangeUnlessAsked)
{
    ToneGeneratorOptions mine;
    mine.fundamentalFrom = 300.0;
    mine.defaultNode.filters = { row(true, 600.0) };
    mine.nodes.resize(3);
    mine.currentNodeIndex = 1;

    ToneGeneratorOptions preset;
    preset.waveformType = 1;
    preset.fundamentalFrom = 100.0;

    ToneGeneratorOptions kept = mine;
    kept.applyPreset(preset, false, false);
    EXPECT_EQ(kept.waveformType, 1);
    EXPECT_DOUBLE_EQ(kept.fundamentalFrom, 300.0);
    EXPECT_EQ(kept.nodes.size(), 3u);
    EXPECT_EQ(kept.currentNodeIndex, 1);

    ToneGeneratorOptions fundamental = mine;
    fundamental.applyPreset(preset, false, true);
    EXPECT_DOUBLE_EQ(fundamental.fundamentalFrom, 100.0);
    EXPECT_EQ(fundamental.nodes.size(), 3u);

    // This flag on the preset outweighs both arguments: the range, the nodes and the default
    // node's rows are replaced although neither was asked for.
    preset.overwriteAll = true;
    ToneGeneratorOptions all = mine;
    all.applyPreset(preset, false, false);
    EXPECT_DOUBLE_EQ(all.fundamentalFrom, 100.0);
    EXPECT_TRUE(all.nodes.empty());
    EXPECT_TRUE(all.defaultNode.filters.empty());
}

TEST(ToneGeneratorRecordTest, BoundedSettersAndCustomStepValidation)
{
    ToneGeneratorOptions record;
    record.setFundamentalType(13);
    record.setFundamentalType(-1);
    EXPECT_EQ(record.fundamentalType, 0);
    record.setMagnitudeType(6);
    EXPECT_EQ(record.magnitudeType, 6);

    record.fundamentalType = ToneGeneratorOptions::NoteSliders;
    // A single step is no sequence, so validation turns it into type 0 and carries its frequency
    // over to fundamentalFrom.
    record.customSteps = { 330.0f };
    record.validateCustomSteps();
    EXPECT_EQ(record.fundamentalType, 0);
    EXPECT_DOUBLE_EQ(record.fundamentalFrom, 330.0);
    record.fundamentalType = ToneGeneratorOptions::NoteSliders;
    record.customSteps.clear();
    // With no steps there is no frequency to carry over: the type still falls back to 0, but this
    // value must stay.
    record.fundamentalFrom = 100.0;
    record.validateCustomSteps();
    EXPECT_EQ(record.fundamentalType, 0);
    EXPECT_DOUBLE_EQ(record.fundamentalFrom, 100.0);
}

// overwriteAll is set here and still must not be written, unlike readOnly. The description is
// written even though this test gives it no text.
TEST(ToneGeneratorRecordTest, TextsFlagsAndVersionAreWritten)
{
    ToneGeneratorOptions record;
    record.readOnly = true;
    record.overwriteAll = true;
    XmlDocument doc = parse(written(record));
    const XmlElement root = doc.root();
    EXPECT_EQ(root.attribute("version").value(), "3");
    EXPECT_EQ(root.attribute("readOnly").value(), "true");
    EXPECT_FALSE(root.attribute("description").isNull());
    EXPECT_TRUE(root.attribute("overwriteAll").isNull());
    EXPECT_TRUE(root.attribute("isVisible").isNull());
}

TEST(ToneGeneratorRecordTest, MergeModeKeepsAbsentEnumerations)
{
    ToneGeneratorOptions record;
    record.waveformType = 1;
    // The flag is static and affects other reads too, so it is switched off right after this one,
    // before the expectations. Without it, the absent waveformType would be reset to 0, as in the
    // test of the empty element.
    LoadableFromXML::s_mergeFlag = true;
    record = readRecord(R"(<ToneGeneratorOptions version="3" duration="2"/>)", record);
    LoadableFromXML::s_mergeFlag = false;
    EXPECT_EQ(record.waveformType, 1);
    EXPECT_DOUBLE_EQ(record.duration, 2.0);
}

} // namespace
