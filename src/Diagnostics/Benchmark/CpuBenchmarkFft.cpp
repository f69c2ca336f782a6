/*
 * Measures the average time of one FFT, forward alone and forward plus inverse, while a window
 * slides over the loaded test signal. The run methods load the signal, shape the result table and
 * go through the sizes; the timers build a transform, hand it to measureWindows as a callable and
 * print a line. The timers read testSource without a check, so prepareTestFile has to succeed
 * first. Single-precision times are also kept in fftTimes, where the double-precision timer looks
 * up its comparison. A timer answers 0 both when stopped and when the transform is unavailable, so
 * callers ask keepRunning before storing a time.
 */
#include "Diagnostics/Benchmark/CpuBenchmark.h"

#include "Diagnostics/Signals/SimpleAudioSource.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// Seven sizes from 2^11 = 2048 to 2^17 = 131072 points. The largest exponent, 17, is also the last
// index that kFftSizeSlots allows in fftTimes, so a larger size needs more slots.
constexpr int kSizes = 7;
constexpr int kFirstLog2 = 11;
constexpr int kSamplesPerBatch = 1024 * 1024;

using Clock = std::chrono::steady_clock;

double elapsedMs(Clock::time_point start, Clock::time_point end)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()) / 1e6;
}

QString general(double value) { return QString::number(value, 'g', 6); }

// Runs transform(pos) over the windows 0, hop, 2 hop, ... up to last in batches, reporting progress
// between batches. False when the listener or the client stopped it.
template <typename Transform>
bool measureWindows(CpuBenchmark& benchmark, int points, int last, Transform transform, int& count, double& elapsed)
{
    // Windows overlap by 63/64. For 2048 points the hop is 32 and a batch has 1048576 / 2048 = 512
    // transforms; for 131072 points they are 2048 and 8. A batch thus processes about the same
    // number of samples at each size, which keeps progress reports and stop checks regular.
    const int hop = std::max(1, points / 64);
    const int batch = std::max(1, kSamplesPerBatch / points);
    int pos = 0;
    elapsed = 0.0;
    count = 0;
    // The body runs before the test, so with last at 0 or above there is at least one transform.
    // The double-precision timers rely on this when they divide by count.
    do {
        // The clock is read around the whole batch: single short transforms would be measured less
        // exactly, and the time spent in progress reports stays out.
        const auto start = Clock::now();
        for (int i = 0; i < batch && pos <= last; ++i) {
            transform(pos);
            pos += hop;
            ++count;
        }
        const auto end = Clock::now();
        // After the final batch pos lies beyond last, so the fraction can exceed 1; showProgress
        // clamps it. The lower bound of 1 avoids a division by zero when exactly one window fits.
        const double fraction = static_cast<double>(pos) / std::max(last, 1);
        // On a stop the batch is in count but its time is not in elapsed, so the two no longer
        // belong together and callers must drop them.
        if (!benchmark.reportProgress(fraction))
            return false;
        elapsed += elapsedMs(start, end);
    } while (pos <= last);
    return true;
}

} // namespace

QString CpuBenchmark::fftTypeName_s(int type) { return QString::fromLatin1(FFT_s::fftTypeName(type)); }

QString CpuBenchmark::fftTypeName_d(int type) { return QString::fromLatin1(FFT_d::fftTypeName(type)); }

// The result is a row index into fftTimes. A type without a counterpart gets kFftTimeSlots, one
// past the last row, which fails the bounds check in timeForwardFFT_d and so leaves out the
// comparison.
int CpuBenchmark::getCompatibleSinglePrecision(int doubleType)
{
    switch (doubleType) {
    case FFT_d::kIA_d: return FFT_s::kIA;
    case FFT_d::kIF_d: return FFT_s::kIF;
    case FFT_d::kPF_d: return FFT_s::kPF;
    default: return kFftTimeSlots;
    }
}

