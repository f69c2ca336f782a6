// The video view's camera preview: frames from the camera's delivery thread
// to the drawable, through a pool of three NV12 frames.
#include "Video/View/VideoViewRhi.h"

#include "Core/Log/Logger.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <QMutexLocker>
#include <QPointer>
#include <QVideoFrameFormat>
#include <QVideoSink>

bool VideoViewRhi::isCameraPreviewActive()
{
    QMutexLocker lock(&m_frameMutex);
    return m_previewActive;
}

// Returns true as soon as the preview runs, even before a frame has come; the video size then
// keeps its old value until a camera size is known.
bool VideoViewRhi::takeCameraSize()
{
    QMutexLocker lock(&m_frameMutex);
    if (!m_previewActive)
        return false;
    if (m_cameraSize.isValid()) {
        m_geometry.videoWidth = m_cameraSize.width();
        m_geometry.videoHeight = m_cameraSize.height();
    }
    return true;
}

void VideoViewRhi::startCameraPreview(QVideoSink* sink)
{
    if (!sink)
        return;
    // Reset for each preview, so that the format is logged once per preview and the zero-copy way
    // gets a new try with this camera.
    m_formatLogged.store(false);
    m_framesSeen.store(0, std::memory_order_relaxed);
    m_framesDropped.store(0, std::memory_order_relaxed);
    m_zeroCopyUnavailable = false;
    {
        QMutexLocker lock(&m_frameMutex);
        // Set before the connection is made: onCameraFrame drops what arrives while the flag is
        // false.
        m_previewActive = true;
    }
    // A second start without a stop would otherwise leave two connections, and each frame would be
    // handled twice.
    QObject::disconnect(m_sinkConnection);
    QPointer<VideoViewRhi> guard(this);
    // Direct, so the handler runs on the thread that emits the frame and the copying and
    // conversion stay off the main thread.
    m_sinkConnection = connect(
        sink, &QVideoSink::videoFrameChanged, sink,
        [guard](const QVideoFrame& frame) {
            if (guard)
                guard->onCameraFrame(frame);
        },
        Qt::DirectConnection);
    repaint();
}

void VideoViewRhi::stopCameraPreview()
{
    {
        // onCameraFrame holds this mutex for its whole run, so taking it waits for a frame in
        // progress; later ones find the flag false. The order is handlerMutex, then frameMutex, as
        // there; the reverse could deadlock.
        QMutexLocker handler(&m_handlerMutex);
        QObject::disconnect(m_sinkConnection);
        QMutexLocker frames(&m_frameMutex);
        m_previewActive = false;
        freeCameraFrames();
    }
    const uint64_t seen = m_framesSeen.load(std::memory_order_relaxed);
    if (seen > 0)
        logMessageQString(QStringLiteral("VideoViewRhi: camera preview ended - %1 frames seen, %2 dropped (no free "
                                         "pool slot).")
                              .arg(seen)
                              .arg(m_framesDropped.load(std::memory_order_relaxed)));
    m_framesSeen.store(0, std::memory_order_relaxed);
    m_framesDropped.store(0, std::memory_order_relaxed);
    repaint();
}

// The caller holds both mutexes: the pool is used under frameMutex, the scaler under handlerMutex
// alone. av_frame_free drops only the pool's reference, so a buffer that another frame still
// refers to lives on until that reference goes.
void VideoViewRhi::freeCameraFrames()
{
    m_cpuFrame.reset();
    m_cameraFrame.reset();
    for (AVFrame*& slot : m_pool)
        av_frame_free(&slot);
    sws_freeContext(m_cameraScaler);
    m_cameraScaler = nullptr;
    m_cameraSize = QSize();
}

