/*
 * Finds what the selected input can record by putting trial formats to the recorder.
 * enumerateValidSettings turns the answers into the lists that the options hold, and
 * validateSettings checks one chosen combination and replaces it when the recorder refuses it.
 * Both draw on the same candidate rates.
 */
#include "Audio/Recorders/RecordingFormats.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderBase.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/AudioInputFormat.h"
#include "Core/Log/Logger.h"

#include <algorithm>

namespace {

bool accepts(RecorderBase& recorder, int rate, int channelFormat, int bitDepth)
{
    AudioInputFormat format;
    format.sampleRate = static_cast<uint32_t>(rate);
    format.channelFormat = static_cast<uint32_t>(channelFormat);
    format.bitDepth = static_cast<uint32_t>(bitDepth);
    return recorder.supportsFormat(format);
}

// The first rate the recorder accepts with that channel format and depth; 0 when none.
int firstAcceptedRate(RecorderBase& recorder, const std::vector<int>& rates, int channelFormat, int bitDepth)
{
    for (int rate : rates) {
        if (accepts(recorder, rate, channelFormat, bitDepth))
            return rate;
    }
    return 0;
}

} // namespace

namespace RecordingFormats {

std::vector<int> candidateSampleRates(const DeviceOptionsManager& options)
{
    std::vector<int> rates = DeviceOptionsManager::getStandardSampleRates();
    if (const DeviceInfo* input = options.getSelectedInputDeviceInfo()) {
        const int rate = input->getDefaultSampleRate();
        if (rate >= 1 && std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
    return rates;
}

void enumerateValidSettings(DeviceOptionsManager& options, RecorderBase& recorder)
{
    std::vector<int> rates;
    bool mono = false;
    bool stereo = false;
    for (int rate : candidateSampleRates(options)) {
        // Rates and channel formats are probed with Float32 only; the three bit depths handed over
        // at the end are a fixed list.
        const bool monoHere = accepts(recorder, rate, Mono, Float32);
        const bool stereoHere = accepts(recorder, rate, Stereo, Float32);
        // One accepted layout is enough to list the rate, so the lists are not a promise for each
        // pair. If 96000 works only in mono and 48000 only in stereo, 96000 with stereo can still
        // be chosen, and validateSettings has to catch it.
        if (monoHere || stereoHere)
            rates.push_back(rate);
        mono = mono || monoHere;
        stereo = stereo || stereoHere;
    }
    // The input's own default rate may have been appended behind the standard ones, and unique
    // needs equal values side by side.
    std::sort(rates.begin(), rates.end());
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    std::vector<int> channelFormats;
    if (mono)
        channelFormats.push_back(Mono);
    if (stereo)
        channelFormats.insert(channelFormats.end(), { Stereo, StereoLeft, StereoRight });
    options.setValidFormats(std::move(rates), std::move(channelFormats), { Bits16, Bits24, Float32 });
}

void validateSettings(DeviceOptionsManager& options, RecorderBase& recorder)
{
    if (options.isSoundGeneratorInput()) {
        // The generator's own rate is taken over, without asking the recorder.
        options.inputSamplingRate2 = options.waveGeneratorSamplingRate2;
        return;
    }
    const int wantedRate = options.inputSamplingRate2;
    const int wantedFormat = options.inputChannelFormat3;
    const int depth = options.inputBitDepthType;
    if (accepts(recorder, wantedRate, wantedFormat, depth))
        return;

    // The two common rates are tried first, then the others from the back of the list. A default
    // rate that is not a standard one was appended last, so it is tried third.
    std::vector<int> fallback { 44100, 48000 };
    const std::vector<int> candidates = candidateSampleRates(options);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (*it != 44100 && *it != 48000)
            fallback.push_back(*it);
    }
    int format = wantedFormat;
    int rate = firstAcceptedRate(recorder, fallback, format, depth);
    // A different rate is preferred to a different channel format: every fallback rate is tried
    // with the wanted format first. Only then does Mono become Stereo, and any other format,
    // StereoLeft for example, become Mono. The bit depth stays as chosen throughout.
    if (rate == 0) {
        format = wantedFormat == Mono ? Stereo : Mono;
        rate = firstAcceptedRate(recorder, fallback, format, depth);
    }
    if (rate == 0)
        return;
    if (format != wantedFormat)
        Logger::logf(Logger::Warning, "validateSettings: '%s' does not record %s, using %s",
            options.getSelectedInputDeviceName().toUtf8().constData(), channelFormatName(wantedFormat),
            channelFormatName(format));
    options.inputSamplingRate2 = rate;
    options.inputChannelFormat3 = format;
}

} // namespace RecordingFormats
