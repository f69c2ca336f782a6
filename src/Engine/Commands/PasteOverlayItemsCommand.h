#pragma once

#include "Engine/Commands/Command.h"
#include "Engine/Commands/OverlayPasteTarget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace FileManagerCommands {

// The undoable paste of overlay items (rulers and tone node, frequency filter, note sliders,
// markers) into a document; it changes no audio. Both states are taken at construction. Main
// thread only.
class PasteOverlayItemsCommand : public Command {
public:
    PasteOverlayItemsCommand(OverlayPasteTarget& document, int windowId, const OverlayItemsClipboard& record);
    ~PasteOverlayItemsCommand() override;

    void doCommand() override;
    void undo() override;
    std::string name() const override;

private:
    struct State {
        std::vector<RulerData::Ruler> rulersA;
        std::vector<RulerData::Ruler> rulersB;
        Options::ToneGeneratorOptions::Node toneNode;
        std::unique_ptr<OverlayPasteTarget::FilterCopy> filter;
        std::unique_ptr<OverlayPasteTarget::Snapshot> sliders;
        std::vector<FileMarkerRecord> markers;
    };

    void mergeSliders(const OverlayPasteTarget::Snapshot& pasted);
    void mergeMarkers(const OverlayItemsClipboard::MarkerCopy& pasted);
    void install(const State& state);

    OverlayPasteTarget* m_document;
    int m_windowId;
    uint64_t m_flags;
    State m_before;
    State m_after;
};

} // namespace FileManagerCommands
