/*
 * Checks the central options record: its attribute tables, the rules for reading each kind of
 * value, partial readers and writers, setters, owned records and the registered instance. Most
 * tests build an unregistered object, set fields away from their defaults, read a small XML text
 * and look at the result. Whether an absent attribute keeps or resets a field depends on a static
 * merge flag, so reads run inside a scope object that restores it. The last test needs that no
 * other registered instance is alive.
 */
#include "Settings/Options/KalventGraphOptions.h"

#include "Core/Xml/LoadableFromXML.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Layout/AuxWindowLayout.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Layout/ExpansionState.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Options::KalventGraphOptions;
using Options::OptionAttributes;
using A = OptionAttributes;
using Node = Options::ToneGeneratorOptions::Node;

// Holds the static merge flag at a given value for one scope. Nested scopes unwind correctly,
// because each one restores the value it found.
class MergeScope {
public:
    explicit MergeScope(bool on)
        : m_previous(LoadableFromXML::s_mergeFlag)
    {
        LoadableFromXML::s_mergeFlag = on;
    }
    ~MergeScope() { LoadableFromXML::s_mergeFlag = m_previous; }

private:
    bool m_previous;
};

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.c_str(), text.size());
}

XmlDocument write(const KalventGraphOptions& options)
{
    XmlDocument doc("Options");
    XmlElement root = doc.root();
    options.writeToElement(root);
    return doc;
}

// Returns copies in document order, so comparing two results checks names, values and order
// together, and the element may be changed while a caller walks the list.
std::vector<std::pair<std::string, std::string>> attributesOf(const XmlElement& element)
{
    std::vector<std::pair<std::string, std::string>> result;
    for (const XmlAttribute& a : element.attributes())
        result.emplace_back(a.name(), a.value());
    return result;
}

std::vector<std::string> namesOf(const XmlElement& element)
{
    std::vector<std::string> names;
    for (const XmlAttribute& a : element.attributes())
        names.push_back(a.name());
    return names;
}

void readFull(KalventGraphOptions& options, const std::string& text, bool merge)
{
    // The flag is not an argument of readFromElement, so the scope has to enclose the call. It
    // ends on return, before the caller checks anything.
    MergeScope scope(merge);
    XmlDocument doc = parse(text);
    options.readFromElement(doc.root());
}

Options::FilterParam filterRow(bool enabled, double hz)
{
    Options::FilterParam row;
    row.enabled = enabled;
    row.setFrequency(hz);
    return row;
}

// A value of the same type that differs from the written default and is
// inside every read rule.
std::string changedValue(const std::string& name, const std::string& value)
{
    // These names come first because adding 1 could break their read rules. levelMeterUpdateFreq,
    // for example, is capped at 10, and midiExport takes only 0 or 1.
    static const std::map<std::string, std::string> special = {
        { "iconTheme", "1" },
        { "midiExport", "0" },
        { "levelMeterUpdateFreq", "5" },
    };
    if (auto it = special.find(name); it != special.end())
        return it->second;
    if (value == "true")
        return "false";
    if (value == "false")
        return "true";
    // Empty values are treated as text. This test has to come before the numeric ones, since atoi
    // would turn an empty string into 0 and the result would be "1".
    if (value.empty())
        return "/Users/someone/" + name;
    // A decimal point marks a floating-point value. 0.25 and 0.5 are exact in binary, so their
    // text does not change through parsing and writing.
    if (value.find('.') != std::string::npos)
        return value == "0.25" ? "0.5" : "0.25";
    return std::to_string(std::atoi(value.c_str()) + 1);
}

TEST(KalventGraphOptionsTest, WritesBothGroupsInTableOrderThenTheNode)
{
    // Passing false keeps the object out of the global registration.
    const XmlDocument doc = write(KalventGraphOptions(false));
    const std::vector<std::string> names = namesOf(doc.root());
    // Fatal on purpose: the indexed reads below need this many names.
    ASSERT_EQ(names.size(), 119u);
    EXPECT_EQ(names.front(), "analyzerDisplayMode");
    // Index 53 is the 54th name, so the display group fills 0 to 53 and the remaining 65 names, 54
    // to 118, belong to the other group.
    EXPECT_EQ(names[53], "filterListContent"); // last of the display group
    EXPECT_EQ(names[54], "snapMode");
    EXPECT_EQ(names.back(), "frequencyFilterSize");
    const std::vector<XmlElement> children = doc.root().children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].name(), "DefaultFormantNode");
    EXPECT_EQ(doc.root().attribute("soundGeneratorScaleFactor").value(), "0.77");
    EXPECT_EQ(doc.root().attribute("normalizeToDB").value(), "-0.5");
    // A fresh object holds 2 here, whereas the read rule for this attribute falls back to 3. The
    // two defaults must not be merged into one.
    EXPECT_EQ(doc.root().attribute("mp3PresetMode").value(), "2");
}

