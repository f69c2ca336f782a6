#pragma once

// Writes one video file with FFmpeg alone: muxer by file extension, one video
// stream, frames encoded on a thread of its own.
//
// Ownership: always held by std::shared_ptr (use create); the encoder thread
// holds one owner too, so an abandoned encoder is destroyed by its thread when
// that ends. Threads: start and shutdown on the GUI thread (shutdown from any
// thread); frame intake (submitImage, submitPlanes) from one producing thread
// at a time; encodeFrame, drainPackets and finishStream on the encoder thread.
// mutex guards queue, freeFrames and the flags answered, opened,
// stopRequested, finished and failed; every change is followed by notify_all.
// Every wait is bounded: 5 s to open, 30 s to shut down.

#include "Video/Encode/HwEncoderCandidate.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

class FFmpegHwVideoEncoder : public std::enable_shared_from_this<FFmpegHwVideoEncoder> {
public:
    // Results of submitImage and submitPlanes.
    enum Submission { Queued = 0, NoFreeFrame = 1, Refused = 2 };

    static constexpr int kStartTimeoutSeconds = 5;
    static constexpr int kShutdownTimeoutSeconds = 30;

    static std::shared_ptr<FFmpegHwVideoEncoder> create();
    ~FFmpegHwVideoEncoder();
    FFmpegHwVideoEncoder(const FFmpegHwVideoEncoder&) = delete;
    FFmpegHwVideoEncoder& operator=(const FFmpegHwVideoEncoder&) = delete;

    // Pooled encoder frames for a size: 96 MiB of BGRA frames, clamped to 3..12.
    static int64_t poolSizeFor(int width, int height);

    // Called once, on the GUI thread; true when the file is open and frames may
    // be submitted. std::system_error propagates when no thread can start.
    bool start(const QString& path, const AVCodec* codec, const HwEncoderCandidate& candidate, int width,
        int height, AVRational frameRate, AVRational timeBase, int64_t bitRate, QString& error);
    // Encodes what is queued, flushes and finishes the file; true when all of
    // it was written without a failure. Safe to call twice and from any thread.
    bool shutdown();

    // timeoutMs >= 1 waits that long for a free encoder frame.
    int submitImage(int timeoutMs, const QImage& image, int64_t timestampUs);
    int submitPlanes(int timeoutMs, const uint8_t* const planes[4], const int lineSizes[4], AVPixelFormat format,
        int64_t timestampUs);
    bool convertToFrame(const QImage& image, int64_t timestampUs, AVFrame* frame);
    bool convertPlanesToFrame(const uint8_t* const* planes, const int* lineSizes, AVPixelFormat format,
        int64_t timestampUs, AVFrame* frame);
    bool ensureCaptureScaler(AVPixelFormat format);

    // Records the first failure (logged once) and stops all intake; always false.
    bool fail(const QString& text);

    QString description() const { return m_description; }
    QString error() const;
    // The encoder's name, or "the encoder".
    QString codecName() const;
    int64_t poolSize() const { return m_poolSize; }
    AVPixelFormat encoderPixelFormat() const;

private:
    FFmpegHwVideoEncoder() = default;

    void run();
    bool setUp(QString& error);
    bool encodeFrame(AVFrame* frame);
    bool drainPackets();
    void finishStream();
    void releaseAll();
    bool makeWritable(AVFrame* frame);
    void stamp(AVFrame* frame, int64_t timestampUs);
    template <typename Convert>
    int submit(int timeoutMs, Convert&& convert);

    // Copies of the opened context's picture settings, for producing threads.
    AVPixelFormat m_pixelFormat = AV_PIX_FMT_NONE;
    int m_colorspace = 0;
    int m_colorRange = 0;
    AVRational m_codecTimeBase { 0, 1 };
    // Producers converting outside the lock; releaseAll waits for them.
    int m_producersActive = 0;
    bool m_released = false;

    int64_t m_poolSize = 3;
    QString m_path;
    const AVCodec* m_codec = nullptr;
    HwEncoderCandidate m_candidate;
    int m_width = 0;
    int m_height = 0;
    AVRational m_frameRate { 0, 1 };
    AVRational m_timeBase { 0, 1 };
    int64_t m_bitRate = 0;
    AVFormatContext* m_formatContext = nullptr;
    AVCodecContext* m_codecContext = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_sourceFrame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_imageScaler = nullptr;
    SwsContext* m_captureScaler = nullptr;
    AVPixelFormat m_captureScalerFormat = AV_PIX_FMT_NONE;
    int64_t m_framesEncoded = 0;
    int64_t m_encodeNs = 0;
    int64_t m_sendNs = 0;
    int64_t m_packetNs = 0;
    int64_t m_nextPts = 0;
    bool m_formatLogged = false;
    std::atomic<int64_t> m_convertNs { 0 };
    bool m_headerWritten = false;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<AVFrame*> m_queue;
    std::vector<AVFrame*> m_freeFrames;
    std::vector<AVFrame*> m_allFrames;
    QString m_description;
    QString m_error;
    bool m_answered = false;
    bool m_opened = false;
    bool m_stopRequested = false;
    bool m_finished = false;
    bool m_failed = false;
};
