#include "DocumentDouble.h"

#include "AudioFiles/AudioFormatCodes.h"

#include <algorithm>
#include <cstring>

bool DocumentDouble::recordingFormat(WaveFormat& out) const
{
    out = format;
    return hasFormat;
}

bool DocumentDouble::updateAnalysis()
{
    ++analysisPasses;
    if (analysisWork <= 0)
        return false;
    --analysisWork;
    return true;
}

void DocumentDouble::setPlaybackCursor(int32_t frame, bool)
{
    cursor = frame;
    cursorHistory.push_back(frame);
}

bool DocumentDouble::prepareRecording(const WaveFormat& input)
{
    if (failPrepare)
        return false;
    if (!hasFormat) {
        format = input;
        hasFormat = true;
    }
    return true;
}

FileSession::AppendInfo DocumentDouble::appendInput(const char* data, int byteCount, bool flush)
{
    const int frameBytes = DeviceSampleFormat::bytesPerFrame(format);
    bytes.insert(bytes.end(), data, data + byteCount);
    const int32_t frames = byteCount / frameBytes;
    endFrameValue += frames;
    if (flush)
        ++flushes;
    unsaved = true;
    return { endFrameValue, frames };
}

bool DocumentDouble::registerRecordedTake(int32_t startFrame)
{
    takes.push_back(startFrame);
    return true;
}

void DocumentDouble::deleteSelectedRange()
{
    ++deletions;
    const int frameBytes = DeviceSampleFormat::bytesPerFrame(format);
    const FrameRange range = selected.intersection(FrameRange(0, endFrameValue));
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(range.start) * frameBytes,
        bytes.begin() + static_cast<std::ptrdiff_t>(range.end) * frameBytes);
    endFrameValue -= range.length();
    selected = FrameRange();
}

StreamFormat DocumentDouble::streamFormat() const
{
    StreamFormat stream;
    stream.set(std::max(format.channels, 1), rate, 32);
    return stream;
}

std::vector<float> DocumentDouble::samples() const
{
    const int sampleBytes = bytesPerSample(format.bitDepth);
    std::vector<float> out(bytes.size() / static_cast<size_t>(sampleBytes));
    for (size_t i = 0; i < out.size(); ++i) {
        const char* p = bytes.data() + i * static_cast<size_t>(sampleBytes);
        if (format.bitDepth == Float32) {
            std::memcpy(&out[i], p, sizeof(float));
        } else {
            int16_t v;
            std::memcpy(&v, p, sizeof v);
            out[i] = static_cast<float>(v) / 32768.0f;
        }
    }
    return out;
}

bool DocumentDouble::readNext(float* destination, int floatCount, int32_t& position)
{
    // Called under the file-player mutex; the samples are converted on the fly without allocating.
    const int channels = std::max(format.channels, 1);
    const int sampleBytes = bytesPerSample(format.bitDepth);
    const int frames = floatCount / channels;
    for (int f = 0; f < frames; ++f) {
        const int32_t frame = position + f;
        for (int c = 0; c < channels; ++c) {
            float value = 0.0f;
            if (frame >= 0 && frame < endFrameValue) {
                const char* p = bytes.data() + (static_cast<size_t>(frame) * channels + c) * sampleBytes;
                if (format.bitDepth == Float32) {
                    std::memcpy(&value, p, sizeof value);
                } else {
                    int16_t v;
                    std::memcpy(&v, p, sizeof v);
                    value = static_cast<float>(v) / 32768.0f;
                }
            }
            destination[f * channels + c] = value;
        }
    }
    position += frames;
    readFrames = position;
    return position < endFrameValue;
}

std::unique_ptr<FileSession> DocumentFactoryDouble::createSession(FileSession* other)
{
    const int64_t document = other ? other->documentId() : nextDocument++;
    auto session = std::make_unique<DocumentDouble>(nextWindow++, document);
    made.push_back(session.get());
    return session;
}
