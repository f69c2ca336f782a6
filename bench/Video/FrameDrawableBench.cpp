// Render-thread time of the video frame drawable per new picture: the
// synchronisation step's upload (counter sync_ms) and the whole frame (time),
// at 1080p and 2160p, for the decoder's bi-planar and three-plane formats
// and, for comparison, a format that takes the libswscale road.
#include "Support/RhiBenchWindow.h"
#include "Video/View/VideoFrameDrawable.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cstring>
#include <vector>

namespace {
using BenchSupport::app;
using BenchWindow = BenchSupport::RhiBenchWindow;

// Grey pictures with a moving bar, so that every upload brings new bytes.
AVFrame* makeFrame(AVPixelFormat format, int width, int height, int n)
{
    AVFrame* f = av_frame_alloc();
    f->format = format;
    f->width = width;
    f->height = height;
    f->colorspace = AVCOL_SPC_BT709;
    f->color_range = AVCOL_RANGE_MPEG;
    av_frame_get_buffer(f, 0);
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
    // Stops at the first plane without data: NV12 and P010 have two planes, the planar formats
    // three.
    for (int plane = 0; plane < 4 && f->data[plane]; ++plane) {
        // Chroma rows are rounded up from the luma height: 1080 gives 540 for 4:2:0, while 4:2:2
        // has a shift of 0 and keeps 1080.
        const int rows = plane == 0 ? height : AV_CEIL_RSHIFT(height, d->log2_chroma_h);
        // Fills whole lines, padding included. Luma rises by one per row and wraps after 255,
        // shifted by n; chroma bytes are 128, which is neutral grey in 8-bit formats.
        for (int y = 0; y < rows; ++y)
            std::memset(f->data[plane] + y * f->linesize[plane], plane == 0 ? ((y + n) & 0xff) : 128,
                size_t(f->linesize[plane]));
    }
    // The caller owns the frame and must free it with av_frame_free.
    return f;
}

void uploadFrames(benchmark::State& state, AVPixelFormat format)
{
    app();
    const int height = int(state.range(0));
    const int width = height * 16 / 9;
    // Four pictures shifted by 0, 16, 32 and 48 rows are built before the timing and used in turn,
    // so consecutive uploads differ.
    std::vector<AVFrame*> pool;
    for (int n = 0; n < 4; ++n)
        pool.push_back(makeFrame(format, width, height, n * 16));
    VideoFrameDrawable drawable;
    BenchWindow window(640, 360);
    int next = 0;
    double syncSeconds = 0.0;
    window.fill = [&](RhiRenderContext& ctx) {
        drawable.clear();
        drawable.viewportRect = { 0, 0, 639, 359 };
        // The clone is a new reference to the same buffers, so no pixels are copied and the pool
        // keeps its own frame for the next round.
        AVFrame* copy = av_frame_clone(pool[size_t(next++ % 4)]);
        DecodedFrame record(copy, 0.0, 0);
        // Only uploadFrame is inside this timer; the clone and the enqueue count towards the frame
        // time but not towards sync_ms.
        QElapsedTimer timer;
        timer.start();
        drawable.uploadFrame(ctx, record);
        syncSeconds = timer.nsecsElapsed() * 1e-9;
        drawable.enqueue(*ctx.renderer);
    };
    // One frame before the timing, so that first-use set-up stays out of the results; its
    // syncSeconds is not added to the total.
    window.frame();
    double total = 0.0;
    for (auto _ : state) {
        window.frame();
        total += syncSeconds;
    }
    // Mean per frame in milliseconds: 0.24 s over 120 frames gives 2.
    state.counters["sync_ms"] = benchmark::Counter(total * 1e3 / double(state.iterations()));
    state.counters["scaler_conversions"] = drawable.scalerConversions();
    // By reference, because av_frame_free also sets the pointer it is given to null.
    for (AVFrame*& f : pool)
        av_frame_free(&f);
}

void BM_UploadNV12(benchmark::State& state) { uploadFrames(state, AV_PIX_FMT_NV12); }
void BM_UploadP010(benchmark::State& state) { uploadFrames(state, AV_PIX_FMT_P010LE); }
void BM_UploadYuv420p(benchmark::State& state) { uploadFrames(state, AV_PIX_FMT_YUV420P); }
void BM_UploadYuv422pThroughScaler(benchmark::State& state) { uploadFrames(state, AV_PIX_FMT_YUV422P); }
}

BENCHMARK(BM_UploadNV12)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK(BM_UploadP010)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK(BM_UploadYuv420p)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK(BM_UploadYuv422pThroughScaler)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
