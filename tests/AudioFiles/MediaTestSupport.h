#pragma once

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace MediaTest {

// A progress display that records what it is told (also why an operation failed) and cancels on
// request.
class RecordingListener : public MediaProgressListener {
public:
    void startProgress(const QString& text, bool showPercent) override
    {
        labels.push_back(text);
        showPercents.push_back(showPercent);
    }
    bool setProgress(double percent) override
    {
        percents.push_back(percent);
        return !cancelAfterProgress;
    }
    bool isCancelled() const override { return cancelled; }
    void reportFailure(const QString& reason) override { failures.push_back(reason); }

    std::vector<QString> labels;
    std::vector<bool> showPercents;
    std::vector<double> percents;
    std::vector<QString> failures;
    bool cancelled = false;
    bool cancelAfterProgress = false;
};

// 16-bit mono device options at a rate, for stores that have no format of their own yet.
class MonoDevice : public DeviceFormatSource {
public:
    explicit MonoDevice(uint32_t rate)
        : m_rate(rate)
    {
    }
    uint32_t sampleRate() const override { return m_rate; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }

private:
    uint32_t m_rate;
};

// Runs the system's ffmpeg quietly with the arguments and the output path last; true on success.
bool makeMedia(const QStringList& arguments, const std::filesystem::path& output);

// A one-second 440 Hz sine at the rate and channel count, in the container of the suffix.
bool makeSine(
    const std::filesystem::path& output, int rate = 44100, int channels = 1, const QStringList& codec = {});

} // namespace MediaTest
