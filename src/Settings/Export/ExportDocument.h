#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <string>

// What the export file names and ranges read of a document window: its file, its name, the
// recording folder of its option set, its time selection, its frequency view's visible columns
// and the length of its audio. The window's handle on its document implements it; main thread.
class ExportDocument {
public:
    // UTF-8; the project's path for a project, else the audio file's; empty when never saved.
    virtual std::string filePath() const = 0;
    // UTF-8; the file name, else the document's own session name.
    virtual std::string displayName() const = 0;
    // UTF-8; the defaultRecordingFolder of the option set the document was made with.
    virtual std::string defaultRecordingFolder() const = 0;
    // Frames; empty when nothing is selected.
    virtual FrameRange timeSelection() const = 0;
    virtual int framesPerColumn() const = 0;
    // The frequency view's first and end (exclusive) visible columns.
    virtual int firstVisibleColumn() const = 0;
    virtual int endVisibleColumn() const = 0;
    // Frames of the document's audio.
    virtual int32_t audioLength() const = 0;

protected:
    ExportDocument() = default;
    ExportDocument(const ExportDocument&) = default;
    ExportDocument& operator=(const ExportDocument&) = default;
    ~ExportDocument() = default;
};
