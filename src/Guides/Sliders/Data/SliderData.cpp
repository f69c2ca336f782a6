/*
 * Holds note sliders in two modes, on a timeline or fixed on screen. The list of the mode in use
 * is in sliders and the other waits in parkedSliders, with temporal telling which is which. Lists
 * are kept sorted by begin, because the visible range is found by binary search; the display
 * mapping and that range must be set before extents and matching marks are worked out. XML and
 * snapshots replace the list, after a running pitch sort has been finished and the hovered slider
 * cleared.
 */
#include "Guides/Sliders/Data/SliderData.h"

#include "Core/Xml/XmlAttributes.h"
#include "Guides/Sliders/Data/PitchSortAnimation.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include <algorithm>
#include <cmath>

namespace {

// The (frequency, line) pairs of the matching pass, shared by all slider sets.
struct MatchingPass {
    // Bare pointers into the sliders' line lists, valid only until lines are rebuilt or sliders
    // move. They stay here after a pass, so nothing but the running pass may read them.
    std::vector<std::pair<float, Line*>> pairs;
    // Turns a nested call away before it clears the pairs in use. It is a plain bool and does not
    // keep two threads apart.
    bool busy = false;
};

MatchingPass& matchingPass()
{
    static MatchingPass pass;
    return pass;
}

constexpr const char* kRootName = "TonalrixSurveyor";

} // namespace

SliderData::SliderData()
{
    setNumSliders(0, false);
}

SliderData::SliderData(const XmlElement& element)
    : SliderData()
{
    readFromElement(element);
}

SliderData::SliderData(const SliderData& other)
    : NoteSliderPart(other)
    , SliderDataAccess(other)
    , NoteSliderLines(other)
{
    *this = other;
}

// Fields are copied by hand: one added to the class but not here would keep its old value in the
// target. A pitch sort running on the target is finished first, because it addresses sliders by
// index and would go on moving the copied ones. The source's own sort is not carried over.
SliderData& SliderData::operator=(const SliderData& other)
{
    if (this == &other)
        return *this;
    finishPitchSort();
    LoadableFromXML::operator=(other);
    temporal = other.temporal;
    pixelRange = other.pixelRange;
    displayFrom = other.displayFrom;
    displayTo = other.displayTo;
    displayMapping = other.displayMapping;
    viewLength = other.viewLength;
    firstVisible = other.firstVisible;
    endVisible = other.endVisible;
    sourceRangeStart = other.sourceRangeStart;
    sourceRangeEnd = other.sourceRangeEnd;
    maxSliders = other.maxSliders;
    parkedSliders = other.parkedSliders;
    timestamp = other.timestamp;
    name = other.name;
    sliders = other.sliders;
    // The hovered slider belongs to the other set's list.
    hoverSlider = nullptr;
    hoverHandle = other.hoverHandle;
    limitDragFrequency = other.limitDragFrequency;
    selectedSliders = other.selectedSliders;
    selectionRatios = other.selectionRatios;
    selectionRangeStart = other.selectionRangeStart;
    selectionRangeEnd = other.selectionRangeEnd;
    changed = other.changed;
    numSliders = other.numSliders;
    options = other.options;
    currentSlider = other.currentSlider;
    currentHarmonic = other.currentHarmonic;
    playFocused = other.playFocused;
    playSelected = other.playSelected;
    playMarksApply = other.playMarksApply;
    dataPointOutputFile = other.dataPointOutputFile;
    rulers = other.rulers;
    amplitudeRulers = other.amplitudeRulers;
    frequencyFilter = other.frequencyFilter;
    fileFormatData = other.fileFormatData;
    return *this;
}

SliderData::~SliderData() = default;

void SliderData::rebuildLines(SliderLine& slider) const
{
    slider.buildLines(options.labelsOn, options.showNoteName, options.showFrequency, options.hideMiddleLabels, true,
        options.drawOnlyUndertoneOctaves);
}

