#pragma once

#include "Engine/Commands/AudioFileCommandBase.h"
#include "Engine/Commands/DataTransformCommand.h"

#include <cstdint>
#include <string>

class FileManager;
class SoundFile;
class TransformDocument;

namespace FileManagerCommands {

// Changes the sound of a range of the first audio track without changing its length: the range
// as it sounds now is processed into a file of the first store made for the command, which the
// range then plays; undo puts the old blocks back. Other tracks are not touched. A redo processes
// the restored sound again and writes the same result.
// Main thread only; a run, processing included, holds the first store's mutex, so audio threads
// reading the document wait for it. The created file belongs to the command.
class AudioFileTransformCommand : public DataTransformCommand, public AudioFileCommandBase {
public:
    static constexpr int32_t kChunkFrames = 16384;

    AudioFileTransformCommand(TransformDocument& document, int nameId, int32_t start, int32_t end);

    // False, with the document unchanged, when the processed frames could not all be written.
    bool execute() override;
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }
    // A transform writes the range anew in place: the track's lead-in stays.
    int32_t leadInChange() const override { return 0; }

    // Writes the processed frames of the range through writeFloat or writeShort, in order from the
    // created file's frame 0; false when processing failed.
    virtual bool process() = 0;

    FileManager& store() const { return *m_store; }

protected:
    int channels() const;
    // Appends interleaved frames to the created file; false when not all were written.
    bool writeFloat(const float* frames, int32_t count);
    bool writeShort(const short* frames, int32_t count);
    TransformDocument& transformDocument() const { return *m_transformDocument; }

private:
    bool run();

    FileManager* m_store;
    TransformDocument* m_transformDocument;
    SoundFile* m_output = nullptr;
    int64_t m_written = 0;
    bool m_lastRunDone = false;
};

} // namespace FileManagerCommands
