/*
 * Holds, loads, saves and edits the settings of the tone generator: plain values, resonance nodes
 * and maps of modifier records keyed by target. Reading takes the plain values, then the default
 * node, the time nodes and the modifiers, with conversions chosen by the stored version number.
 * Modifier calls take an index into the ModifierTreeEntry table, whose kind picks the map and
 * whose target is the key. The default node leads the resonances: changing the visible count
 * alters its rows and then carries row count and enabled flags to the time nodes. The step counter
 * and the steps reader are shared by all instances.
 */
#include "Settings/Options/ToneGeneratorOptions.h"

#include "Core/Installation/InstallationPoint.h"
#include "Core/Text/UiTextProvider.h"
#include "Settings/Options/ToneGeneratorAttributes.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Options {

namespace {

using Entry = ModifierTreeEntry;

// One decibel in cents of a factor: 1200 * log2(10) / 20. The second constant stands in for the
// logarithm of a zero level, which has no finite value.
constexpr double kCentsPerDb = 199.31568569324173;
constexpr double kSilentCents = -120000.0;

// Not owned. While it is null, numberOfSteps answers 0.
const PitchStepCounter* s_stepCounter = nullptr;
const InstallationPoint installationPoint("PitchStepCounter", [] { return s_stepCounter != nullptr; });
ToneGeneratorOptions::CustomStepsReader s_customStepsReader = nullptr;

NoiseParam createdNoise()
{
    return NoiseParam(5.0, 1.0);
}

// The volume amplitude is in decibels and the others are in cents or percent, hence the smaller
// number for volume.
SineWaveParam createdSine(int target)
{
    return SineWaveParam(5.0, target == VolumeTarget ? 3.0 : 50.0);
}

bool validIndex(int node)
{
    return Entry::isValidIndex(node);
}

// Gives -1 both for an index outside the table and for an entry without a target, so callers have
// one value to test.
int oldStyleTarget(int node)
{
    if (!validIndex(node))
        return -1;
    const int target = Entry::at(node).target;
    return target == Entry::kNoTarget ? -1 : target;
}

// Red + 256 green + 65536 blue of the colour sequence of indexes.
uint32_t indexColor(size_t index)
{
    // Stepping by the golden ratio keeps neighbouring indexes far apart in hue without knowing how
    // many there will be: 0, 1, 2 give about 0, 0.618, 0.236.
    double hue = std::fmod(double(index) * 0.618033988749895, 1.0);
    const QColor colour = QColor::fromHslF(float(hue), 0.5f, 0.6f);
    return uint32_t(colour.red()) + 256u * uint32_t(colour.green()) + 65536u * uint32_t(colour.blue());
}

// Reads one list of records into its map. Elements without a target, or with one outside
// 0..kNoiseTargetCount-1, are skipped. A record already in the map is read over, not replaced, so
// the gradients made by resetGradients are reused and a repeated target is read twice into the
// same record.
template <class Map, class Make> void readModifierList(const XmlElement& list, const char* name, Map& map, Make make)
{
    for (const XmlElement& element : list.children(name)) {
        const XmlAttribute targetAttribute = element.attribute("target");
        if (targetAttribute.isNull() || targetAttribute.isEmpty())
            continue;
        int target = -1;
        getAttributeInt(target, targetAttribute);
        if (target < 0 || target >= kNoiseTargetCount)
            continue;
        auto it = map.find(target);
        if (it == map.end())
            it = map.emplace(target, make(target)).first;
        it->second.readFromElement(element);
    }
}

// Stores just the enabled records, and no list element when none is enabled. The values of a
// switched-off modifier are thus gone after saving and reading back.
template <class Map> void writeModifierList(XmlElement& parent, const char* listName, const char* name, const Map& map)
{
    if (std::none_of(map.begin(), map.end(), [](const auto& item) { return item.second.enabled; }))
        return;
    XmlElement list = parent.appendChild(listName);
    for (const auto& [target, record] : map) {
        if (!record.enabled)
            continue;
        XmlElement element = list.appendChild(name);
        record.writeToElement(element);
        // Written last, so the map key decides the target whatever the record wrote itself.
        setAttributeInt(element.getOrCreateAttribute("target"), target);
    }
}

// Copies attributes and children but not the name of the source, so the target keeps its own.
// Children are added after those the target already has.
void copyInto(const XmlElement& source, XmlElement& target)
{
    for (const XmlAttribute& attribute : source.attributes())
        target.setAttribute(attribute.name(), attribute.value());
    for (const XmlElement& child : source.children())
        target.appendCopy(child);
}

} // namespace

// The counter stays the caller's and must outlive its use here; null takes it out again.
void PitchStepCounter::install(const PitchStepCounter* counter)
{
    s_stepCounter = counter;
}

const PitchStepCounter* PitchStepCounter::installed()
{
    return s_stepCounter;
}

void ToneGeneratorOptions::setCustomStepsReader(CustomStepsReader reader)
{
    s_customStepsReader = reader;
}

// Gradient records exist from the start because each must know its table index. resetToDefaults
// assigns a new object and so gets them too.
ToneGeneratorOptions::ToneGeneratorOptions()
{
    resetGradients();
}

ToneGeneratorOptions::~ToneGeneratorOptions() = default;

void ToneGeneratorOptions::resetToDefaults()
{
    *this = ToneGeneratorOptions();
}

