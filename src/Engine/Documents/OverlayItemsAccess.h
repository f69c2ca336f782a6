#pragma once

#include "Settings/Guides/RulerData.h"
#include "Settings/Layout/OverlayItemsClipboard.h"

#include <memory>
#include <string>

class FileSession;

// What the engine's copy of overlay items needs of the program's documents, whose rulers, filter
// and sliders live in higher layers: the clipboard record with the program's filter and slider
// parts, a window's items as the record reads them, the rulers shared by all windows, the
// windows' pending audio copies, and the undoable paste of a record into a window's document. The program
// installs it on the engine at start-up; without it nothing is copied. Threads: main thread only. The engine
// does not own it; it outlives the engine's use of it.
class OverlayItemsAccess {
public:
    // A window's overlay items, with the frequency rulers of its own document and its name.
    class Document : public OverlayItemsClipboard::Source {
    public:
        virtual const RulerData& frequencyRulers() const = 0;
        virtual std::string displayName() const = 0;
    };

    virtual ~OverlayItemsAccess() = default;

    // An empty record whose filter and slider parts are the program's.
    virtual std::unique_ptr<OverlayItemsClipboard> makeClipboard() const = 0;
    // The items of window; null when its document has none to offer. Valid while window is.
    virtual std::unique_ptr<Document> document(FileSession& window) const = 0;
    // The rulers that serve every window while "syncRulersAcrossWindows" is on.
    virtual const RulerData& sharedRulers() const = 0;
    // Drops the pending audio copy of window's document.
    virtual void dropPendingCopy(FileSession& window) = 0;
    // Whether window's document holds a pending audio copy.
    virtual bool hasPendingCopy(FileSession& window) const = 0;
    // Pastes record into window's document as one undoable edit; false when the document cannot
    // take it.
    virtual bool paste(FileSession& window, const OverlayItemsClipboard& record) = 0;
};
