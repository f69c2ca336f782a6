#pragma once

#include "AudioFiles/Store/UndoHistoryBase.h"
#include "Engine/Commands/Command.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class CommandVisitor;

// A document's undo history: done commands before the cursor, redoable ones from it on, at most
// limit done commands. Main thread only; owns its commands.
class CommandProcessor : public UndoHistoryBase {
public:
    // A limit below 1 is taken as 1, so that the command being executed is never trimmed.
    explicit CommandProcessor(int limit);
    ~CommandProcessor();
    CommandProcessor(const CommandProcessor&) = delete;
    CommandProcessor& operator=(const CommandProcessor&) = delete;

    // Takes ownership; with alreadyDone the change was made by the caller and is only recorded.
    void execute(Command* command, bool alreadyDone = false);
    void undo();
    void redo();
    void clear() override;
    void dropRedoTail();
    void undoNames(std::vector<std::string>& names) const;
    void redoNames(std::vector<std::string>& names) const;
    void visitAll(CommandVisitor& visitor);
    void visitDoneBackwards(CommandVisitor& visitor);

    int cursor() const { return m_cursor; }
    int size() const { return static_cast<int>(m_commands.size()); }
    int limit() const { return m_limit; }
    // A new limit (below 1 taken as 1); the oldest done commands beyond it go at once.
    void setLimit(int limit);

private:
    void trimToLimit();

    std::deque<std::unique_ptr<Command>> m_commands;
    int m_cursor = 0;
    int m_limit;
};
