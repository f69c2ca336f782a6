#pragma once

// An undoable change of a document's frequency (or amplitude) rulers kept as whole lists: the rulers
// before and after the edit, restored into the document's slider data.
// Threads: main thread only. The document owns the history that holds the command, so it outlives
// it; the view may go first.

#include "Engine/Commands/Command.h"
#include "Settings/Guides/RulerData.h"

#include <QPointer>

class FileSessionImplementation;
class FrequencyView;

class RulerEditCommand : public Command {
public:
    // Built after the edit: the after-state is the document's rulers now.
    RulerEditCommand(FileSessionImplementation& document, FrequencyView* view, const RulerData& before,
        bool amplitude = false);

    // Whether the edit changed a ruler's value or the lists.
    bool changesAnything() const;

    void doCommand() override;
    void undo() override;
    std::string name() const override { return "Move Ruler"; }

private:
    void apply(const RulerData& rulers);

    FileSessionImplementation* m_document;
    QPointer<FrequencyView> m_view;
    bool m_amplitude;
    RulerData m_before;
    RulerData m_after;
};
