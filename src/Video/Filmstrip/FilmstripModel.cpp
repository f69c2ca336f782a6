/*
 * Builds one frame of the strip: it maps the visible pixels to video frames, resolves these
 * through the edit list to a source file and frame, and draws the matching atlas tiles. Control
 * runs from build through the prefetch window, the keys and the ordered items to the cached-frame
 * lookup, the atlas update and one of two drawing methods. Each step reads members the previous
 * ones filled, so their order matters. Between frames the model keeps the prefetch window and the
 * key stored in each tile; a tile is reused only where keys match, or, in column mode, where its
 * frame lies close enough.
 */
#include "Video/Filmstrip/FilmstripModel.h"

#include "AudioFiles/Store/BlockSegment.h"
#include "Video/Filmstrip/FilmstripCanvas.h"
#include "Video/Filmstrip/FilmstripDocument.h"
#include "Video/Filmstrip/VideoThumbnailSource.h"
#include "Video/Player/VideoBlockLookup.h"
#include "Video/Store/VideoFileManager.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
// Added before flooring, so that a product such as 2.9999999996 counts as 3 and not as 2.
constexpr double kEpsilon = 0.000001;
constexpr uint32_t kCellAlpha = 0xA0000000u;

int32_t floorInt(double v)
{
    return int32_t(std::floor(v));
}

int32_t roundInt(double v)
{
    return int32_t(std::round(v));
}
} // namespace

// The document's video timeline for one frame, with the block of the last key resolved (reused
// while the next frames of a run lie inside it) and the files' frame rates.
struct FilmstripModel::Timeline {
    VideoFileManager* files = nullptr;
    const DataManager::BlockIndexTable* table = nullptr;
    int32_t leadIn = 0;
    double length = 0.0;
    double sampleRate = 0.0;
    double fps = 0.0;
    // spf is audio frames per video frame (48000 / 25 = 1920) and ppf is pixels per video frame
    // (1920 * 0.005 = 9.6).
    double spf = 0.0;
    double ppf = 0.0;
    TimeAxisMapping mapping;
    BlockSegment block;
    bool blockValid = false;
    std::map<int32_t, double> fileRates;

    double x(int32_t videoFrame) const { return mapping.pixelOf(double(videoFrame) * spf); }
    // Asks for a file's stream information once per build and answers later calls from the map.
    double fileRate(int32_t file)
    {
        auto it = fileRates.find(file);
        if (it == fileRates.end())
            it = fileRates.emplace(file, files->streamInfo(file).frameRate).first;
        return it->second;
    }
};

FilmstripModel::FilmstripModel(VideoThumbnailSource& source)
    : m_source(source)
{
}

// A height of 64 at 16:9 gives 60 rows and round(106.67) = 107 columns. An aspect that is zero,
// negative, NaN or infinite falls back to 16:9, and the clamp is applied before the conversion to
// int so that a huge aspect cannot overflow it.
QSize FilmstripModel::thumbnailSize(int height, double aspect)
{
    const int thumbH = std::max(height - 4, 4);
    if (!(aspect > 0.0) || !std::isfinite(aspect))
        aspect = 16.0 / 9.0;
    const double r = std::round(aspect * thumbH);
    const int thumbW = r < 8.0 ? 8 : int(std::min(r, 4.0 * thumbH));
    return { thumbW, thumbH };
}

QRect FilmstripModel::tileRect(int tile) const
{
    return QRect((tile % kAtlasColumns) * m_tileWidth, (tile / kAtlasColumns) * m_tileHeight, m_tileWidth,
        m_tileHeight);
}

// No real thumbnail size equals -1 x -1, so the next ensureAtlas has to create the atlas again,
// and it clears the tile keys as it does so.
void FilmstripModel::resetAtlas()
{
    m_tileWidth = -1;
    m_tileHeight = -1;
}

