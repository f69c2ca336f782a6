// The filmstrip's frame building against clips made by ffmpeg whose frames show their numbers:
// thumbnails come from the real thumbnail source (real decoding) into an atlas image, and each
// drawn thumbnail is read back from the atlas to check that it shows the frame of its place.
#include "Video/Filmstrip/FilmstripCanvas.h"
#include "Video/Filmstrip/FilmstripDocument.h"
#include "Video/Filmstrip/FilmstripModel.h"
#include "Video/Filmstrip/VideoThumbnailSource.h"
#include "Video/Store/VideoFileManager.h"

#include "../Decode/NumberedClips.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace NumberedClips;

namespace {
constexpr double kRate = 48000.0;
constexpr double kFps = 30.0;
constexpr double kSpf = kRate / kFps; // audio frames per video frame
constexpr int kStripHeight = 40; // thumbnails of 48 x 36 for the clips' 4:3

class DocumentDouble : public FilmstripDocument {
public:
    VideoFileManager* files = nullptr;
    int32_t cursor = -1;
    bool recording = false;
    bool highlight = false;
    bool active = true;
    QString decoderPath;
    std::vector<int> cached;

    VideoFileManager* videoFiles() override { return files; }
    int32_t playbackCursor() const override { return cursor; }
    double secondsPerFrame() const override { return 1.0 / kRate; }
    bool waveViewAxis(TimeAxisMapping&, double&, double&) override { return false; }
    bool timeRulerAxis(TimeAxisMapping&, double&, double&) override { return false; }
    bool isRecording() const override { return recording; }
    bool highlightsCachedFrames() const override { return highlight; }
    bool isActiveSession() const override { return active; }
    QString playbackDecoderPath() const override { return decoderPath; }
    std::vector<int> playbackCachedFrames() const override { return cached; }
    uint32_t backgroundColour() const override { return 0xFF101010u; }
    void showContextMenu(int, QPoint, QObject*) override { }
};

// The atlas as an image and the frame's drawing as records.
class ImageCanvas : public FilmstripCanvas {
public:
    struct Thumb {
        QRect dst;
        QRect src;
    };
    struct Cell {
        double x, y, width, height;
        uint32_t argb;
        double thickness;
    };
    struct Fill {
        double x, y, width, height;
        uint32_t argb;
    };

    QImage atlas;
    std::vector<Thumb> thumbs;
    std::vector<Cell> cells;
    std::vector<Fill> fills;
    int uploads = 0;
    int redraws = 0;

    void begin()
    {
        thumbs.clear();
        cells.clear();
        fills.clear();
        uploads = 0;
        redraws = 0;
    }
    // The number the thumbnail shows, read from the atlas at the clip's size.
    int numberOf(const Thumb& thumb) const
    {
        return readImageNumber(
            atlas.copy(thumb.src).scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    bool hasAtlas() const override { return !atlas.isNull(); }
    bool createAtlas(const QImage& image) override
    {
        atlas = image.convertToFormat(QImage::Format_RGB32);
        return true;
    }
    bool uploadTile(const QImage& image, const QRect& rect) override
    {
        if (image.size() != rect.size())
            return false;
        QPainter painter(&atlas);
        painter.drawImage(rect.topLeft(), image);
        ++uploads;
        return true;
    }
    void addThumbnail(const QRect& dst, const QRect& src) override { thumbs.push_back({ dst, src }); }
    void addFrame(double x, double y, double width, double height, uint32_t argb, double thickness) override
    {
        cells.push_back({ x, y, width, height, argb, thickness });
    }
    void addRect(double x, double y, double width, double height, uint32_t argb) override
    {
        fills.push_back({ x, y, width, height, argb });
    }
    void requestRedraw() override { ++redraws; }
};

// A strip width pixels wide showing video frames from firstVideoFrame on at pixelsPerVideoFrame.
FilmstripModel::Frame stripFrame(int width, double firstVideoFrame, double pixelsPerVideoFrame)
{
    FilmstripModel::Frame frame;
    frame.width = width;
    frame.height = kStripHeight;
    const double ppf = pixelsPerVideoFrame / kSpf;
    frame.mapping = TimeAxisMapping { ppf, firstVideoFrame * kSpf, ppf, 1.0 / ppf, 0.0 };
    frame.low = frame.mapping.frameAt(0.0);
    frame.high = frame.mapping.frameAt(width);
    return frame;
}

class FilmstripModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.frames = 600;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip() { return q(s_dir->file("clip.mp4")); }

    FilmstripModelTest()
    {
        EXPECT_EQ(files.addFile(clip()), 0);
        // The whole clip under the document.
        files.editList().table().blocks = { Block { 0, 0, 0 } };
        files.editList().table().endFrame = int32_t(600 * kSpf);
        document.files = &files;
    }

    bool build(const FilmstripModel::Frame& frame)
    {
        canvas.begin();
        return model.build(document, canvas, frame);
    }
    // Builds frames until done holds (the thumbnails arrive in the background).
    bool buildUntil(const FilmstripModel::Frame& frame, const std::function<bool()>& done, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            build(frame);
            if (done())
                return true;
            QTest::qWait(10);
        }
        return false;
    }
    // The video frame whose cell holds pixel x.
    static int frameAtPixel(const FilmstripModel::Frame& frame, double x)
    {
        return int(std::floor(frame.mapping.frameAt(x) / kSpf));
    }

