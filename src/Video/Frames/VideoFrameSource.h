#pragma once

// Decoded pictures as 32-bit images: from one file (in sequence, or at a given
// time) or along a document's edited video track (the blocks of its edit list
// over the video file store).
//
// Threads: one thread uses a source (the exporter's worker, or the GUI thread
// for a still). It owns its decoder; every wait on the decoder's thread is
// bounded, and a decoder whose thread does not stop in time is abandoned.

#include "AudioFiles/Store/Block.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

struct AVFrame;
struct SwsContext;
class VideoDecoder;
class VideoFileManager;

class VideoFrameSource {
public:
    // Longest wait for one frame of a seek or of the next frame.
    static constexpr int kFrameTimeoutMs = 10000;
    static constexpr int kStopTimeoutMs = 5000;

    VideoFrameSource();
    ~VideoFrameSource();
    VideoFrameSource(const VideoFrameSource&) = delete;
    VideoFrameSource& operator=(const VideoFrameSource&) = delete;

    bool openFile(const QString& path, bool keepAlive);
    // The frame shown at a time (exact seek); needs a keep-alive file source.
    bool frameAt(double seconds, QImage& image, double& pts);
    // The next frame of the file, or of the edited track (time = document time).
    bool nextFrame(QImage& image, double& pts);
    // Reads the store's files along the blocks (start, file, shift in data frames).
    bool setTimeline(VideoFileManager* store, const std::vector<Block>& blocks, int endFrame);

    int width() const { return m_width; }
    int height() const { return m_height; }
    double duration() const { return m_duration; }
    double frameRate() const { return m_frameRate; }
    bool isOpened() const { return m_opened; }

    // A frame of at least 1 x 1 as an RGB32 image; null on failure.
    QImage toImage(const AVFrame* frame);

private:
    bool openDecoder(const QString& path, bool keepAlive);
    void closeDecoder();
    bool openFileNumber(int number);
    bool nextTimelineFrame(QImage& image, double& pts);
    // The frame of epoch, dropping others; false when the decoder went idle or
    // ended without it, or after the time-out.
    bool pullEpochFrame(uint64_t epoch, AVFrame*& frame, double& pts);

    VideoDecoder* m_decoder = nullptr;
    int m_width = 0;
    int m_height = 0;
    double m_duration = 0.0;
    double m_frameRate = 0.0;
    bool m_opened = false;
    SwsContext* m_scaler = nullptr;
    int m_scalerWidth = 0;
    int m_scalerHeight = 0;
    int m_scalerFormat = -1;
    bool m_ready = false;
    bool m_keepAlive = false;

    bool m_timelineMode = false;
    VideoFileManager* m_store = nullptr;
    std::vector<Block> m_blocks;
    int m_endFrame = 0;
    double m_sampleRate = 0.0;
    size_t m_blockIndex = 0;
    int m_currentFile = -1;
    uint64_t m_seekEpoch = 0;
    bool m_needSeek = true;
    double m_blockEnd = 0.0;
    double m_blockShift = 0.0;
};