// Indices are video frames in per-frame mode and columns otherwise. A change of mode, step, tile
// size or last index discards the window, since its indices would then mean other pictures or
// places.
void FilmstripModel::layoutPrefetchWindow(
    bool perFrame, QSize tileSize, int32_t maxIndex, int32_t first, int32_t last, double step)
{
    PrefetchWindow& w = m_window;
    if (w.perFrame != perFrame || w.step != step || w.tileSize != tileSize || w.maxIndex != maxIndex) {
        w = PrefetchWindow {};
        w.perFrame = perFrame;
        w.step = step;
        w.tileSize = tileSize;
        w.maxIndex = maxIndex;
    }
    // The window stays while the view keeps a tenth of its length away from both ends. For a
    // window of 90 to 129 the guard is 4, so views within 94 to 125 keep it. An end that already
    // touches 0 or maxIndex needs no guard, as nothing lies beyond it.
    if (w.start <= w.end) {
        const int32_t m = (w.end - w.start + 1) / 10;
        const int32_t lowGuard = w.start == 0 ? 0 : w.start + m;
        const int32_t highGuard = w.end == maxIndex ? maxIndex : w.end - m;
        if (first >= lowGuard && last <= highGuard)
            return;
    }
    // Adds about half the visible count on each side: 100 to 119 gives a margin of 10 and the
    // window 90 to 129. The cap keeps the window within kTiles indices, because with more, two of
    // them would share a tile through the modulo in orderItems.
    const int32_t n = last - first;
    int32_t margin = n < 7 ? 4 : (n + 1) / 2;
    margin = std::max(std::min(margin, (kTiles - (n + 1)) / 2), 0);
    w.start = std::max(first - margin, 0);
    w.end = std::min(last + margin, maxIndex);
    // Recorded only when the window moves. requestThumbnails sorts by these values and not by the
    // current view, which keeps its lists unchanged during small scrolls.
    w.visibleFirst = first;
    w.visibleLast = last;
}

// Goes from a timeline frame to a source frame by way of seconds. At 25 fps and 48000 Hz, frame 50
// is 2 s or audio frame 96000; with a block offset of 48000 the source time is 3 s, which is frame
// 90 of a 30 fps file. Places outside the timeline, without a block or without a usable file rate
// give an empty key.
FilmstripFrameKey FilmstripModel::resolveKey(Timeline& timeline, int32_t videoFrame)
{
    const double t = double(videoFrame) / timeline.fps;
    const double a = std::round(t * timeline.sampleRate);
    if (a >= timeline.length || a < 0.0)
        return {};
    const auto frame = int32_t(a);
    // The block covers start up to but not including end. Ascending frames mostly stay inside it,
    // which saves a lookup; after a failed lookup the next frame tries again.
    if (!timeline.blockValid || frame < timeline.block.start || frame >= timeline.block.end) {
        BlockSegment next;
        timeline.blockValid
            = VideoBlockLookup::lookup(*timeline.table, timeline.leadIn, frame, timeline.block, next);
        if (!timeline.blockValid)
            return {};
    }
    if (timeline.block.filen < 0)
        return {};
    const double rate = timeline.fileRate(timeline.block.filen);
    if (!(rate > 0.0))
        return {};
    return { timeline.block.filen, roundInt(rate * (t + timeline.block.offst / timeline.sampleRate)) };
}

void FilmstripModel::resolveKeys(Timeline& timeline, int32_t first, int32_t last)
{
    m_frameKeysFirst = first;
    m_frameKeys.clear();
    if (last < first)
        return;
    m_frameKeys.reserve(size_t(last - first + 1));
    for (int32_t f = first; f <= last; ++f)
        m_frameKeys.push_back(resolveKey(timeline, f));
}