double CpuBenchmark::timeForwardFFT(FFT_s::Implementation type, int points, int& count)
{
    count = 0;
    // Created before the measurement, so that its setup does not count.
    const std::unique_ptr<FFT_s> fft = FFT_s::create(points, type, FFT_s::kForward, false);
    const QString name = fftTypeName_s(type);
    if (!fft) {
        print(QStringLiteral("%1: not available\n").arg(name));
        return 0.0;
    }
    std::vector<float> output(static_cast<std::size_t>(points) + 2);
    const float* samples = testSource->samples().data();
    // The last position at which a whole window fits: 26460000 samples and 2048 points give
    // 26457952. It is negative for a signal shorter than the window, and then nothing is measured.
    const int last = testSource->getLength() - points;
    double elapsed = 0.0;
    if (last >= 0
        && !measureWindows(*this, points, last, [&](int pos) { fft->powerSpectrum(samples + pos, output.data()); }, count,
            elapsed))
        return 0.0;
    // No window fits a signal shorter than N: 0 / 0, not a number.
    const double result = count > 0 ? elapsed / count : std::numeric_limits<double>::quiet_NaN();
    print(QStringLiteral("%1: %2 ms / FFT\n").arg(name, general(result)));
    return result;
}

// The forward time serves only for the printed ratio; the result is the time of the complete round
// trip.
double CpuBenchmark::timeForwardInverseFFT(FFT_s::Implementation type, int points, double forwardMs, int& count)
{
    count = 0;
    const std::unique_ptr<FFT_s> fft = FFT_s::create(points, type, FFT_s::kBoth, false);
    const QString name = fftTypeName_s(type);
    if (!fft) {
        print(QStringLiteral("%1: not available\n").arg(name));
        return 0.0;
    }
    // N + 2 floats hold N/2 + 1 complex values, 2050 floats for 2048 points.
    std::vector<float> spectrum(static_cast<std::size_t>(points) + 2);
    std::vector<float> output(static_cast<std::size_t>(points));
    const float* samples = testSource->samples().data();
    const int last = testSource->getLength() - points;
    const float scale = 1.0f / static_cast<float>(points);
    double elapsed = 0.0;
    if (last >= 0
        && !measureWindows(*this, points, last,
            [&](int pos) {
                fft->forward(samples + pos, spectrum.data());
                // Scaling by 1/N offsets the factor N that an unnormalized forward and inverse
                // pair brings in. The loop is part of the measured time.
                for (float& value : spectrum)
                    value *= scale;
                fft->inverse(spectrum.data(), output.data());
            },
            count, elapsed))
        return 0.0;
    const double result = count > 0 ? elapsed / count : std::numeric_limits<double>::quiet_NaN();
    // A forward time of 0 or not a number fails this comparison and gives ratio 0. With 0.02 ms
    // forward and 0.05 ms for the round trip it is 2.5.
    const double ratio = forwardMs > 0.0 ? result / forwardMs : 0.0;
    print(QStringLiteral("%1: %2 ms / round-trip (ratio %3x)\n").arg(name, general(result), general(ratio)));
    return result;
}

double CpuBenchmark::timeForwardFFT_d(FFT_d::Implementation type, int points, int log2Points)
{
    const std::unique_ptr<FFT_d> fft = FFT_d::create(points, type, FFT_d::kForward, false);
    const QString name = fftTypeName_d(type);
    if (!fft) {
        print(QStringLiteral("%1: not available\n").arg(name));
        return 0.0;
    }
    std::vector<double> input(static_cast<std::size_t>(points));
    std::vector<double> output(static_cast<std::size_t>(points) + 2);
    const float* samples = testSource->samples().data();
    const int last = testSource->getLength() - points;
    // Stays not a number when the signal is shorter than one window.
    double result = std::numeric_limits<double>::quiet_NaN();
    if (last >= 0) {
        int count = 0;
        double elapsed = 0.0;
        if (!measureWindows(*this, points, last,
                [&](int pos) {
                    // The signal is stored as floats, so each window is widened to double first,
                    // and that copy is included in the time.
                    std::copy(samples + pos, samples + pos + points, input.begin());
                    fft->powerSpectrum(input.data(), output.data());
                },
                count, elapsed))
            return 0.0;
        result = elapsed / count;
    }
    const int single = getCompatibleSinglePrecision(type);
    double ratio = 0.0;
    // fftTimes is empty until runFFTTest has run, and a size it did not reach still holds 0;
    // either way no ratio is formed. The second index is the exponent, so 2048 points are looked
    // up at 11.
    if (single < static_cast<int>(fftTimes.size()) && log2Points >= 0
        && log2Points < static_cast<int>(fftTimes[static_cast<std::size_t>(single)].size())) {
        const double f = fftTimes[static_cast<std::size_t>(single)][static_cast<std::size_t>(log2Points)].first;
        if (f > 0.0)
            ratio = result / f;
    }
    // Also empty when the result is not a number, because the comparison is then false.
    const QString comparison = ratio > 0.0 ? QStringLiteral("(%1x float)").arg(QString::number(ratio, 'g')) : QString();
    print(QStringLiteral("%1: %2 ms / FFT %3\n").arg(name, general(result), comparison));
    return result;
}

