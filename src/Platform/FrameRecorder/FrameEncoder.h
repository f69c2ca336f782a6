#pragma once

// The encoding thread behind MediaRecorder: one BGRA picture at a time is
// converted (BT.709, limited range) and encoded into the output file, then
// the next is asked for.
//
// Ownership: held by std::shared_ptr; the thread holds one owner, so an
// encoder whose owner gave up waiting ends on its own. Threads: open, offer,
// finish and setListener from the owner's thread; the listener is called on
// the encoder thread while the encoder's mutex is held, so setListener(nullptr)
// returns only once no call is in flight.

#include <QMediaFormat>
#include <QMediaRecorder>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace FrameRecorder {

struct EncoderSettings {
    QString path;
    QMediaFormat::FileFormat container = QMediaFormat::MPEG4;
    AVCodecID codec = AV_CODEC_ID_H264;
    int width = 0;
    int height = 0;
    double fps = 30.0;
    QMediaRecorder::Quality quality = QMediaRecorder::NormalQuality;
};

class FrameEncoder : public std::enable_shared_from_this<FrameEncoder> {
public:
    enum class Event { ReadyForFrame, Failed, Finished };
    using Listener = std::function<void(Event event, QMediaRecorder::Error error, const QString& text)>;

    ~FrameEncoder();
    FrameEncoder(const FrameEncoder&) = delete;
    FrameEncoder& operator=(const FrameEncoder&) = delete;

    // Opens encoder and file and starts the thread; null with error and text set on failure.
    static std::shared_ptr<FrameEncoder> open(
        const EncoderSettings& settings, QMediaRecorder::Error& error, QString& text);
    // The encoder's FFmpeg name.
    QString encoderName() const;

    void setListener(Listener listener);
    // Takes one picture (width x height BGRA, stride bytes per line); false
    // while the previous one is still being encoded, after finish or a failure.
    bool offer(std::vector<uint8_t> pixels, int stride, int64_t startUs);
    // No more pictures: flush and close the file.
    void finish();
    // Waits until the thread is done; joins it then, else lets it go.
    bool waitFinished(int timeoutMs);

private:
    FrameEncoder() = default;
    bool setUp(QMediaRecorder::Error& error, QString& text);
    void run();
    bool encode(AVFrame* frame, QString& text);
    void release();
    void report(Event event, QMediaRecorder::Error error = QMediaRecorder::NoError, const QString& text = {});

    EncoderSettings m_settings;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    int64_t m_count = 0;
    int64_t m_lastPts = 0;
    int m_failCode = 0; // FFmpeg error of the first failure

    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Listener m_listener;
    std::vector<uint8_t> m_pending;
    int m_pendingStride = 0;
    int64_t m_pendingStart = -1;
    bool m_hasPending = false;
    bool m_finishRequested = false;
    bool m_done = false;
};

} // namespace FrameRecorder