// Mostly merges: a numeric or flag attribute that is absent leaves the field as it is. The custom
// steps, the custom amplitudes, the filter rows of the default node, the nodes and the modifiers
// are replaced instead, so an element without them empties them or puts them back to their
// defaults.
void ToneGeneratorOptions::readFromElement(const XmlElement& element)
{
    readGeneratorFlag(readOnly, element.attribute("readOnly"));
    readGeneratorFlag(isDefault, element.attribute("isDefault"));
    readGeneratorFlag(overwriteAll, element.attribute("overwriteAll"));
    // The text as stored is kept beside its translation.
    sourceDescription = element.attribute("description").value();
    sourceCategory = element.attribute("category").value();
    description = UiTextProvider::translateContent(sourceDescription);
    category = UiTextProvider::translateContent(sourceCategory);

    getAttributeInt(rngSeedValue, element.attribute("rngSeedValue"));
    // The counts given to readGeneratorEnum here are repeated in the setters below; a new
    // enumerator needs both changed. The two differ on a bad value: reading takes the fallback, a
    // setter keeps the field.
    readGeneratorEnum(waveformType, element.attribute("waveformType"), 2, SineWave);
    readGeneratorEnum(fundamentalType, element.attribute("fundamentalType"), 13, ConstantPitch);

    // The slider part is read whatever the fundamental type, so that the notes
    // survive a switch to another type and back.
    setCustomSteps(element.firstChild("CustomSteps"));

    readClampedDouble(duration, element.attribute("duration"), 0.0, kMaxDuration);
    readGeneratorFlag(addToEndOfFile, element.attribute("addToEndOfFile"));
    // Held within what the window's frequency fields offer, so that the window shows what sounds.
    readClampedDouble(
        fundamentalFrom, element.attribute("fundamentalFrom"), kMinFundamental, kMaxFundamental);
    readClampedDouble(fundamentalTo, element.attribute("fundamentalTo"), kMinFundamental, kMaxFundamental);
    readGeneratorFlag(returnToStart, element.attribute("returnToStart"));
    readGeneratorFlag(limitToOneOctave, element.attribute("limitToOneOctave"));
    getAttributeDouble(transitionFraction, element.attribute("transitionFraction"));
    readGeneratorFlag(addSliderPerNote, element.attribute("addSliderPerNote"));
    readClampedDouble(clickTempo, element.attribute("clickTempo"), 0.0, kMaxClickTempo);
    getAttributeInt(beatsPerMeasure, element.attribute("beatsPerMeasure"));
    getAttributeInt(clickDuration, element.attribute("clickDuration"));
    getAttributeDouble(breathiness, element.attribute("breathiness"));

    readGeneratorEnum(overtoneNumberType, element.attribute("overtoneNumberType"), 3, 0);
    readClampedInt(numHarmonics, element.attribute("numHarmonics"), 0, kMaxHarmonics);
    readClampedInt(maxHarmonicFrequency, element.attribute("maxHarmonicFrequency"), 0, kMaxHarmonicFrequency);
    readGeneratorEnum(overtoneSpacingType, element.attribute("overtoneSpacingType"), 4, 0);
    getAttributeDouble(addFactor, element.attribute("addFactor"));
    readLacunarity(lacunarity, element.attribute("lacunarity"));
    readGeneratorEnum(overtoneAmplitudeType, element.attribute("overtoneAmplitudeType"), 5, 1);
    getAttributeDouble(harmonicAmplitudeDelta, element.attribute("harmonicAmplitudeDelta"));
    // Has to follow the reading of overtoneAmplitudeType, which it tests.
    readCustomAmplitudes(element);

    readGeneratorFlag(applyFormantFilter, element.attribute("applyFormantFilter"));
    // A stored 0 is Fant, which the resonance table offers: it stays.
    readGeneratorEnum(formantModelType, element.attribute("formantModelType"), 4, BiQuadModel);
    readGeneratorEnum(magnitudeType, element.attribute("magnitudeType"), 7, 0);
    getAttributeDouble(fromMagnitude, element.attribute("fromMagnitude"));
    getAttributeDouble(toMagnitude, element.attribute("toMagnitude"));
    getAttributeDouble(normalizationInterval, element.attribute("normalizationInterval"));
    readGeneratorFlag(compressDynamicRange, element.attribute("compressDynamicRange"));

    defaultNode.readElement(element.firstChild("DefaultNode"));
    getAttributeInt(numVisibleFilterParams, element.attribute("numVisibleFilterParams"));
    // The count follows the rows in use; the current node is looked up among
    // the nodes as they stood before this reading.
    updateVisibleFilterCount(defaultNode);

    nodes.clear();
    for (const XmlElement& child : element.firstChild("Nodes").children("Node")) {
        nodes.emplace_back();
        nodes.back().readElement(child);
    }
    // Nodes with equal times keep their order in the file.
    std::stable_sort(nodes.begin(), nodes.end(),
        [](const Node& a, const Node& b) { return a.timeFraction < b.timeFraction; });

    // A missing version counts as 0, so such an element gets all the conversions for old files.
    int version = 0;
    getAttributeInt(version, element.attribute("version"));
    // Old files spread n nodes over 0..1 with the last at the end; the times are scaled by (n - 1)
    // / n to leave the last node a share of its own. Three nodes at 0, 0.5 and 1 move to 0, 1/3
    // and 2/3. The factor is positive, so the sorted order holds.
    if (version <= 1 && nodes.size() >= 2) {
        const double n = double(nodes.size());
        for (Node& node : nodes)
            node.setTimeFraction(node.timeFraction * (n - 1.0) / n);
    }

    readGeneratorEnum(selectedModifier, element.attribute("selectedModifier"), Entry::kCount, 0);
    readModifiers(element);

    // An older form of the pitch vibrato, three plain attributes. It must come after
    // readModifiers, which clears the map, and it gives way to any sine record read there.
    bool useVibrato = false;
    double vibratoFrequency = 0.0;
    double vibratoAmplitude = 0.0;
    readGeneratorFlag(useVibrato, element.attribute("useVibrato"));
    getAttributeDouble(vibratoFrequency, element.attribute("vibratoFrequency"));
    getAttributeDouble(vibratoAmplitude, element.attribute("vibratoAmplitude"));
    if (useVibrato && vibratoFrequency > 0.0 && vibratoAmplitude > 0.0 && sineWaveParams.empty())
        sineWaveParams.emplace(PitchTarget, SineWaveParam(vibratoFrequency, vibratoAmplitude, true));

    // Comes after all records are in the maps, and once per reading, because a second pass would
    // scale the amplitudes again.
    if (version <= 2)
        convertModifierAmplitudes();
}