// The same round trip as timeForwardInverseFFT, with the widening copy added to each window. The
// last argument is ignored.
double CpuBenchmark::timeForwardInverseFFT_d(FFT_d::Implementation type, int points, double forwardMs, int)
{
    const std::unique_ptr<FFT_d> fft = FFT_d::create(points, type, FFT_d::kBoth, false);
    const QString name = fftTypeName_d(type);
    if (!fft) {
        print(QStringLiteral("%1: not available\n").arg(name));
        return 0.0;
    }
    std::vector<double> input(static_cast<std::size_t>(points));
    std::vector<double> spectrum(static_cast<std::size_t>(points) + 2);
    std::vector<double> output(static_cast<std::size_t>(points));
    const float* samples = testSource->samples().data();
    const int last = testSource->getLength() - points;
    const double scale = 1.0 / points;
    double result = std::numeric_limits<double>::quiet_NaN();
    if (last >= 0) {
        int count = 0;
        double elapsed = 0.0;
        if (!measureWindows(*this, points, last,
                [&](int pos) {
                    std::copy(samples + pos, samples + pos + points, input.begin());
                    fft->forward(input.data(), spectrum.data());
                    for (double& value : spectrum)
                        value *= scale;
                    fft->inverse(spectrum.data(), output.data());
                },
                count, elapsed))
            return 0.0;
        result = elapsed / count;
    }
    const double ratio = forwardMs > 0.0 ? result / forwardMs : 0.0;
    print(QStringLiteral("%1: %2 ms / round-trip (ratio %3x)\n").arg(name, general(result), general(ratio)));
    return result;
}