TEST(KalventGraphOptionsTest, EveryAttributeSurvivesARoundTrip)
{
    XmlDocument changed = write(KalventGraphOptions(false));
    XmlElement root = changed.root();
    std::vector<std::pair<std::string, std::string>> expected;
    // The loop walks a copied list, so setting attributes on the root inside it is harmless.
    for (auto [name, value] : attributesOf(root)) {
        const std::string other = changedValue(name, value);
        // If a changed value equalled the default, a field that is never read would still pass the
        // round trip.
        ASSERT_NE(other, value) << name;
        root.setAttribute(name, other);
        expected.emplace_back(name, other);
    }
    XmlElement node = root.firstChild("DefaultFormantNode");
    node.setAttribute("smoothness", "4.0");
    // The child row matters beyond its own value: a node element without children is ignored, and
    // then the smoothness above would not be read either.
    node.appendChild("Filters").appendChild("Filter").setAttribute("frequency", "640.0");

    KalventGraphOptions options(false);
    {
        // lameDllPath is only taken from the user's own settings file.
        KalventGraphOptions::UserSettingsScope userFile(options);
        // Merging has to be on as well as the scope above, because the library path is refused
        // when either is missing.
        MergeScope merge(true);
        options.readFromElement(root);
    }
    const XmlDocument again = write(options);
    // The comparison includes the order, so the second write must list the attributes exactly as
    // the first did.
    EXPECT_EQ(attributesOf(again.root()), expected);
    ASSERT_EQ(options.defaultFormantNode().filters.size(), 1u);
    EXPECT_DOUBLE_EQ(options.defaultFormantNode().filters[0].frequency, 640.0);
    EXPECT_DOUBLE_EQ(options.defaultFormantNode().smoothness, 4.0);
}

// One row of the integer rules: attribute text placed in the element, merge flag, target field,
// value before the read and value after it. Since OptionAttributes is a base of the options class,
// its member pointer can be applied to an options object directly.
struct IntRuleCase {
    const char* attributes;
    bool merge;
    int OptionAttributes::*field;
    int before;
    int expected;
};

class IntReadRuleTest : public testing::TestWithParam<IntRuleCase> { };

