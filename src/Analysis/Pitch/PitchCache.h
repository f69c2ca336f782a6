#pragma once

#include "Analysis/Pitch/CacheGeneratorBase.h"
#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"
#include "Analysis/Pitch/PitchCacheFile.h"
#include "Analysis/Pitch/PitchDataSource.h"
#include "Analysis/Pitch/PitchTrack.h"
#include "Analysis/Pitch/PitchUpdateThreadClient.h"
#include "Analysis/Pitch/SliceMapping.h"
#include "Analysis/Pitch/Tartini3.h"
#include "Analysis/Pitch/VibratoAnalysis.h"
#include "Core/Frames/FrameRange.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Settings/Guides/VibratoDisplaySettings.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <shared_mutex>
#include <vector>

class PitchAudioSource;
class PitchCacheThread;

// The pitch track of one document's audio: one fundamental frequency per analysis slice (slice s
// is the window of windowSize frames ending at frame hop * s), computed on a pool of background
// workers, merged as their reports arrive, and followed by the vibrato analysis of the track. It
// keeps a copy of its track in a pitch cache file of the cache folder.
// Threads: a QObject of the main thread. Every operation runs there except pitchAt, rawPitchAt and
// pitchWindowSize, which may be called from any thread and hold the read lock. Every writer of the
// track holds the write lock; the other queries and the file writing take none, as all writers run
// on the main thread. The lock is never held while listeners or the client are told, so they may
// read the cache. The workers report from pool threads through queued signals. The source and the
// client are not owned; the workers are.
class PitchCache : public QObject,
                   public PitchDataSource,
                   public CacheGeneratorBase,
                   public PitchUpdateThreadClient {
    Q_OBJECT

public:
    // Told after every finished whole update (the document saves its cache file).
    class Client {
    public:
        virtual ~Client() = default;
        virtual void pitchCacheUpdated(PitchCache& cache) = 0;
    };

    static constexpr uint32_t kFileVersion = PitchCacheFile::kVersion;
    // The cache folder's kind of pitch cache files (".pc.bin").
    static constexpr int kCacheKind = 2;

    // A threadCount of 0 takes 60% of the machine's threads; at least one worker.
    PitchCache(const PitchAudioSource* source, int threadCount, Client* client, QObject* parent = nullptr);
    ~PitchCache() override;

    // Adopts new parameters and resets the track to zeros; false (and no change) when nothing had to
    // change, unless forced. Computes nothing.
    bool setUp(const Options::AnalyzerData& data, const Options::VibratoDisplaySettings& vibrato, bool force);
    // Whether the track is set up for these pitch and vibrato parameters at the source's rate, the
    // settings setUp keeps the track for.
    bool isSetUpFor(const Options::AnalyzerData& data, const Options::VibratoDisplaySettings& vibrato) const;
    // Whether the track is set up for the rate its source has now (a source may change its rate
    // without a new set-up: an empty document's store takes the rate of the first audio).
    bool isSetUpForSourceRate() const;
    // Recomputes the whole track, in the background when allowed. With keepIfSameSize a track of
    // the right length is kept and only post-processed. Always true.
    bool recalculate(bool keepIfSameSize, bool allowBackground);
    // Starts a background update of a slice range (united with a running one).
    void startUpdate(const FrameRange& slices, bool partial);
    bool isUpdating() const;
    // Whether workers of the current update have still to send their last report.
    bool awaitsReports() const { return m_runningWorkers > 0; }
    double progressPercent() const;
    void abortUpdate();
    void abortAndWait();
    // Waits for every worker in turn and merges its whole done part as its final report.
    void waitAndMergeAll();

    // Follows another source; in partial mode only requested frame ranges are computed.
    void setSource(const PitchAudioSource* source, bool partialMode, bool recompute);
    // Keeps the range for the pending timer; a later request within its time replaces it.
    void requestUpdate(const FrameRange& frames, bool isEdit);
    // The audio changed from a frame to the end.
    void invalidateFrom(int32_t firstFrame);
    // Recomputes the slices whose windows touch the frames.
    void updateFrameRange(const FrameRange& frames);
    // Partial mode: computes what of the frames is not yet done.
    void updateVisibleRange(const FrameRange& frames);
    // The source grew (recording): computes the new slices at once.
    void appendNewSlices();
    void resizeVibrato();

    // The track from a pitch cache file made for the same source rate, window, hop and pitch
    // settings; false (and the track unchanged) for any other file. A file of another slice count
    // is taken (true) but the track is computed again in the background.
    bool readCacheFile(const char* path) override;
    // Writes the track unless an update is still running; writes nothing when that fails.
    void writeCacheFile(const char* path) override;

    // Interpolated pitch in Hz at a frame; 0 where there is none.
    double pitchAt(int32_t frame) const;
    // Pitch of the slice centred nearest before a frame; 0 where there is none.
    double rawPitchAt(int32_t frame) const;
    int32_t pitchWindowSize() const;
    double pitchAtFrame(int32_t frame) const override { return pitchAt(frame); }
    int32_t windowLength() const override { return pitchWindowSize(); }

    // Called by the workers on their pool threads.
    void updateThreadHasNewData(bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID,
        int startSlice, int endSlice) override;
    void threadHasFinished(unsigned updateID) override;

    int cacheKind() const override { return kCacheKind; }
    // Starts the background recalculation; *deferred is set.
    bool generate(bool* deferred, WaveViewLoadListener* listener) override;
    QString cacheFilePath(const CacheFileEntryBase& entry) const override;
    bool isCacheValid(const CacheFileEntryBase& entry) const override;
    void setCacheValid(CacheFileEntryBase& entry, bool valid) override;

    // Main thread only. Pitch and the vibrato's mean pitch at a frame, linearly interpolated; false,
    // writing nothing, past the track or the mean curve. True when the pitch is above 0.
    bool pitchAndMeanAt(int32_t frame, double* pitch, double* meanPitch) const;
    // Median of the stable voiced pitches of the slices inside the frames; 0 when there are none.
    // The last range's value is kept until the track changes.
    double medianPitch(const FrameRange& frames);
    // Fills the mapping of a frame range onto the slices for drawing; a mapping already made for
    // the same range and slice count is left alone.
    void sliceMapping(
        const FrameRange& frames, int framesPerStep, SliceMapping& mapping, bool roundOutward) const;

    // Main thread only (the writers run there).
    const PitchTrack& track() const { return m_track; }
    const VibratoAnalysis& vibrato() const { return m_vibrato; }
    const Options::AnalyzerData& settings() const { return m_settings; }
    int32_t sliceCount() const;
    int32_t windowSize() const { return m_windowSize; }
    int32_t hop() const { return m_hop; }
    double slicesPerSecond() const { return m_slicesPerSecond; }
    int workerCount() const { return static_cast<int>(m_workers.size()); }
    unsigned currentUpdateID() const { return m_updateID.load(); }
    bool partialMode() const { return m_partialMode; }
    const FrameRange& doneFrames() const { return m_doneFrames; }

    static constexpr int kFinishDelayMs = 100;
    static constexpr int kPendingDelayMs = 50;

signals:
    // Emitted on a worker's thread; delivered queued to the merge.
    void threadReportedNewData(bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID,
        int startSlice, int endSlice);
    void threadFinished(unsigned updateID);
    void updatedPitchCache();
    void updateStarted();
    void updateFinished();

private:
    void mergeReport(bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID, int startSlice,
        int endSlice);
    void checkFinished();
    void runPendingRequest();
    // Slices of frames, clamped to [0, n].
    FrameRange clampedSlices(const FrameRange& frames, int32_t n) const;
    // Detects slice s on this thread into the track; hint is the previous slice's pitch.
    void detectSlice(int32_t s);
    void analyzeWholeVibrato();
    void dropMedian();
    // Fractional slice positions (frame + windowSize/2)/hop of the range's ends, and the slices
    // [first, end) inside them (rounded outward or inward), clamped to the track.
    FrameRange slicesInside(const FrameRange& frames, bool roundOutward, double& xs, double& xe) const;

    Options::AnalyzerData m_settings;
    Options::VibratoDisplaySettings m_vibratoSettings;
    bool m_partialMode = false;
    bool m_partialRequestPending = false;
    FrameRange m_currentSlices;
    FrameRange m_requestedFrames;
    FrameRange m_doneFrames;
    const PitchAudioSource* m_source;
    tartini::Tartini3 m_detector;
    FrequencyAndPitchAnalyzer m_analyzer;
    Client* m_client;
    std::vector<std::unique_ptr<PitchCacheThread>> m_workers;
    std::vector<FrameRange> m_parts;
    std::atomic<unsigned> m_updateID { 0 };
    int m_runningWorkers = 0;
    int32_t m_totalSlices = 0;
    int64_t m_mergedSlices = 0;
    bool m_updating = false;
    std::atomic<bool> m_destroying { false };
    QTimer m_finishTimer;
    QTimer m_pendingTimer;
    FrameRange m_pendingFrames;
    bool m_pendingIsEdit = false;
    std::vector<QMetaObject::Connection> m_connections;
    // The track lock; a standard one, which ThreadSanitizer sees (Qt's locks inside the Qt
    // library, where it cannot see).
    mutable std::shared_mutex m_lock;
    int32_t m_windowSize = 0;
    int32_t m_hop = 0;
    int32_t m_halfWindowSlices = 0;
    int32_t m_detectorWindow = 0;
    double m_slicesPerFrame = 0.0;
    double m_slicesPerSecond = 0.0;
    PitchTrack m_track;
    VibratoAnalysis m_vibrato;
    double m_sampleRate = 0.0;
    std::vector<float> m_buffer;
    FrameRange m_medianFrames;
    double m_median = -1.0;
    std::vector<float> m_medianValues;
};