// Call with frameMutex held. The slot stays the pool's, so the caller takes its own reference and
// must not free it. With slot 0 still in use, slot 1 is tried; with all three in use, or when an
// allocation fails, the result is null and the camera frame is dropped.
AVFrame* VideoViewRhi::poolFrame(int width, int height)
{
    for (AVFrame*& slot : m_pool) {
        if (!slot && !(slot = av_frame_alloc()))
            return nullptr;
        // Not writable means that another reference shares the buffer: the picture is still
        // waiting or being read, and writing now would change it in use.
        if (slot->buf[0] && !av_frame_is_writable(slot))
            continue;
        if (slot->buf[0] && slot->width == width && slot->height == height && slot->format == AV_PIX_FMT_NV12)
            return slot;
        // An empty slot or one of another size gets a new buffer. The unref clears the fields, and
        // av_frame_get_buffer lays out the planes from format, width and height, so these are set
        // in between.
        av_frame_unref(slot);
        slot->format = AV_PIX_FMT_NV12;
        slot->width = width;
        slot->height = height;
        if (av_frame_get_buffer(slot, 0) < 0)
            return nullptr;
        return slot;
    }
    return nullptr;
}

// Passes a frame on in one of three ways: with its native handle as it is, as NV12 copied into a
// pool slot, or converted through a QImage. The frameMutex is held only for short steps, so that
// copying and converting do not block the render thread.
void VideoViewRhi::onCameraFrame(const QVideoFrame& frame)
{
    QMutexLocker handler(&m_handlerMutex);
    {
        QMutexLocker lock(&m_frameMutex);
        if (!m_previewActive)
            return;
    }
    if (!frame.isValid())
        return;
    m_framesSeen.fetch_add(1, std::memory_order_relaxed);
    auto logFormat = [this, &frame](const QString& reason) {
        if (!Logger::getInstance()->isEnabled(Logger::Message))
            return;
        if (m_formatLogged.exchange(true))
            return;
        logMessageQString(QStringLiteral("Camera preview: %1x%2 %3, %4 plane(s) - %5")
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(QVideoFrameFormat::pixelFormatToString(frame.pixelFormat()))
                              .arg(frame.planeCount())
                              .arg(reason));
    };

    if (!m_zeroCopyUnavailable && frame.handleType() != QVideoFrame::NoHandle) {
        {
            QMutexLocker lock(&m_frameMutex);
            if (!m_previewActive)
                return;
            m_cameraSize = frame.size();
            // Replaces a frame that the render thread has not fetched yet: only the newest is
            // shown, and no queue builds up.
            m_cameraFrame = std::make_unique<QVideoFrame>(frame);
            m_cpuFrame.reset();
        }
        requestRenderFromThread();
        return;
    }

    QVideoFrame copy = frame;
    AVFrame* out = nullptr;
    const bool nv12 = copy.pixelFormat() == QVideoFrameFormat::Format_NV12;
    // map() comes last, so it is tried only for NV12 with two planes, and only this branch has to
    // unmap.
    if (nv12 && copy.planeCount() >= 2 && copy.map(QVideoFrame::ReadOnly)) {
        logFormat(QStringLiteral("straight through, no conversion"));
        {
            QMutexLocker lock(&m_frameMutex);
            if (AVFrame* slot = poolFrame(copy.width(), copy.height())) {
                // The extra reference marks the slot as in use. It is taken under the same lock as
                // the choice of the slot and lasts until the frame handed on is released.
                out = av_frame_alloc();
                if (out && av_frame_ref(out, slot) < 0)
                    av_frame_free(&out);
            }
        }
        if (!out) {
            m_framesDropped.fetch_add(1, std::memory_order_relaxed);
            copy.unmap();
            return;
        }
        const uint8_t* planes[4] = { copy.bits(0), copy.bits(1), nullptr, nullptr };
        // Rows may be padded differently on the two sides, so the copy goes row by row with both
        // strides.
        const int strides[4] = { copy.bytesPerLine(0), copy.bytesPerLine(1), 0, 0 };
        av_image_copy(out->data, out->linesize, planes, strides, AV_PIX_FMT_NV12, copy.width(), copy.height());
        copy.unmap();
        // The camera's colour description travels with the copy.
        const VideoColorInfo color = VideoColorInfo::fromFormat(copy.surfaceFormat());
        out->colorspace = AVColorSpace(color.space);
        out->color_primaries = AVColorPrimaries(color.primaries);
        out->color_trc = AVColorTransferCharacteristic(color.transfer);
        out->color_range = AVColorRange(color.range);
    } else {
        if (!nv12)
            logFormat(QStringLiteral("converting via QImage (no direct path for this format)"));
        else if (copy.planeCount() < 2)
            logFormat(QStringLiteral("converting via QImage (NV12, but only %1 mapped plane(s))").arg(copy.planeCount()));
        else
            logFormat(QStringLiteral("converting via QImage (NV12, but map() failed)"));
        QImage image = copy.toImage();
        if (image.isNull())
            return;
        if (image.format() != QImage::Format_RGBA8888)
            image = image.convertToFormat(QImage::Format_RGBA8888);
        // Converted here, on the delivery thread, so that the render thread only uploads.
        out = av_frame_alloc();
        if (!out)
            return;
        out->format = AV_PIX_FMT_NV12;
        out->width = image.width();
        out->height = image.height();
        // Reuses the scaler while the size stays the same; otherwise the old one is freed and a
        // new one returned, so the result must replace the member.
        m_cameraScaler = sws_getCachedContext(m_cameraScaler, image.width(), image.height(), AV_PIX_FMT_RGBA,
            image.width(), image.height(), AV_PIX_FMT_NV12, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (av_frame_get_buffer(out, 0) < 0 || !m_cameraScaler) {
            av_frame_free(&out);
            return;
        }
        const uint8_t* source[4] = { image.constBits(), nullptr, nullptr, nullptr };
        const int sourceStride[4] = { int(image.bytesPerLine()), 0, 0, 0 };
        sws_scale(m_cameraScaler, source, sourceStride, 0, image.height(), out->data, out->linesize);
        // libswscale's RGB to YUV matrix is BT.601's.
        out->colorspace = AVCOL_SPC_SMPTE170M;
        // The scaler writes limited range by default, with black at luma 16 and white at 235;
        // marked as full range, the picture would look washed out.
        out->color_range = AVCOL_RANGE_MPEG;
    }
    bool active = false;
    {
        QMutexLocker lock(&m_frameMutex);
        active = m_previewActive;
        if (active) {
            m_cameraSize = QSize(out->width, out->height);
            m_cpuFrame = DecodedFrame(out, 0.0, 0);
            // The frame now belongs to m_cpuFrame. With null here, the av_frame_free below does
            // nothing and frees only a frame that was not handed over.
            out = nullptr;
        }
    }
    av_frame_free(&out);
    if (active)
        requestRenderFromThread();
}

// Moves the waiting frames out under the lock and uploads after releasing it, so the camera's
// thread does not wait for an upload. A frame with a native handle goes before a copied one.
void VideoViewRhi::synchronizeCamera(RhiRenderContext& ctx)
{
    DecodedFrame cpu;
    std::unique_ptr<QVideoFrame> camera;
    {
        QMutexLocker lock(&m_frameMutex);
        cpu = std::move(m_cpuFrame);
        camera = std::move(m_cameraFrame);
    }
    if (camera) {
        if (!m_drawable->uploadCameraFrame(ctx, *camera)) {
            // From now on onCameraFrame takes the copying ways, until the next start clears the
            // flag. This one picture is not shown.
            m_zeroCopyUnavailable = true;
            logMessageText("VideoViewRhi: zero-copy camera preview unavailable for this camera - falling back to the "
                           "NV12 download path.");
            handEmpty(ctx);
        }
        return;
    }
    if (!cpu.isEmpty())
        handToDrawable(ctx, cpu);
    else
        handEmpty(ctx);
}
