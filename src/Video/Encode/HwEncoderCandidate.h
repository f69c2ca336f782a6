#pragma once

// A named FFmpeg encoder that the video writer may test and hand a file to,
// and the table of them per codec.

#include <cstdint>

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <vector>

struct HwEncoderCandidate {
    const char* name = nullptr; // looked up with avcodec_find_encoder_by_name
    const char* optionKey = nullptr; // private option that keeps the encoder in hardware; may be null
    const char* optionValue = nullptr;
    const char* label = nullptr; // for log lines and descriptions
    bool takesOver = false; // the recorder path does not already encode with it
    bool hardware = false;
};

// The candidates for one codec, in the order they are tried: the VA-API
// hardware encoder first, then the software encoder. Other codecs have none.
std::vector<HwEncoderCandidate> hwEncoderCandidates(AVCodecID codecId);
