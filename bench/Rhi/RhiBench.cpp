// Frame times of windows full of drawables, big sinks, and the bytes
// uploaded by sinks whose content did not change (goal: none).
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Sinks/BufferSetScope.h"
#include "Rhi/Sinks/LineNormalSinkContinuous.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ParticleSinkRhi.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Rhi/Sinks/WaveViewAggregateSink.h"
#include "Rhi/Viewport/RhiRenderer.h"

#include <QtGui/private/qrhinull_p.h>

#include "Support/RhiBenchWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
using BenchSupport::app;
using BenchWindow = BenchSupport::RhiBenchWindow;

// Prepares a sink at the head of a fill callback. The isInitialized() test makes the set-up a
// first-frame cost, while the size is passed on in every call, in the render target's own pixels
// with a ratio of 1.0. False means the set-up failed, and the callers then leave the sink out of
// that frame.
template <typename Sink>
bool ready(Sink& sink, RhiRenderContext& ctx)
{
    if (!sink.isInitialized() && !sink.initializeAndUpload(ctx))
        return false;
    const QSize size = ctx.renderTarget->pixelSize();
    sink.onResize(size.width(), size.height(), 1.0);
    return true;
}

// Times whole frames, from the update request to the swap. The window's fill callback must be set
// before the call, because it is what puts content into the frames.
void runFrames(benchmark::State& state, BenchWindow& window)
{
    // One frame outside the timed loop takes the sinks' initialisation, so the measured frames
    // find them ready.
    window.frame();
    for (auto _ : state)
        window.frame();
    // One item is one frame, so the reported item rate reads as frames per second.
    state.SetItemsProcessed(state.iterations());
}
}

// 200 rectangle sinks of 50 rectangles each, refilled every frame.
static void BM_FrameManyDrawables(benchmark::State& state)
{
    app();
    // Declared before the window so that they are destroyed after it: the fill callback holds
    // references to them for as long as the window lives.
    std::vector<std::unique_ptr<LineSinkRhi>> sinks;
    for (int i = 0; i < 200; ++i)
        sinks.push_back(std::make_unique<LineSinkRhi>(1));
    BenchWindow window(1280, 720);
    window.fill = [&](RhiRenderContext& ctx) {
        for (size_t i = 0; i < sinks.size(); ++i) {
            // A sink that can't be set up is skipped alone and the others are still drawn.
            LineSinkRhi& sink = *sinks[i];
            if (!ready(sink, ctx))
                continue;
            sink.clear();
            // Each sink fills one column, 5 pixels wide at a pitch of 6. Sink 199 spans x 1194 to
            // 1199 and row 49 spans y 686 to 696, so the 10,000 rectangles fit into 1280x720
            // without overlapping.
            for (int r = 0; r < 50; ++r)
                sink.addPixelRect(int(i * 6), r * 14, int(i * 6 + 5), r * 14 + 10, 0xFF4080C0u);
            sink.enqueue(*ctx.renderer);
        }
    };
    runFrames(state, window);
}
// Real time is needed because the main thread sleeps in an event loop while the render thread
// works. Its CPU time would miss most of the frame.
BENCHMARK(BM_FrameManyDrawables)->Unit(benchmark::kMillisecond)->UseRealTime();