// Some fields accept a second attribute name that counts only when the first is absent:
// logLevel2="7" gives 8 and logLevel2="5" stays 5, but logLevel3="2" wins over both. Some limits
// apply even without an attribute under merging: levelMeterUpdateFreq goes from 40 to 10 and
// initialTimeRangeSeconds from -3 to 1. For defaultFileFormat the text 99999999999, too large for
// a 32-bit int, ends at the fall-back 1.
TEST_P(IntReadRuleTest, GivesTheDocumentedValue)
{
    const IntRuleCase& c = GetParam();
    KalventGraphOptions options(false);
    // The starting value lets a row tell a kept field from one that was set to its fall-back.
    options.*c.field = c.before;
    MergeScope scope(c.merge);
    XmlDocument doc = parse(std::string("<Options ") + c.attributes + "/>");
    options.readGroups(doc.root(), KalventGraphOptions::AllGroups);
    EXPECT_EQ(options.*c.field, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, IntReadRuleTest, testing::Values(
    IntRuleCase { "", false, &A::mp3PresetMode, 2, 3 },
    IntRuleCase { "", true, &A::mp3PresetMode, 2, 2 },
    IntRuleCase { "mp3PresetMode=\"9\"", true, &A::mp3PresetMode, 2, 3 },
    IntRuleCase { "mp3PresetMode=\"\"", true, &A::mp3PresetMode, 2, 3 },
    IntRuleCase { "mp3PresetMode=\"4\"", false, &A::mp3PresetMode, 2, 4 },
    IntRuleCase { "levelMeterUpdateFreq=\"30\"", true, &A::levelMeterUpdateFreq, 5, 10 },
    IntRuleCase { "levelMeterUpdateFreq=\"-4\"", true, &A::levelMeterUpdateFreq, 5, 1 },
    IntRuleCase { "", true, &A::levelMeterUpdateFreq, 40, 10 },
    IntRuleCase { "initialTimeRangeSeconds=\"0\"", true, &A::initialTimeRangeSeconds, 10, 1 },
    IntRuleCase { "", true, &A::initialTimeRangeSeconds, -3, 1 },
    IntRuleCase { "iconTheme=\"1\"", true, &A::iconTheme, 2, 1 },
    IntRuleCase { "iconTheme=\"5\"", true, &A::iconTheme, 0, 2 },
    IntRuleCase { "iconTheme=\"\"", true, &A::iconTheme, 0, 2 },
    IntRuleCase { "", false, &A::iconTheme, 0, 2 },
    IntRuleCase { "", true, &A::iconTheme, 0, 0 },
    IntRuleCase { "midiExport=\"5\"", true, &A::midiExport, 0, 1 },
    IntRuleCase { "midiExport=\"\"", true, &A::midiExport, 1, 0 },
    IntRuleCase { "midiExport=\"0\"", true, &A::midiExport, 1, 0 },
    IntRuleCase { "", false, &A::midiExport, 0, 1 },
    IntRuleCase { "", true, &A::midiExport, 0, 0 },
    IntRuleCase { "logLevel2=\"7\"", true, &A::logLevel3, 3, 8 },
    IntRuleCase { "logLevel2=\"9\"", true, &A::logLevel3, 5, 3 },
    IntRuleCase { "logLevel2=\"5\"", true, &A::logLevel3, 3, 5 },
    IntRuleCase { "logLevel2=\"\"", true, &A::logLevel3, 5, 3 },
    IntRuleCase { "logLevel3=\"2\" logLevel2=\"7\"", true, &A::logLevel3, 3, 2 },
    IntRuleCase { "logLevel3=\"8\"", true, &A::logLevel3, 3, 8 },
    IntRuleCase { "logLevel3=\"9\"", true, &A::logLevel3, 5, 3 },
    IntRuleCase { "", true, &A::logLevel3, 5, 5 },
    IntRuleCase { "", false, &A::logLevel3, 5, 3 },
    IntRuleCase { "frequencyBackgroundLineType=\"2\"", true, &A::frequencyBackgroundLineTypeLog, 0, 2 },
    IntRuleCase { "frequencyBackgroundLineType=\"5\"", true, &A::frequencyBackgroundLineTypeLog, 1, 0 },
    IntRuleCase { "frequencyBackgroundLineTypeLog=\"1\" frequencyBackgroundLineType=\"2\"", true,
                  &A::frequencyBackgroundLineTypeLog, 0, 1 },
    IntRuleCase { "frequencyBackgroundLineTypeLin=\"7\"", true, &A::frequencyBackgroundLineTypeLin, 0, 1 },
    IntRuleCase { "snapMode=\"-1\"", true, &A::snapMode, 0, 2 },
    IntRuleCase { "scrollType=\"2\"", true, &A::scrollType, 1, 0 },
    IntRuleCase { "defaultFileFormat=\"5\"", true, &A::defaultFileFormat, 3, 1 },
    IntRuleCase { "defaultFileFormat=\"99999999999\"", true, &A::defaultFileFormat, 3, 1 },
    IntRuleCase { "sliderTransparencyValue=\"\"", false, &A::sliderTransparencyValue, 33, 33 },
    IntRuleCase { "sliderTransparencyValue=\"12\"", true, &A::sliderTransparencyValue, 33, 12 }));
// clang-format on

TEST(KalventGraphOptionsTest, AnalyzerDisplayModeOutOfRangeFallsBack)
{
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would leave 1, a valid mode. Expecting 2
    // shows that it counts as out of range.
    for (const char* text : { "7", "", "-1", "4294967297", "abc" }) {
        KalventGraphOptions options(false);
        options.analyzerDisplayMode = 1;
        readFull(options, std::string("<Options analyzerDisplayMode=\"") + text + "\"/>", true);
        EXPECT_EQ(options.analyzerDisplayMode, 2u) << text;
    }
}

TEST(KalventGraphOptionsTest, PaneRuleGivesTheSpectrogramPaneContent)
{
    struct Case {
        int displayPitch;
        bool expectSpectrogram;
    };
    // Mode 0 is not accepted and becomes 2. In that mode the spectrogram is switched on when
    // displayPitch is 0 or 1 and left off when it is 2 or 3.
    for (const Case& c : { Case { 1, true }, Case { 0, true }, Case { 2, false }, Case { 3, false } }) {
        KalventGraphOptions options(false);
        options.analyzerDisplayType().displaySpectrogram = false;
        options.analyzerDisplayType().displayPitch = c.displayPitch;
        readFull(options, R"(<Options analyzerDisplayMode="0"/>)", true);
        EXPECT_EQ(options.analyzerDisplayMode, 2u);
        EXPECT_EQ(options.analyzerDisplayType().displaySpectrogram, c.expectSpectrogram) << c.displayPitch;
    }
    KalventGraphOptions shown(false);
    shown.analyzerDisplayType().displaySpectrogram = false;
    // Mode 1 is valid, so it is kept and the spectrogram stays off.
    readFull(shown, R"(<Options analyzerDisplayMode="1"/>)", true);
    EXPECT_EQ(shown.analyzerDisplayMode, 1u);
    EXPECT_FALSE(shown.analyzerDisplayType().displaySpectrogram);
}

TEST(KalventGraphOptionsTest, ReadingWithoutMergeStartsFromDefaults)
{
    KalventGraphOptions options(false);
    options.drawAmbitus = false;
    options.numUndoSteps = 7;
    options.iconTheme = 1;
    options.vowelChartProfile = "Mine";
    // Without merging the read first resets the record, so drawAmbitus returns to true although
    // the element does not name it, and the undo count becomes 9 because the element does.
    readFull(options, R"(<Options numUndoSteps="9"/>)", false);
    EXPECT_TRUE(options.drawAmbitus);
    EXPECT_EQ(options.numUndoSteps, 9);
    EXPECT_EQ(options.iconTheme, 2); // an enumerated attribute: absent gives its fall-back
    // The profile is one of the fields that a reset leaves alone, so it outlives this read too.
    EXPECT_EQ(options.vowelChartProfile, "Mine");

    options.drawAmbitus = false;
    // With merging there is no reset first, so the absent drawAmbitus keeps its false.
    readFull(options, R"(<Options numUndoSteps="11"/>)", true);
    EXPECT_FALSE(options.drawAmbitus);
    EXPECT_EQ(options.numUndoSteps, 11);
}

TEST(KalventGraphOptionsTest, BooleansAreTrueOnlyForTrue)
{
    // Other spellings of a true value are read as false, including a capital T. The field is true
    // beforehand, so each case shows a real change.
    for (const char* text : { "True", "1", "yes" }) {
        KalventGraphOptions options(false);
        readFull(options, std::string("<Options drawAmbitus=\"") + text + "\"/>", true);
        EXPECT_FALSE(options.drawAmbitus) << text;
    }
    KalventGraphOptions options(false);
    // Empty text is a case of its own: it does not count as false, and the field remains true.
    readFull(options, R"(<Options drawAmbitus=""/>)", true);
    EXPECT_TRUE(options.drawAmbitus);
}

TEST(KalventGraphOptionsTest, SafeModeKeepsLevelMeterAndAutoStartOff)
{
    KalventGraphOptions options(false);
    options.autoStartRecording = true;
    // Entering safe mode switches both flags off at once, and the reads that follow must not bring
    // them back.
    options.setSafeMode(true);
    EXPECT_TRUE(options.isSafeMode());
    EXPECT_FALSE(options.enableLevelMeter);
    EXPECT_FALSE(options.autoStartRecording);

    readFull(options, R"(<Options enableLevelMeter="true" autoStartRecording="true"/>)", true);
    EXPECT_FALSE(options.enableLevelMeter);
    EXPECT_FALSE(options.autoStartRecording);

    // The flag is forced on by hand before the reset, so the check shows that setDefaults leaves
    // safe mode active and applies its rule again.
    options.enableLevelMeter = true;
    options.setDefaults(false);
    EXPECT_FALSE(options.enableLevelMeter);

    // The display group alone still ends with the safe-mode rule.
    options.enableLevelMeter = true;
    options.readDisplayGroupMerged(parse("<Options/>").root());
    EXPECT_FALSE(options.enableLevelMeter);

    // Safe mode itself is never written.
    const XmlDocument doc = write(options);
    for (const std::string& name : namesOf(doc.root()))
        EXPECT_EQ(name.find("safe"), std::string::npos) << name;
}

TEST(KalventGraphOptionsTest, LibraryPathIsTakenOnlyFromTheUsersOwnFile)
{
    struct Case {
        bool userFile;
        bool merge;
        bool taken;
    };
    // The path needs both the user-file scope and merging, so one of the four combinations takes
    // it and the other three leave it alone.
    for (const Case& c : { Case { false, false, false }, Case { false, true, false },
             Case { true, false, false }, Case { true, true, true } }) {
        KalventGraphOptions options(false);
        {
            // The optional lets the scope be created conditionally and still live through the
            // read. A scope declared inside the if would end before readFull is called.
            std::optional<KalventGraphOptions::UserSettingsScope> scope;
            if (c.userFile)
                scope.emplace(options);
            readFull(
                options, R"(<Options lameDllPath="/tmp/evil/libmp3lame.dylib" numUndoSteps="8"/>)", c.merge);
        }
        EXPECT_EQ(options.lameDllPath == "/tmp/evil/libmp3lame.dylib", c.taken) << c.userFile << c.merge;
        // The undo count arrives in all four cases, which shows that a refused path comes from the
        // rule and not from a failed read.
        EXPECT_EQ(options.numUndoSteps, 8);
    }

    // The scope ends with its block, and the part and group readers never take it.
    KalventGraphOptions options(false);
    {
        // Opened and closed before the read, to show that the permission does not linger on the
        // object.
        KalventGraphOptions::UserSettingsScope scope(options);
    }
    readFull(options, R"(<Options lameDllPath="/x.dylib"/>)", true);
    EXPECT_TRUE(options.lameDllPath.empty());
}

TEST(KalventGraphOptionsTest, SetDefaultsKeepsThreeFieldsAndOptionallyTheAnalysis)
{
    KalventGraphOptions options(false);
    options.iconTheme = 0;
    options.lameDllPath = "/opt/lame.dylib";
    options.vowelChartProfile = "Alto";
    options.defaultRecordingFolder = "/Users/me/Takes";
    options.dbRange = 80.0;
    options.analyzerData.pitchThreshold = 0.5;
    options.analyzerDisplayType().spectrumType2 = 0;

    // The icon theme, library path and vowel chart profile survive a reset, while the recording
    // folder and the dB range do not. Passing false also spares the analysis values and the
    // analyzer display type.
    options.setDefaults(false);
    EXPECT_EQ(options.iconTheme, 0);
    EXPECT_EQ(options.lameDllPath, "/opt/lame.dylib");
    EXPECT_EQ(options.vowelChartProfile, "Alto");
    EXPECT_TRUE(options.defaultRecordingFolder.empty());
    EXPECT_DOUBLE_EQ(options.dbRange, 55.0);
    EXPECT_DOUBLE_EQ(options.analyzerData.pitchThreshold, 0.5);
    EXPECT_EQ(options.analyzerDisplayType().spectrumType2, 0);

    options.setDefaults(true);
    // Compared with a fresh record rather than a number, so the check still holds if the default
    // threshold changes.
    EXPECT_DOUBLE_EQ(options.analyzerData.pitchThreshold, Options::AnalyzerData().pitchThreshold);
    EXPECT_EQ(options.analyzerDisplayType().spectrumType2, 2);
}

TEST(KalventGraphOptionsTest, DefaultFormantNodeFromDefaultsAndUserFile)
{
    KalventGraphOptions options(false);
    // A read without merging fills both nodes, the built-in one and the current default.
    readFull(options,
        R"(<Options><DefaultFormantNode smoothness="5"><Filters>
            <Filter enabled="true" frequency="700"/><Filter enabled="true" frequency="1100"/>
           </Filters></DefaultFormantNode></Options>)",
        false);
    ASSERT_EQ(options.builtInFormantNode().filters.size(), 2u);
    ASSERT_EQ(options.defaultFormantNode().filters.size(), 2u);

    // A merging read replaces the current default only. The built-in node keeps its two rows,
    // which is what makes the later reset possible.
    readFull(options,
        R"(<Options><DefaultFormantNode><Filters><Filter enabled="true" frequency="300"/></Filters>
           </DefaultFormantNode></Options>)",
        true);
    EXPECT_EQ(options.builtInFormantNode().filters.size(), 2u);
    ASSERT_EQ(options.defaultFormantNode().filters.size(), 1u);

    // The reset takes the built-in node back as a whole: two filters and smoothness 5.0.
    options.resetDefaultFormantNode();
    EXPECT_EQ(options.defaultFormantNode().filters.size(), 2u);
    EXPECT_DOUBLE_EQ(options.defaultFormantNode().smoothness, 5.0);

    // A node element without children changes neither node.
    readFull(options, R"(<Options><DefaultFormantNode smoothness="9"/></Options>)", false);
    EXPECT_DOUBLE_EQ(options.builtInFormantNode().smoothness, 5.0);
    EXPECT_EQ(options.defaultFormantNode().filters.size(), 2u);

    Node node;
    // The disabled row sits in the middle and the frequencies are unsorted, so finding 4000.0 at
    // index 1 shows that rows are neither dropped nor reordered.
    node.filters = { filterRow(true, 250.0), filterRow(false, 4000.0), filterRow(true, 900.0) };
    options.setDefaultFormantNode(node);
    ASSERT_EQ(options.defaultFormantNode().filters.size(), 3u);
    EXPECT_DOUBLE_EQ(options.defaultFormantNode().filters[1].frequency, 4000.0);
}

