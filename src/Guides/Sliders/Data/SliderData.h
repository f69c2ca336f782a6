#pragma once

#include "Analysis/Filters/FrequencyFilterData.h"
#include "AudioFiles/Formats/FileFormatData.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Guides/Sliders/Geometry/SliderDisplayMapping.h"
#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Guides/Sliders/Model/SliderLine.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Settings/Guides/RulerData.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DeviceContext;
class PitchSortAnimation;
class QPainter;
class SliderDataSnapshot;
class SliderViewRefresh;

// The note sliders of a document (the engine keeps one more set for when no document is active):
// the active sliders with their display mapping, the sliders of the other placement mode set
// aside, the document-wide label options, the selection of whole sliders, the rulers, the
// frequency filter and the file's channel set-up. Stored as the element "SliderData".
//
// Two placement modes: pinned (sliders side by side across the view in columns, slider i spanning
// columns i..i+1, at most maxSliders in use) and timeline ("temporal": each slider spans seconds
// of the recording).
//
// It is what the documents, the edit commands and the MIDI export expect of slider data
// (NoteSliderPart, SliderDataAccess, NoteSliderLines).
//
// Threads: main thread only; clearChanged also runs in the views' render synchronisation while
// the main thread waits. The matching-line list and the edge scratch list are process-wide and
// guarded only against re-entry on the same thread.
class SliderData : public NoteSliderPart, public SliderDataAccess, public NoteSliderLines {
public:
    static constexpr int kDefaultMaxSliders = 16;

    struct LabelOptions {
        bool labelsOn = true;
        bool allLabelsSameWidth = true;
        bool showNoteName = true;
        bool showFrequency = false;
        bool hideMiddleLabels = false;
        bool playTopLabels = false;
        bool playBottomLabels = true;
        bool playbackPlay = false;
        bool showSliders = true;
        bool drawOnlyUndertoneOctaves = false;
        bool highlightMatchingLines = true;
        bool highlightNoteBoundaries = false;
    };

    // Mapping of a time ruler for the bars of timeline sliders.
    struct NoteBoxMapping {
        std::function<double(double seconds)> timeToPixel;
        std::function<double(double hz)> frequencyToPixel;
        // Bars along a horizontal time axis; else along a vertical one.
        bool horizontal = true;
    };

    // Slider layout files: label options, sliders and rulers, no file format.
    class LayoutFileProxy : public LoadableFromXML {
    public:
        explicit LayoutFileProxy(SliderData& data)
            : m_data(&data)
        {
        }
        void readFromElement(const XmlElement& element) override;
        void writeToElement(XmlElement& element) const override;
        // A layout file holds the same element as a document.
        std::string elementName() const override { return "SliderData"; }

    private:
        SliderData* m_data;
    };

    // Loading slider settings: the label options and the placement mode, then (pinned only, when
    // asked) sliders and both ruler lists. Writes nothing.
    class LoadSettingsProxy : public LoadableFromXML {
    public:
        LoadSettingsProxy(SliderData& data, bool withSliders)
            : m_data(&data)
            , m_withSliders(withSliders)
        {
        }
        void readFromElement(const XmlElement& element) override;
        // Only read: the settings' sliders are written by the document's own element.
        void writeToElement(XmlElement& /*element*/) const override { }
        // It reads the settings' element of the sliders.
        std::string elementName() const override { return "SliderData"; }

    private:
        SliderData* m_data;
        bool m_withSliders;
    };

    SliderData();
    explicit SliderData(const XmlElement& element);
    SliderData(const SliderData& other);
    SliderData& operator=(const SliderData& other);
    ~SliderData() override;

    // Counts and layout.
    void setNumSliders(int n, bool force);
    bool setDisplayRange(double from, double to, const std::pair<int, int>* pixels, bool force);
    void invalidateAll();
    void updateVisibleExtents();
    SliderLine* sliderAt(int i);
    int sliderIndexAtFraction(double x) const;
    void updateMatchingLines();
    void updateSelectionRatios();
    void rebuildLines(SliderLine& slider) const;