// A polyline of one million samples, refilled every frame.
static void BM_FramePolyline1M(benchmark::State& state)
{
    app();
    LineNormalSinkContinuous sink(false, false);
    BenchWindow window(1280, 720);
    window.fill = [&](RhiRenderContext& ctx) {
        if (!ready(sink, ctx))
            return;
        sink.clear();
        BufferSetScope<QVector3D> scope(sink);
        // With the identity matrix the positions below are already clip coordinates, from -1 to 1.
        sink.setMVPMatrix(QMatrix4x4());
        sink.setUniformColor(0xFFFFFFFFu);
        sink.setLineWidth(1.5f);
        // A step of 2/1,000,000 from -1 spreads the million samples over the full width: sample
        // 500,000 lies at 0.
        sink.setSampleAxis(-1.0f, 2.0f / 1000000);
        for (int i = 0; i < 1000000; ++i)
            sink.appendSample(0.8f * std::sin(i * 0.0005f));
        sink.enqueue(*ctx.renderer);
    };
    runFrames(state, window);
    // Tells a real measurement from an empty one: if the set-up fails, fill returns early and the
    // frames are fast but blank, and this counter shows 0.
    state.counters["drawn"] = double(sink.isInitialized() && sink.isQueuedThisFrame());
    state.counters["records"] = double(sink.sets().empty() ? 0 : sink.sets()[0].vertices.size());
}
BENCHMARK(BM_FramePolyline1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100,000 particles in one batch, refilled every frame.
static void BM_FrameParticles100k(benchmark::State& state)
{
    app();
    ParticleSinkRhi sink;
    BenchWindow window(1280, 720);
    window.fill = [&](RhiRenderContext& ctx) {
        if (!ready(sink, ctx))
            return;
        sink.clear();
        sink.beginBufferSet();
        sink.setPointSize(3);
        sink.setColor(0xFFFF80u);
        // The index is split into 1000 columns and 100 rows; i / 1000 is an integer division on
        // purpose. Particle 1500 has column 500 and row 1, which gives x = 0 and y = -0.98.
        for (int i = 0; i < 100000; ++i)
            sink.appendRecord(QVector3D(-1.0f + 2.0f * (i % 1000) / 1000.0f, -1.0f + 2.0f * (i / 1000) / 100.0f, 1.0f));
        sink.ensureBuffers();
        sink.enqueue(*ctx.renderer);
    };
    runFrames(state, window);
    state.counters["drawn"] = double(sink.isInitialized() && sink.isQueuedThisFrame());
    state.counters["records"] = double(sink.sets().empty() ? 0 : sink.sets()[0].vertices.size());
}
BENCHMARK(BM_FrameParticles100k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sinks filled once and uploaded again every frame without a change.
static void BM_BytesUploadedWhenUnchanged(benchmark::State& state)
{
    // The null backend accepts the calls without drawing, so this benchmark needs no window and
    // measures just what the sinks hand over.
    QRhiNullInitParams params;
    std::unique_ptr<QRhi> rhi(QRhi::create(QRhi::Null, &params));
    std::unique_ptr<QRhiTexture> texture(rhi->newTexture(QRhiTexture::RGBA8, QSize(256, 256), 1, QRhiTexture::RenderTarget));
    texture->create();
    std::unique_ptr<QRhiTextureRenderTarget> target(rhi->newTextureRenderTarget({ texture.get() }));
    std::unique_ptr<QRhiRenderPassDescriptor> pass(target->newCompatibleRenderPassDescriptor());
    // The target must know its render pass descriptor before create() is called.
    target->setRenderPassDescriptor(pass.get());
    target->create();
    RhiRenderContext ctx { nullptr, rhi.get(), target.get(), rhi->nextResourceUpdateBatch() };

    LineSinkRhi rects(1);
    WaveViewAggregateSink wave(false);
    ParticleSinkRhi particles;
    LineNormalSinkContinuous curve(false, false);
    TexturedRectSinkRhi atlas(true, 0);
    rects.initializeAndUpload(ctx);
    wave.initializeAndUpload(ctx);
    particles.initializeAndUpload(ctx);
    curve.initializeAndUpload(ctx);
    atlas.initializeAndUpload(ctx);
    for (RhiDrawableItem* item : std::initializer_list<RhiDrawableItem*> { &rects, &wave, &particles, &curve, &atlas })
        item->onResize(256, 256, 1.0);
    // Positions repeat after 200 steps and stay below 203 by 103, inside the 256x256 target.
    for (int i = 0; i < 1000; ++i) {
        rects.addPixelRect(i % 200, i % 100, i % 200 + 3, i % 100 + 3, 0xFFFFFFFFu);
        wave.addColumn(0.5f, -0.5f, 0.2f, 0.0f);
    }
    particles.beginBufferSet();
    for (int i = 0; i < 1000; ++i)
        particles.appendRecord(QVector3D(0, 0, 1));
    particles.ensureBuffers();
    {
        BufferSetScope<QVector3D> scope(curve);
        for (int i = 0; i < 1000; ++i)
            curve.appendSample(0.1f);
    }
    atlas.createTexture(QImage(64, 64, QImage::Format_RGBA8888), ctx, false, false);
    atlas.addTexturedRect(QRect(0, 0, 64, 64));
    std::vector<RhiDrawable*> drawables { &rects, &wave, &particles, &curve, &atlas };
    for (RhiDrawable* d : drawables)
        d->upload(ctx.resourceUpdates); // the first upload carries the content
    // The batch goes back to the pool without being submitted. The sinks have handed over their
    // content by now, which is the state the loop below starts from.
    ctx.resourceUpdates->release();

    quint64 bytes = 0;
    for (auto _ : state) {
        QRhiResourceUpdateBatch* batch = rhi->nextResourceUpdateBatch();
        // The byte count is a running total, so the difference around the uploads leaves out the
        // first fill.
        const quint64 before = RhiResources::dynamicBytesUploaded();
        for (RhiDrawable* d : drawables)
            d->upload(batch);
        bytes += RhiResources::dynamicBytesUploaded() - before;
        // The pool of batches is limited; without the release a long run would exhaust it.
        batch->release();
    }
    state.counters["bytesPerFrame"] = benchmark::Counter(double(bytes) / double(state.iterations()));
}
BENCHMARK(BM_BytesUploadedWhenUnchanged);
