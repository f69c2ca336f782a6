#pragma once

#include "Analysis/Updates/EggHistoryUpdateManager.h"
#include "Analysis/Updates/FreqViewRangeListener.h"
#include "Analysis/Updates/FreqViewSpectrogramUpdateThread.h"
#include "Analysis/Updates/FreqViewSpectrumUpdateThread.h"
#include "Core/Listeners/ListenerList.h"
#include "Analysis/Updates/PlaybackCursorListener.h"
#include "Analysis/Updates/SpectrogramUpdateManager.h"
#include "Analysis/Updates/SpectrumUpdateManager.h"
#include "Analysis/Updates/TimeRulerListener.h"
#include "Analysis/Updates/WaveViewRangeListener.h"
#include "Core/Frames/FrameRange.h"

#include <atomic>
#include <cstdint>
#include <memory>

class AnalysisViewOptions;
class FileSession;
class FreqViewModelSpectrogram;
class FreqViewRequest;
class LaneViewState;
class LinLogConverter;
class MidiInputSourceNotifier;
class PitchUpdater;
class SpectrumViewModel;
class TimeRulerState;
class WaveViewInput;
class WaveViewOutput;

// The hub of one document window between its time-line state and what draws from it: turns the
// views' requests into work for the spectrogram and spectrum update threads, carries their results
// back through the update managers, recomputes the wave view and the time ruler's overview, and
// tells the registered views what changed. Keeps the current pitch of the newest spectrum.
// The window's view state makes it over the window's models and owns it; the views register and
// unregister themselves as listeners.
// Threads: everything runs on the main thread except the owner operations, which the update threads
// call on their own thread (or on the caller's in synchronous mode) and which only emit the
// managers' signals. The current pitch is atomic. The collaborators, listeners and the session are
// not owned and must outlive the manager; the managers, the threads and the pitch updater are
// owned, and the threads stop before the manager goes.
class TimeRulerEventManager : public FreqViewSpectrogramUpdateThread::Owner,
                              public FreqViewSpectrumUpdateThread::Owner {
public:
    // session may be null; only with one is there a pitch updater.
    TimeRulerEventManager(const FileSession* session, TimeRulerState& ruler, LaneViewState& lanes,
        FreqViewRequest& freqInput, FreqViewModelSpectrogram& spectrogramModel, SpectrumViewModel& spectrumModel,
        WaveViewInput& waveInput, WaveViewOutput& waveOutput, const AnalysisViewOptions& options);
    ~TimeRulerEventManager() override;
    TimeRulerEventManager(const TimeRulerEventManager&) = delete;
    TimeRulerEventManager& operator=(const TimeRulerEventManager&) = delete;

    // Owner operations, called by the update threads.
    void callUpdateSpectrogramRangeThreaded(const FrameRange& frames) override { spectrogramUpdated(frames); }
    void callUpdateSpectrumThreaded() override { spectrumUpdated(); }
    void spectrogramUpdated(const FrameRange& frames);
    void eggHistoryUpdated(const FrameRange& frames);
    void spectrumUpdated();

    // The main axis goes to the spectrogram thread; the second one is not kept.
    void setFrequencyAxis(const LinLogConverter* main, const LinLogConverter* second);
    // The central step after a request record changed. Always false.
    bool update(bool forwardPlaybackCursor);
    void onTimeRulerChanged(bool recompute);
    void notifyFreqViewRangeChanged(const FrameRange& frames);
    void notifyFreqViewRangeListeners();
    // Virtual for the doubles of the documents' tests, which count the stops.
    virtual void stopUpdateThreads();
    void setSynchronousUpdates(bool on);
    bool isSynchronous() const { return m_synchronous; }
    // Whether no spectrogram request waits and no step computes.
    bool spectrogramThreadIdle() const { return m_spectrogramThread.isIdle(); }
    void setCurrentPitch(double frequency);
    double currentPitch() const { return m_currentPitch.load(std::memory_order_acquire); }
    int currentPitchNote() const;

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setToneSelectionOwner(MidiInputSourceNotifier* owner) { m_toneSelectionOwner = owner; }
    // Each spectrogram and spectrum view sets its flag while it lives: a layout pass may make a new
    // view before the old one goes, so the views are counted.
    void setSpectrogramViewPresent(bool on) { m_spectrogramViews += on ? 1 : -1; }
    void setSpectrumViewPresent(bool on) { m_spectrumViews += on ? 1 : -1; }
    void setSpectrumEnabled(bool on) { m_spectrumEnabled = on; }
    void setRecording(bool on) { m_recording = on; }
    void setExportingVideo(bool on) { m_exportingVideo = on; }

    void addPlaybackCursorListener(PlaybackCursorListener* l) { m_playbackCursorListeners.add(l); }
    void removePlaybackCursorListener(PlaybackCursorListener* l) { m_playbackCursorListeners.remove(l); }
    void addFreqViewRangeListener(FreqViewRangeListener* l) { m_freqViewRangeListeners.add(l); }
    void removeFreqViewRangeListener(FreqViewRangeListener* l) { m_freqViewRangeListeners.remove(l); }
    void addFreqViewRangeThreadListener(FreqViewRangeThreadListener* l) { m_spectrogramManager.addListener(l); }
    void removeFreqViewRangeThreadListener(FreqViewRangeThreadListener* l)
    {
        m_spectrogramManager.removeListener(l);
    }
    void addSpectrumUpdateUIListener(SpectrumUpdateUIListener* l) { m_spectrumManager.addListener(l); }
    void removeSpectrumUpdateUIListener(SpectrumUpdateUIListener* l) { m_spectrumManager.removeListener(l); }
    void addEggHistoryUpdateListener(EggHistoryUpdateListener* l) { m_eggHistoryManager.addListener(l); }
    void removeEggHistoryUpdateListener(EggHistoryUpdateListener* l) { m_eggHistoryManager.removeListener(l); }
    void addWaveViewRangeListener(WaveViewRangeListener* l) { m_waveViewRangeListeners.add(l); }
    void removeWaveViewRangeListener(WaveViewRangeListener* l) { m_waveViewRangeListeners.remove(l); }
    void addTimeRulerListener(TimeRulerListener* l) { m_timeRulerListeners.add(l); }
    void removeTimeRulerListener(TimeRulerListener* l) { m_timeRulerListeners.remove(l); }

    const SpectrumUpdateManager& spectrumManager() const { return m_spectrumManager; }
    const PitchUpdater* pitchUpdater() const { return m_pitchUpdater.get(); }

private:
    bool spectrumNeeded() const;
    bool spectrumModeFlag() const;
    // The frame the spectrum thread is asked for to analyse at frame.
    int32_t spectrumFrameAt(int32_t frame) const;
    void requestSpectrum(int32_t frame, bool modeFlag, bool force);
    void updateWaveView(int freqLevel);
    void announcePlaybackCursor();

    bool m_enabled = false;
    const FileSession* m_session;
    TimeRulerState& m_ruler;
    LaneViewState& m_lanes;
    FreqViewRequest& m_freqInput;
    WaveViewInput& m_waveInput;
    WaveViewOutput& m_waveOutput;
    MidiInputSourceNotifier* m_toneSelectionOwner = nullptr;
    std::atomic<double> m_currentPitch { 0.0 };
    int32_t m_currentPitchNote = 0;
    ListenerList<PlaybackCursorListener> m_playbackCursorListeners;
    ListenerList<FreqViewRangeListener> m_freqViewRangeListeners;
    ListenerList<WaveViewRangeListener> m_waveViewRangeListeners;
    ListenerList<TimeRulerListener> m_timeRulerListeners;
    int32_t m_lastPlaybackCursorFrame = -1;
    bool m_lastPlaybackCursorFlag = false;
    int32_t m_lastAnalysisCursorFrame = -1;
    SpectrogramUpdateManager m_spectrogramManager;
    SpectrumUpdateManager m_spectrumManager;
    EggHistoryUpdateManager m_eggHistoryManager;
    std::unique_ptr<PitchUpdater> m_pitchUpdater;
    FreqViewSpectrogramUpdateThread m_spectrogramThread;
    FreqViewSpectrumUpdateThread m_spectrumThread;
    const AnalysisViewOptions& m_options;
    int m_spectrogramViews = 0;
    int m_spectrumViews = 0;
    bool m_synchronous = false;
    bool m_spectrumEnabled = false;
    bool m_recording = false;
    bool m_exportingVideo = false;
};
