#pragma once

#include "Engine/Commands/Command.h"

#include <array>
#include <memory>
#include <string>

class EditDocument;
class FileManager;

namespace FileManagerCommands {

// The removal of the added second track: the first track goes and the second takes its place.
// It owns the store it took out.
class AudioFileRemoveTrackCommand : public Command {
public:
    explicit AudioFileRemoveTrackCommand(EditDocument& document);
    ~AudioFileRemoveTrackCommand() override;

    void doCommand() override;
    void undo() override;
    std::string name() const override;

    const FileManager* heldStore() const { return m_heldStore.get(); }

private:
    EditDocument* m_document;
    std::unique_ptr<FileManager> m_heldStore;
    std::array<std::string, 2> m_heldNames;
    int32_t m_heldOffset = 0;
};

} // namespace FileManagerCommands