// Without force this does nothing on a timeline or when the count is unchanged. The list can grow
// here but not shrink: going from 5 to 3 keeps five sliders and lowers the count, and going back
// to 5 brings the same last two into use again. Requests outside 0 to maxSliders are clamped.
void SliderData::setNumSliders(int n, bool force)
{
    if (temporal && !force)
        return;
    if (!temporal && !force && n == numSliders)
        return;
    numSliders = std::clamp(n, 0, maxSliders);
    if (static_cast<int>(sliders.size()) < numSliders)
        hoverSlider = nullptr; // the list may move
    while (static_cast<int>(sliders.size()) < numSliders) {
        SliderLine slider;
        slider.begin = static_cast<float>(sliders.size());
        slider.end = slider.begin + 1.0f;
        sliders.push_back(slider);
    }
    firstVisible = 0;
    endVisible = numSliders;
    // Lines are built before updateMatchingLines(), which takes pointers to them and reads the
    // visible range set just above.
    for (int i = 0; i < numSliders; ++i)
        rebuildLines(sliders[size_t(i)]);
    updateMatchingLines();
    // With no sliders there are no ends to span, so the old mapping stays.
    if (numSliders > 0) {
        displayMapping = SliderDisplayMapping::spanning(sliders[0].begin, sliders[size_t(numSliders - 1)].end);
        for (int i = 0; i < numSliders; ++i)
            sliders[size_t(i)].updateExtent(displayMapping);
    }
    changed = true;
    for (int i = 0; i < numSliders; ++i)
        sliders[size_t(i)].linesDirty = true;
}

// A binary search, so the list must be sorted by begin. The value is narrowed to float to match
// the stored begins. For begins 0, 1 and 2 the value 1.5 gives index 2, and a value above them all
// gives the list's length, 3.
int32_t SliderData::firstBeginNotBelow(const std::vector<SliderLine>& list, double value)
{
    const float v = static_cast<float>(value);
    const auto at = std::partition_point(list.begin(), list.end(), [v](const SliderLine& s) { return s.begin < v; });
    return static_cast<int32_t>(at - list.begin());
}

// The range is stored even when the answer is false, which means that mapping, visible range and
// extents were left alone. Without force that happens in fixed mode, and on a timeline when the
// pixels are the same as last time. Null pixels never match, so such a call recalculates on a
// timeline.
bool SliderData::setDisplayRange(double from, double to, const std::pair<int, int>* pixels, bool force)
{
    displayFrom = from;
    displayTo = to;
    if (!force) {
        if (!temporal)
            return false;
        if (pixels && *pixels == pixelRange)
            return false;
    }
    pixelRange = pixels ? *pixels : std::pair<int, int>(0, 0);
    displayMapping = SliderDisplayMapping::spanning(from, to);
    int32_t first = firstBeginNotBelow(sliders, from);
    const float fromF = static_cast<float>(from);
    // The search passes over a slider that began earlier but still reaches into the view, so step
    // back to it. For sliders 0-1, 1-2 and 2-3 and a start of 2.5 the search gives 3 and the step
    // back 2, where it stops because slider 1 ends at 2.
    while (first > 0 && sliders[size_t(first - 1)].end > fromF)
        --first;
    firstVisible = first;
    // One past the last visible slider; a slider that begins exactly at the end is out of view.
    endVisible = firstBeginNotBelow(sliders, to);
    updateVisibleExtents();
    updateMatchingLines();
    return true;
}

void SliderData::invalidateAll()
{
    changed = true;
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
        sliders[size_t(i)].linesDirty = true;
}

// Sliders out of view keep their old extents, so readers of extents must stay within the visible
// range. The range is cut to the list, which may have become shorter since it was worked out.
void SliderData::updateVisibleExtents()
{
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i)
        sliders[size_t(i)].updateExtent(displayMapping);
}

SliderLine* SliderData::sliderAt(int i)
{
    return inUse(i) ? &sliders[size_t(i)] : nullptr;
}

// Both edges count as inside, so on a shared edge the earlier slider wins; a gap between sliders
// gives -1.
int SliderData::sliderIndexAtFraction(double x) const
{
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        const SliderLine& s = sliders[size_t(i)];
        if (s.extentStart <= x && x <= s.extentEnd)
            return i;
    }
    return -1;
}

