/*
 * Moves the option fields to and from XML through two tables that bind an attribute name to a
 * member pointer and a reading rule. readGroups sends each row through readRow, then
 * applySafeModeRule and applyPaneRule correct combinations that single rows cannot exclude. The
 * shared s_mergeFlag decides what absence means: when it is off, readFromElement resets to
 * defaults first; when it is on, absent attributes leave their fields alone. The cursor and vowel
 * chart parts reuse the same tables, filtered by a tag. Apart from setSyncRulersAcrossWindows, the
 * setters here do not call the notify methods, so callers do that themselves.
 */
#include "Settings/Options/KalventGraphOptions.h"

#include "Core/Listeners/ListenerList.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Settings/Options/AmplitudeChangeListener.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Layout/AuxWindowLayout.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/EnumAttribute.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "Settings/Options/OutputZoomListener.h"
#include "Settings/Video/VideoOptions.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>
#include <vector>

namespace Options {

namespace {

// The object that global() hands out. It is not owned here: the constructor sets it and the
// destructor of the same object clears it.
KalventGraphOptions* s_registered = nullptr;

using Self = OptionAttributes;
using Field = std::variant<bool Self::*, int Self::*, unsigned Self::*, double Self::*, std::string Self::*>;

enum class Rule {
    Plain, // a present, non-empty value replaces the field
    Enum, // low..high, else fallback; absent: kept while merging, else fallback
    MidiExport, // present: 1 unless it reads 0 (empty reads 0); absent as Enum with fallback 1
    LogLevel, // as Enum; when absent, the old name: 0..6 taken, 7 means 8, else 3
    UserFileOnly, // plain, but only inside a UserSettingsScope while merging
};

// The profile parts that share attributes with the groups.
enum class Part { None, CursorLock, Cursor, VowelChart, VowelPlayback };

// The tables fill this by position, so the order of the members matters. A row with only a name
// and a field is a Plain row; low, high, fallback and oldName are used only by the rules that
// check a range or an older name.
struct Row {
    const char* name;
    Field field;
    Rule rule = Rule::Plain;
    int low = 0;
    int high = 0;
    int fallback = 0;
    const char* oldName = nullptr;
    Part part = Part::None;
};

Row enumRow(const char* name, Field field, int low, int high, int fallback, const char* oldName = nullptr)
{
    return Row { name, field, Rule::Enum, low, high, fallback, oldName };
}

// Rows made here keep the Plain rule, so reading a part leaves a field alone when its attribute is
// absent.
Row partRow(const char* name, Field field, Part part)
{
    Row row { name, field };
    row.part = part;
    return row;
}

// Built once, on the first call. Rows are read and written in this order. A value of 0 for
// analyzerDisplayMode passes its row, but applyPaneRule turns it into 2 afterwards.
const std::vector<Row>& displayRows()
{
    static const std::vector<Row> rows = {
        enumRow("analyzerDisplayMode", &Self::analyzerDisplayMode, 0, 3, 2),
        { "drawAmbitus", &Self::drawAmbitus },
        { "drawTransparentSliders", &Self::drawTransparentSliders },
        { "sliderTransparencyValue", &Self::sliderTransparencyValue },
        { "ambitusViewTransparency", &Self::ambitusViewTransparency },
        { "drawTempered", &Self::drawTempered },
        enumRow("frequencyBackgroundLineTypeLin", &Self::frequencyBackgroundLineTypeLin, 0, 2, 1),
        enumRow("frequencyBackgroundLineTypeLog", &Self::frequencyBackgroundLineTypeLog, 0, 2, 0,
            "frequencyBackgroundLineType"),
        { "frequencyBackgroundLineSpacing", &Self::frequencyBackgroundLineSpacing },
        { "drawDecibelLines", &Self::drawDecibelLines },
        { "toolbarIconSize", &Self::toolbarIconSize },
        { "toolbarsFloatable", &Self::toolbarsFloatable },
        { "enableSoundGeneratorTransparency", &Self::enableSoundGeneratorTransparency },
        { "soundGeneratorTransparency", &Self::soundGeneratorTransparency },
        { "soundGeneratorScaleFactor", &Self::soundGeneratorScaleFactor },
        { "fixedTimelineRangeSeconds", &Self::fixedTimelineRangeSeconds },
        { "useCurrentPeakAsColorMapTop", &Self::useCurrentPeakAsColorMapTop },
        enumRow("scrollType", &Self::scrollType, 0, 1, 0),
        { "lastOptionsPage", &Self::lastOptionsPage },
        { "optionsPageExpansion", &Self::optionsPageExpansion },
        { "activeRecordingSettingsTab", &Self::activeRecordingSettingsTab },
        { "activeNavigationSettingsTab", &Self::activeNavigationSettingsTab },
        { "activeColorSchemeTab", &Self::activeColorSchemeTab },
        { "activeAnalyzerViewTab", &Self::activeAnalyzerViewTab },
        { "activeToneGeneratorTab", &Self::activeToneGeneratorTab },
        { "activeAnalysisViewTab", &Self::activeAnalysisViewTab },
        { "analysisViewShowFullSpectrumRange", &Self::analysisViewShowFullSpectrumRange },
        { "expandEditMarkerPanel", &Self::expandEditMarkerPanel },
        { "hideKeysThatDontFit", &Self::hideKeysThatDontFit },
        { "maxAmplitude", &Self::maxAmplitude },
        { "dbFloor", &Self::dbFloor },
        { "dbRange", &Self::dbRange },
        { "showAdvancedAnalyzerSettings", &Self::showAdvancedAnalyzerSettings },
        { "showAdvancedRecordingSettings", &Self::showAdvancedRecordingSettings },
        partRow("enableHoverCursor", &Self::enableHoverCursor, Part::Cursor),
        partRow("enableHoverSpectrum", &Self::enableHoverSpectrum, Part::Cursor),
        partRow("syncLTASwithSelection", &Self::syncLTASwithSelection, Part::Cursor),
        partRow("showFrequencyCursor", &Self::showFrequencyCursor, Part::Cursor),
        partRow("showPlaybackCursor", &Self::showPlaybackCursor, Part::Cursor),
        partRow("showTimeCursor", &Self::showTimeCursor, Part::Cursor),
        partRow("showTimeRangeCrosshair", &Self::showTimeRangeCrosshair, Part::Cursor),
        partRow("showIntensityCursor", &Self::showIntensityCursor, Part::Cursor),
        partRow("vowelChartF1Min", &Self::vowelChartF1Min, Part::VowelChart),
        partRow("vowelChartF1Max", &Self::vowelChartF1Max, Part::VowelChart),
        partRow("vowelChartF2Min", &Self::vowelChartF2Min, Part::VowelChart),
        partRow("vowelChartF2Max", &Self::vowelChartF2Max, Part::VowelChart),
        partRow("vowelChartIsLog", &Self::vowelChartIsLog, Part::VowelChart),
        partRow("vowelChartLockAspectRatio", &Self::vowelChartLockAspectRatio, Part::VowelChart),
        partRow("vowelChartShowResonanceMatrix", &Self::vowelChartShowResonanceMatrix, Part::VowelChart),
        partRow("vowelChartHarmonicVowels", &Self::vowelChartHarmonicVowels, Part::VowelChart),
        partRow("vowelChartShowNoteNames", &Self::vowelChartShowNoteNames, Part::VowelChart),
        partRow("vowelChartShowControlPanel", &Self::vowelChartShowControlPanel, Part::VowelChart),
        { "syncRulersAcrossWindows", &Self::syncRulersAcrossWindows },
        { "filterListContent", &Self::filterListContent },
    };
    return rows;
}

// The fallback of iconTheme, 2, lies outside its readable range 0..1 on purpose of the row: a
// stored 2 is out of range and ends at the same 2, which is also the constructor's starting value.
const std::vector<Row>& behaviourRows()
{
    static const std::vector<Row> rows = {
        enumRow("snapMode", &Self::snapMode, 0, 3, 2),
        { "remoteControlSingleSlider", &Self::remoteControlSingleSlider },
        { "pianoSetsActiveSlider", &Self::pianoSetsActiveSlider },
        { "minSelectionSizePx", &Self::minSelectionSizePx },
        { "showContextMenuTitles", &Self::showContextMenuTitles },
        { "showSpectrogramOrientation", &Self::showSpectrogramOrientation },
        { "showTouchGestureHelp", &Self::showTouchGestureHelp },
        { "enableDirectionalPinch", &Self::enableDirectionalPinch },
        { "pinchSensitivityPercent", &Self::pinchSensitivityPercent },
        { "loopSelection", &Self::loopSelection },
        { "loopEntireFile", &Self::loopEntireFile },
        { "startPlaybackOnGenerate", &Self::startPlaybackOnGenerate },
        { "fadeInOutTimeMs2", &Self::fadeInOutTimeMs2 },
        { "playbackSpeed", &Self::playbackSpeed },
        { "lastCustomPlaybackSpeed", &Self::lastCustomPlaybackSpeed },
        { "useTimeStretchPlayback", &Self::useTimeStretchPlayback },
        { "disableSleepWhileRecording", &Self::disableSleepWhileRecording },
        { "initialTimeRangeSeconds", &Self::initialTimeRangeSeconds },
        { "reopenAtLastTimeRange", &Self::reopenAtLastTimeRange },
        { "initialNumSliders", &Self::initialNumSliders },
        { "playSlidersInStereo", &Self::playSlidersInStereo },
        { "showOscilloscopeWhileRecording", &Self::showOscilloscopeWhileRecording },
        { "analysisViewUpdatesPerSecond", &Self::analysisViewUpdatesPerSecond },
        enumRow("iconTheme", &Self::iconTheme, 0, 1, 2),
        { "logLevel3", &Self::logLevel3, Rule::LogLevel, 0, 8, 3, "logLevel2" },
        { "measurePerformance", &Self::measurePerformance },
        { "reopenLastSession", &Self::reopenLastSession },
        { "autoShowVideoOnRecord", &Self::autoShowVideoOnRecord },
        { "videoHardwareDecoding", &Self::videoHardwareDecoding },
        { "highlightCachedVideoFrames", &Self::highlightCachedVideoFrames },
        { "numCachedConvertedFiles", &Self::numCachedConvertedFiles },
        { "enableLevelMeter", &Self::enableLevelMeter },
        { "levelMeterRange", &Self::levelMeterRange },
        { "levelMeterUpdateFreq", &Self::levelMeterUpdateFreq },
        { "levelPeakHistorySecs", &Self::levelPeakHistorySecs },
        { "normalizeToDB", &Self::normalizeToDB },
        { "normalizeStereoSeparately", &Self::normalizeStereoSeparately },
        partRow("lockSelection2", &Self::lockSelection2, Part::CursorLock),
        { "autoCheckUpdates", &Self::autoCheckUpdates },
        { "useVideo", &Self::useVideo },
        { "numUndoSteps", &Self::numUndoSteps },
        enumRow("defaultFileFormat", &Self::defaultFileFormat, 0, 4, 1),
        enumRow("mp3PresetMode", &Self::mp3PresetMode, 0, 4, 3),
        { "oggQuality", &Self::oggQuality },
        { "midiExport", &Self::midiExport, Rule::MidiExport, 0, 1, 1 },
        { "midiExportRoundToPianoNotes", &Self::midiExportRoundToPianoNotes },
        { "showExportedFilesInExplorer", &Self::showExportedFilesInExplorer },
        { "saveExportProfile", &Self::saveExportProfile },
        { "insertSilenceLength", &Self::insertSilenceLength },
        { "insertSilenceAfterTake", &Self::insertSilenceAfterTake },
        { "clearRecordingTimeS", &Self::clearRecordingTimeS },
        { "autoStartRecording", &Self::autoStartRecording },
        { "closeFilesWithoutConfirmation", &Self::closeFilesWithoutConfirmation },
        { "autoPasteWeblinks", &Self::autoPasteWeblinks },
        { "defaultRecordingFolder", &Self::defaultRecordingFolder },
        { "lameDllPath", &Self::lameDllPath, Rule::UserFileOnly },
        partRow("vowelChartControlRulers", &Self::vowelChartControlRulers, Part::VowelPlayback),
        partRow("vowelChartControlFilters", &Self::vowelChartControlFilters, Part::VowelPlayback),
        partRow("vowelChartPlayVowels", &Self::vowelChartPlayVowels, Part::VowelPlayback),
        partRow("vowelChartPlayFundamental", &Self::vowelChartPlayFundamental, Part::VowelPlayback),
        partRow("vowelChartProfile", &Self::vowelChartProfile, Part::VowelPlayback),
        { "playSignalWhileRecording", &Self::playSignalWhileRecording },
        { "signalFrequency", &Self::signalFrequency },
        { "signalPhaseRatio", &Self::signalPhaseRatio },
        { "frequencyFilterSize", &Self::frequencyFilterSize },
    };
    return rows;
}

// An enumerated value held in an int or an unsigned field.
int enumValue(const Self& values, const Field& field)
{
    // get_if gives a pointer to the stored member pointer, so one star belongs to the member
    // access and the other dereferences the result.
    if (auto* asUnsigned = std::get_if<unsigned Self::*>(&field))
        return static_cast<int>(values.**asUnsigned);
    // Any other field type makes std::get throw, so Enum rows must name an int or an unsigned
    // member.
    return values.*std::get<int Self::*>(field);
}

void setEnumValue(Self& values, const Field& field, int value)
{
    if (auto* asUnsigned = std::get_if<unsigned Self::*>(&field))
        values.** asUnsigned = static_cast<unsigned>(value);
    else
        values.*std::get<int Self::*>(field) = value;
}

// std::visit picks the branch by the member's type at compile time. The last branch serves
// unsigned, the one type of Field not tested by name, so a type added to Field needs its own
// branch before it.
void readPlain(Self& values, const Field& field, const XmlAttribute& attribute)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                getAttributeBool(values.*member, attribute);
            else if constexpr (std::is_same_v<T, int>)
                getAttributeInt(values.*member, attribute);
            else if constexpr (std::is_same_v<T, double>)
                getAttributeDouble(values.*member, attribute);
            else if constexpr (std::is_same_v<T, std::string>)
                getAttributeString(values.*member, attribute);
            else
                getAttributeUInt(values.*member, attribute);
        },
        field);
}