void CpuBenchmark::runFFTTest()
{
    if (!client || !prepareTestFile(kFftTestFile))
        return;
    // The table width, the step count and the loops all follow from this list, so another
    // implementation needs only an entry here.
    fftImplementations = { FFT_s::kAccelerate };
    const int n = static_cast<int>(fftImplementations.size());
    // Rows are indexed by implementation value and columns by exponent. Resizing to the same size
    // keeps the values of an earlier run until they are overwritten.
    fftTimes.resize(kFftTimeSlots);
    for (auto& sizes : fftTimes)
        sizes.resize(kFftSizeSlots, { 0.0, 0.0 });

    // The first n columns take the forward times and the next n the round trips. columnNames has
    // one more entry in front, for the row keys, so the name at 1 + i belongs to columns[i].
    fftExport.setSize(2 * n, kSizes, false);
    fftExport.valueFormat = QStringLiteral("0.00000");
    fftExport.title.clear();
    fftExport.valueLabel.clear();
    fftExport.columnNames[0].clear();
    for (int i = 0; i < n; ++i) {
        const QString name = fftTypeName_s(fftImplementations[static_cast<std::size_t>(i)]);
        fftExport.columnNames[1 + i] = name + QStringLiteral("-fwd");
        fftExport.columnNames[1 + n + i] = name + QStringLiteral("-rtrip");
    }

    // 14 is two measurements for each of the seven sizes; it has to change together with kSizes.
    beginStep(QCoreApplication::translate("QObject", "Timing single-precision FFTs"), 14 * n);
    for (int s = 0; s < kSizes; ++s) {
        const int points = 1 << (kFirstLog2 + s);
        fftExport.rowKeys[static_cast<std::size_t>(s)] = points;
        print(QStringLiteral("FFT Benchmark for %1 points: \n").arg(points));
        for (int i = 0; i < n; ++i) {
            const FFT_s::Implementation type = fftImplementations[static_cast<std::size_t>(i)];
            // Steps count forward runs before round trips within a size. With n = 1, the fourth
            // size (s = 3) has step 6 forward and step 7 for the round trip, and the last step of
            // all is 13.
            currentStep = 2 * n * s + i;
            int count = 0;
            const double t = timeForwardFFT(type, points, count);
            // Tested before storing, as a stopped timer's 0 would otherwise enter the table as a
            // measurement. Sizes already finished keep their results.
            if (!keepRunning())
                return;
            fftExport.columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] = t;
            fftTimes[static_cast<std::size_t>(type)][static_cast<std::size_t>(kFirstLog2 + s)].first = t;
        }
        print(QStringLiteral("Round-trip FFT: \n"));
        for (int i = 0; i < n; ++i) {
            const FFT_s::Implementation type = fftImplementations[static_cast<std::size_t>(i)];
            currentStep = n + 2 * n * s + i;
            int count = 0;
            // Needs the forward time stored by the loop above for the same size, so the two loops
            // cannot be swapped.
            const double t = timeForwardInverseFFT(
                type, points, fftExport.columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)], count);
            if (!keepRunning())
                return;
            fftExport.columns[static_cast<std::size_t>(n + i)][static_cast<std::size_t>(s)] = t;
            fftTimes[static_cast<std::size_t>(type)][static_cast<std::size_t>(kFirstLog2 + s)].second = t;
        }
        print(QStringLiteral("\n"));
    }
}

// Reshapes the same fftExport that runFFTTest fills, so a caller who wants the single-precision
// table has to take it before this runs.
void CpuBenchmark::runFFTTest_d()
{
    if (!client || !prepareTestFile(kFftTestFile))
        return;
    fftImplementations_d.clear();
    const int n = static_cast<int>(fftImplementations_d.size());
    fftExport.setSize(2 * n, kSizes, false);
    fftExport.valueFormat = QStringLiteral("0.00000");
    fftExport.title.clear();
    fftExport.valueLabel.clear();
    fftExport.columnNames[0].clear();
    for (int i = 0; i < n; ++i) {
        const QString name = fftTypeName_d(fftImplementations_d[static_cast<std::size_t>(i)]);
        fftExport.columnNames[1 + i] = name + QStringLiteral("-fwd");
        fftExport.columnNames[1 + n + i] = name + QStringLiteral("-rtrip");
    }

    beginStep(QCoreApplication::translate("QObject", "Timing double-precision FFTs"), 14 * n);
    for (int s = 0; s < kSizes; ++s) {
        const int points = 1 << (kFirstLog2 + s);
        fftExport.rowKeys[static_cast<std::size_t>(s)] = points;
        print(QStringLiteral("FFT_d Benchmark for %1 points: \n").arg(points));
        for (int i = 0; i < n; ++i) {
            currentStep = 2 * n * s + i;
            const double t = timeForwardFFT_d(fftImplementations_d[static_cast<std::size_t>(i)], points, kFirstLog2 + s);
            if (!keepRunning())
                return;
            // Goes to the table only: fftTimes keeps the single-precision times that
            // timeForwardFFT_d compares with.
            fftExport.columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] = t;
        }
        print(QStringLiteral("Round-trip FFT_d: \n"));
        for (int i = 0; i < n; ++i) {
            currentStep = n + 2 * n * s + i;
            const double t = timeForwardInverseFFT_d(fftImplementations_d[static_cast<std::size_t>(i)], points,
                fftExport.columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)], 0);
            if (!keepRunning())
                return;
            fftExport.columns[static_cast<std::size_t>(n + i)][static_cast<std::size_t>(s)] = t;
        }
        print(QStringLiteral("\n"));
    }
}
