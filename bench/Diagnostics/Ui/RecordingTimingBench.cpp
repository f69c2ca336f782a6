/*
 * Two benchmarks that each handle 1000 buffers per iteration and count them as items, so their
 * times per buffer can be compared. One passes buffer arrivals to a new client and then asks it
 * for its text; the other formats and appends a line per buffer.
 */
#include "Diagnostics/Ui/RecordingTimingClient.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// What the timing client costs the audio thread per buffer: storing the arrival (as it does)
// against formatting its log line there.
void BM_TimingClientPerBuffer(benchmark::State& state)
{
    DeviceOptionsManager options;
    options.inputSamplingRate2 = 48000;
    options.inputChannelFormat3 = Mono;
    options.inputBitDepthType = Bits16;
    for (auto _ : state) {
        // Construction is kept out of the time, and a new client per iteration keeps arrivals from
        // piling up across iterations.
        state.PauseTiming();
        BenchmarRecorderClient client(&options);
        state.ResumeTiming();
        // 1024 bytes are 512 mono 16-bit frames, so arrivals lie 512 / 48000 s = 10.67 ms apart.
        for (int i = 0; i < 1000; ++i)
            client.onNewBuffer(nullptr, 1024, 1.0 + i * 512.0 / 48000);
        // Asking for the text falls inside the timed part.
        benchmark::DoNotOptimize(client.text());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TimingClientPerBuffer);

void BM_FormattingOnTheAudioThreadPerBuffer(benchmark::State& state)
{
    for (auto _ : state) {
        QString text;
        char line[256];
        for (int i = 0; i < 1000; ++i) {
            std::snprintf(line, sizeof line,
                "onNewBuffer %5d: %4d bytes (%4d frames)  t: %5.3fs  delta: %5.2fms (%6.2ffps)", i + 2, 1024,
                512, i * 0.01067, 10.67, 93.75);
            text += QString::fromLatin1(line) + QLatin1Char('\n');
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FormattingOnTheAudioThreadPerBuffer);

} // namespace
