#pragma once

#include "Engine/Commands/AudioFileCommandBase.h"

#include <memory>

class SliderDataAccess;
class SliderSnapshot;

namespace FileManagerCommands {

// The base of edits that change the document's length: note sliders bound to time ranges move
// with the edit, and the other tracks change with the first.
class AudioFileModifyFileLengthCommand : public AudioFileCommandBase {
public:
    // Takes the sliders as they are before the edit.
    AudioFileModifyFileLengthCommand(CommandDocument& document, int nameId);
    ~AudioFileModifyFileLengthCommand();

    void removeNoteSliderRange(const FrameRange& range);
    void insertNoteSliderRange(const FrameRange& range);
    void takeSlidersAfter();
    void restoreSlidersAfter();
    void restoreSlidersBefore();

    // The line shifts, over lines in seconds compared in frames.
    static void shiftForDeletion(SliderDataAccess& lines, const FrameRange& range, double secondsPerFrame);
    static void shiftForInsertion(SliderDataAccess& lines, const FrameRange& range, double secondsPerFrame);

protected:
    std::unique_ptr<SliderSnapshot> m_slidersBefore;
    std::unique_ptr<SliderSnapshot> m_slidersAfter;
};

} // namespace FileManagerCommands