// Amplitudes are read just for overtone amplitude type 4, the same condition under which
// writeToElement stores them; for the other types the list ends up empty.
void ToneGeneratorOptions::readCustomAmplitudes(const XmlElement& element)
{
    customAmplitudes.clear();
    if (overtoneAmplitudeType != 4)
        return;
    for (const XmlAttribute& attribute : element.firstChild("CustomAmplitudes").attributes()) {
        const std::string name = attribute.name();
        if (name.size() < 2 || attribute.isEmpty())
            continue;
        char* end = nullptr;
        // The index follows a one-letter prefix, as in "h3". Read into an empty list, h3 = 0.5
        // makes four entries, 0, 0, 0 and 0.5, so the attributes may come in any order and with
        // gaps.
        const long index = std::strtol(name.c_str() + 1, &end, 0);
        double value = -1.0;
        getAttributeDouble(value, attribute);
        // The range test is written as a negated "within" so that NaN fails it too.
        if (index < 0 || index >= kCustomAmplitudeCount || !(value >= 0.0 && value <= 1.0))
            continue;
        if (customAmplitudes.size() <= size_t(index))
            customAmplitudes.resize(size_t(index) + 1, 0.0);
        customAmplitudes[size_t(index)] = value;
    }
}

// The maps are cleared first so that nothing of the previous settings remains. resetGradients then
// has to run before the gradient list is read, since the reader fills the records it finds there.
void ToneGeneratorOptions::readModifiers(const XmlElement& element)
{
    noiseParams.clear();
    sineWaveParams.clear();
    gradientParams.clear();
    resetGradients();
    readModifierList(element.firstChild("NoiseParams"), "NoiseParam", noiseParams,
        [](int) { return createdNoise(); });
    readModifierList(element.firstChild("SineWaveParams"), "SineWaveParam", sineWaveParams, createdSine);
    readModifierList(element.firstChild("GradientParams"), "GradientParam", gradientParams,
        [](int) { return GradientParam(); });
}