void SliderData::updateMatchingLines()
{
    MatchingPass& pass = matchingPass();
    if (pass.busy)
        return;
    pass.busy = true;
    pass.pairs.clear();
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        SliderLine& s = sliders[size_t(i)];
        for (Line& line : s.undertoneLines) {
            // The old mark has to go first, since the runs below only set marks.
            line.matching = false;
            pass.pairs.emplace_back(line.frequency, &line);
        }
        for (Line& line : s.overtoneLines) {
            line.matching = false;
            pass.pairs.emplace_back(line.frequency, &line);
        }
    }
    std::sort(pass.pairs.begin(), pass.pairs.end(),
        [](const std::pair<float, Line*>& a, const std::pair<float, Line*>& b) { return a.first < b.first; });
    size_t run = 0;
    while (run < pass.pairs.size()) {
        // A run holds lines less than 0.1 above its first one, not above their neighbour, so close
        // lines cannot chain. With 100.00, 100.06 and 100.12 the first two match and the third
        // starts a new run, where it stays alone and unmarked.
        size_t next = run + 1;
        while (next < pass.pairs.size() && pass.pairs[next].first - pass.pairs[run].first < 0.1f)
            ++next;
        if (next - run >= 2) {
            for (size_t k = run; k < next; ++k)
                pass.pairs[k].second->matching = true;
        }
        run = next;
    }
    pass.busy = false;
}

// Rebuilds the index list from the isSelected flags, so it has to run after flags or slider order
// change. Ratios are against the first selected slider: 220, 330 and 440 give 1, 1.5 and 2.
void SliderData::updateSelectionRatios()
{
    selectedSliders.clear();
    for (size_t i = 0; i < sliders.size(); ++i) {
        if (sliders[i].isSelected)
            selectedSliders.push_back(static_cast<int32_t>(i));
    }
    selectionRatios.resize(selectedSliders.size());
    for (size_t k = 0; k < selectedSliders.size(); ++k) {
        selectionRatios[k] = k == 0
            ? 1.0
            : double(sliders[size_t(selectedSliders[k])].frequency) / sliders[size_t(selectedSliders[0])].frequency;
    }
}

// XML ----------------------------------------------------------------------------------------

void SliderData::readFromElement(const XmlElement& element)
{
    XmlElement body = element;
    if (body.name() == kRootName)
        body = body.firstChild("SliderData");
    getAttributeULongLong(timestamp, body.attribute("timestamp"));
    readElement(body, true, true, true, false, true);
}

void SliderData::writeToElement(XmlElement& element) const
{
    setAttributeULongLong(element.getOrCreateAttribute("timestamp"), timestamp);
    writeElement(element, true, true, true, false, true);
}

void SliderData::readLabelOptions(const XmlElement& element, bool all, bool& temporalOut)
{
    if (all) {
        // Switched on by each full read, as this option is not among those written.
        options.labelsOn = true;
        getAttributeBool(options.allLabelsSameWidth, element.attribute("allLabelsSameWidth"));
        getAttributeBool(options.showNoteName, element.attribute("showNoteName"));
        getAttributeBool(options.showFrequency, element.attribute("showFrequency"));
        getAttributeBool(options.hideMiddleLabels, element.attribute("hideMiddleLabels"));
        getAttributeBool(options.highlightNoteBoundaries, element.attribute("highlightNoteBoundaries"));
        getAttributeBool(options.playTopLabels, element.attribute("playTopLabels"));
        getAttributeBool(options.playBottomLabels, element.attribute("playBottomLabels"));
        getAttributeBool(options.playbackPlay, element.attribute("playbackPlay"));
        getAttributeBool(options.showSliders, element.attribute("showSliders"));
        getAttributeBool(options.drawOnlyUndertoneOctaves, element.attribute("drawOnlyUndertoneOctaves"));
        getAttributeBool(options.highlightMatchingLines, element.attribute("highlightMatchingLines"));
        getAttributeString(dataPointOutputFile, element.attribute("dataPointOutputFile"));
    }
    // The mode goes to the caller's variable, so that a caller can apply it through
    // setNoteSliderMode() instead of writing temporal.
    getAttributeBool(temporalOut, element.attribute("temporal"));
}

void SliderData::writeLabelOptions(XmlElement& element, bool all) const
{
    if (all) {
        auto flag = [&](const char* attribute, bool value) {
            setAttributeBool(element.getOrCreateAttribute(attribute), value);
        };
        flag("allLabelsSameWidth", options.allLabelsSameWidth);
        flag("showNoteName", options.showNoteName);
        flag("showFrequency", options.showFrequency);
        flag("hideMiddleLabels", options.hideMiddleLabels);
        flag("highlightNoteBoundaries", options.highlightNoteBoundaries);
        flag("playTopLabels", options.playTopLabels);
        flag("playBottomLabels", options.playBottomLabels);
        flag("playbackPlay", options.playbackPlay);
        flag("showSliders", options.showSliders);
        flag("drawOnlyUndertoneOctaves", options.drawOnlyUndertoneOctaves);
        flag("highlightMatchingLines", options.highlightMatchingLines);
        element.setAttribute("dataPointOutputFile", dataPointOutputFile);
    }
    setAttributeBool(element.getOrCreateAttribute("temporal"), temporal);
}