void readOldLogLevel(int& field, const XmlAttribute& old)
{
    if (old.isNull()) {
        // While merging, a file with neither the new nor the old attribute leaves the level as it
        // is.
        if (!LoadableFromXML::s_mergeFlag)
            field = 3;
        return;
    }
    // Starting from -1 sends a value that getAttributeInt does not fill in to the default 3.
    int value = -1;
    getAttributeInt(value, old);
    // Only the old 7 is renumbered: 5 stays 5, 7 becomes 8, and an old 8 or 9 is out of range and
    // gives 3.
    field = value == 7 ? 8 : (value >= 0 && value <= 6 ? value : 3);
}

// Reads one row by its rule. trustedLibraryPath matters only to UserFileOnly rows; the part
// readers pass false, which changes nothing for them because their rows are all Plain.
void readRow(Self& values, const Row& row, const XmlElement& element, bool trustedLibraryPath)
{
    XmlAttribute attribute = element.attribute(row.name);
    switch (row.rule) {
    case Rule::Plain:
        readPlain(values, row.field, attribute);
        return;
    case Rule::UserFileOnly:
        // Both conditions are needed: the caller must have opened a UserSettingsScope and the read
        // must be a merge. Otherwise the field keeps its value even if the element has the
        // attribute.
        if (trustedLibraryPath && LoadableFromXML::s_mergeFlag)
            readPlain(values, row.field, attribute);
        return;
    case Rule::Enum: {
        // The old name is consulted only when the new one is absent, so a file that has both
        // follows the new one.
        if (attribute.isNull() && row.oldName)
            attribute = element.attribute(row.oldName);
        // Read through an int so that an unsigned field cannot wrap into range.
        int value = enumValue(values, row.field);
        readEnumAttribute(value, attribute, row.low, row.high, row.fallback);
        setEnumValue(values, row.field, value);
        return;
    }
    case Rule::MidiExport: {
        int& field = values.*std::get<int Self::*>(row.field);
        // Absence is settled here, before the value is parsed, because the local 0 below would
        // otherwise turn a missing attribute into 0.
        if (attribute.isNull()) {
            if (!LoadableFromXML::s_mergeFlag)
                field = row.fallback;
            return;
        }
        int value = 0;
        getAttributeInt(value, attribute);
        // Any non-zero number counts as on, so 5 and -1 both give 1 and the field stays within
        // 0..1.
        field = value != 0 ? 1 : 0;
        return;
    }
    case Rule::LogLevel: {
        int& field = values.*std::get<int Self::*>(row.field);
        // The old attribute has its own numbering, so it goes through readOldLogLevel and cannot
        // share the oldName path of the Enum rule.
        if (attribute.isNull())
            readOldLogLevel(field, element.attribute(row.oldName));
        else
            readEnumAttribute(field, attribute, row.low, row.high, row.fallback);
        return;
    }
    }
}