// Attributes are overwritten in place but the child elements are appended, so the element passed
// in should not already hold children of these names. The version written here decides which
// conversions a later reading applies.
void ToneGeneratorOptions::writeToElement(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("version"), kFileVersion);
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
    element.setAttribute("description", description);
    element.setAttribute("category", category);
    setAttributeInt(element.getOrCreateAttribute("rngSeedValue"), rngSeedValue);
    setAttributeInt(element.getOrCreateAttribute("waveformType"), waveformType);
    setAttributeInt(element.getOrCreateAttribute("fundamentalType"), fundamentalType);
    setAttributeDouble(element.getOrCreateAttribute("duration"), duration);
    setAttributeBool(element.getOrCreateAttribute("addToEndOfFile"), addToEndOfFile);
    setAttributeDouble(element.getOrCreateAttribute("fundamentalFrom"), fundamentalFrom);
    setAttributeDouble(element.getOrCreateAttribute("fundamentalTo"), fundamentalTo);
    setAttributeBool(element.getOrCreateAttribute("returnToStart"), returnToStart);
    setAttributeBool(element.getOrCreateAttribute("limitToOneOctave"), limitToOneOctave);
    setAttributeDouble(element.getOrCreateAttribute("transitionFraction"), transitionFraction);
    setAttributeTrueIf(element, "addSliderPerNote", addSliderPerNote);
    // The click values are stored for a click track alone; read into new settings, any other type
    // leaves them at their defaults.
    if (fundamentalType == ClickTrack) {
        setAttributeDouble(element.getOrCreateAttribute("clickTempo"), clickTempo);
        setAttributeInt(element.getOrCreateAttribute("beatsPerMeasure"), beatsPerMeasure);
        setAttributeInt(element.getOrCreateAttribute("clickDuration"), clickDuration);
    }
    setAttributeDouble(element.getOrCreateAttribute("breathiness"), breathiness);
    setAttributeInt(element.getOrCreateAttribute("overtoneNumberType"), overtoneNumberType);
    setAttributeInt(element.getOrCreateAttribute("numHarmonics"), numHarmonics);
    setAttributeInt(element.getOrCreateAttribute("maxHarmonicFrequency"), maxHarmonicFrequency);
    setAttributeInt(element.getOrCreateAttribute("overtoneSpacingType"), overtoneSpacingType);
    setAttributeDouble(element.getOrCreateAttribute("addFactor"), addFactor);
    setAttributeDouble(element.getOrCreateAttribute("lacunarity"), lacunarity);
    setAttributeInt(element.getOrCreateAttribute("overtoneAmplitudeType"), overtoneAmplitudeType);
    setAttributeDouble(element.getOrCreateAttribute("harmonicAmplitudeDelta"), harmonicAmplitudeDelta);
    setAttributeBool(element.getOrCreateAttribute("applyFormantFilter"), applyFormantFilter);
    setAttributeInt(element.getOrCreateAttribute("formantModelType"), formantModelType);
    setAttributeInt(element.getOrCreateAttribute("magnitudeType"), magnitudeType);
    setAttributeDouble(element.getOrCreateAttribute("fromMagnitude"), fromMagnitude);
    setAttributeDouble(element.getOrCreateAttribute("toMagnitude"), toMagnitude);
    setAttributeDouble(element.getOrCreateAttribute("normalizationInterval"), normalizationInterval);
    setAttributeBool(element.getOrCreateAttribute("compressDynamicRange"), compressDynamicRange);
    setAttributeInt(element.getOrCreateAttribute("numVisibleFilterParams"), numVisibleFilterParams);
    setAttributeInt(element.getOrCreateAttribute("selectedModifier"), selectedModifier);

    if (overtoneAmplitudeType == 4 && !customAmplitudes.empty()) {
        XmlElement amplitudes = element.appendChild("CustomAmplitudes");
        // Longer lists are cut to the count that readCustomAmplitudes accepts. The names h0, h1
        // and so on are what it parses back.
        const size_t n = std::min(customAmplitudes.size(), size_t(kCustomAmplitudeCount));
        for (size_t i = 0; i < n; ++i)
            setAttributeDouble(amplitudes.getOrCreateAttribute("h" + std::to_string(i)), customAmplitudes[i]);
    }
    // Note sliders always get their element, even an empty one. For other types it is written when
    // text is held, so that the notes outlive a change of type.
    if (fundamentalType == NoteSliders || !m_customStepsXml.empty()) {
        XmlElement steps = element.appendChild("CustomSteps");
        if (!m_customStepsXml.empty()) {
            // The kept text is the source for saving, not the customSteps vector. A change made to
            // the vector alone does not reach the file.
            const XmlDocument stored = XmlDocument::parse(m_customStepsXml.data(), m_customStepsXml.size());
            copyInto(stored.root(), steps);
        }
    }
    // The resonances are written also while the filter is off, so that
    // switching it off keeps them.
    XmlElement node = element.appendChild("DefaultNode");
    defaultNode.writeElement(node);
    if (!nodes.empty()) {
        XmlElement list = element.appendChild("Nodes");
        for (const Node& each : nodes) {
            XmlElement child = list.appendChild("Node");
            each.writeElement(child);
        }
    }
    writeModifiers(element);
}

void ToneGeneratorOptions::writeModifiers(XmlElement& element) const
{
    writeModifierList(element, "NoiseParams", "NoiseParam", noiseParams);
    writeModifierList(element, "SineWaveParams", "SineWaveParam", sineWaveParams);
    writeModifierList(element, "GradientParams", "GradientParam", gradientParams);
}

// Takes over the whole preset and then puts back the parts the caller wants to keep; overwriteAll
// in the preset overrules both flags. The fundamental type always comes from the preset, even when
// the old from and to frequencies are kept.
void ToneGeneratorOptions::applyPreset(const ToneGeneratorOptions& preset, bool applyResonances, bool applyFundamental)
{
    const ToneGeneratorOptions old = *this;
    *this = preset;
    if (!applyResonances && !preset.overwriteAll) {
        defaultNode = old.defaultNode;
        nodes = old.nodes;
        // The index goes back together with the nodes it points into.
        currentNodeIndex = old.currentNodeIndex;
    }
    if (!applyFundamental && !preset.overwriteAll) {
        fundamentalFrom = old.fundamentalFrom;
        fundamentalTo = old.fundamentalTo;
    }
}

namespace {

// A value outside 0..count-1 is ignored and the field keeps its earlier valid value.
void setBounded(int& field, int value, int count)
{
    if (value >= 0 && value < count)
        field = value;
}

} // namespace

void ToneGeneratorOptions::setWaveformType(int value)
{
    setBounded(waveformType, value, 2);
}

void ToneGeneratorOptions::setFundamentalType(int value)
{
    setBounded(fundamentalType, value, 13);
}

void ToneGeneratorOptions::setOvertoneNumberType(int value)
{
    setBounded(overtoneNumberType, value, 3);
}

void ToneGeneratorOptions::setOvertoneSpacingType(int value)
{
    setBounded(overtoneSpacingType, value, 4);
}

void ToneGeneratorOptions::setOvertoneAmplitudeType(int value)
{
    setBounded(overtoneAmplitudeType, value, 5);
}

void ToneGeneratorOptions::setFormantModelType(int value)
{
    setBounded(formantModelType, value, 4);
}

void ToneGeneratorOptions::setMagnitudeType(int value)
{
    setBounded(magnitudeType, value, 7);
}

