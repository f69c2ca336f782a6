#pragma once

// What a filmstrip shows in one frame and what it keeps between frames: the thumbnail size for
// the strip's height and the video's aspect, the mode (one framed cell per video frame when
// zoomed in far enough, else one thumbnail per fixed-width column anchored at frame 0), the
// prefetch window around the visible frames or columns (kept while the view scrolls inside its
// guard band, so that the thumbnail request stays the same), the thumbnail of each frame through
// the document's video timeline, the atlas of 256 tiles reused by index mod 256, the request to
// the thumbnail source for the file nearest the centre, at most 48 tile uploads per frame, the
// playback decoder's cached frames, and the drawing: thumbnails, cell frames (amber current
// frame, grey frames without video, green cached ones), cached-frame bars and the cursor line.
//
// Threads: build and resetAtlas run on the render thread while the main thread waits; the colours
// are set on the main thread. Ownership: the thumbnail source is not owned and outlives the model.

#include "Video/Filmstrip/FilmstripTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FilmstripCanvas;
class FilmstripDocument;
class VideoFileManager;
class VideoThumbnailSource;

class FilmstripModel {
public:
    static constexpr int kTiles = 256;
    static constexpr int kAtlasColumns = 16;
    static constexpr int kMaxUploadsPerFrame = 48;
    static constexpr int kMaxPerFrameSpan = 127;
    static constexpr int kHighlightLimit = 50000;

    struct Colours {
        uint32_t background = 0xFF000000u;
        uint32_t frame = 0xFF707070u;
        uint32_t cached = 0xFF4CAF50u;
        uint32_t current = 0xFFFFC107u;
        uint32_t noVideo = 0xFF484848u;
    };

    // One frame's host facts: the strip's size and its host's time axis.
    struct Frame {
        int width = 0;
        int height = 0;
        TimeAxisMapping mapping;
        double low = 0.0;
        double high = 0.0;
    };

    struct PrefetchWindow {
        int32_t start = 0;
        int32_t end = -1;
        int32_t visibleFirst = 0;
        int32_t visibleLast = -1;
        bool perFrame = false;
        double step = 0.0;
        QSize tileSize { -1, -1 };
        int32_t maxIndex = -1;
    };

    explicit FilmstripModel(VideoThumbnailSource& source);

    // Builds the frame into the canvas; false when nothing is to be drawn (no video, no range).
    bool build(FilmstripDocument& document, FilmstripCanvas& canvas, const Frame& frame);
    // The atlas is gone (a new graphics device): it is made anew with empty tiles.
    void resetAtlas();

    // thumbH = max(height - 4, 4); thumbW = aspect * thumbH rounded, at least 8, at most 4 * thumbH.
    static QSize thumbnailSize(int height, double aspect);
    void layoutPrefetchWindow(bool perFrame, QSize tileSize, int32_t maxIndex, int32_t first, int32_t last, double step);

    void setColours(const Colours& colours) { m_colours = colours; }
    const Colours& colours() const { return m_colours; }
    bool isPerFrameMode() const { return m_perFrame; }
    QSize tileSize() const { return { m_tileWidth, m_tileHeight }; }
    QSize thumbSize() const { return m_thumb; }
    int32_t firstVisibleFrame() const { return m_firstVisibleFrame; }
    int32_t lastVisibleFrame() const { return m_lastVisibleFrame; }
    int32_t currentFrame() const { return m_currentFrame; }
    const std::vector<FilmstripItem>& items() const { return m_items; }
    int32_t visibleItemCount() const { return m_visibleItemCount; }
    const PrefetchWindow& prefetchWindow() const { return m_window; }
    const FilmstripFrameKey& tileKey(int tile) const { return m_tileKeys[size_t(tile)]; }
    int32_t requestFile() const { return m_requestFile; }
    const QString& requestPath() const { return m_requestPath; }
    int32_t cachedFile() const { return m_cachedFile; }
    bool isCachedFrame(const FilmstripFrameKey& key) const;
    // The atlas rectangle of a tile.
    QRect tileRect(int tile) const;

private:
    struct Timeline;
    FilmstripFrameKey resolveKey(Timeline& timeline, int32_t videoFrame);
    void resolveKeys(Timeline& timeline, int32_t first, int32_t last);
    const FilmstripFrameKey& frameKey(int32_t videoFrame) const;
    void orderItems(Timeline& timeline, int32_t first, int32_t last, bool perFrame, double step);
    void refreshCachedFrames(FilmstripDocument& document, VideoFileManager& files, bool highlight);
    void updateAtlas(FilmstripCanvas& canvas, VideoFileManager& files, QSize tile);
    bool ensureAtlas(FilmstripCanvas& canvas, QSize tile);
    void requestThumbnails(VideoFileManager& files, QSize tile);
    bool uploadThumbnails(FilmstripCanvas& canvas, QSize tile);
    uint32_t cellColour(const FilmstripFrameKey& key, bool current) const;
    void drawPerFrame(FilmstripCanvas& canvas, const Timeline& timeline, int height);
    void drawColumns(FilmstripCanvas& canvas, const Timeline& timeline, VideoFileManager& files, int height,
        bool highlight, int32_t firstColumn, double framesPerColumn);
    int nearestTile(const FilmstripFrameKey& key, double tolerance,
        const std::vector<std::array<int32_t, 3>>& stored) const;

    VideoThumbnailSource& m_source;
    Colours m_colours;
    int32_t m_tileWidth = -1;
    int32_t m_tileHeight = -1;
    std::array<FilmstripFrameKey, kTiles> m_tileKeys {};
    int32_t m_firstVisibleFrame = 0;
    int32_t m_lastVisibleFrame = -1;
    int32_t m_currentFrame = 0;
    bool m_perFrame = false;
    QSize m_thumb;
    int32_t m_frameKeysFirst = 0;
    std::vector<FilmstripFrameKey> m_frameKeys;
    std::vector<FilmstripItem> m_items;
    int32_t m_visibleItemCount = 0;
    QString m_requestPath;
    int32_t m_requestFile = -1;
    PrefetchWindow m_window;
    int32_t m_cachedFile = -1;
    std::vector<int32_t> m_cachedFrames;
};
