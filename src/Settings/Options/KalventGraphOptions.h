#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Settings/Guides/EggDisplaySettings.h"
#include "Settings/Options/OptionAttributes.h"
#include "Settings/Options/TQOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "Settings/Guides/VibratoDisplaySettings.h"
#include "Settings/Layout/WindowLayout.h"

#include <memory>
#include <string>
#include <vector>

class AnalyzerDisplayMode;
class ColorGradientModel;
class SearchHistoryData;

namespace Options {

class AmplitudeChangeListener;
class AnalyzerDisplayType;
class AuxWindowLayout;
class ExpansionState;
class OptionsChangeListener;
class OutputZoomListener;
class VideoOptions;

// The program-wide option set: the general display and behaviour options
// (element "Options" with its child "DefaultFormantNode"), the option records
// it embeds or owns (each stored as a settings part of its own), and the
// option-change, output-zoom and amplitude listener lists.
//
// The engine's instance is the registered one (constructed with
// registerAsGlobal); the listener bases register with it. Other instances are
// scratch copies.
//
// Threads: main thread only; nothing is locked. The listener lists hold
// non-owning pointers, and a listener must not change a list while it is
// being notified.
class KalventGraphOptions : public LoadableFromXML, public OptionAttributes {
public:
    // While it lives, reads of "Options" with the merge flag set may take
    // "lameDllPath", which names a library that is loaded; every other read
    // ignores it. The settings loader opens one around the merge read of the
    // user's own settings file only, never for imported profiles or the
    // settings carried by opened files.
    class UserSettingsScope {
    public:
        explicit UserSettingsScope(KalventGraphOptions& options);
        ~UserSettingsScope();
        UserSettingsScope(const UserSettingsScope&) = delete;
        UserSettingsScope& operator=(const UserSettingsScope&) = delete;

    private:
        KalventGraphOptions& m_options;
        bool m_previous;
    };

    // The display group, the behaviour group (with "DefaultFormantNode"), or both.
    enum GroupMask : int { DisplayGroup = 1, BehaviourGroup = 2, AllGroups = 3 };

    // Becomes the registered instance when registerAsGlobal is set and none is
    // registered yet.
    explicit KalventGraphOptions(bool registerAsGlobal);
    ~KalventGraphOptions() override;
    KalventGraphOptions(const KalventGraphOptions&) = delete;
    KalventGraphOptions& operator=(const KalventGraphOptions&) = delete;

    // The registered instance, or nullptr.
    static KalventGraphOptions* registered();
    // The registered instance, or else an unregistered one with the
    // constructor's defaults, created on first use and destroyed at exit.
    static KalventGraphOptions& global();

    // Without the merge flag, setDefaults(false) first; then both groups.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Options"; }

    void readGroups(const XmlElement& element, int mask);
    void writeGroups(XmlElement& element, int mask) const;
    // The display group with the merge flag set for the read; the flag is put
    // back afterwards, also when an exception passes.
    void readDisplayGroupMerged(const XmlElement& element);
    // "lockSelection2" and the eight cursor attributes.
    void readCursorPart(const XmlElement& element);
    void writeCursorPart(XmlElement& element) const;
    // The ten display and the five playback attributes of the vowel chart.
    void readVowelChartPart(const XmlElement& element);
    void writeVowelChartPart(XmlElement& element) const;

    // Every attribute but iconTheme, lameDllPath and vowelChartProfile back to
    // its default; with includeAnalysis also the analysis settings and the
    // analyzer display type. Then the safe-mode and pane rules.
    void setDefaults(bool includeAnalysis);
    // On: the level meter and the automatic recording start are switched off
    // now and after every reset and read.
    void setSafeMode(bool on);
    bool isSafeMode() const { return safeMode; }

    // Listener lists: ordered, without duplicates or null entries.
    void addOptionsChangeListener(OptionsChangeListener* listener);
    void removeOptionsChangeListener(OptionsChangeListener* listener);
    void addOutputZoomListener(OutputZoomListener* listener);
    void removeOutputZoomListener(OutputZoomListener* listener);
    void addAmplitudeChangeListener(AmplitudeChangeListener* listener);
    void removeAmplitudeChangeListener(AmplitudeChangeListener* listener);
    const std::vector<OptionsChangeListener*>& optionsChangeListeners() const
    {
        return m_optionsChangeListeners;
    }
    const std::vector<OutputZoomListener*>& outputZoomListeners() const { return m_outputZoomListeners; }
    const std::vector<AmplitudeChangeListener*>& amplitudeListeners() const { return m_amplitudeListeners; }

    // Each walks its list as it stood when the walk began. sender, when not
    // nullptr, is the caller's own OptionsChangeListener pointer (converted to
    // that base first, not a derived class's this), which is not told.
    void notifyOptionsChanged(const void* sender);
    void notifyColorMapRangeChanged();
    void notifyFrequencyRangeChanged();
    void notifyNormalizedSpectrumRangeChanged();
    void notifyAmplitudeChanged();