// Fills the list up to kCustomAmplitudeCount entries and overwrites the leading ones. A shorter
// input leaves the rest: two values given over a full list change entries 0 and 1, and entry 2
// onwards keeps what it had. Surplus values are dropped.
void ToneGeneratorOptions::setCustomAmplitudes(const std::vector<double>& values)
{
    customAmplitudes.resize(kCustomAmplitudeCount, 0.0);
    std::copy_n(values.begin(), std::min(values.size(), size_t(kCustomAmplitudeCount)), customAmplitudes.begin());
}

// Grows the list with zeros up to the index when needed. The value should lie within 0..1, because
// reading back skips others.
void ToneGeneratorOptions::setCustomAmplitude(int index, double value)
{
    if (index < 0 || index >= kCustomAmplitudeCount)
        return;
    if (customAmplitudes.size() <= size_t(index))
        customAmplitudes.resize(size_t(index) + 1, 0.0);
    customAmplitudes[size_t(index)] = value;
}

// Keeps the text and the decoded steps in pace with each other; a null element clears both.
void ToneGeneratorOptions::setCustomSteps(const XmlElement& sliderPart)
{
    if (sliderPart.isNull()) {
        m_customStepsXml.clear();
        customSteps.clear();
        return;
    }
    m_customStepsXml = sliderPart.toText();
    // Without a reader the steps are empty but the text is still held, so saving loses nothing. A
    // reader set later does not decode text taken in before; it has to be set before reading.
    customSteps = s_customStepsReader ? s_customStepsReader(sliderPart) : std::vector<float>();
}

// Tests two ranges of the enumeration, so the order of its values matters: a type placed between
// SingleStep and MinorTriad, or between FifthFourth and NoteSliders, counts as stepped.
bool ToneGeneratorOptions::hasPitchSteps() const
{
    return (fundamentalType >= SingleStep && fundamentalType <= MinorTriad)
        || (fundamentalType >= FifthFourth && fundamentalType <= NoteSliders);
}

// The first slider becomes the starting pitch. One slider alone makes no steps, so the type falls
// back to a constant pitch there: a single step of 220 gives ConstantPitch with fundamentalFrom
// 220. With no slider the old starting pitch stays.
void ToneGeneratorOptions::validateCustomSteps()
{
    if (fundamentalType != NoteSliders)
        return;
    if (!customSteps.empty())
        fundamentalFrom = customSteps.front();
    if (customSteps.size() < 2)
        fundamentalType = ConstantPitch;
}

int ToneGeneratorOptions::numberOfSteps(int maxSteps) const
{
    if (!hasPitchSteps() || !s_stepCounter)
        return 0;
    // Counts the moves between pitches, one fewer than the pitches: 8 gives 7. The lower bound of
    // 1 keeps the answer from going below 0.
    return std::max(s_stepCounter->stepCount(*this, maxSteps), 1) - 1;
}

int ToneGeneratorOptions::modifierParent(int node)
{
    if (!validIndex(node))
        return -1;
    const int parent = Entry::at(node).parent;
    return parent == Entry::kRootParent ? -1 : parent;
}

// The cast needs ModifierKind and the kinds of the table to share their numbering.
ToneGeneratorOptions::ModifierKind ToneGeneratorOptions::modifierKind(int node)
{
    return validIndex(node) ? ModifierKind(Entry::at(node).kind) : PitchRoot;
}

int ToneGeneratorOptions::modifierTarget(int node)
{
    return oldStyleTarget(node);
}

// Looks up without inserting, which lets const callers ask for any target. Where there is no
// record the answer is a shared default, picked by the target; the same holds for the sine and
// gradient overloads.
const NoiseParam& ToneGeneratorOptions::getModifierParam(const NoiseMap& map, int target)
{
    static const NoiseParam s_nullParamPrimary(5.0, 1.0);
    static const NoiseParam s_nullParamSecondary(1.0, 1.0);
    const auto it = map.find(target);
    if (it != map.end())
        return it->second;
    return isPrimaryTarget(target) ? s_nullParamPrimary : s_nullParamSecondary;
}

const SineWaveParam& ToneGeneratorOptions::getModifierParam(const SineWaveMap& map, int target)
{
    static const SineWaveParam s_pitch(5.0, 50.0);
    static const SineWaveParam s_volume(5.0, 3.0);
    static const SineWaveParam s_secondary(1.0, 50.0);
    const auto it = map.find(target);
    if (it != map.end())
        return it->second;
    if (target == PitchTarget)
        return s_pitch;
    return target == VolumeTarget ? s_volume : s_secondary;
}

const GradientParam& ToneGeneratorOptions::getModifierParam(const GradientMap& map, int target)
{
    static const GradientParam s_default;
    const auto it = map.find(target);
    return it != map.end() ? it->second : s_default;
}

// Goes from table index to kind to map. Roots, groups and indexes outside the table share one
// record that belongs to no map, so callers need no null test.
const ModifierParam& ToneGeneratorOptions::getModifierParam(int index) const
{
    static const ModifierParam s_none(false);
    if (!validIndex(index))
        return s_none;
    const Entry& entry = Entry::at(index);
    switch (entry.kind) {
    case Entry::Noise:
        return getModifierParam(noiseParams, entry.target);
    case Entry::Sine:
    case Entry::SineWithChildren:
        return getModifierParam(sineWaveParams, entry.target);
    case Entry::Gradient:
        return getModifierParam(gradientParams, entry.target);
    default:
        return s_none;
    }
}