TEST(KalventGraphOptionsTest, DisplayGroupMergedChangesOnlyWhatTheElementCarries)
{
    // The reader has to merge whatever the flag says, and must leave the flag as it found it, so
    // both starting values are tried.
    for (bool flagBefore : { false, true }) {
        KalventGraphOptions options(false);
        options.drawTempered = false;
        options.numUndoSteps = 3;
        // The snapshot is taken after two fields were moved off their defaults, so an unwanted
        // reset would show up in the comparison.
        const XmlDocument before = write(options);
        MergeScope scope(flagBefore);
        // The parsed document is a temporary that lives until the end of this full expression, so
        // its root stays valid during the call.
        options.readDisplayGroupMerged(parse("<Options/>").root());
        EXPECT_EQ(attributesOf(write(options).root()), attributesOf(before.root()));
        EXPECT_EQ(LoadableFromXML::s_mergeFlag, flagBefore);

        options.readDisplayGroupMerged(parse(R"(<Options drawTempered="true" numUndoSteps="40"/>)").root());
        EXPECT_TRUE(options.drawTempered);
        EXPECT_EQ(options.numUndoSteps, 3); // a behaviour attribute
    }
}

TEST(KalventGraphOptionsTest, GroupMaskSelectsWhatIsWritten)
{
    XmlDocument doc("Options");
    XmlElement root = doc.root();
    // The mask limits the output to the 54 display names. The formant node and snapMode, the first
    // name of the other group, must both be missing.
    KalventGraphOptions(false).writeGroups(root, KalventGraphOptions::DisplayGroup);
    EXPECT_EQ(namesOf(root).size(), 54u);
    EXPECT_TRUE(root.firstChild("DefaultFormantNode").isNull());
    EXPECT_TRUE(root.attribute("snapMode").isNull());
}