// Fills the target in begin order and returns how many sliders were kept. A negative begin becomes
// the child's position among all children; a negative end becomes the next slider's begin or, for
// the last one, the number of sliders. Three sliders with neither thus become 0-1, 1-2 and 2-3.
int SliderData::readSliderList(const XmlElement& list, std::vector<SliderLine>& target) const
{
    target.clear();
    int count = 0;
    for (const XmlElement& child : list.children()) {
        const std::string childName = child.name();
        if (childName == "Slider" || childName == "Note") {
            SliderLine slider;
            slider.readElement(child);
            if (slider.begin < 0.0f)
                slider.begin = static_cast<float>(count);
            target.push_back(std::move(slider));
        }
        ++count;
    }
    std::sort(target.begin(), target.end(), [](const SliderLine& a, const SliderLine& b) { return a.begin < b.begin; });
    for (size_t i = 0; i < target.size(); ++i) {
        if (target[i].end < 0.0f)
            target[i].end = i + 1 < target.size() ? target[i + 1].begin : static_cast<float>(target.size());
    }
    // Sliders without a positive length are dropped only now, after their begins could serve as
    // the end of the slider before.
    std::erase_if(target, [](const SliderLine& s) { return !(s.begin < s.end); });
    return static_cast<int>(target.size());
}

void SliderData::readElement(
    const XmlElement& element, bool labelOptions, bool withSliders, bool withRulers, bool bothRulerLists, bool withFileFormat)
{
    finishPitchSort();
    XmlElement body = element;
    while (!body.isNull() && body.name() == kRootName)
        body = body.firstChild("SliderData");

    if (withSliders) {
        getAttributeString(name, body.attribute("name"));
        readLabelOptions(body, labelOptions, temporal);
        hoverSlider = nullptr;
        if (temporal) {
            readSliderList(body.firstChild("Sliders"), parkedSliders);
            numSliders = readSliderList(body.firstChild("Notes"), sliders);
            sourceRangeStart = 0;
            sourceRangeEnd = numSliders;
        } else {
            numSliders = std::min(readSliderList(body.firstChild("Sliders"), sliders), kDefaultMaxSliders);
            readSliderList(body.firstChild("Notes"), parkedSliders);
            // Each slider read takes one unit of the view. Without any, the view stays one unit
            // wide, as a new slider data's: a range of no width would give every slider inserted
            // later a begin and end of 0.
            setDisplayRange(0.0, std::max(numSliders, 1), nullptr, true);
            // Has to be in place before setNumSliders() below, which clamps to it.
            maxSliders = kDefaultMaxSliders;
        }
        // In fixed mode the stored count can differ from the sliders read: two sliders and a count
        // of 4 add 2-3 and 3-4, while a lower count leaves the rest unused. On a timeline the call
        // changes nothing.
        int count = numSliders;
        getAttributeInt(count, body.attribute("numSliders"));
        setNumSliders(count, false);
    }
    if (withRulers) {
        rulers.readFromElement(body.firstChild("Rulers"));
        amplitudeRulers.readFromElement(body.firstChild("AmplitudeRulers"));
        if (!bothRulerLists) {
            rulers.clear(false);
            amplitudeRulers.clear(false);
        }
        frequencyFilter.readFromElement(body.firstChild("FrequencyFilter"));
    }
    if (withFileFormat)
        fileFormatData.readFromElement(body.firstChild("FileFormat"));
    invalidateAll();
}

void SliderData::writeSliderList(XmlElement& parent, const char* listName, const std::vector<SliderLine>& list) const
{
    if (list.empty())
        return;
    XmlElement child = parent.appendChild(listName);
    for (size_t i = 0; i < list.size(); ++i) {
        // An end that meets the next begin is left out, and readSliderList() takes it from there
        // again. The last slider has no next one, so its end is written.
        const bool omitEnd = i + 1 < list.size() && std::fabs(list[i].end - list[i + 1].begin) < 0.000001f;
        XmlElement note = child.appendChild("Note");
        list[i].writeElement(note, omitEnd);
    }
}