// The changing counterpart of getModifierParam: a missing record is created, so calling it just to
// look would add to the map. Null means that the entry has no record of its own or the index is
// outside the table.
ModifierParam* ToneGeneratorOptions::modifierParam(int index)
{
    if (!validIndex(index))
        return nullptr;
    const Entry& entry = Entry::at(index);
    switch (entry.kind) {
    case Entry::Noise:
        // try_emplace leaves an existing record alone; the created values count just for a new
        // one.
        return &noiseParams.try_emplace(entry.target, createdNoise()).first->second;
    case Entry::Sine:
    case Entry::SineWithChildren:
        return &sineWaveParam(entry.target);
    case Entry::Gradient: {
        auto [it, inserted] = gradientParams.try_emplace(entry.target);
        // A new record has to learn its table index, as in resetGradients.
        if (inserted)
            it->second.modifierIndex = index;
        return &it->second;
    }
    default:
        return nullptr;
    }
}

SineWaveParam& ToneGeneratorOptions::sineWaveParam(int target)
{
    return sineWaveParams.try_emplace(target, createdSine(target)).first->second;
}

bool ToneGeneratorOptions::isModifierEnabled(int node) const
{
    return getModifierParam(node).enabled;
}

// Switching a missing modifier on or off creates its record. Entries without one, such as groups,
// are passed over.
void ToneGeneratorOptions::setModifierEnabled(int index, bool on)
{
    if (ModifierParam* record = modifierParam(index))
        record->enabled = on;
}

void ToneGeneratorOptions::disableAllModifiers()
{
    for (int index = 0; index < Entry::kCount; ++index) {
        // Asking first avoids creating records for entries that are off. The dereference relies on
        // entries without a record reading as disabled.
        if (isModifierEnabled(index))
            modifierParam(index)->enabled = false;
    }
}

// Looks at direct children, not at theirs. The search starts after the index because the table
// lists a parent before its children.
bool ToneGeneratorOptions::hasEnabledChildModifiers(int index) const
{
    if (!validIndex(index))
        return false;
    for (int child = index + 1; child < Entry::kCount; ++child) {
        if (Entry::at(child).parent == index && isModifierEnabled(child))
            return true;
    }
    return false;
}

bool ToneGeneratorOptions::hasEnabledFrequencyModifiers(int node) const
{
    // The frequency group stands directly after its sine in the table and the amplitude group five
    // places after it: a sine at index 10 has them at 11 and 15. The offsets here and in the next
    // method must follow any change to the table. An index that falls outside the table answers
    // false.
    return hasEnabledChildModifiers(node + 1);
}

bool ToneGeneratorOptions::hasEnabledAmplitudeModifiers(int node) const
{
    return hasEnabledChildModifiers(node + 5);
}

bool ToneGeneratorOptions::hasEnabledSineModifiers(int node) const
{
    return hasEnabledFrequencyModifiers(node) || hasEnabledAmplitudeModifiers(node);
}

// The index must lie within the table, since the entry is fetched without a test. The record
// passes itself to the client, which so learns its concrete type along with the target.
void ToneGeneratorOptions::showModifier(int index, ModifierParam::Client& client) const
{
    getModifierParam(index).acceptClient(client, Entry::at(index).target);
}

// Makes sure that every gradient entry of the table has a record holding its index. Values of
// existing records stay, so a caller that wants defaults clears the map first.
void ToneGeneratorOptions::resetGradients()
{
    for (int index = 0; index < Entry::kCount; ++index) {
        const Entry& entry = Entry::at(index);
        if (entry.kind == Entry::Gradient)
            gradientParams.try_emplace(entry.target).first->second.modifierIndex = index;
    }
}

void ToneGeneratorOptions::convertModifierAmplitudes()
{
    for (auto& [target, noise] : noiseParams) {
        // One old noise unit is 12 cents, a hundredth of an octave: 2 becomes 24 cents. Frequency
        // targets stay in cents and the others go on to percent.
        noise.amplitude *= 12.0;
        if (!isFrequencyTarget(target))
            noise.amplitude = fromCents(PercentUnit, noise.amplitude);
    }
    for (auto& [target, sine] : sineWaveParams) {
        // Old sine amplitudes are in cents for all targets. Volume goes to decibels, so 398.63
        // becomes 2; frequency targets stay as they are and the rest become percent.
        if (target == VolumeTarget)
            sine.amplitude /= kCentsPerDb;
        else if (!isFrequencyTarget(target))
            sine.amplitude = fromCents(PercentUnit, sine.amplitude);
    }
}

// Keeps range, step count and step size of the selected gradient consistent after an edit. For
// fields 0 to 2 the step size follows from the range, for field 3 the end can follow from the step
// size, and for others just the step size is stored. Nothing happens unless a gradient is
// selected.
void ToneGeneratorOptions::setStepsGradient(int changedField, int steps, double from, double to, double stepSize)
{
    if (!validIndex(selectedModifier) || Entry::at(selectedModifier).kind != Entry::Gradient)
        return;
    auto& gradient = static_cast<GradientParam&>(*modifierParam(selectedModifier));
    const bool pitchSteps = hasPitchSteps();
    // With a stepped fundamental the counter decides the number of steps and the argument is
    // ignored. The divisor is at least 1, so no division by zero can arise.
    const int stepCount = pitchSteps ? numberOfSteps(100) : 0;
    const double n = std::max(pitchSteps ? stepCount : steps, 1);
    switch (changedField) {
    case 0:
    case 1:
    case 2:
        gradient.setRange(from, to);
        // Computed from the record after setRange, not from the arguments, so it fits the range
        // really stored. From 0 to 10 in 5 steps gives 2.
        gradient.stepSize = pitchSteps && stepCount == 0 ? 0.0 : (gradient.to - gradient.from) / n;
        break;
    case 3:
        gradient.setRange(from, to);
        if (pitchSteps && stepSize != 0.0 && stepCount != 0) {
            gradient.to = gradient.clampFrom(from + stepSize * n);
            // The step size is worked out again because the end may have been held back. From 10
            // with step 2 and 7 steps the end would be 24; if it is held at 17, the step becomes
            // 1.
            gradient.stepSize = (gradient.to - gradient.from) / n;
        } else {
            gradient.stepSize = stepSize;
        }
        break;
    default:
        gradient.stepSize = stepSize;
        break;
    }
}