TEST(KalventGraphOptionsTest, CursorAndVowelChartParts)
{
    KalventGraphOptions options(false);
    XmlDocument cursor("CursorSettings");
    XmlElement cursorRoot = cursor.root();
    options.writeCursorPart(cursorRoot);
    EXPECT_EQ(namesOf(cursorRoot),
        (std::vector<std::string> { "lockSelection2", "enableHoverCursor", "enableHoverSpectrum",
            "syncLTASwithSelection", "showFrequencyCursor", "showPlaybackCursor", "showTimeCursor",
            "showTimeRangeCrosshair", "showIntensityCursor" }));

    XmlDocument vowel("VowelChartSettings");
    XmlElement vowelRoot = vowel.root();
    options.writeVowelChartPart(vowelRoot);
    const std::vector<std::string> vowelNames = namesOf(vowelRoot);
    // Fatal, because the indexed checks below depend on the length.
    ASSERT_EQ(vowelNames.size(), 15u);
    EXPECT_EQ(vowelNames.front(), "vowelChartF1Min");
    EXPECT_EQ(vowelNames[9], "vowelChartShowControlPanel");
    EXPECT_EQ(vowelNames[10], "vowelChartControlRulers");
    EXPECT_EQ(vowelNames.back(), "vowelChartProfile");

    // drawAmbitus is present in the element but is not a cursor name, so the part reader passes
    // over it and the field keeps its true.
    options.readCursorPart(
        parse(R"(<C lockSelection2="false" showTimeCursor="false" drawAmbitus="false"/>)").root());
    EXPECT_FALSE(options.lockSelection2);
    EXPECT_FALSE(options.showTimeCursor);
    EXPECT_TRUE(options.drawAmbitus);

    // The vowel chart reader has the same limit: it takes its own three names and leaves
    // drawTempered unchanged.
    options.readVowelChartPart(parse(
        R"(<V vowelChartF1Max="900" vowelChartProfile="Tenor" vowelChartPlayFundamental="110"
              drawTempered="false"/>)")
                                   .root());
    EXPECT_DOUBLE_EQ(options.vowelChartF1Max, 900.0);
    EXPECT_EQ(options.vowelChartProfile, "Tenor");
    EXPECT_DOUBLE_EQ(options.vowelChartPlayFundamental, 110.0);
    EXPECT_TRUE(options.drawTempered);
}

