#pragma once

// Small still images of single video frames for a filmstrip, made in the
// background: the filmstrip names the frames it wants in three priority
// lists (visible, ahead, behind); one job at a time per source, on a pool of
// at most 8 threads shared by all sources, opens a private software decoder,
// decodes the wanted frames in file order (decoding on instead of seeking
// within two seconds), scales each to the tile size and keeps it in a cache of
// at most 1024 thumbnails that the filmstrip reads with lookup.
//
// Threads: request, lookup and setPaused may be called from any thread (the
// render thread in practice); the destructor on the owner's thread. All state
// is guarded by the shared mutex; decoding, opening and scaling run on the
// job's thread with the mutex released. The ready callback runs on a pool
// thread with the mutex held and must only post work.
// Ownership: the handle and each running job share the state; a job finishes
// after the handle is gone and never calls the callback afterwards.

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class VideoThumbnailSource {
public:
    static constexpr int kCacheCapacity = 1024;
    static constexpr int kPoolThreads = 8;
    static constexpr int kIdleMs = 2000;
    static constexpr int kFrameWaitMs = 5000;
    static constexpr int kStopTimeoutMs = 1500;

    struct Shared;

    explicit VideoThumbnailSource(std::function<void()> onThumbnailReady);
    ~VideoThumbnailSource();
    VideoThumbnailSource(const VideoThumbnailSource&) = delete;
    VideoThumbnailSource& operator=(const VideoThumbnailSource&) = delete;

    // Frame indices of the file, ascending, without repeats.
    void request(const QString& path, QSize tileSize, const std::vector<int>& visible, const std::vector<int>& ahead,
        const std::vector<int>& behind, double framesPerSecond);
    bool lookup(const QString& path, QSize tileSize, int frame, QImage& out) const;
    void setPaused(bool paused);
    uint32_t seekCount() const;
    // Diagnostics and tests.
    uint64_t generation() const;
    bool isWorking() const;
    int cachedCount() const;
    bool isUnavailable(int frame) const;

    // A frame's picture fitted into the tile (centred on black unless it fills
    // the tile within a pixel); null for a frame that cannot be scaled.
    static QImage scaleToTile(const struct AVFrame* frame, QSize tile, struct SwsContext** scaler);

private:
    std::shared_ptr<Shared> m_shared;
};