// Turns both ends into plain factors and returns the base they refer to in scale. For frequency
// targets the factors are multiplied by the rate of the owning sine and so become Hz: 50 and 200
// percent of a 5 Hz sine give 2.5 and 10, with scale 5. For the rest the factors stay relative.
// The index must be within the table.
void ToneGeneratorOptions::gradientFactors(
    const GradientParam& gradient, int index, double& fromFactor, double& toFactor, double& scale) const
{
    const Entry& entry = Entry::at(index);
    auto factor = [&](double x) {
        if (gradient.isDecibel())
            return Options::toFactor(DecibelUnit, x);
        if (gradient.isLog && isFrequencyTarget(entry.target))
            return Options::toFactor(CentsUnit, x);
        return x / 100.0;
    };
    fromFactor = factor(gradient.from);
    toFactor = factor(gradient.to);
    if (entry.target == VolumeTarget) {
        scale = 1.0;
        return;
    }
    // The owning sine is the parent, or the parent's parent when a frequency or amplitude group
    // lies between. If no valid entry is found, the pitch sine serves.
    int sineIndex = entry.parent;
    if (validIndex(sineIndex)) {
        const int kind = Entry::at(sineIndex).kind;
        if (kind == Entry::FrequencyGroup || kind == Entry::AmplitudeGroup)
            sineIndex = Entry::at(sineIndex).parent;
    }
    const SineWaveParam& sine
        = getModifierParam(sineWaveParams, validIndex(sineIndex) ? Entry::at(sineIndex).target : PitchTarget);
    if (isFrequencyTarget(entry.target)) {
        scale = sine.frequency;
        fromFactor *= scale;
        toFactor *= scale;
    } else {
        scale = sine.amplitude;
    }
}

void ToneGeneratorOptions::gradientRenderParams(GradientParam& out, const ModifierTreeEntry& entry, double rate) const
{
    out = getModifierParam(gradientParams, entry.target);
    // A disabled gradient is handed back unconverted, so the caller has to test enabled before
    // using the ends.
    if (!out.enabled)
        return;
    double fromFactor = 0.0;
    double toFactor = 0.0;
    double scale = 1.0;
    gradientFactors(out, entry.index, fromFactor, toFactor, scale);
    constexpr double kCentsPerLn = 1200.0 / std::numbers::ln2;
    if (isFrequencyTarget(entry.target)) {
        if (!out.isLog) {
            // Linear frequencies become radians per sample: 10 Hz at a rate of 44100 gives about
            // 0.00142. A rate of 0 or below gives 0 instead of a division by zero.
            const double perSample = rate > 0.0 ? 2.0 * std::numbers::pi / rate : 0.0;
            out.from = fromFactor * perSample;
            out.to = toFactor * perSample;
        } else {
            // Dividing by scale takes the sine's own rate out again, leaving cents relative to it:
            // twice the rate gives 1200.
            auto cents = [&](double f) { return f > 0.0 && scale > 0.0 ? kCentsPerLn * std::log(f / scale) : 120000.0; };
            out.from = cents(fromFactor);
            out.to = cents(toFactor);
        }
    } else if (out.isLog) {
        // A factor of 0.5 gives -1200 cents. Zero and below are held at 10^-7.5, which is -150 dB
        // or about -29897 cents, to keep the logarithm finite.
        auto cents = [&](double f) { return kCentsPerLn * std::log(f > 0.0 ? f : std::pow(10.0, -7.5)); };
        out.from = cents(fromFactor);
        out.to = cents(toFactor);
    } else {
        out.from = fromFactor;
        out.to = toFactor;
    }
}

// Converts the gradient of one table entry, whether enabled or not. An entry of another kind, or
// one without a record, gives a default gradient that carries just the index.
GradientParam ToneGeneratorOptions::gradientInGeneratorUnits(int node, double rate) const
{
    const int target = modifierTarget(node);
    GradientParam result;
    result.modifierIndex = node;
    const auto it = gradientParams.find(target);
    if (modifierKind(node) != GradientKind || it == gradientParams.end())
        return result;
    result = it->second;
    // Set again because the line before replaced the whole record.
    result.modifierIndex = node;
    auto convert = [&](double value) {
        switch (target) {
        // Targets 2 and 4 scale the rate of the sines with target 0 and 1. Logarithmic ends are
        // already in cents. Linear ones are percent of the sine's rate, 5 Hz where it has no
        // record, as radians per sample: 100 percent of 5 Hz at a rate of 1000 gives about 0.0314.
        case 2:
        case 4: {
            if (result.isLog)
                return value;
            const auto sine = sineWaveParams.find(target == 2 ? 0 : 1);
            const double hz = sine == sineWaveParams.end() ? 5.0 : sine->second.frequency;
            return rate > 0.0 ? 2.0 * std::numbers::pi * (value / 100.0) * hz / rate : 0.0;
        }
        // Logarithmic ends are decibels here: -6 gives about -1195.9 cents, and -150 or less
        // counts as silence.
        case 1:
            if (result.isLog)
                return value <= -150.0 ? kSilentCents : value * kCentsPerDb;
            return value / 100.0;
        default:
            // Percent to cents: 200 gives 1200 and 50 gives -1200. Zero or less has no logarithm
            // and counts as silence.
            if (result.isLog)
                return value <= 0.0 ? kSilentCents : 1200.0 * std::log2(value / 100.0);
            return value / 100.0;
        }
    };
    result.from = convert(result.from);
    result.to = convert(result.to);
    return result;
}

