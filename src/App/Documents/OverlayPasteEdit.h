#pragma once

#include "Engine/Commands/Command.h"

#include <memory>

class AppEngine;
class FileSessionImplementation;
class OverlayItemsClipboard;
class OverlayPasteTarget;
namespace FileManagerCommands {
class PasteOverlayItemsCommand;
}

// The undoable paste of copied overlay items into a document: the rulers, frequency filter and
// note sliders of its slider data, the tone generator's current node and the document's markers. It owns the document's
// side of the paste, so that the command keeps it as long as the document's undo history keeps
// the command.
// Threads: main thread only. The document owns the history that holds it and so outlives it;
// the engine lives for the run.
class OverlayPasteEdit : public Command {
public:
    // Null when the document keeps no slider data.
    static std::unique_ptr<OverlayPasteEdit> make(AppEngine& engine, FileSessionImplementation& document,
        int windowId, const OverlayItemsClipboard& record);
    ~OverlayPasteEdit() override;

    void doCommand() override;
    void undo() override;
    std::string name() const override;

private:
    OverlayPasteEdit(
        std::unique_ptr<OverlayPasteTarget> target, int windowId, const OverlayItemsClipboard& record);

    std::unique_ptr<OverlayPasteTarget> m_target;
    std::unique_ptr<FileManagerCommands::PasteOverlayItemsCommand> m_paste;
};