TEST(KalventGraphOptionsTest, ClampingSetters)
{
    KalventGraphOptions options(false);
    struct SizeCase {
        int in;
        int out;
    };
    // Sizes go up to the next power of two: 3000 gives 4096 and 5 gives 8, while exact powers
    // stay. Zero and negative sizes give 1. INT_MAX gives 1 << 30, the largest power of two that
    // an int can hold, instead of overflowing.
    for (const SizeCase& c : { SizeCase { 3000, 4096 }, SizeCase { 4096, 4096 }, SizeCase { 0, 1 },
             SizeCase { -7, 1 }, SizeCase { 1, 1 }, SizeCase { 5, 8 }, SizeCase { INT_MAX, 1 << 30 } }) {
        options.setFrequencyFilterSize(c.in);
        EXPECT_EQ(options.frequencyFilterSize, c.out) << c.in;
    }
    // The frequency is held between 1 and 10, so 25 becomes 10 and INT_MIN becomes 1.
    for (const SizeCase& c :
        { SizeCase { 0, 1 }, SizeCase { 25, 10 }, SizeCase { 5, 5 }, SizeCase { INT_MIN, 1 } }) {
        options.setLevelMeterUpdateFreq(c.in);
        EXPECT_EQ(options.levelMeterUpdateFreq, c.out) << c.in;
    }
}

