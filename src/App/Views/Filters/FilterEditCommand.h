#pragma once

// An undoable change of a document's frequency-filter bands kept as whole lists: the bands before
// and after the edit, restored into the document's slider data; the engine's listeners hear of it.
// Threads: main thread only. The document owns the history that holds the command, so it outlives
// it; the view may go first.

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Engine/Commands/Command.h"

#include <QPointer>

class FileSessionImplementation;
class FrequencyView;

class FilterEditCommand : public Command {
public:
    // Built after the edit: the after-state is the document's bands now.
    FilterEditCommand(
        FileSessionImplementation& document, FrequencyView* view, const FrequencyFilterData& before);

    // Whether the edit changed anything that is kept.
    bool changesAnything() const;

    void doCommand() override;
    void undo() override;
    std::string name() const override { return "Change Filter"; }

private:
    void apply(const FrequencyFilterData& bands);

    FileSessionImplementation* m_document;
    QPointer<FrequencyView> m_view;
    FrequencyFilterData m_before;
    FrequencyFilterData m_after;
};
