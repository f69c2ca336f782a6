#pragma once

// Decodes one video file with FFmpeg on a thread of its own (`run`) and hands
// the pictures to consumers through a bounded queue. Consumers ask for the
// frame at a time with requestSeek and recognise its answer by the epoch.
// While the user browses a paused video (cache mode Browse) the thread keeps
// the frames of +-10 s around the current position in a memory-bounded cache
// and fills its gaps when idle.
//
// Threads and ownership:
// - open, setKeepAliveAtEof and the accessors run on the creating thread
//   before start; the fields they set stay fixed afterwards (except
//   lastFrameIndex, which the fill may lower at the end of the file).
// - The decode thread alone touches the FFmpeg contexts once started.
// - requestSeek, the pops, waitForSeekFrame, setCacheMode, lookupCachedFrame,
//   cachedFrameIndexes, acknowledgeEpoch and requestStop may be called from
//   any thread. Three mutexes (queue, seek, cache) are never held together.
// - Signals are emitted on the decode thread (errorOccurred also on the
//   opening thread during open); connect them queued.
// - The holder stops the thread with stop() and deletes the decoder only when
//   stop kept its pointer. A decoder whose thread overran the time-out is
//   abandoned: it deletes itself if its thread ever ends.
// - Frames handed out are in system memory: hardware frames are downloaded on
//   the decode thread.

#include "Platform/HwDecode/HwDecodeDevice.h"
#include "Video/Frames/DecodedFrame.h"
#include "Video/Frames/DecodedFrameQueue.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

class VideoDecoder : public QThread {
    Q_OBJECT
public:
    using QueuedFrame = DecodedFrame;

    enum DecodeMode : int {
        Automatic = 0, // hardware first, software on failure; the environment may force either
        HardwareOnly = 1,
        SoftwareOnly = 2,
    };

    enum class SeekKind : int {
        Browse = 0, // first frame at or after the target; uses and fills the cache
        Keyframe = 1, // first frame after the keyframe seek; pauses the fill
        Exact = 2, // first frame at or after the target, always from a keyframe seek
    };

    enum class CacheMode : int {
        Streaming = 0, // streams on after a seek (playback)
        OnDemand = 1, // waits for the next seek
        Browse = 2, // fills the cache window
    };

    static constexpr int kQueueCapacity = 8;
    static constexpr int kMaxConsecutiveErrors = 240;
    static constexpr int kProbePackets = 32;
    static constexpr double kForwardContinueSeconds = 2.0;

    explicit VideoDecoder(QObject* parent = nullptr);
    // Stops the thread (bounded at 5000 ms; see stop). Delete a started decoder
    // only after stop kept the holder's pointer.
    ~VideoDecoder() override;

    bool open(const QString& path, DecodeMode mode);

