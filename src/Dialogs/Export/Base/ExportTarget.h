#pragma once

#include "Core/Frames/FrameRange.h"
#include "Settings/Export/ExportDocument.h"

#include <string>

class FrameNumberFormatter;
class FreqViewRangeListener;
class MediaProgressListener;
namespace Options {
class AudioExportOptions;
}

// What the export dialogs need of one document window: the names and ranges of ExportDocument,
// its time scale and its two audio exports. The main window's
// document handle implements it. Main thread only; the dialogs do not own it.
class ExportTarget : public ExportDocument {
public:
    virtual double secondsPerFrame() const = 0;
    // The document's time texts, of the style that suits its length.
    virtual const FrameNumberFormatter& frameNumberFormatter() const = 0;
    // The edited recording over the range (empty: all) as Save writes it, in the format of the
    // path's extension. Over the document's own file with an empty range this is Save itself.
    virtual bool exportEdited(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions& options, FrameRange range)
        = 0;
    // What the user hears over the range (empty: all), in the format of the path's extension.
    virtual bool exportAsHeard(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions& options, FrameRange range)
        = 0;
    // The frequency view's visible-range notifications.
    virtual void addRangeListener(FreqViewRangeListener* listener) = 0;
    virtual void removeRangeListener(FreqViewRangeListener* listener) = 0;

protected:
    ExportTarget() = default;
    ExportTarget(const ExportTarget&) = default;
    ExportTarget& operator=(const ExportTarget&) = default;
    ~ExportTarget() = default;
};