void SliderData::writeElement(XmlElement& element, bool labelOptions, bool withSliders, bool withRulers,
    bool bothRulerLists, bool withFileFormat) const
{
    if (withSliders) {
        writeLabelOptions(element, labelOptions);
        element.setAttribute("name", name);
        // The list may hold sliders past the count, and those are written too; this number brings
        // the count back on reading.
        setAttributeInt(element.getOrCreateAttribute("numSliders"), numSliders);
        if (temporal) {
            writeSliderList(element, "Notes", sliders);
        } else {
            writeSliderList(element, "Notes", parkedSliders);
            writeSliderList(element, "Sliders", sliders);
        }
    }
    if (withRulers) {
        if (bothRulerLists) {
            if (!rulers.boundRulers.empty() || !rulers.freeRulers.empty()) {
                XmlElement child = element.appendChild("Rulers");
                rulers.writeToElement(child);
            }
            if (!amplitudeRulers.boundRulers.empty() || !amplitudeRulers.freeRulers.empty()) {
                XmlElement child = element.appendChild("AmplitudeRulers");
                amplitudeRulers.writeToElement(child);
            }
        } else {
            if (!rulers.freeRulers.empty()) {
                XmlElement child = element.appendChild("Rulers");
                rulers.writeFreeRulers(child);
            }
            if (!amplitudeRulers.freeRulers.empty()) {
                XmlElement child = element.appendChild("AmplitudeRulers");
                amplitudeRulers.writeFreeRulers(child);
            }
        }
        if (!frequencyFilter.filters.empty()) {
            XmlElement child = element.appendChild("FrequencyFilter");
            frequencyFilter.writeToElement(child);
        }
    }
    if (withFileFormat) {
        XmlElement child = element.appendChild("FileFormat");
        fileFormatData.writeToElement(child);
    }
}

// A layout carries neither timestamp nor file format, so loading one leaves the present ones as
// they are.
void SliderData::LayoutFileProxy::readFromElement(const XmlElement& element)
{
    m_data->readElement(element, true, true, true, false, false);
}

void SliderData::LayoutFileProxy::writeToElement(XmlElement& element) const
{
    m_data->writeElement(element, true, true, true, false, false);
}

void SliderData::LoadSettingsProxy::readFromElement(const XmlElement& element)
{
    XmlElement body = element;
    while (!body.isNull() && body.name() == kRootName)
        body = body.firstChild("SliderData");
    // The mode is read into a local and applied by setNoteSliderMode(). Sliders and rulers follow
    // only in fixed mode and when asked for, and without the label options, which have been read
    // by then.
    bool timeline = m_data->temporal;
    m_data->readLabelOptions(body, true, timeline);
    m_data->setNoteSliderMode(timeline);
    if (!timeline && m_withSliders)
        m_data->readElement(body, false, true, true, true, false);
}

// Snapshots ----------------------------------------------------------------------------------

void SliderData::takeSnapshot(SliderDataSnapshot& snapshot) const
{
    snapshot.clear();
    snapshot.numSliders = static_cast<uint32_t>(std::max(numSliders, 0));
    snapshot.temporal = temporal;
    snapshot.currentSlider = currentSlider;
    snapshot.currentHarmonic = currentHarmonic;
    snapshot.entries.resize(sliders.size());
    for (size_t i = 0; i < sliders.size(); ++i) {
        sliders[i].toSnapshotEntry(snapshot.entries[i]);
        if (sliders[i].isSelected)
            snapshot.selectedSliders.push_back(static_cast<int32_t>(i));
    }
    if (!temporal) {
        // Taken from the mapping, since setNumSliders() changes that without touching displayFrom
        // and displayTo.
        snapshot.displayFrom = static_cast<float>(displayMapping.valueAt(0.0));
        snapshot.displayTo = static_cast<float>(displayMapping.valueAt(1.0));
    }
}