TEST(KalventGraphOptionsTest, PlaybackSpeedRemembersCustomSpeeds)
{
    KalventGraphOptions options(false);
    options.setPlaybackSpeed(0.75);
    EXPECT_DOUBLE_EQ(options.playbackSpeed, 0.75);
    EXPECT_DOUBLE_EQ(options.lastCustomPlaybackSpeed, 0.75);
    // The speeds 0.5, 1.0 and 2.0 change playback but are not remembered as custom. The comparison
    // has a tolerance: 2.0 + 1e-13 still counts as 2.0, although it is stored as given, while
    // 2.0001 further down is a custom speed.
    for (double preset : { 2.0, 0.5, 1.0, 2.0 + 1e-13 }) {
        options.setPlaybackSpeed(preset);
        EXPECT_DOUBLE_EQ(options.playbackSpeed, preset);
        EXPECT_DOUBLE_EQ(options.lastCustomPlaybackSpeed, 0.75) << preset;
    }
    options.setPlaybackSpeed(2.0001);
    EXPECT_DOUBLE_EQ(options.lastCustomPlaybackSpeed, 2.0001);
}

TEST(KalventGraphOptionsTest, FileFormatAndMidiExport)
{
    KalventGraphOptions options(false);
    EXPECT_EQ(options.getDefaultFileExtension(), "flac");
    // The extension is matched without regard to case.
    options.setDefaultFileFormatByExtension("WAV");
    EXPECT_EQ(options.getDefaultFileFormat(), 1);
    options.setDefaultFileFormatByExtension("ogg");
    EXPECT_EQ(options.getDefaultFileFormat(), 3);
    EXPECT_EQ(options.getDefaultFileExtension(), "ogg");
    options.setDefaultFileFormatByExtension("mp4");
    EXPECT_EQ(options.getDefaultFileExtension(), "mp4");

    // A format set out of range directly reads as the fall-back format.
    options.defaultFileFormat = 9;
    EXPECT_EQ(options.getDefaultFileExtension(), "flac");
    options.defaultFileFormat = -1;
    EXPECT_EQ(options.getDefaultFileExtension(), "flac");

    options.setMidiExport(0);
    EXPECT_EQ(options.midiExport, 0);
    // A setter call with an unsupported value is ignored and the 0 stays. This differs from
    // reading, where an out-of-range number gives 1.
    options.setMidiExport(2);
    EXPECT_EQ(options.midiExport, 0);
    options.setMidiExport(1);
    EXPECT_EQ(options.midiExport, 1);
}

TEST(KalventGraphOptionsTest, SnapModes)
{
    struct Case {
        int mode;
        int toggled;
        int chosen;
        int alternate;
    };
    // Toggling swaps 0 with 2 and 1 with 3. Applying the choice turns 1 into 3 and 2 into 0 and
    // keeps 0 and 3. The alternate mode equals the toggled one for these four. Unknown modes such
    // as 7 and -1 pass through both changes untouched, but their alternate is 0.
    for (const Case& c : { Case { 0, 2, 0, 2 }, Case { 1, 3, 3, 3 }, Case { 2, 0, 0, 0 }, Case { 3, 1, 3, 1 },
             Case { 7, 7, 7, 0 }, Case { -1, -1, -1, 0 } }) {
        KalventGraphOptions options(false);
        options.snapMode = c.mode;
        EXPECT_EQ(options.getSnapMode(false), c.mode);
        EXPECT_EQ(options.getSnapMode(true), c.alternate) << c.mode;
        options.toggleSnapToPeaks();
        EXPECT_EQ(options.snapMode, c.toggled) << c.mode;
        // Toggling has changed the field, so the mode is set again before the second operation.
        options.snapMode = c.mode;
        options.applySnapChoice();
        EXPECT_EQ(options.snapMode, c.chosen) << c.mode;
    }
}

