#pragma once

#include "Engine/Commands/Command.h"
#include "Engine/Commands/TrackLayout.h"

#include <memory>

class EditDocument;
class FileManager;

namespace FileManagerCommands {

// The addition of a second audio track, handed to the history as already done: undo and redo swap
// the held stores and layout with the document's. It owns whichever stores are out of the document.
class AudioFileAddTrackCommand : public Command {
public:
    AudioFileAddTrackCommand(EditDocument& document, std::unique_ptr<FileManager> heldStore,
        std::unique_ptr<FileManager> heldSecondStore, const TrackLayout& heldLayout);
    ~AudioFileAddTrackCommand() override;

    void doCommand() override;
    void undo() override;
    std::string name() const override;

    const FileManager* heldStore() const { return m_heldStore.get(); }
    const FileManager* heldSecondStore() const { return m_heldSecondStore.get(); }
    const TrackLayout& heldLayout() const { return m_heldLayout; }

private:
    EditDocument* m_document;
    std::unique_ptr<FileManager> m_heldStore;
    std::unique_ptr<FileManager> m_heldSecondStore;
    TrackLayout m_heldLayout;
};

} // namespace FileManagerCommands