    // XML.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    // Documents, projects, settings and layouts all store the sliders under this one element.
    std::string elementName() const override { return "SliderData"; }
    void readElement(const XmlElement& element, bool labelOptions, bool sliders, bool rulers, bool bothRulerLists,
        bool fileFormat);
    void writeElement(XmlElement& element, bool labelOptions, bool sliders, bool rulers, bool bothRulerLists,
        bool fileFormat) const;
    void readLabelOptions(const XmlElement& element, bool all, bool& temporalOut);
    void writeLabelOptions(XmlElement& element, bool all) const;

    // Snapshots for undo.
    void takeSnapshot(SliderDataSnapshot& snapshot) const;
    void restoreSnapshot(const SliderDataSnapshot& snapshot);

    // Frequencies and limits.
    void setFundamental(SliderLine* slider, bool snap, float f);
    void setHarmonicFrequency(SliderHarmonicRef& ref, bool snap, float f);
    void setOvertoneLimit(SliderLine* slider, float f);
    void setUndertoneLimit(SliderLine* slider, float f);
    void removeOvertones(SliderLine* slider);
    void removeUndertones(SliderLine* slider);

    // Moving and resizing; the caller commits when the drag ends.
    void moveSlider(SliderHarmonicRef& ref, bool snap, const DeviceContext& dc, float centre);
    bool snapSliderEdges(SliderLine& slider, const DeviceContext& dc);
    float snapToSliderEdge(const DeviceContext& dc, float position);
    void dragEdges(bool snap, const DeviceContext& dc, float position);
    void endEdgeDrags();
    void applyExtent(SliderLine& slider) const;

    // Structural edits.
    bool insertSlider(int overtones, double from, double to, float f);
    void deleteSlider(SliderLine* slider);
    void deleteSelectedSliders();
    void spaceSelectedEvenly();
    // Without a view the sliders take their places at once; with one they glide there for two
    // seconds on a timer (the data holds the end state from the start). The view must outlive the
    // motion or call finishPitchSort first.
    void sortSelectedByPitch(SliderViewRefresh* view);
    void finishPitchSort();
    bool pitchSortRunning() const;
    void invertSeries(SliderLine* slider);
    void setPinnedFrequencies(const std::vector<float>& frequencies);
    void resyncCount();
    void fitListToCount();
    void lockLabelFormat(SliderLine* slider);
    void sortAndRefresh();
    void clearChanged() { changed = false; }

    // Ordering and matching.
    void sortSliders();
    int neighbourIndex(int i, bool previousFirst) const;
    std::pair<SliderLine*, int> neighbourSlider(const SliderLine* slider, bool previousFirst);
    void clearMatching();
    void collectMatchingLines(std::vector<Line*>& out);

    // Selection, focus, hover and placement mode.
    // Every slider becomes selected and is drawn again.
    void selectAll() override;
    void deselectAll();
    void selectInRange(int px0, int px1, double t0, double t1);
    void clearHarmonicSelection();
    void setFocus(const SliderHarmonicRef& ref);
    std::pair<Line*, int> focusAdjacentSlider(bool forward);
    std::pair<Line*, int> focusAdjacentHarmonic(bool forward);
    Line* wrapFocusedHarmonic();
    SliderLine* focusedSlider();
    float activeSliderFrequency() const override;
    Line* focusedLine();
    void clearFocusMark();
    void setHovered(SliderLine* slider, uint32_t handle);
    void setTopHandleActive(SliderLine& slider, bool on);
    void setBottomHandleActive(SliderLine& slider, bool on);
    void setNoteSliderMode(bool timeline);
    std::pair<double, double> timeRangeOf(const SliderLine& slider) const;
    double endOfNotes() const;

    // Hit tests.
    void hitEdges(const QPoint& point, const DeviceContext& dc);
    SliderHarmonicRef hitTest(const QPoint& point, const DeviceContext& dc);