// Frames outside the resolved range, or any frame when none were resolved, yield the shared empty
// key, so callers need no range check.
const FilmstripFrameKey& FilmstripModel::frameKey(int32_t videoFrame) const
{
    static const FilmstripFrameKey none;
    const int64_t i = int64_t(videoFrame) - m_frameKeysFirst;
    return i >= 0 && i < int64_t(m_frameKeys.size()) ? m_frameKeys[size_t(i)] : none;
}

// Visible items come first, then those after the view, then those before it, going outwards. The
// drawing methods rely on the first m_visibleItemCount items being the visible ones in ascending
// order, and the upload limit is spent on them first.
void FilmstripModel::orderItems(Timeline& timeline, int32_t first, int32_t last, bool perFrame, double step)
{
    auto add = [&](int32_t index) {
        FilmstripItem item;
        // Index 300 lands in tile 44, the same as index 44; the stored tile key tells which of
        // them the tile holds.
        item.tile = index % kTiles;
        item.index = index;
        // A column shows the frame at its left edge: with 10.9 frames per column, column 3 shows
        // floor(32.7) = 32.
        item.key = perFrame ? frameKey(index) : resolveKey(timeline, floorInt(index * step + kEpsilon));
        m_items.push_back(item);
    };
    for (int32_t i = first; i <= last; ++i)
        add(i);
    for (int32_t i = last + 1; i <= m_window.end; ++i)
        add(i);
    for (int32_t i = first - 1; i >= m_window.start; --i)
        add(i);
    m_visibleItemCount = last - first + 1;
}

