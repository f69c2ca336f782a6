// Opens arbitrary bytes as a video file, then seeks and streams through what opened.
#include "Video/Decode/VideoDecoder.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    // The initializer of a function-local static runs once, so the FFmpeg log level is set on the
    // first input and holds for the later ones.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    const std::string path = dir.filePath(QStringLiteral("input.bin")).toStdString();
    // Each input reuses the same path; opening with "wb" truncates it, so no bytes of a longer
    // earlier input stay behind.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    auto* decoder = new VideoDecoder;
    if (!decoder->open(QString::fromStdString(path), VideoDecoder::SoftwareOnly)) {
        delete decoder;
        return 0;
    }
    decoder->setCacheMode(VideoDecoder::CacheMode::Browse);
    // The seek to the middle is requested before start, so it is already pending when the decoder
    // starts; the returned epoch ties the wait below to this request.
    const uint64_t epoch
        = decoder->requestSeek(VideoDecoder::SeekKind::Exact, -1, false, decoder->duration() / 2);
    decoder->start();
    VideoDecoder::QueuedFrame frame;
    decoder->waitForSeekFrame(epoch, frame, 100, -1, 0);
    const uint64_t browse = decoder->requestSeek(VideoDecoder::SeekKind::Browse, 0, true, 0.0);
    decoder->waitForSeekFrame(browse, frame, 100, -1, 0);
    decoder->setCacheMode(VideoDecoder::CacheMode::Streaming);
    decoder->requestSeek(VideoDecoder::SeekKind::Keyframe, -1, false, 0.0);
    // Takes at most four frames and ends at the first one that does not come.
    for (int i = 0; i < 4 && decoder->popFrameFor(frame, 20); ++i) { }
    VideoDecoder* holder = decoder;
    VideoDecoder::stop(holder, 5000);
    delete holder;
    return 0;
}
