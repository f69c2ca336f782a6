/*
 * Checks the hardware decoding helper where no hardware frame is involved: creation without a
 * graphics device, and a software frame passed to the download step.
 */
#include "Platform/HwDecode/HwDecodeDevice.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <gtest/gtest.h>

#include <filesystem>

TEST(HwDecodeDevice, WithoutDeviceCreateFailsAndGivesNoReference)
{
    // With a device present create could succeed, so the failure path can only be tested without
    // one.
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "a graphics device is present";
    HwDecodeDevice device;
    EXPECT_LT(device.create(), 0);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.newReference(), nullptr);
}

TEST(HwDecodeDevice, SoftwareFramesStayAsTheyAre)
{
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 16;
    frame->height = 8;
    ASSERT_EQ(av_frame_get_buffer(frame, 0), 0);
    // The same plane pointer afterwards proves the frame kept its buffer and was not copied.
    uint8_t* plane = frame->data[0];
    EXPECT_EQ(HwDecodeDevice::downloadInPlace(frame), 0);
    EXPECT_EQ(frame->data[0], plane);
    EXPECT_EQ(HwDecodeDevice::downloadInPlace(nullptr), 0);
    av_frame_free(&frame);
    EXPECT_FALSE(HwDecodeDevice::decoderSupports(nullptr));
    EXPECT_STREQ(HwDecodeDevice::backendName(), "VA-API");
}