    const QString& path() const { return m_path; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double duration() const { return m_duration; }
    double frameRate() const { return m_frameRate; }
    bool isOpened() const { return m_opened; }
    bool isHardware() const { return m_isHardware; }
    int lastFrameIndex() const { return m_lastFrameIndex.load(std::memory_order_acquire); }
    void setKeepAliveAtEof(bool keepAlive) { m_keepAliveAtEof = keepAlive; }
    bool keepAliveAtEof() const { return m_keepAliveAtEof; }

    // Seeks. Any thread; returns the epoch that answers this request at once.
    uint64_t requestSeek(SeekKind kind, int frameIndex, bool allowForward, double targetSeconds);
    // Takes the frame of epoch; false on time-out, when the thread ended or
    // when a newer epoch arrived. expectedPts < 0 accepts any time.
    bool waitForSeekFrame(
        uint64_t epoch, QueuedFrame& out, int timeoutMs, double expectedPts, double tolerance);
    bool tryPopFrame(QueuedFrame& out);
    bool popFrame(QueuedFrame& out);
    bool popFrameFor(QueuedFrame& out, int timeoutMs);
    bool peekFrontFrame(double& time, uint64_t& epoch) const;
    uint64_t idleEpoch() const { return m_idleEpoch.load(std::memory_order_acquire); }
    // The thread idles (at the end of the file with keep-alive, or after too
    // many errors) until the next seek; every frame before it is queued.
    bool isIdle() const { return m_idle.load(std::memory_order_acquire); }
    uint64_t currentEpoch() const { return m_epochCounter.load(std::memory_order_acquire); }

    void requestStop();
    // Requests the stop and waits at most timeoutMs (-1: no bound). When the
    // thread overran, logs an error and sets holder to null: the decoder is
    // abandoned, never deleted by the holder. Null holders are ignored.
    static void stop(VideoDecoder*& holder, int timeoutMs);

    // Browse cache.
    void setCacheMode(CacheMode mode);
    CacheMode cacheMode() const
    {
        return static_cast<CacheMode>(m_cacheMode.load(std::memory_order_acquire));
    }
    bool lookupCachedFrame(int frameIndex, QueuedFrame& out);
    std::vector<int> cachedFrameIndexes() const;
    int64_t cachedBytes() const;
    void acknowledgeEpoch();
    // Where the budget learns the free memory; the system's by default.
    void setAvailableMemoryProvider(std::function<uint64_t()> provider);

    // The once-per-process information block.
    static void logDecoderInfo();

signals:
    void firstFrameDecoded(double pts);
    void finished2();
    void errorOccurred(QString msg);
    void frameQueued();

protected:
    void run() override;

private:
    struct SeekRequest {
        double target = 0.0;
        SeekKind kind = SeekKind::Browse;
        int frameIndex = -1;
        bool allowForward = false;
        uint64_t epoch = 0;
    };
    struct CacheEntry {
        QueuedFrame frame;
        int64_t bytes = 0;
    };
    enum class Receive { Frame, End, Error, Interrupted };

    // Opening.
    bool openInput();
    void closeInput();
    const AVCodec* chooseDecoder() const;
    bool openCodec(bool hardware);
    void freeCodec();
    bool probeDecode();
    void fail(const QString& message);

    // Decode thread.
    bool interrupted() const;
    double framePts(const AVFrame* frame) const;
    void noteDecoded(double pts, bool atEnd);
    bool pushFrame(QueuedFrame& record);
    bool receiveAndQueue(QString& error);
    void handleDecodeError(const QString& message);
    void doSeek(const SeekRequest& request);
    Receive receiveNextFrame(AVFrame* frame, int* videoPackets, int* lastError);
    AVFrame* takeFrame(AVFrame* source);

    // Cache (decode thread unless noted).
    void addToCache(const AVFrame* frame, double pts);
    void flushHeldFramesToCache();
    bool fillStep();
    void fillSeek(double seconds);
    void evictCache(int reference, int lo, int hi, int64_t budget); // cache mutex held
    void computeCacheBudget();
    void cacheWindow(int reference, int& lo, int& hi, bool updateCentre);
    void markHoleUnlessCached(int index);
    void releaseCache(); // any thread
    static int64_t frameBytes(const AVFrame* frame);

    // Fixed after open.
    QString m_path;
    int m_width = 0;
    int m_height = 0;
    double m_duration = 0.0;
    double m_frameRate = 0.0;
    bool m_opened = false;
    bool m_isHardware = false;
    bool m_keepAliveAtEof = true;
    std::atomic<int> m_lastFrameIndex { -1 };

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    HwDecodeDevice m_hwDevice;
    int m_streamIndex = -1;
    double m_timeBase = 0.0;
    int m_timeBaseNum = 0;
    int m_timeBaseDen = 1;

    DecodedFrameQueue m_queue { kQueueCapacity };

    QMutex m_seekMutex;
    SeekRequest m_request;
    std::vector<QueuedFrame> m_heldFrames;

    std::atomic<bool> m_stopRequested { false };
    std::atomic<bool> m_seekPending { false };
    std::atomic<uint64_t> m_epochCounter { 0 };
    std::atomic<uint64_t> m_idleEpoch { 0 };
    std::atomic<bool> m_idle { false };
    // Set last by run: read after QThread::wait, it orders the thread's work
    // before what the waiter does next (wait itself is invisible to TSan).
    std::atomic<bool> m_threadDone { false };
    std::atomic<uint64_t> m_acknowledgedEpoch { 0 };

    // Decode-thread state.
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    bool m_eofReached = false;
    bool m_afterSeek = false;
    double m_lastPts = -1.0;
    int m_lastDecodedIndex = -1;
    bool m_positioned = false;
    bool m_eofSent = false;
    int m_errorCount = 0;
    int m_streamedCount = 0;
    bool m_firstFrameSignalled = false;

    // Cache, guarded by m_cacheMutex.
    mutable QMutex m_cacheMutex;
    std::map<int, CacheEntry> m_cache;
    std::set<int> m_holes;
    int64_t m_cacheBytes = 0;
    std::atomic<int> m_cacheMode { 0 };
    std::atomic<int> m_anchor { -1 };
    std::atomic<int> m_windowCentre { -1 };
    std::atomic<int64_t> m_budget { 0 };
    std::function<uint64_t()> m_availableMemory; // set before start

    // Background fill (decode thread).
    int m_insertCount = 0;
    bool m_fillActive = false;
    bool m_fillForward = true;
    bool m_fillPaused = false;
    uint64_t m_pauseEpoch = 0;
    int m_fillTarget = -1;
    int m_fillEnd = -1;
    int m_fillDecoded = 0;
    double m_fillSeekFrom = 0.0; // where the run's seek went; 0 without a seek
    int m_fillRetries = 0;
};
