#pragma once

// The clock-drift reference recording (a clock-face video and a 48 kHz click
// track): its parameters, the names of the generated files, frame counts, the
// estimates shown before generating, and the process-wide creator through
// which the setup dialog and the benchmark obtain a generator.
//
// Threads: the names and estimates are pure; the creator is installed once at
// start-up on the main thread and read there.

#include <QString>

#include <cstdint>

struct ClockDriftParameters {
    double durationHours = 0.0;
    int32_t height = 1080; // 720, 1080 or 2160; the width is height x 16 / 9
    double framesPerSecond = 30.0;
    int32_t codec = 0; // 1 H.265, else H.264
    int32_t threadCount = 1;
    bool videoEnabled = true;
    bool audioEnabled = true;
    double videoStartSeconds = 0.0; // lead-in before the clock starts; <= 0 none
    double audioStartSeconds = 0.0; // lead-in before the first click; <= 0 none
    QString nameSuffix;
};

class ClockDriftGeneratorBase {
public:
    class Creator {
    public:
        virtual ~Creator() = default;
        // A new generator, owned by the caller.
        virtual ClockDriftGeneratorBase* create() = 0;
    };

    virtual ~ClockDriftGeneratorBase() = default;
    virtual bool generate(const ClockDriftParameters& parameters) = 0;

    static QString videoFileName(const ClockDriftParameters& p);
    static QString clickTrackFileName(const ClockDriftParameters& p);
    // "2h", "2m" or "150s" for seconds rounded to whole seconds.
    static QString durationText(double seconds);
    // "_<letter>start<ms>ms"; empty for seconds <= 0.
    static QString startOffsetText(QChar letter, double seconds);
    static int32_t totalFrames(const ClockDriftParameters& p);
    static int32_t leadInFrames(const ClockDriftParameters& p);
    static int64_t estimatedFileSize(const ClockDriftParameters& p);
    static double estimatedGenerationTime(const ClockDriftParameters& p);

    // The path of the last file generated.
    QString outputPath;
};

// Installs the process-wide creator unless one is installed (not owned).
void setClockDriftGeneratorCreator(ClockDriftGeneratorBase::Creator* creator);
// A new generator from the installed creator; null without one.
ClockDriftGeneratorBase* createClockDriftGenerator();
