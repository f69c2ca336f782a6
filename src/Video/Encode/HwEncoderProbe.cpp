/*
 * Finds out whether a hardware encoder candidate delivers packets by running a short encode on a
 * detached thread. The caller sleeps on a condition variable until the result is published or the
 * deadline passes. Encoding runs without the lock, and the mutex guards only the result fields, so
 * a hanging encoder call cannot keep the caller from timing out. The codec travels as a plain
 * pointer and must stay valid for as long as a left-behind probe may run.
 */
#include "Video/Encode/HwEncoderProbe.h"

#include "Video/Encode/HwEncoderContext.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

#include <chrono>
#include <thread>

namespace {

// Receives packets until the encoder has none; returns how many came.
int receiveAll(AVCodecContext* ctx, AVPacket* packet)
{
    int count = 0;
    while (avcodec_receive_packet(ctx, packet) >= 0) {
        ++count;
        av_packet_unref(packet);
    }
    return count;
}

bool encodeTestFrames(const AVCodec* codec, const HwEncoderCandidate& candidate, int width, int height,
    AVRational frameRate, long long bitRate, QString& error)
{
    // The time base is the inverse of the frame rate (25/1 gives 1/25), so the pts values 0, 1, 2
    // below are one frame apart.
    AVCodecContext* ctx = openHwEncoderContext(
        codec, candidate, width, height, frameRate, av_inv_q(frameRate), bitRate, false, error);
    if (!ctx)
        return false;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool ok = false;
    int packets = 0;
    // The lambda lets each failure return early and still reach the frees below; ok turns true
    // only at its very end.
    [&] {
        if (!frame || !packet) {
            error = QStringLiteral("out of memory");
            return;
        }
        frame->format = ctx->pix_fmt;
        frame->width = width;
        frame->height = height;
        int r = av_frame_get_buffer(frame, 0);
        if (r < 0) {
            error = ffmpegErrorText(r);
            return;
        }
        ptrdiff_t lineSizes[4];
        for (int i = 0; i < 4; ++i)
            lineSizes[i] = frame->linesize[i];
        av_image_fill_black(frame->data, lineSizes, ctx->pix_fmt, ctx->color_range, width, height);

        for (int pts = 0; pts < 3; ++pts) {
            frame->pts = pts;
            int attempts = 0;
            // EAGAIN means that output must be drained before the encoder accepts input, so the
            // same frame is sent again after receiving. The 100th refusal ends the probe.
            for (;;) {
                r = avcodec_send_frame(ctx, frame);
                if (r != AVERROR(EAGAIN))
                    break;
                if (++attempts >= 100) {
                    error = ffmpegErrorText(AVERROR(EAGAIN));
                    return;
                }
                packets += receiveAll(ctx, packet);
            }
            if (r < 0) {
                error = ffmpegErrorText(r);
                return;
            }
            packets += receiveAll(ctx, packet);
        }
        // A null frame starts the flush. An encoder may hold back all three frames until then, so
        // the packet count is judged only afterwards.
        r = avcodec_send_frame(ctx, nullptr);
        if (r < 0) {
            error = ffmpegErrorText(r);
            return;
        }
        packets += receiveAll(ctx, packet);
        if (packets == 0) {
            error = QStringLiteral("the encoder took frames but produced no data");
            return;
        }
        ok = true;
    }();
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return ok;
}

} // namespace

void runHwEncoderProbe(const AVCodec* codec, HwEncoderCandidate candidate, int width, int height,
    AVRational frameRate, long long bitRate, std::shared_ptr<ProbeState> state)
{
    QString error;
    const bool ok = encodeTestFrames(codec, candidate, width, height, frameRate, bitRate, error);
    {
        std::lock_guard lock(state->mutex);
        state->ok = ok;
        state->error = error;
        state->done = true;
    }
    state->wake.notify_all();
}

bool probeHwEncoderOffMainThread(const AVCodec* codec, const HwEncoderCandidate& candidate, int width,
    int height, AVRational frameRate, long long bitRate, QString& error)
{
    auto state = std::make_shared<ProbeState>();
    // std::thread copies its arguments, so the candidate and a share of the state outlive this
    // call.
    std::thread(runHwEncoderProbe, codec, candidate, width, height, frameRate, bitRate, state).detach();

    std::unique_lock lock(state->mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kProbeTimeoutSeconds);
    // The predicate covers both a result published before the wait begins and spurious wakeups.
    state->wake.wait_until(lock, deadline, [&] { return state->done; });
    if (state->done) {
        error = state->error;
        return state->ok;
    }
    error = QStringLiteral("it did not answer within %1 s (the transform is wedged; that thread is left behind "
                           "and this export uses the QMediaRecorder path)")
                .arg(kProbeTimeoutSeconds);
    return false;
}