    // Drawing.
    void draw(DeviceContext& dc, bool flag);
    void drawLabelsAgain(DeviceContext& dc, bool flag);
    void drawBoundaries(DeviceContext& dc);
    void rebuildDirtyLines(DeviceContext& dc);
    void drawNoteBoxes(QPainter& painter, const NoteBoxMapping& mapping, bool highlighted) const;
    void noteGridPoints(bool flag, DeviceContext& dc, std::vector<QPoint>& out) const;

    // Tones.
    void collectSelectedTones(std::vector<ToneSelection>& out) const;
    bool collectTones(int channel, std::vector<ToneSelection>& out) override;
    void setPlayFocused(bool on);
    void setPlaySelected(bool on) override;
    void resetPlaybackMarks();

    // NoteSliderPart.
    bool hasNoteSequence() const override { return temporal; }
    void setSliderCount(int count) override { setNumSliders(count, false); }
    // selectInRange, and the views draw the selection again.
    void takeTimeSelection(int firstColumn, int lastColumn, double startSeconds, double endSeconds) override;
    std::unique_ptr<NoteSliderPart> clone() const override { return std::make_unique<SliderData>(*this); }
    double lastActiveEntrySeconds() const override;
    FileFormatData& fileFormat() override { return fileFormatData; }
    FrequencyFilterData* frequencyFilters() override { return &frequencyFilter; }
    RulerData* frequencyRulers() override { return &rulers; }

    // SliderDataAccess (the active list).
    std::unique_ptr<SliderSnapshot> takeSnapshot() const override;
    void restoreSnapshot(const SliderSnapshot& snapshot) override;
    int lineCount() const override { return static_cast<int>(sliders.size()); }
    float lineBegin(int index) const override;
    float lineEnd(int index) const override;
    void setLineRange(int index, float from, float to) override;
    void removeLine(int index) override;
    void insertLineCopy(int index) override;
    void linesChanged() override { resyncCount(); }

    // NoteSliderLines.
    int32_t selectedHarmonic(int line) const override;
    std::optional<SliderHarmonicNote> harmonic(int line, int32_t harmonicNumber) const override;
    int32_t overtoneCount(int line) const override;

    bool temporal = false;
    std::pair<int, int> pixelRange { 0, 0 };
    double displayFrom = 0.0;
    double displayTo = 0.0;
    SliderDisplayMapping displayMapping;
    uint32_t viewLength = 1;
    int32_t firstVisible = 0;
    int32_t endVisible = 0;
    int32_t sourceRangeStart = 0;
    int32_t sourceRangeEnd = 0;
    int32_t maxSliders = kDefaultMaxSliders;
    std::vector<SliderLine> parkedSliders;
    uint64_t timestamp = 0;
    std::string name;
    std::vector<SliderLine> sliders;
    SliderLine* hoverSlider = nullptr;
    uint32_t hoverHandle = 0;
    float limitDragFrequency = 0.0f;
    std::vector<int32_t> selectedSliders;
    std::vector<double> selectionRatios;
    double selectionRangeStart = 0.0;
    double selectionRangeEnd = 0.0;
    bool changed = true;
    int32_t numSliders = 0;
    LabelOptions options;
    int32_t currentSlider = -1;
    int32_t currentHarmonic = 0;
    bool playFocused = false;
    bool playSelected = false;
    bool playMarksApply = false;
    std::string dataPointOutputFile;
    RulerData rulers;
    RulerData amplitudeRulers;
    FrequencyFilterData frequencyFilter { true };
    FileFormatData fileFormatData;

private:
    int readSliderList(const XmlElement& list, std::vector<SliderLine>& target) const;
    void writeSliderList(XmlElement& parent, const char* name, const std::vector<SliderLine>& list) const;
    void clearOldFocusFlag();
    // Index of the first slider of list whose begin is not below value (32-bit compare).
    static int32_t firstBeginNotBelow(const std::vector<SliderLine>& list, double value);
    bool inUse(int i) const { return i >= 0 && i < numSliders && i < static_cast<int>(sliders.size()); }

    std::unique_ptr<PitchSortAnimation> m_pitchSort;
};