    static TestSupport::TempDir* s_dir;
    VideoFileManager files { kRate };
    DocumentDouble document;
    ImageCanvas canvas;
    VideoThumbnailSource source { [] { } };
    FilmstripModel model { source };
};

TestSupport::TempDir* FilmstripModelTest::s_dir = nullptr;
} // namespace

TEST(FilmstripThumbnailSize, FollowsTheStripHeightAndTheVideoAspect)
{
    const struct {
        int height;
        double aspect;
        QSize expected;
    } cases[] = {
        { 6, 16.0 / 9.0, { 8, 4 } }, // thumbH at least 4; 7.1 rounds to 7, below 8
        { 100, 9.0 / 16.0, { 54, 96 } }, // portrait
        { 100, 10.0, { 384, 96 } }, // held to 4 x thumbH
        { 40, 0.0, { 64, 36 } }, // no size known: 16/9
        { 40, 4.0 / 3.0, { 48, 36 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilmstripModel::thumbnailSize(c.height, c.aspect), c.expected) << c.height << " " << c.aspect;
}

TEST(FilmstripPrefetchWindow, KeepsItsWindowWhileTheViewScrollsInsideTheGuardBand)
{
    VideoThumbnailSource source { [] { } };
    FilmstripModel model { source };
    const QSize tile(48, 36);
    // Margins: 4 for a short range, half the range, at most what fits 256 tiles.
    model.layoutPrefetchWindow(true, tile, 10000, 100, 104, 0.0);
    EXPECT_EQ(model.prefetchWindow().start, 96);
    EXPECT_EQ(model.prefetchWindow().end, 108);
    model.layoutPrefetchWindow(true, tile, 10000, 1000, 1199, 0.0);
    EXPECT_EQ(model.prefetchWindow().start, 972);
    EXPECT_EQ(model.prefetchWindow().end, 1227);

    const auto window = [&] { return std::make_pair(model.prefetchWindow().start, model.prefetchWindow().end); };
    // Another mode or step is a new key: the window [100, 199] anew, with guard bands of 10.
    model.layoutPrefetchWindow(false, tile, 10000, 125, 174, 2.0);
    ASSERT_EQ(window(), std::make_pair(100, 199));
    model.layoutPrefetchWindow(false, tile, 10000, 110, 189, 2.0);
    EXPECT_EQ(window(), std::make_pair(100, 199)) << "inside the guard band";
    EXPECT_EQ(model.prefetchWindow().visibleFirst, 125) << "the stored visible pair stays";
    model.layoutPrefetchWindow(false, tile, 10000, 109, 189, 2.0);
    EXPECT_EQ(window(), std::make_pair(69, 229)) << "one past the guard";
    // A window at the start or the end has no guard on that side.
    model.layoutPrefetchWindow(false, tile, 300, 0, 10, 2.0);
    model.layoutPrefetchWindow(false, tile, 300, 0, 9, 2.0);
    EXPECT_EQ(window(), std::make_pair(0, 15));
    // A new key empties the window.
    model.layoutPrefetchWindow(false, tile, 300, 5, 9, 3.0);
    EXPECT_EQ(window(), std::make_pair(1, 13));
}

TEST_F(FilmstripModelTest, CellsShowTheirFramesAndMarkTheCurrentOne)
{
    // 60 pixels per video frame over 600 pixels: frames 20 to 30, one cell each.
    const FilmstripModel::Frame frame = stripFrame(600, 20.0, 60.0);
    document.cursor = int32_t(23 * kSpf + 10);
    ASSERT_TRUE(buildUntil(frame, [&] { return canvas.thumbs.size() == 11; }));
    EXPECT_TRUE(model.isPerFrameMode());
    EXPECT_EQ(model.firstVisibleFrame(), 20);
    EXPECT_EQ(model.lastVisibleFrame(), 30);
    EXPECT_EQ(model.currentFrame(), 23);
    EXPECT_EQ(model.tileSize(), QSize(48, 36));
    // The frames around the visible ones are fetched ahead: the window [15, 35].
    EXPECT_EQ(model.items().size(), 21u);
    EXPECT_EQ(model.requestPath(), clip());
    for (const ImageCanvas::Thumb& thumb : canvas.thumbs) {
        const int f = frameAtPixel(frame, thumb.dst.center().x());
        EXPECT_EQ(canvas.numberOf(thumb), f);
        EXPECT_EQ(thumb.dst.width(), 48) << "at most the tile's width";
        EXPECT_NEAR(thumb.dst.center().x(), frame.mapping.pixelOf((f + 0.5) * kSpf), 1.0) << "centred in the cell";
    }
    ASSERT_EQ(canvas.cells.size(), 11u);
    for (const ImageCanvas::Cell& cell : canvas.cells) {
        const int f = frameAtPixel(frame, cell.x + 1.0);
        EXPECT_NEAR(cell.x, frame.mapping.pixelOf(f * kSpf), 1e-6);
        EXPECT_NEAR(cell.width, 60.0, 1e-6);
        EXPECT_EQ(cell.argb, f == 23 ? model.colours().current : model.colours().frame) << f;
        EXPECT_EQ(cell.thickness, f == 23 ? 2.0 : 1.0);
    }
}

TEST_F(FilmstripModelTest, ColumnsAnchoredAtFrameZeroShowEveryQthFrameWithAtMost48UploadsPerFrame)
{
    // 5 pixels per video frame: columns of 50 pixels hold 10 frames; the whole clip in 3000 pixels.
    const FilmstripModel::Frame frame = stripFrame(3000, 0.0, 5.0);
    document.cursor = int32_t(57 * kSpf);
    ASSERT_TRUE(build(frame));
    EXPECT_FALSE(model.isPerFrameMode());
    EXPECT_EQ(model.visibleItemCount(), 60);
    // Once the source holds every thumbnail, a frame uploads 48 and asks for the next frame.
    QElapsedTimer timer;
    timer.start();
    while (source.cachedCount() < 60 && timer.elapsed() < 20000)
        QTest::qWait(10);
    ASSERT_EQ(source.cachedCount(), 60);
    build(frame);
    EXPECT_EQ(canvas.uploads, 48);
    EXPECT_EQ(canvas.redraws, 1);
    build(frame);
    EXPECT_EQ(canvas.uploads, 12);
    EXPECT_EQ(canvas.redraws, 0);
    ASSERT_EQ(canvas.thumbs.size(), 60u);
    for (const ImageCanvas::Thumb& thumb : canvas.thumbs) {
        const int column = (thumb.dst.left() - 1) / 50;
        EXPECT_EQ(thumb.dst.left(), 50 * column + 1);
        EXPECT_EQ(thumb.dst.top(), 2);
        EXPECT_EQ(thumb.dst.size(), QSize(48, 36));
        EXPECT_EQ(canvas.numberOf(thumb), 10 * column);
    }
    // Below 6 pixels per frame no cells, but the cursor line at the current frame.
    EXPECT_TRUE(canvas.cells.empty());
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_NEAR(canvas.fills[0].x, 57 * 5.0, 1e-6);
    EXPECT_NEAR(canvas.fills[0].width, 5.0, 1e-6);
    EXPECT_EQ(canvas.fills[0].height, kStripHeight);
    EXPECT_EQ(canvas.fills[0].argb, model.colours().current);
}

TEST_F(FilmstripModelTest, AColumnWithoutItsThumbnailShowsTheNearestLoadedOne)
{
    const struct {
        double pixelsPerFrame; // 50 / q
        int column;
        int expected;
    } cases[] = {
        { 50.0 / 11.0, 0, 0 }, // its own thumbnail
        { 50.0 / 11.0, 1, 20 }, // frame 11: the span's centre 16.5 is nearer 20 than 10
        { 50.0 / 11.0, 2, 30 }, // 22: centre 27.5
        { 50.0 / 6.0, 1, 10 }, // 6: centre 9
        { 50.0 / 6.0, 2, 10 }, // 12: centre 15, a tie between 10 and 20: the earlier
    };
    for (const auto& c : cases) {
        VideoThumbnailSource ownSource { [] { } };
        FilmstripModel fresh { ownSource };
        document.recording = false;
        // Load columns of 10 frames: frames 0, 10, ... 170 in tiles 0 to 17.
        const FilmstripModel::Frame loaded = stripFrame(600, 0.0, 5.0);
        QElapsedTimer timer;
        timer.start();
        auto allLoaded = [&] {
            for (int t = 0; t < 18; ++t)
                if (fresh.tileKey(t) != FilmstripFrameKey { 0, 10 * t })
                    return false;
            return true;
        };
        while (!allLoaded() && timer.elapsed() < 20000) {
            canvas.begin();
            fresh.build(document, canvas, loaded);
            QTest::qWait(10);
        }
        ASSERT_TRUE(allLoaded());
        // Recording pauses the source: the strip shows what its atlas holds.
        document.recording = true;
        canvas.begin();
        ASSERT_TRUE(fresh.build(document, canvas, stripFrame(600, 0.0, c.pixelsPerFrame)));
        const ImageCanvas::Thumb* shown = nullptr;
        for (const ImageCanvas::Thumb& thumb : canvas.thumbs)
            if (thumb.dst.left() == 50 * c.column + 1)
                shown = &thumb;
        ASSERT_NE(shown, nullptr) << c.column;
        EXPECT_EQ(canvas.numberOf(*shown), c.expected) << "q " << 50.0 / c.pixelsPerFrame << " column " << c.column;
    }
}

TEST_F(FilmstripModelTest, LeadInGapsAndTheTimelineEndHaveNoVideo)
{
    // Lead-in of 2 video frames, then file frames 0-27, a gap of 30 frames, file frames 58-...
    document.cursor = int32_t(500 * kSpf); // the current frame out of view
    DataManager& list = files.editList();
    list.setLeadIn(int32_t(2 * kSpf));
    list.table().blocks = { Block { 0, 0, 0 }, Block { int32_t(28 * kSpf), -1, 0 },
        Block { int32_t(58 * kSpf), 0, 0 } };
    list.table().endFrame = int32_t(100 * kSpf);
    const struct {
        int firstFrame;
        std::vector<std::pair<int, FilmstripFrameKey>> keys;
    } cases[] = {
        { 0, { { 0, {} }, { 1, {} }, { 2, { 0, 0 } }, { 9, { 0, 7 } } } },
        { 25, { { 29, { 0, 27 } }, { 30, {} }, { 35, {} } } },
        { 55, { { 59, {} }, { 60, { 0, 58 } }, { 65, { 0, 63 } } } },
        { 95, { { 101, { 0, 99 } } } }, // the timeline's last frame
    };
    for (const auto& c : cases) {
        const FilmstripModel::Frame frame = stripFrame(600, c.firstFrame, 60.0);
        ASSERT_TRUE(build(frame));
        ASSERT_TRUE(model.isPerFrameMode());
        for (const auto& [videoFrame, key] : c.keys) {
            const FilmstripItem* item = nullptr;
            for (const FilmstripItem& i : model.items())
                if (i.index == videoFrame)
                    item = &i;
            ASSERT_NE(item, nullptr) << videoFrame;
            EXPECT_EQ(item->key, key) << "frame " << videoFrame;
            const ImageCanvas::Cell* cell = nullptr;
            for (const ImageCanvas::Cell& k : canvas.cells)
                if (frameAtPixel(frame, k.x + 1.0) == videoFrame)
                    cell = &k;
            ASSERT_NE(cell, nullptr) << videoFrame;
            if (!key.hasFile())
                EXPECT_EQ(cell->argb, model.colours().noVideo) << videoFrame;
        }
    }
    // The timeline ends with frame 101: nothing is drawn beyond it.
    ASSERT_TRUE(build(stripFrame(600, 98.0, 60.0)));
    EXPECT_EQ(model.lastVisibleFrame(), 101);
    EXPECT_FALSE(build(stripFrame(600, 102.0, 60.0)));
}

TEST_F(FilmstripModelTest, FramesThePlaybackDecoderHoldsAreMarked)
{
    document.highlight = true;
    document.cached = { 4, 2, 3 };
    const struct {
        bool active;
        QString path;
        bool marked;
    } cases[] = { { true, clip(), true }, { false, clip(), false }, { true, QStringLiteral("/other.mp4"), false } };
    for (const auto& c : cases) {
        document.active = c.active;
        document.decoderPath = c.path;
        // Cells: green for the held frames (frame 0, the current one, stays amber).
        ASSERT_TRUE(build(stripFrame(600, 0.0, 60.0)));
        int green = 0;
        for (const ImageCanvas::Cell& cell : canvas.cells)
            green += cell.argb == model.colours().cached;
        EXPECT_EQ(green, c.marked ? 3 : 0);
        // Columns below 6 pixels per frame: one bar under the run 2-4.
        ASSERT_TRUE(build(stripFrame(600, 0.0, 5.0)));
        std::vector<ImageCanvas::Fill> bars;
        for (const ImageCanvas::Fill& fill : canvas.fills)
            if (fill.argb == model.colours().cached)
                bars.push_back(fill);
        ASSERT_EQ(bars.size(), c.marked ? 1u : 0u);
        if (c.marked) {
            EXPECT_NEAR(bars[0].x, 10.0, 1e-6);
            EXPECT_NEAR(bars[0].width, 15.0, 1e-6);
            EXPECT_EQ(bars[0].y, kStripHeight - 5);
            EXPECT_EQ(bars[0].height, 3.0);
        }
    }
}

TEST_F(FilmstripModelTest, NothingIsDrawnWithoutVideoOrRange)
{
    const struct {
        const char* what;
        std::function<void(FilmstripModel::Frame&)> change;
    } cases[] = {
        { "zero width", [](FilmstripModel::Frame& f) { f.width = 0; } },
        { "empty range", [](FilmstripModel::Frame& f) { f.high = f.low; } },
        { "no scale", [](FilmstripModel::Frame& f) { f.mapping.scale = 0.0; } },
        { "no video", [this](FilmstripModel::Frame&) { document.files = nullptr; } },
    };
    for (const auto& c : cases) {
        document.files = &files;
        FilmstripModel::Frame frame = stripFrame(600, 0.0, 60.0);
        c.change(frame);
        EXPECT_FALSE(build(frame)) << c.what;
        EXPECT_TRUE(canvas.cells.empty() && canvas.thumbs.empty() && canvas.fills.empty()) << c.what;
    }
}
