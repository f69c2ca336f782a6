#pragma once

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Engine/Commands/DataInsertCommand.h"

class WaveViewLoadListener;

namespace FileManagerCommands {

// Inserts the tone generator's output into a new file of the first track; cancellable while it
// renders or normalises.
class AudioFileInsertGeneratedSoundCommand : public DataInsertCommand,
                                             public AudioFileModifyFileLengthCommand {
public:
    AudioFileInsertGeneratedSoundCommand(
        CommandDocument& document, int32_t length, int32_t position, int soundNumber, bool selectAfter);
    bool execute() override;
    // Every run, redo included, goes through execute, which renders the sound first.
    void doCommand() override { }
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }

private:
    bool render(WaveViewLoadListener* reporter);
    void showInsertedRange();

    bool m_selectAfter;
    // The sliders after the edit hold the generated notes.
    bool m_generatedNotes = false;
};

} // namespace FileManagerCommands
