/*
 * Derives names, frame counts and estimates for a clock-drift recording from its parameters alone,
 * without touching a file. The names and estimates share the same duration and width helpers and
 * treat a negative lead-in as none. Generators come from a separately installed creator held in
 * one atomic pointer.
 */
#include "Video/Drift/ClockDriftGeneratorBase.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<ClockDriftGeneratorBase::Creator*> s_creator { nullptr };

int64_t roundAway(double v)
{
    return int64_t(std::llround(v));
}

int32_t widthOf(const ClockDriftParameters& p)
{
    // Multiplies before dividing to stay exact in integers: 720 gives 1280 and 1080 gives 1920.
    return p.height * 16 / 9;
}

double durationSeconds(const ClockDriftParameters& p)
{
    return p.durationHours * 3600.0;
}
}

QString ClockDriftGeneratorBase::durationText(double seconds)
{
    // Picks the largest unit that divides evenly: 7200 gives 2h, 5400 gives 90m, 150 gives 150s,
    // and 0 gives 0h.
    const int64_t s = roundAway(seconds);
    if (s % 3600 == 0)
        return QStringLiteral("%1h").arg(s / 3600);
    if (s % 60 == 0)
        return QStringLiteral("%1m").arg(s / 60);
    return QStringLiteral("%1s").arg(s);
}

QString ClockDriftGeneratorBase::startOffsetText(QChar letter, double seconds)
{
    if (!(seconds > 0.0))
        return {};
    return QStringLiteral("_%1start%2ms").arg(letter).arg(roundAway(seconds * 1000.0));
}

QString ClockDriftGeneratorBase::videoFileName(const ClockDriftParameters& p)
{
    if (!p.videoEnabled)
        return {};
    // Keeps the name to a single dot, before the extension: 29.97 becomes 29_97Hz.
    const QString rate = QStringLiteral("%1Hz").arg(p.framesPerSecond, 0, 'g', 6).replace(QLatin1Char('.'), QLatin1Char('_'));
    // At 1080p, 30 fps and 2 hours without lead-ins this gives clockDrift_1080p_30Hz_2h_h264.mp4.
    // The texts go in through one multi-argument call, so a percent sign in the suffix is not
    // taken for a placeholder.
    return QStringLiteral("clockDrift_%1p_%2_%3_%4%5%6%7.mp4")
        .arg(p.height)
        .arg(rate, durationText(durationSeconds(p)), QLatin1String(p.codec == 1 ? "h265" : "h264"),
            startOffsetText(QLatin1Char('v'), p.videoStartSeconds),
            p.audioEnabled ? startOffsetText(QLatin1Char('a'), p.audioStartSeconds) : QString(),
            p.nameSuffix + (p.audioEnabled ? QString() : QStringLiteral("_silent")));
}

QString ClockDriftGeneratorBase::clickTrackFileName(const ClockDriftParameters& p)
{
    if (!p.audioEnabled)
        return {};
    return QStringLiteral("clockDrift_clicktrack_48k_float_%1%2.wav")
        .arg(durationText(durationSeconds(p)), startOffsetText(QLatin1Char('a'), p.audioStartSeconds));
}

int32_t ClockDriftGeneratorBase::totalFrames(const ClockDriftParameters& p)
{
    return int32_t(roundAway(p.framesPerSecond * durationSeconds(p)));
}

int32_t ClockDriftGeneratorBase::leadInFrames(const ClockDriftParameters& p)
{
    // A lead-in of 1.5 s at 30 fps is 45 frames.
    return int32_t(std::max<int64_t>(roundAway(p.framesPerSecond * std::max(p.videoStartSeconds, 0.0)), 0));
}

int64_t ClockDriftGeneratorBase::estimatedFileSize(const ClockDriftParameters& p)
{
    const double d = durationSeconds(p);
    double bytes = 0.0;
    if (p.videoEnabled) {
        const double c = p.codec == 1 ? 2.0 : 3.0;
        // Every doubling of the frame rate multiplies the rate by 1.5 rather than 2. H.264 at
        // 1080p comes to 777,600 bytes per second at 30 fps and 1,166,400 at 60.
        const double perSecond = 0.125 * c * widthOf(p) * p.height
            * std::pow(1.5, std::log2(std::max(p.framesPerSecond, 1.0) / 30.0));
        bytes += perSecond * (d + std::max(p.videoStartSeconds, 0.0));
    }
    if (p.audioEnabled)
        bytes += (p.videoEnabled ? 28800.0 : 192000.0) * (d + std::max(p.audioStartSeconds, 0.0));
    return int64_t(bytes);
}

double ClockDriftGeneratorBase::estimatedGenerationTime(const ClockDriftParameters& p)
{
    const double d = durationSeconds(p);
    double seconds = 0.0;
    if (p.videoEnabled) {
        const double k = p.codec == 1 ? 23.0 : 10.0;
        // Lead-in frames count half. One hour of H.264 at 1080p and 30 fps is 108,000 frames, at
        // 10 ms each 1080 s.
        const double frames = double(roundAway(p.framesPerSecond * d)) + 0.5 * leadInFrames(p);
        seconds += k * (double(widthOf(p)) * p.height / (1920.0 * 1080.0)) * frames / 1000.0;
    }
    if (p.audioEnabled)
        seconds += 0.02 * (d + std::max(p.audioStartSeconds, 0.0));
    return seconds;
}

void setClockDriftGeneratorCreator(ClockDriftGeneratorBase::Creator* creator)
{
    ClockDriftGeneratorBase::Creator* none = nullptr;
    // Swaps only when the pointer is still null, so the first creator wins and later calls,
    // including one with null, change nothing.
    s_creator.compare_exchange_strong(none, creator);
}

ClockDriftGeneratorBase* createClockDriftGenerator()
{
    ClockDriftGeneratorBase::Creator* creator = s_creator.load();
    return creator ? creator->create() : nullptr;
}