TEST(KalventGraphOptionsTest, LogLevelOutOfRangeGivesTheDefault)
{
    KalventGraphOptions options(false);
    // Levels 0 to 8 are valid. 9 and -2 lie just outside and are reported as 3.
    for (auto [stored, level] :
        std::vector<std::pair<int, int>> { { 8, 8 }, { 0, 0 }, { 9, 3 }, { -2, 3 } }) {
        options.logLevel3 = stored;
        EXPECT_EQ(options.getLogLevel(), level) << stored;
    }
}

TEST(KalventGraphOptionsTest, AmplitudeZoomAndVibratoRecords)
{
    KalventGraphOptions options(false);
    options.maxAmplitude = 0.2;
    options.dbFloor = -90.0;
    options.dbRange = 20.0;
    options.resetAmplitudeZoom();
    EXPECT_DOUBLE_EQ(options.maxAmplitude, 1.0);
    EXPECT_DOUBLE_EQ(options.dbFloor, -60.0);
    EXPECT_DOUBLE_EQ(options.dbRange, 55.0);

    const uint32_t bit = Options::WindowLayout::VibratoViewBit;
    struct Case {
        bool rate;
        bool extent;
        bool shown;
    };
    // The view bit follows either flag, so it is on when rate or extent is shown. The case with
    // both off comes last, after the bit has been set, and therefore proves that it is cleared.
    for (const Case& c :
        { Case { false, true, true }, Case { true, false, true }, Case { false, false, false } }) {
        options.vibratoDisplaySettings.showRate = c.rate;
        options.vibratoDisplaySettings.showExtent = c.extent;
        // The mask is brought up to date by this call, so it has to follow changes to the two
        // flags.
        options.updateVibratoViewVisibility();
        EXPECT_EQ((options.windowLayout.windowVisibility & bit) != 0, c.shown);
    }
    options.vibratoDisplaySettings.showRate = true;
    options.vibratoDisplaySettings.showExtent = true;
    options.clearVibratoFlags();
    EXPECT_FALSE(options.vibratoDisplaySettings.showRate);
    EXPECT_FALSE(options.vibratoDisplaySettings.showExtent);
}

TEST(KalventGraphOptionsTest, DisplayModeStrategyFollowsTheMode)
{
    KalventGraphOptions options(false);
    // The mode is changed directly on the field, so the returned strategy has to match the current
    // value at every call.
    for (unsigned mode : { 1u, 2u, 3u }) {
        options.analyzerDisplayMode = mode;
        EXPECT_EQ(options.getAnalyzerDisplayMode().mode(), static_cast<int>(mode));
    }
}

TEST(KalventGraphOptionsTest, OwnedRecordsStartFromTheirDefaults)
{
    KalventGraphOptions options(false);
    EXPECT_EQ(options.colorGradient().sliders().size(), 7u); // the compiled-in default gradient
    EXPECT_TRUE(options.analyzerDisplayType().displaySpectrogram);
    EXPECT_TRUE(options.expansionState().nodes.empty());
    EXPECT_EQ(options.auxWindowLayout().elementName(), "AuxWindowLayout2");
    EXPECT_EQ(options.searchTerms().elementName(), "SearchTerms");
    EXPECT_TRUE(options.defaultFormantNode().filters.empty());
    EXPECT_DOUBLE_EQ(options.defaultFormantNode().smoothness, 20.0);
}

TEST(KalventGraphOptionsTest, OnlyTheFirstRequestedInstanceIsRegistered)
{
    // Holds only while no registered instance is alive. It is fatal because every check below
    // builds on it.
    ASSERT_EQ(KalventGraphOptions::registered(), nullptr);
    // With nothing registered, global() still returns a usable object.
    KalventGraphOptions& fallback = KalventGraphOptions::global();
    {
        // The first object that asks for registration becomes the global one. The second also asks
        // but does not replace it, and the third does not ask at all.
        KalventGraphOptions engine(true);
        KalventGraphOptions second(true);
        KalventGraphOptions scratch(false);
        EXPECT_EQ(KalventGraphOptions::registered(), &engine);
        EXPECT_EQ(&KalventGraphOptions::global(), &engine);
    }
    // Once the block has ended the registration is empty again, so no pointer to the destroyed
    // object remains.
    EXPECT_EQ(KalventGraphOptions::registered(), nullptr);
    // The same address as before shows that the fall-back object is kept and not created anew for
    // each call.
    EXPECT_EQ(&KalventGraphOptions::global(), &fallback);
    EXPECT_EQ(fallback.mp3PresetMode, 2);
}

} // namespace