// Falls back to the default node when no time node is selected. The reference ends with the next
// change to the size of nodes.
ToneGeneratorOptions::Node& ToneGeneratorOptions::currentNode()
{
    Node* node = selectedNode();
    return node ? *node : defaultNode;
}

const ToneGeneratorOptions::Node& ToneGeneratorOptions::currentNode() const
{
    // The other overload just picks a node and changes nothing, so both can share it.
    return const_cast<ToneGeneratorOptions&>(*this).currentNode();
}

// The index is tested on every call because the list can shrink without the index being changed.
ToneGeneratorOptions::Node* ToneGeneratorOptions::selectedNode()
{
    if (currentNodeIndex < 0 || size_t(currentNodeIndex) >= nodes.size())
        return nullptr;
    return &nodes[size_t(currentNodeIndex)];
}

// The selected node takes the rows of the default node and then both formants. The default node
// follows with itself as source, which skips the copy and sets the formants alone. A formant of 0
// or below leaves its row as the default node has it.
void ToneGeneratorOptions::setFormants(double f1, double f2)
{
    if (Node* node = selectedNode())
        node->copyFiltersFrom(defaultNode, f1, f2);
    defaultNode.copyFiltersFrom(defaultNode, f1, f2);
}

void ToneGeneratorOptions::setCurrentNodeFilters(const Node& source)
{
    // The source may be one of the nodes written here, so both take their rows from a copy. Times,
    // transitions and colours stay.
    const Node copy = source;
    defaultNode.assignFilters(copy);
    if (Node* node = selectedNode())
        node->assignFilters(copy);
}

// Existing nodes keep their filter rows, new ones start without any, and surplus ones are dropped
// from the end. The times are taken in the order given, without sorting.
void ToneGeneratorOptions::setNodeTimes(const std::vector<double>& times, double smoothness, double transition)
{
    nodes.resize(times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        nodes[i].setTimeFraction(times[i]);
        nodes[i].setTransition(smoothness, transition);
        nodes[i].color = indexColor(i);
    }
}

// Changes how many filter rows are in use. The count is held within 0 and the number of source
// rows; a source without rows changes nothing. Going from 3 to 5 with three rows in the default
// node copies rows 3 and 4 from the source and enables them.
void ToneGeneratorOptions::setNumVisibleFilterParams(int n, const Node& sourceNode)
{
    if (sourceNode.filters.empty())
        return;
    // The source may be one of the nodes changed below.
    const std::vector<FilterParam> source = sourceNode.filters;
    const size_t m = std::min(size_t(std::max(n, 0)), source.size());
    const size_t old = size_t(std::max(numVisibleFilterParams, 0));
    numVisibleFilterParams = int(m);
    std::vector<FilterParam>& rows = defaultNode.filters;
    if (rows.size() < m) {
        const size_t first = rows.size();
        rows.resize(m);
        for (size_t i = first; i < m; ++i)
            static_cast<FilterParamBase&>(rows[i]) = source[i];
    } else {
        // Surplus rows are switched off, not removed, so raising the count later brings back their
        // values.
        for (size_t i = m; i < rows.size(); ++i)
            rows[i].enabled = false;
    }
    // Rows below the old count keep their flag, so one switched off on purpose among them stays
    // off.
    for (size_t i = old; i < m; ++i)
        rows[i].enabled = true;
    syncNodeFilters();
}

// The count reaches up to the last enabled row of the current node, including disabled ones before
// it: on, off, on, off gives 3.
void ToneGeneratorOptions::updateVisibleFilterCount(const Node& source)
{
    const std::vector<FilterParam>& rows = currentNode().filters;
    int count = 0;
    for (size_t i = rows.size(); i > 0; --i) {
        if (rows[i - 1].enabled) {
            count = int(i);
            break;
        }
    }
    // Set before the call, which then finds no rows between the old and the new count and enables
    // none. It also makes the count stand when the source has no rows.
    numVisibleFilterParams = count;
    setNumVisibleFilterParams(count, source);
}

// Gives all time nodes the row count and the enabled flags of the default node. Added rows are
// full copies, while rows already there keep their own values and take over just the flag.
void ToneGeneratorOptions::syncNodeFilters()
{
    const std::vector<FilterParam>& rows = defaultNode.filters;
    for (Node& node : nodes) {
        const size_t first = node.filters.size();
        node.filters.resize(rows.size());
        for (size_t i = first; i < rows.size(); ++i)
            node.filters[i] = rows[i];
        for (size_t i = 0; i < rows.size(); ++i)
            node.filters[i].enabled = rows[i].enabled;
    }
}

} // namespace Options
