#pragma once

#include "Analysis/Updates/FreqViewRangeListener.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Dialogs/Export/Base/ExportHost.h"
#include "Dialogs/Export/Base/ExportTarget.h"
#include "Dialogs/Export/Video/VideoExportTarget.h"
#include "Settings/Export/AudioExportOptions.h"
#include "Settings/Export/VideoExportOptions.h"

#include <QProgressDialog>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

// A document of one second at 48 kHz whose exports write a real sound file through libsndfile
// (WAV, FLAC, Ogg Vorbis or Opus by the extension, WAV for the others), or fail or cancel half
// way on cue (a failure tells the progress display its reason, as a writer does: the system's, or
// "No space left on device" on cue). Edited exports are a tone at half scale, exports as heard at
// quarter scale.
class TargetDouble : public ExportTarget {
public:
    enum class Outcome { Write, FailMidway, CancelMidway };
    struct Call {
        std::string path;
        bool asHeard = false;
        FrameRange range;
        int format = -1;
        int bitDepth = 0;
    };

    std::string filePath() const override { return path; }
    std::string displayName() const override { return name; }
    std::string defaultRecordingFolder() const override { return folder; }
    FrameRange timeSelection() const override { return selection; }
    int framesPerColumn() const override { return 100; }
    int firstVisibleColumn() const override { return firstColumn; }
    int endVisibleColumn() const override { return endColumn; }
    int32_t audioLength() const override { return length; }
    double secondsPerFrame() const override { return 1.0 / rate; }
    // The style a document of this length takes.
    const FrameNumberFormatter& frameNumberFormatter() const override
    {
        formatter.chooseTypeForDuration(true, double(length) / rate);
        return formatter;
    }
    bool exportEdited(const std::string& file, MediaProgressListener* listener,
        const Options::AudioExportOptions& options, FrameRange range) override
    {
        return write(file, listener, options, range, false);
    }
    bool exportAsHeard(const std::string& file, MediaProgressListener* listener,
        const Options::AudioExportOptions& options, FrameRange range) override
    {
        return write(file, listener, options, range, true);
    }
    void addRangeListener(FreqViewRangeListener* listener) override { listeners.insert(listener); }
    void removeRangeListener(FreqViewRangeListener* listener) override { listeners.erase(listener); }

    bool write(const std::string& file, MediaProgressListener* listener, const Options::AudioExportOptions& options,
        FrameRange range, bool asHeard);

    std::string path;
    std::string name = "take";
    std::string folder;
    FrameRange selection;
    int firstColumn = 0;
    int endColumn = 240; // 24000 frames
    int32_t length = 48000;
    int rate = 48000;
    Outcome outcome = Outcome::Write;
    std::vector<Call> calls;
    std::set<FreqViewRangeListener*> listeners;
    mutable FrameNumberFormatter formatter { true, true, 0.0 };
};

// A document's video whose export writes a small stand-in file, or fails (its reason "No space left
// on device") or cancels on cue.
class VideoTargetDouble : public VideoExportTarget {
public:
    bool hasVideo() const override { return video; }
    double videoFrameRate() const override { return rate; }
    bool exportVideo(const std::string& path, MediaProgressListener* listener,
        const Options::VideoExportOptions& options, FrameRange range) override;

    struct Call {
        std::string path;
        FrameRange range;
        Options::VideoExportOptions options;
    };
    bool video = true;
    double rate = 30.0;
    TargetDouble::Outcome outcome = TargetDouble::Outcome::Write;
    std::vector<Call> calls;
};

class HostDouble : public ExportHost {
public:
    HostDouble() { install(this); }
    ~HostDouble() override { install(nullptr); }
    ExportTarget* activeTarget() override { return active; }
    ExportTarget* targetFor(FileSession*) override { return active; }
    bool isShuttingDown() const override { return false; }
    QWidget* mainWindow() override { return window; }
    VideoExportTarget* videoTargetFor(ExportTarget* target) override { return target ? videoTarget : nullptr; }
    double playbackSpeed() const override { return speed; }
    Options::VideoExportOptions videoExportOptions() const override { return videoOptions; }
    void setVideoExportOptions(const Options::VideoExportOptions& options) override { videoOptions = options; }
    Options::AudioExportOptions audioExportOptions() const override { return audio; }
    void setAudioExportOptions(const Options::AudioExportOptions& options) override
    {
        audio = options;
        ++stores;
    }
    void setShowExportedFilesInExplorer(bool show) override { showInExplorer = show; }
    void revealFile(const QString& path) override { revealed << path; }

    ExportTarget* active = nullptr;
    QWidget* window = nullptr; // the dialogs' parent
    VideoExportTarget* videoTarget = nullptr;
    double speed = 1.0;
    Options::VideoExportOptions videoOptions;
    Options::AudioExportOptions audio;
    int stores = 0;
    bool showInExplorer = false;
    QStringList revealed;
};

struct SoundFacts {
    bool readable = false;
    int format = 0;
    int channels = 0;
    int64_t frames = 0;
    double peak = 0.0;
};
SoundFacts soundFactsOf(const std::string& path);