bool FilmstripModel::build(FilmstripDocument& document, FilmstripCanvas& canvas, const Frame& frame)
{
    // Done ahead of the early returns, so the source follows the recording state even when there
    // is nothing to draw.
    m_source.setPaused(document.isRecording());
    m_frameKeys.clear();
    m_items.clear();
    m_visibleItemCount = 0;

    const int W = frame.width;
    const int H = frame.height;
    VideoFileManager* files = document.videoFiles();
    if (W < 1 || H < 1 || !files || !files->hasFiles())
        return false;
    // Held until build returns, because the timeline keeps a pointer to the edit list's table
    // through resolving and drawing.
    QMutexLocker lock(&files->mutex());
    Timeline timeline;
    timeline.files = files;
    timeline.sampleRate = files->sampleRate();
    timeline.fps = files->firstFrameRate();
    timeline.mapping = frame.mapping;
    DataManager& list = files->editList();
    timeline.table = &list.table();
    timeline.leadIn = list.leadIn();
    timeline.length = double(list.table().endFrame) + double(list.leadIn());
    // The negated comparisons also reject NaN. low and high serve only as a check here; the
    // visible range comes from the mapping at pixels 0 and W.
    if (!(timeline.sampleRate > 0.0) || !(timeline.fps > 0.0) || !(frame.mapping.scale > 0.0)
        || timeline.length < 1.0 || !(frame.low < frame.high))
        return false;
    timeline.spf = timeline.sampleRate / timeline.fps;
    timeline.ppf = timeline.spf * frame.mapping.pixelsPerFrame;
    if (!(timeline.ppf > 0.0))
        return false;

    // The last video frame that begins before the end: at 1920 audio frames each, a length of
    // 96000 gives 49 and 96001 gives 50.
    const int32_t lastFrame = int32_t(std::ceil(timeline.length / timeline.spf)) - 1;
    m_firstVisibleFrame = std::max(floorInt(frame.mapping.frameAt(0.0) / timeline.spf), 0);
    m_lastVisibleFrame = std::min(floorInt(frame.mapping.frameAt(double(W)) / timeline.spf), lastFrame);
    if (m_lastVisibleFrame < m_firstVisibleFrame)
        return false;

    // The cursor counts audio frames, so it passes through seconds to become a video frame.
    // Without a cursor, frame 0 is the current one.
    const int32_t cursor = document.playbackCursor();
    m_currentFrame = cursor < 0
        ? 0
        : std::max(floorInt(double(cursor) * document.secondsPerFrame() * timeline.fps + kEpsilon), 0);

    const QSize stream = files->firstFrameSize();
    const double aspect = stream.width() > 0 && stream.height() > 0 ? double(stream.width()) / stream.height() : 0.0;
    m_thumb = thumbnailSize(H, aspect);
    const int thumbW = m_thumb.width();
    // A cell needs room for the thumbnail and a one-pixel frame on both sides. The span limit
    // allows at most 128 visible cells, which leaves the other half of the 256 tiles for
    // prefetching.
    m_perFrame = timeline.ppf >= thumbW + 2 && m_lastVisibleFrame - m_firstVisibleFrame <= kMaxPerFrameSpan;
    const bool highlight = document.highlightsCachedFrames();

    if (m_perFrame) {
        layoutPrefetchWindow(true, m_thumb, lastFrame, m_firstVisibleFrame, m_lastVisibleFrame, 0.0);
        resolveKeys(timeline, m_window.start, m_window.end);
        orderItems(timeline, m_firstVisibleFrame, m_lastVisibleFrame, true, 0.0);
        refreshCachedFrames(document, *files, highlight);
        updateAtlas(canvas, *files, m_thumb);
        drawPerFrame(canvas, timeline, H);
        return true;
    }

    // Columns are counted from frame 0 and not from the strip's left edge, so scrolling moves them
    // without changing which frame each one shows. With a stride of 109 and 10 pixels per video
    // frame, q is 10.9 frames.
    const int stride = thumbW + 2;
    const double x0 = timeline.x(0);
    const double q = stride / timeline.ppf;
    const auto lastColumn = floorInt((lastFrame + kEpsilon) / q);
    const int32_t firstCol = std::max(floorInt((0.0 - x0) / stride), 0);
    const int32_t lastCol = std::min(floorInt((W - x0) / stride), lastColumn);
    // If no column is visible or they would not fit into the atlas, the item list stays empty and
    // the later steps request and draw no thumbnails.
    if (firstCol <= lastCol && lastCol - firstCol < kTiles) {
        layoutPrefetchWindow(false, m_thumb, lastColumn, firstCol, lastCol, q);
        orderItems(timeline, firstCol, lastCol, false, q);
    }
    const int32_t span = m_lastVisibleFrame - m_firstVisibleFrame;
    // Single frames are resolved only when something is drawn for each of them, either outlined
    // cells or the cached-frame bars.
    if (timeline.ppf >= 6.0 || (span < kHighlightLimit && highlight))
        resolveKeys(timeline, m_firstVisibleFrame, m_lastVisibleFrame);
    refreshCachedFrames(document, *files, highlight);
    updateAtlas(canvas, *files, m_thumb);
    drawColumns(canvas, timeline, *files, H, highlight, firstCol, q);
    return true;
}

// Finds which file of this frame's keys is open in the playback decoder by comparing paths. It has
// to run after the keys and items are made, as these supply the candidates, and before drawing,
// which asks isCachedFrame.
void FilmstripModel::refreshCachedFrames(FilmstripDocument& document, VideoFileManager& files, bool highlight)
{
    m_cachedFile = -1;
    m_cachedFrames.clear();
    if (!highlight || !document.isActiveSession())
        return;
    const QString path = document.playbackDecoderPath();
    if (path.isEmpty())
        return;
    // Remembers the files already compared, so that a long run of frames from one file costs a
    // single path query.
    std::vector<int32_t> seen;
    auto consider = [&](int32_t file) {
        if (m_cachedFile >= 0 || file < 0 || std::find(seen.begin(), seen.end(), file) != seen.end())
            return;
        seen.push_back(file);
        if (files.filePathOf(file) == path)
            m_cachedFile = file;
    };
    for (const FilmstripFrameKey& key : m_frameKeys)
        consider(key.file);
    for (const FilmstripItem& item : m_items)
        consider(item.key.file);
    if (m_cachedFile < 0)
        return;
    const std::vector<int> frames = document.playbackCachedFrames();
    m_cachedFrames.assign(frames.begin(), frames.end());
    // isCachedFrame uses a binary search and needs this order.
    std::sort(m_cachedFrames.begin(), m_cachedFrames.end());
}