void SliderData::restoreSnapshot(const SliderDataSnapshot& snapshot)
{
    finishPitchSort();
    hoverSlider = nullptr;
    numSliders = static_cast<int32_t>(snapshot.numSliders);
    // Must come before temporal is overwritten. The list of the mode being left is parked, and the
    // entries then overwrite the list of the mode returned to.
    if (snapshot.temporal != temporal)
        std::swap(sliders, parkedSliders);
    temporal = snapshot.temporal;
    currentSlider = snapshot.currentSlider;
    currentHarmonic = snapshot.currentHarmonic;
    sliders.resize(snapshot.entries.size());
    for (size_t i = 0; i < snapshot.entries.size(); ++i)
        sliders[i].fromSnapshotEntry(snapshot.entries[i]);
    for (int32_t index : snapshot.selectedSliders) {
        if (index >= 0 && index < static_cast<int32_t>(sliders.size()))
            sliders[size_t(index)].isSelected = true;
    }
    updateSelectionRatios();
    if (temporal) {
        // Null pixels make the same range count as new, so the visible part is worked out again
        // for the restored list.
        setDisplayRange(displayFrom, displayTo, nullptr, false);
    } else {
        displayMapping = SliderDisplayMapping::spanning(snapshot.displayFrom, snapshot.displayTo);
        firstVisible = 0;
        endVisible = numSliders;
        for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
            sliders[size_t(i)].updateExtent(displayMapping);
        updateMatchingLines();
    }
    changed = true;
}

std::unique_ptr<SliderSnapshot> SliderData::takeSnapshot() const
{
    auto snapshot = std::make_unique<SliderDataSnapshot>(temporal);
    takeSnapshot(*snapshot);
    return snapshot;
}

void SliderData::restoreSnapshot(const SliderSnapshot& snapshot)
{
    // A snapshot of another kind is ignored without notice.
    if (const auto* ours = dynamic_cast<const SliderDataSnapshot*>(&snapshot))
        restoreSnapshot(*ours);
}

// The documents' and commands' access ----------------------------------------------------------

double SliderData::lastActiveEntrySeconds() const
{
    return sliders.empty() ? 0.0 : sliders.back().end;
}

float SliderData::lineBegin(int index) const
{
    return index >= 0 && index < lineCount() ? sliders[size_t(index)].begin : 0.0f;
}

float SliderData::lineEnd(int index) const
{
    return index >= 0 && index < lineCount() ? sliders[size_t(index)].end : 0.0f;
}

// Writes begin and end only: extents and lines are not refreshed, and the caller must keep the
// begin order that the searches rely on.
void SliderData::setLineRange(int index, float from, float to)
{
    if (index < 0 || index >= lineCount())
        return;
    sliders[size_t(index)].begin = from;
    sliders[size_t(index)].end = to;
}

// The hover pointer is dropped because erasing moves the later sliders. numSliders is left as it
// is, so the count has to be brought in line afterwards.
void SliderData::removeLine(int index)
{
    if (index < 0 || index >= lineCount())
        return;
    hoverSlider = nullptr;
    sliders.erase(sliders.begin() + index);
}

// The copy goes in front of the original: for index 2 the copy is at 2 and the original moves to
// 3.
void SliderData::insertLineCopy(int index)
{
    if (index < 0 || index >= lineCount())
        return;
    hoverSlider = nullptr;
    const SliderLine copy = sliders[size_t(index)];
    sliders.insert(sliders.begin() + index, copy);
}

// 0 stands for no selection and for no such line, and it is also the fundamental's number in
// harmonic(), so the result alone does not tell them apart.
int32_t SliderData::selectedHarmonic(int line) const
{
    if (line < 0 || line >= lineCount() || sliders[size_t(line)].selectedHarmonics.empty())
        return 0;
    return sliders[size_t(line)].selectedHarmonics.front();
}

int32_t SliderData::overtoneCount(int line) const
{
    return line >= 0 && line < lineCount() ? sliders[size_t(line)].numOvertones : 0;
}

// Positive numbers multiply and negative ones divide: with a frequency of 440, n = 0 gives 440, 2
// gives 1320 and -2 gives about 146.67. Numbers past the slider's own tone counts give no note.
// The probe line serves only to work out note index and cents.
std::optional<SliderHarmonicNote> SliderData::harmonic(int line, int32_t n) const
{
    if (line < 0 || line >= lineCount())
        return std::nullopt;
    const SliderLine& slider = sliders[size_t(line)];
    if (n > slider.numOvertones || n < -slider.numUndertones)
        return std::nullopt;
    const float f = n >= 0 ? slider.frequency * static_cast<float>(n + 1) : slider.frequency / static_cast<float>(1 - n);
    const Line probe(n, false, false, false, 0, 0, -1, false, f, 0.0f);
    return SliderHarmonicNote { probe.noteIndex, probe.cents };
}