// Writes the field under its current name whatever the rule, so older names are read but not
// written back. The values are not checked here; what a field holds is what is stored.
void writeRow(const Self& values, const Row& row, XmlElement& element)
{
    XmlAttribute attribute = element.getOrCreateAttribute(row.name);
    // values is const here, so the member's type carries a const that must be stripped too, or
    // none of the type tests would match.
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                setAttributeBool(attribute, values.*member);
            else if constexpr (std::is_same_v<T, int>)
                setAttributeInt(attribute, values.*member);
            else if constexpr (std::is_same_v<T, double>)
                setAttributeDouble(attribute, values.*member);
            else if constexpr (std::is_same_v<T, std::string>)
                attribute.setValue(values.*member);
            else
                setAttributeUInt(attribute, values.*member);
        },
        row.field);
}

// Relative equality: |a - b| * 10^12 at most the smaller magnitude.
bool nearlyEqual(double a, double b)
{
    // Scaling by the smaller magnitude makes the tolerance relative: 1.0 and 1.0 + 1e-13 match,
    // since 0.1 <= 1, while 1.0 and 1.000001 do not. Zero matches only zero, because the right
    // side is then 0.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

// Allows UserFileOnly rows to be read for as long as the scope lives. The earlier state is saved
// and put back by the destructor, so scopes can be nested. The options object must outlive the
// scope.
KalventGraphOptions::UserSettingsScope::UserSettingsScope(KalventGraphOptions& options)
    : m_options(options)
    , m_previous(options.m_readsUserSettings)
{
    m_options.m_readsUserSettings = true;
}

KalventGraphOptions::UserSettingsScope::~UserSettingsScope()
{
    m_options.m_readsUserSettings = m_previous;
}

// The first object that asks to be registered wins; later ones do not replace it while it lives.
// The owned objects are created in the initialiser list because setDefaults already uses the
// display type through applyPaneRule.
KalventGraphOptions::KalventGraphOptions(bool registerAsGlobal)
    : m_expansionState(std::make_unique<ExpansionState>())
    , m_colorGradient(std::make_unique<ColorGradientModel>(true))
    , m_analyzerDisplayType(std::make_unique<AnalyzerDisplayType>())
    , m_videoOptions(std::make_unique<VideoOptions>(false))
    , m_searchTerms(std::make_unique<SearchHistoryData>())
    , m_auxWindowLayout(std::make_unique<AuxWindowLayout>())
    , m_builtInFormantNode(std::make_unique<ToneGeneratorOptions::Node>())
    , m_defaultFormantNode(std::make_unique<ToneGeneratorOptions::Node>())
{
    // Set before setDefaults, which carries the current iconTheme over and so needs a defined
    // value.
    iconTheme = 2;
    setDefaults(false);
    if (registerAsGlobal && !s_registered)
        s_registered = this;
}

KalventGraphOptions::~KalventGraphOptions()
{
    // Objects that were never registered must not clear the pointer to the one that is.
    if (s_registered == this)
        s_registered = nullptr;
}

KalventGraphOptions* KalventGraphOptions::registered()
{
    return s_registered;
}

KalventGraphOptions& KalventGraphOptions::global()
{
    // Checked on each call, so an object registered later takes over from the fallback. A
    // reference obtained before that still points to the fallback.
    if (s_registered)
        return *s_registered;
    static KalventGraphOptions fallback(false);
    return fallback;
}

void KalventGraphOptions::readFromElement(const XmlElement& element)
{
    // A full read starts from defaults, so that Plain rows absent from the element do not keep
    // values from an earlier state. A merge skips this and changes only what the element provides.
    if (!s_mergeFlag)
        setDefaults(false);
    readGroups(element, AllGroups);
}

void KalventGraphOptions::writeToElement(XmlElement& element) const
{
    writeGroups(element, AllGroups);
}

// mask is a set of group bits. The rules at the end run for whichever groups were read, since rows
// can switch on what safe mode forbids or leave no pane selected.
void KalventGraphOptions::readGroups(const XmlElement& element, int mask)
{
    if (mask & DisplayGroup) {
        for (const Row& row : displayRows())
            readRow(*this, row, element, m_readsUserSettings);
    }
    if (mask & BehaviourGroup) {
        for (const Row& row : behaviourRows())
            readRow(*this, row, element, m_readsUserSettings);
        // These two fields have Plain rows without a range, so they are bounded after the rows: a
        // time range of 0 becomes 1, an update frequency of 25 becomes 10.
        initialTimeRangeSeconds = std::max(initialTimeRangeSeconds, 1);
        levelMeterUpdateFreq = std::clamp(levelMeterUpdateFreq, 1, 10);

        const XmlElement node = element.firstChild("DefaultFormantNode");
        // A missing or childless node leaves both formant nodes as they are.
        if (node && !node.children().empty()) {
            // A merge changes only the current node. A full read also replaces the built-in node,
            // which is what resetDefaultFormantNode later returns to.
            if (s_mergeFlag) {
                m_defaultFormantNode->readElement(node);
            } else {
                m_builtInFormantNode->readElement(node);
                *m_defaultFormantNode = *m_builtInFormantNode;
            }
        }
    }
    applySafeModeRule();
    applyPaneRule();
}

void KalventGraphOptions::writeGroups(XmlElement& element, int mask) const
{
    if (mask & DisplayGroup) {
        for (const Row& row : displayRows())
            writeRow(*this, row, element);
    }
    if (mask & BehaviourGroup) {
        for (const Row& row : behaviourRows())
            writeRow(*this, row, element);
        XmlElement node = element.getOrCreateChild("DefaultFormantNode");
        // Only the current node is written. The built-in one is not stored separately, so a full
        // read of this output makes the current node the new built-in.
        m_defaultFormantNode->writeElement(node);
    }
}

void KalventGraphOptions::readDisplayGroupMerged(const XmlElement& element)
{
    // The member initialiser saves the flag before the constructor body sets it, and the
    // destructor restores it even if reading throws. The flag is shared by other loads, so it must
    // not stay changed.
    struct MergeFlagScope {
        bool previous = s_mergeFlag;
        MergeFlagScope() { s_mergeFlag = true; }
        ~MergeFlagScope() { s_mergeFlag = previous; }
    } scope;
    readGroups(element, DisplayGroup);
}

// Goes through both tables because the selection lock sits among the behaviour rows and the cursor
// rows among the display rows. Neither rule of readGroups is run, as none of these rows touches
// the fields the rules depend on.
void KalventGraphOptions::readCursorPart(const XmlElement& element)
{
    for (const Row& row : behaviourRows()) {
        if (row.part == Part::CursorLock)
            readRow(*this, row, element, false);
    }
    for (const Row& row : displayRows()) {
        if (row.part == Part::Cursor)
            readRow(*this, row, element, false);
    }
}

void KalventGraphOptions::writeCursorPart(XmlElement& element) const
{
    for (const Row& row : behaviourRows()) {
        if (row.part == Part::CursorLock)
            writeRow(*this, row, element);
    }
    for (const Row& row : displayRows()) {
        if (row.part == Part::Cursor)
            writeRow(*this, row, element);
    }
}

// Takes the chart's look from the display rows and its playback settings from the behaviour rows.
// Tagging a new row with one of the two parts is enough to have it read and written here.
void KalventGraphOptions::readVowelChartPart(const XmlElement& element)
{
    for (const Row& row : displayRows()) {
        if (row.part == Part::VowelChart)
            readRow(*this, row, element, false);
    }
    for (const Row& row : behaviourRows()) {
        if (row.part == Part::VowelPlayback)
            readRow(*this, row, element, false);
    }
}

void KalventGraphOptions::writeVowelChartPart(XmlElement& element) const
{
    for (const Row& row : displayRows()) {
        if (row.part == Part::VowelChart)
            writeRow(*this, row, element);
    }
    for (const Row& row : behaviourRows()) {
        if (row.part == Part::VowelPlayback)
            writeRow(*this, row, element);
    }
}

// Resets the attribute fields except for the icon theme, the library path and the vowel chart
// profile, which are carried over. The analysis settings are reset only on request;
// readFromElement and the constructor leave them out.
void KalventGraphOptions::setDefaults(bool includeAnalysis)
{
    const int keptIconTheme = iconTheme;
    std::string keptLameDllPath = std::move(lameDllPath);
    std::string keptVowelChartProfile = std::move(vowelChartProfile);
    // The cast limits the assignment to the attribute base, so the listeners and the owned objects
    // of this class stay in place. The three kept values have to be saved before this line and
    // restored after it.
    static_cast<OptionAttributes&>(*this) = OptionAttributes();
    iconTheme = keptIconTheme;
    lameDllPath = std::move(keptLameDllPath);
    vowelChartProfile = std::move(keptVowelChartProfile);

    if (includeAnalysis) {
        analyzerData.setDefaults();
        m_analyzerDisplayType->setDefaults();
    }
    // The rules come last because the fresh defaults may conflict with them.
    applySafeModeRule();
    applyPaneRule();
}

// Switching safe mode off does not bring back the level meter or automatic recording; both keep
// the value they have at that moment.
void KalventGraphOptions::setSafeMode(bool on)
{
    safeMode = on;
    applySafeModeRule();
}

// Has to run again after anything that may set these two fields, which is why readGroups and
// setDefaults both end with it.
void KalventGraphOptions::applySafeModeRule()
{
    if (safeMode) {
        enableLevelMeter = false;
        autoStartRecording = false;
    }
}

// Keeps at least one of the two low bits of analyzerDisplayMode set. With 1, 2 or 3 nothing
// changes; with 0 the mode becomes 2, and the spectrogram is switched on if the display type shows
// neither it nor pitch in the spectrogram.
void KalventGraphOptions::applyPaneRule()
{
    if ((analyzerDisplayMode & 3u) != 0)
        return;
    analyzerDisplayMode = 2;
    AnalyzerDisplayType& type = *m_analyzerDisplayType;
    if (!type.displaySpectrogram && !type.isPitchInSpectrogram())
        type.displaySpectrogram = true;
}

// The list holds plain pointers, so a listener has to be removed before it is destroyed.
void KalventGraphOptions::addOptionsChangeListener(OptionsChangeListener* listener)
{
    addListenerOnce(m_optionsChangeListeners, listener);
}

void KalventGraphOptions::removeOptionsChangeListener(OptionsChangeListener* listener)
{
    removeListener(m_optionsChangeListeners, listener);
}

void KalventGraphOptions::addOutputZoomListener(OutputZoomListener* listener)
{
    addListenerOnce(m_outputZoomListeners, listener);
}

void KalventGraphOptions::removeOutputZoomListener(OutputZoomListener* listener)
{
    removeListener(m_outputZoomListeners, listener);
}

void KalventGraphOptions::addAmplitudeChangeListener(AmplitudeChangeListener* listener)
{
    addListenerOnce(m_amplitudeListeners, listener);
}

void KalventGraphOptions::removeAmplitudeChangeListener(AmplitudeChangeListener* listener)
{
    removeListener(m_amplitudeListeners, listener);
}

// Tells each listener except the sender; a null sender excludes nobody. sender is compared with
// the address of the OptionsChangeListener part, so a class with several bases must pass its
// pointer converted to that type first.
void KalventGraphOptions::notifyOptionsChanged(const void* sender)
{
    // Iterating over a copy lets a listener add or remove entries during the call without
    // invalidating the loop. One removed in mid-round is still called, so it must stay alive until
    // the round ends.
    const std::vector<OptionsChangeListener*> listeners = m_optionsChangeListeners;
    for (OptionsChangeListener* listener : listeners) {
        if (static_cast<const void*>(listener) != sender)
            listener->optionsChanged();
    }
}

void KalventGraphOptions::notifyColorMapRangeChanged()
{
    // Copied for the same reason as in notifyOptionsChanged. There is no sender here, so the
    // object that made the change is called as well if it is registered.
    const std::vector<OutputZoomListener*> listeners = m_outputZoomListeners;
    for (OutputZoomListener* listener : listeners)
        listener->colorMapRangeChanged();
}

void KalventGraphOptions::notifyFrequencyRangeChanged()
{
    const std::vector<OutputZoomListener*> listeners = m_outputZoomListeners;
    for (OutputZoomListener* listener : listeners)
        listener->frequencyRangeChanged();
}

void KalventGraphOptions::notifyNormalizedSpectrumRangeChanged()
{
    const std::vector<OutputZoomListener*> listeners = m_outputZoomListeners;
    for (OutputZoomListener* listener : listeners)
        listener->normalizedSpectrumRangeChanged();
}

void KalventGraphOptions::notifyAmplitudeChanged()
{
    const std::vector<AmplitudeChangeListener*> listeners = m_amplitudeListeners;
    for (AmplitudeChangeListener* listener : listeners)
        listener->amplitudeChanged();
}

// Uses the same bounds as readGroups; change both together, or a value set here may be altered by
// the next load.
void KalventGraphOptions::setLevelMeterUpdateFreq(int n)
{
    levelMeterUpdateFreq = std::clamp(n, 1, 10);
}

// Rounds up to a power of two: 1000 gives 1024, 1024 stays 1024, and 1 or less, negative numbers
// included, gives 1.
void KalventGraphOptions::setFrequencyFilterSize(int n)
{
    // The largest power of two an int holds bounds the result.
    constexpr int kLargest = 1 << 30;
    int size = 1;
    // The second condition stops the doubling at 2^30; without it a larger n would overflow the
    // int.
    while (size < n && size < kLargest)
        size *= 2;
    frequencyFilterSize = size;
}

void KalventGraphOptions::setPlaybackSpeed(double speed)
{
    playbackSpeed = speed;
    // The three fixed speeds are not remembered as custom. After 1.5 and then 1.0, playbackSpeed
    // is 1.0 and lastCustomPlaybackSpeed is still 1.5.
    if (!nearlyEqual(speed, 0.5) && !nearlyEqual(speed, 1.0) && !nearlyEqual(speed, 2.0))
        lastCustomPlaybackSpeed = speed;
}

// Only sets the fields; telling the amplitude or zoom listeners is left to the caller.
void KalventGraphOptions::resetAmplitudeZoom()
{
    maxAmplitude = 1.0;
    dbFloor = -60.0;
    dbRange = 55.0;
}

void KalventGraphOptions::setSyncRulersAcrossWindows(bool on)
{
    // Leaving early when nothing changes avoids needless notifications, and stops a listener that
    // sets the same value again from starting another round.
    if (on == syncRulersAcrossWindows)
        return;
    syncRulersAcrossWindows = on;
    // Sent after the field is set so that listeners see the new value; the null sender means that
    // none is left out.
    notifyOptionsChanged(nullptr);
}

// The index in kDefaultFileExtensions is also the stored format number, so the order of that array
// must match the numbering. The comparison is exact, including case, and an unknown extension
// keeps the current format.
void KalventGraphOptions::setDefaultFileFormatByExtension(const std::string& extension)
{
    for (int i = 0; i < 5; ++i) {
        if (extension == kDefaultFileExtensions[i]) {
            defaultFileFormat = i;
            return;
        }
    }
}

// Values above 1 are ignored, not clamped. A negative int passed in wraps to a large unsigned
// number and is ignored as well.
void KalventGraphOptions::setMidiExport(unsigned value)
{
    if (value <= 1)
        midiExport = static_cast<int>(value);
}

void KalventGraphOptions::toggleSnapToPeaks()
{
    // Swaps 0 with 2 and 1 with 3, so toggling twice returns to the starting mode. An out-of-range
    // mode is left alone, which also keeps the array access in bounds.
    static constexpr int kNext[4] = { 2, 3, 0, 1 };
    if (snapMode >= 0 && snapMode <= 3)
        snapMode = kNext[snapMode];
}

void KalventGraphOptions::applySnapChoice()
{
    // Even modes become 0 and odd modes become 3, so 2 gives 0 and 1 gives 3. Applying it twice
    // has the same effect as once.
    static constexpr int kChoice[4] = { 0, 3, 0, 3 };
    if (snapMode >= 0 && snapMode <= 3)
        snapMode = kChoice[snapMode];
}

// Copies into the current node and leaves the built-in one untouched, so resetDefaultFormantNode
// can still undo it.
void KalventGraphOptions::setDefaultFormantNode(const ToneGeneratorOptions::Node& node)
{
    *m_defaultFormantNode = node;
}

// Returns to the node from the last full read that contained one, or to the one made by the
// constructor if there was none.
void KalventGraphOptions::resetDefaultFormantNode()
{
    *m_defaultFormantNode = *m_builtInFormantNode;
}

void KalventGraphOptions::clearVibratoFlags()
{
    vibratoDisplaySettings.setShowRate(false);
    vibratoDisplaySettings.setShowExtent(false);
}

// The view is shown when at least one of the two flags is set, so this has to be called again
// after either flag changes.
void KalventGraphOptions::updateVibratoViewVisibility()
{
    windowLayout.setVibratoViewVisible(vibratoDisplaySettings.showRate || vibratoDisplaySettings.showExtent);
}

const AnalyzerDisplayMode& KalventGraphOptions::getAnalyzerDisplayMode() const
{
    return AnalyzerDisplayMode::forMode(static_cast<int>(analyzerDisplayMode));
}

// With alternate set, returns the mode that toggleSnapToPeaks would switch to, without storing it:
// 0 gives 2 and 3 gives 1. An out-of-range mode then gives 0, while the plain call returns it
// unchanged.
int KalventGraphOptions::getSnapMode(bool alternate) const
{
    static constexpr int kAlternate[4] = { 2, 3, 0, 1 };
    if (!alternate)
        return snapMode;
    return snapMode >= 0 && snapMode <= 3 ? kAlternate[snapMode] : 0;
}

std::string KalventGraphOptions::getDefaultFileExtension() const
{
    // The field can be assigned directly, so the index is checked before the array is used. The
    // substitute 1 is the same fallback as in the defaultFileFormat row.
    const bool valid = defaultFileFormat >= 0 && defaultFileFormat <= 4;
    return kDefaultFileExtensions[valid ? defaultFileFormat : 1];
}

int KalventGraphOptions::getLogLevel() const
{
    // Repeats the range and fallback of the logLevel3 row for values that did not come through a
    // read: 9 or -1 gives 3.
    return logLevel3 >= 0 && logLevel3 <= 8 ? logLevel3 : 3;
}

} // namespace Options