bool FilmstripModel::isCachedFrame(const FilmstripFrameKey& key) const
{
    return m_cachedFile >= 0 && key.file == m_cachedFile
        && std::binary_search(m_cachedFrames.begin(), m_cachedFrames.end(), key.frame);
}

void FilmstripModel::updateAtlas(FilmstripCanvas& canvas, VideoFileManager& files, QSize tile)
{
    if (!ensureAtlas(canvas, tile))
        return;
    requestThumbnails(files, tile);
    if (uploadThumbnails(canvas, tile))
        canvas.requestRedraw();
}

// Keeps the atlas while the tile size is unchanged and the canvas still has it. A new one starts
// black, so all tile keys are emptied with it. After a failure the size is -1, which makes the
// drawing leave out thumbnails and the next build try again.
bool FilmstripModel::ensureAtlas(FilmstripCanvas& canvas, QSize tile)
{
    if (tile == QSize(m_tileWidth, m_tileHeight) && canvas.hasAtlas())
        return true;
    QImage image(kAtlasColumns * tile.width(), kAtlasColumns * tile.height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const bool made = !image.isNull() && canvas.createAtlas(image);
    m_tileWidth = made ? tile.width() : -1;
    m_tileHeight = made ? tile.height() : -1;
    m_tileKeys.fill(FilmstripFrameKey {});
    return made;
}

// A request names one file only: that of the item nearest the centre of the recorded view, the
// lower index winning a tie. Items from other files get no new uploads in this build.
void FilmstripModel::requestThumbnails(VideoFileManager& files, QSize tile)
{
    m_requestFile = -1;
    m_requestPath.clear();
    if (m_items.empty())
        return;
    const int32_t first = m_window.visibleFirst;
    const int32_t last = m_window.visibleLast;
    const int32_t centre = (first + last) / 2;
    const FilmstripItem* nearest = nullptr;
    for (const FilmstripItem& item : m_items) {
        if (!item.key.hasFile() || item.index < first || item.index > last)
            continue;
        if (!nearest || std::abs(item.index - centre) < std::abs(nearest->index - centre)
            || (std::abs(item.index - centre) == std::abs(nearest->index - centre) && item.index < nearest->index))
            nearest = &item;
    }
    if (!nearest)
        return;
    m_requestFile = nearest->key.file;
    std::vector<int> visible;
    std::vector<int> ahead;
    std::vector<int> behind;
    for (const FilmstripItem& item : m_items) {
        if (item.key.file != m_requestFile)
            continue;
        std::vector<int>& list = item.index < first ? behind : (item.index > last ? ahead : visible);
        list.push_back(item.key.frame);
    }
    // Several columns can resolve to the same source frame, so duplicates are dropped. Sorting
    // removes the influence of the item order, which shifts with the view even when the window
    // does not.
    for (std::vector<int>* list : { &visible, &ahead, &behind }) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    m_requestPath = files.filePathOf(m_requestFile);
    m_source.request(m_requestPath, tile, visible, ahead, behind, files.streamInfo(m_requestFile).frameRate);
}

// Copies finished thumbnails into tiles whose key differs. True asks for another frame, either
// because the limit was reached with a tile still out of date or because an upload failed; a
// thumbnail the source cannot supply is passed over without such a request.
bool FilmstripModel::uploadThumbnails(FilmstripCanvas& canvas, QSize tile)
{
    if (m_requestFile < 0)
        return false;
    int uploads = 0;
    QImage image;
    for (const FilmstripItem& item : m_items) {
        if (item.key.file != m_requestFile || m_tileKeys[size_t(item.tile)] == item.key)
            continue;
        if (uploads == kMaxUploadsPerFrame)
            return true;
        if (!m_source.lookup(m_requestPath, tile, item.key.frame, image))
            continue;
        if (!canvas.uploadTile(image, tileRect(item.tile)))
            return true;
        // Set only after a successful upload, so a key never claims a picture that was not
        // written.
        m_tileKeys[size_t(item.tile)] = item.key;
        ++uploads;
    }
    return false;
}

// The order decides: the current frame's colour wins even without video, and the cached colour
// applies only to keys with a file.
uint32_t FilmstripModel::cellColour(const FilmstripFrameKey& key, bool current) const
{
    if (current)
        return m_colours.current;
    if (!key.hasFile())
        return m_colours.noVideo;
    return isCachedFrame(key) ? m_colours.cached : m_colours.frame;
}

// Centres each thumbnail in its cell and draws the frame around it. For a cell of 120 pixels, a
// thumbnail of 107 x 60 and a one-pixel frame, w stays 107 with 6.5 pixels on each side; a tighter
// cell shrinks width and height in proportion.
void FilmstripModel::drawPerFrame(FilmstripCanvas& canvas, const Timeline& timeline, int height)
{
    const double thumbW = m_thumb.width();
    const double thumbH = m_thumb.height();
    const bool atlas = m_tileWidth > 0;
    for (int32_t i = 0; i < m_visibleItemCount; ++i) {
        const FilmstripItem& item = m_items[size_t(i)];
        const int32_t f = item.index;
        const double x0 = timeline.x(f);
        const double c = timeline.x(f + 1) - x0;
        const bool current = f == m_currentFrame;
        const double t = current ? 2.0 : 1.0;
        const double w = std::min(c - 2.0 * t, thumbW);
        if (w < 1.0)
            continue;
        const double h = w * thumbH / thumbW;
        const double y = (height - h) / 2.0;
        // The tile may still hold the picture of another index, so it is drawn only if its key
        // matches; otherwise the cell shows just its frame.
        if (item.key.hasFile() && atlas && m_tileKeys[size_t(item.tile)] == item.key) {
            const double xl = x0 + (c - w) / 2.0;
            const int left = roundInt(xl);
            const int top = roundInt(y);
            const int width = roundInt(w + (xl - left) / 2.0);
            const int rows = roundInt(h + (y - top) / 2.0);
            canvas.addThumbnail(QRect(left, top, width, rows), tileRect(item.tile));
        }
        canvas.addFrame(x0, y - t, c, h + 2.0 * t, cellColour(item.key, current), t);
    }
}

int FilmstripModel::nearestTile(
    const FilmstripFrameKey& key, double tolerance, const std::vector<std::array<int32_t, 3>>& stored) const
{
    const double target = key.frame + tolerance / 2.0;
    const std::array<int32_t, 3> probe { key.file, int32_t(std::ceil(target)), -1 };
    auto it = std::lower_bound(stored.begin(), stored.end(), probe,
        [](const std::array<int32_t, 3>& a, const std::array<int32_t, 3>& b) {
            return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
        });
    int best = -1;
    double bestDistance = tolerance;
    if (it != stored.end() && (*it)[0] == key.file && std::abs((*it)[1] - target) <= tolerance) {
        best = (*it)[2];
        bestDistance = std::abs((*it)[1] - target);
    }
    // The search returns the first entry at or after the target, so the entry just before it is
    // the only other one that can be nearest.
    if (it != stored.begin()) {
        const std::array<int32_t, 3>& before = *std::prev(it);
        if (before[0] == key.file && std::abs(before[1] - target) <= bestDistance)
            best = before[2];
    }
    return best;
}

void FilmstripModel::drawColumns(FilmstripCanvas& canvas, const Timeline& timeline, VideoFileManager& files,
    int height, bool highlight, int32_t firstColumn, double framesPerColumn)
{
    const int thumbW = m_thumb.width();
    const int thumbH = m_thumb.height();
    const int stride = thumbW + 2;
    const double x0 = timeline.x(0);
    const bool atlas = m_tileWidth > 0;

    if (atlas) {
        std::vector<std::array<int32_t, 3>> stored;
        for (int t = 0; t < kTiles; ++t) {
            if (m_tileKeys[size_t(t)].hasFile())
                stored.push_back({ m_tileKeys[size_t(t)].file, m_tileKeys[size_t(t)].frame, t });
        }
        // Ordered by file, then frame, as the binary search in nearestTile requires.
        std::sort(stored.begin(), stored.end());
        int32_t toleranceFile = -1;
        double tolerance = 0.0;
        for (int32_t k = 0; k < m_visibleItemCount; ++k) {
            const FilmstripItem& item = m_items[size_t(k)];
            if (!item.key.hasFile())
                continue;
            int tile = m_tileKeys[size_t(item.tile)] == item.key ? item.tile : -1;
            if (tile < 0) {
                if (item.key.file != toleranceFile) {
                    toleranceFile = item.key.file;
                    // Converts the column width from timeline frames to frames of this file: 10.9
                    // at 25 fps becomes 13.08 for a 30 fps file.
                    tolerance = framesPerColumn * (files.streamInfo(item.key.file).frameRate / timeline.fps);
                }
                tile = nearestTile(item.key, tolerance, stored);
            }
            if (tile < 0)
                continue;
            const double x = x0 + double(stride) * (firstColumn + k) + 1.0;
            const int left = roundInt(x);
            const int w = roundInt(thumbW + (x - left) / 2.0);
            canvas.addThumbnail(QRect(left, 2, w, thumbH), tileRect(tile));
        }
    }

    const int32_t span = m_lastVisibleFrame - m_firstVisibleFrame;
    if (timeline.ppf >= 6.0) {
        for (int32_t f = m_firstVisibleFrame; f <= m_lastVisibleFrame; ++f) {
            const double xf = timeline.x(f);
            const double cell = std::max(timeline.x(f + 1) - xf - 1.0, 1.0);
            const bool current = f == m_currentFrame;
            // Cells lie over the thumbnails here, so all but the current one swap their alpha for
            // a translucent one.
            const uint32_t colour
                = current ? m_colours.current : ((cellColour(frameKey(f), false) & 0x00FFFFFFu) | kCellAlpha);
            canvas.addFrame(xf + 0.5, 2.0, cell, height - 4.0, colour, current ? 2.0 : 1.0);
        }
        return;
    }
    // The same limit as in build, past which no frame keys were resolved for the bars. The cursor
    // line below is left out as well.
    if (span >= kHighlightLimit)
        return;
    if (highlight && m_cachedFile >= 0 && !m_frameKeys.empty()) {
        int32_t runStart = -1;
        // Runs one step past the last visible frame, which counts as not cached, so that a run
        // reaching the edge is closed too. Cached frames 10 to 12 become one bar from the left
        // edge of 10 to that of 13.
        for (int32_t f = m_firstVisibleFrame; f <= m_lastVisibleFrame + 1; ++f) {
            const bool cached = f <= m_lastVisibleFrame && isCachedFrame(frameKey(f));
            if (cached && runStart < 0)
                runStart = f;
            if (!cached && runStart >= 0) {
                const double xs = timeline.x(runStart);
                canvas.addRect(xs, height - 5.0, std::max(timeline.x(f) - xs, 1.0), 3.0, m_colours.cached);
                runStart = -1;
            }
        }
    }
    // At least two pixels wide, so the cursor stays visible when a video frame covers less than a
    // pixel.
    if (m_currentFrame >= m_firstVisibleFrame && m_currentFrame <= m_lastVisibleFrame)
        canvas.addRect(timeline.x(m_currentFrame), 0.0, std::max(timeline.ppf, 2.0), height, m_colours.current);
}
