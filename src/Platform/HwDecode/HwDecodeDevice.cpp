/*
 * Owns one reference on a VA-API device context and hands out further ones, so a decoder can keep
 * the device after release drops this one. decoderSupports tells whether a codec can use the
 * device that create opens and newReference shares. downloadInPlace needs no instance, as it works
 * from the frame alone.
 */
#include "Platform/HwDecode/HwDecodeDevice.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

HwDecodeDevice::~HwDecodeDevice()
{
    release();
}

const char* HwDecodeDevice::backendName()
{
    return "VA-API";
}

AVHWDeviceType HwDecodeDevice::deviceType()
{
    return AV_HWDEVICE_TYPE_VAAPI;
}

AVPixelFormat HwDecodeDevice::hardwarePixelFormat()
{
    return AV_PIX_FMT_VAAPI;
}

bool HwDecodeDevice::decoderSupports(const AVCodec* decoder)
{
    if (!decoder)
        return false;
    for (int i = 0;; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(decoder, i);
        if (!config)
            return false;
        // The methods field is a bit mask, so the device-context bit is tested alone; it must
        // stand in the same entry as the device type.
        if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)
            && config->device_type == deviceType())
            return true;
    }
}

int HwDecodeDevice::create()
{
    release();
    return av_hwdevice_ctx_create(&m_device, deviceType(), nullptr, nullptr, 0);
}

AVBufferRef* HwDecodeDevice::newReference() const
{
    return m_device ? av_buffer_ref(m_device) : nullptr;
}

void HwDecodeDevice::release()
{
    if (m_device)
        av_buffer_unref(&m_device);
}

int HwDecodeDevice::downloadInPlace(AVFrame* frame)
{
    if (!frame || !frame->hw_frames_ctx)
        return 0;
    AVFrame* software = av_frame_alloc();
    if (!software)
        return AVERROR(ENOMEM);
    int result = av_hwframe_transfer_data(software, frame, 0);
    // The transfer copies picture data; timestamps and other properties need this second step.
    if (result >= 0)
        result = av_frame_copy_props(software, frame);
    if (result >= 0) {
        // The destination of a move must be empty. Unreferencing waits until both copies have
        // succeeded, so a failure leaves the caller's frame intact.
        av_frame_unref(frame);
        av_frame_move_ref(frame, software);
    }
    av_frame_free(&software);
    return result < 0 ? result : 0;
}