    // Clamped to 1..10.
    void setLevelMeterUpdateFreq(int n);
    // The next power of two at or above n (1 for n of 1 or less), at most 2^30.
    void setFrequencyFilterSize(int n);
    // A speed other than 0.5, 1 and 2 is also remembered as the custom one.
    void setPlaybackSpeed(double speed);
    // The caller then calls notifyAmplitudeChanged.
    void resetAmplitudeZoom();
    // A change tells every option-change listener.
    void setSyncRulersAcrossWindows(bool on);
    // "wav", "flac", "mp3", "ogg" or "mp4" exactly; other texts change nothing.
    void setDefaultFileFormatByExtension(const std::string& extension);
    // Only 0 and 1 are taken.
    void setMidiExport(unsigned value);
    void toggleSnapToPeaks();
    void applySnapChoice();
    void setDefaultFormantNode(const ToneGeneratorOptions::Node& node);
    void resetDefaultFormantNode();
    void clearVibratoFlags();
    // The vibrato view is shown exactly when it has a rate or extent curve.
    void updateVibratoViewVisibility();

    // Analyzer panes (bit 0 the spectrum pane, bit 1 the spectrogram pane) and
    // what they draw: at least one pane stays shown, and a pane that content is
    // switched on for is shown.
    void setAnalyzerDisplayMode(unsigned mode);
    void toggleSpectrogramPane();
    void toggleSpectrumPane();
    void toggleDisplaySpectrogram();
    void toggleSpectrogramPitch();
    void toggleDisplaySpectrum();
    void toggleSpectrumPitch();
    void showAverageSpectrum(bool on);
    void toggleUnfilteredSpectrum();
    // The pane rule after a content change; previous is the display type as it
    // was before the change.
    void checkAnalyzerPanes(const AnalyzerDisplayType& previous);

    const AnalyzerDisplayMode& getAnalyzerDisplayMode() const;
    // With alternate, the snap mode that the modifier key swaps to.
    int getSnapMode(bool alternate) const;
    // The extension of defaultFileFormat; "flac" for a format out of range.
    std::string getDefaultFileExtension() const;
    // logLevel3, or 3 when it is out of 0..8.
    int getLogLevel() const;
    bool getShowFrequencyCursor() const { return showFrequencyCursor; }
    bool getShowPlaybackCursor() const { return showPlaybackCursor; }
    bool getShowTimeCursor() const { return showTimeCursor; }
    bool getShowIntensityCursor() const { return showIntensityCursor; }
    bool getUseVideo() const { return useVideo; }
    double getFixedTimelineRangeSeconds() const { return fixedTimelineRangeSeconds; }
    int getDefaultFileFormat() const { return defaultFileFormat; }

    ExpansionState& expansionState() { return *m_expansionState; }
    ColorGradientModel& colorGradient() { return *m_colorGradient; }
    AnalyzerDisplayType& analyzerDisplayType() { return *m_analyzerDisplayType; }
    const AnalyzerDisplayType& analyzerDisplayType() const { return *m_analyzerDisplayType; }
    VideoOptions& videoOptions() { return *m_videoOptions; }
    SearchHistoryData& searchTerms() { return *m_searchTerms; }
    AuxWindowLayout& auxWindowLayout() { return *m_auxWindowLayout; }
    const ToneGeneratorOptions::Node& builtInFormantNode() const { return *m_builtInFormantNode; }
    const ToneGeneratorOptions::Node& defaultFormantNode() const { return *m_defaultFormantNode; }

private:
    bool safeMode = false; // never stored
    std::vector<OutputZoomListener*> m_outputZoomListeners;
    std::vector<OptionsChangeListener*> m_optionsChangeListeners;
    std::vector<AmplitudeChangeListener*> m_amplitudeListeners;

public:
    AnalyzerData analyzerData;
    WindowLayout windowLayout;
    TQOptions tqOptions;
    EggDisplaySettings eggDisplaySettings;
    VibratoDisplaySettings vibratoDisplaySettings;

private:
    void applySafeModeRule();
    void applyPaneRule();

    // Created in this order and deleted in the reverse order.
    std::unique_ptr<ExpansionState> m_expansionState;
    std::unique_ptr<ColorGradientModel> m_colorGradient;
    std::unique_ptr<AnalyzerDisplayType> m_analyzerDisplayType;
    std::unique_ptr<VideoOptions> m_videoOptions;
    std::unique_ptr<SearchHistoryData> m_searchTerms;
    std::unique_ptr<AuxWindowLayout> m_auxWindowLayout;
    std::unique_ptr<ToneGeneratorOptions::Node> m_builtInFormantNode;
    std::unique_ptr<ToneGeneratorOptions::Node> m_defaultFormantNode;

    bool m_readsUserSettings = false;
};

} // namespace Options
