#pragma once

#include <cstdint>
#include <map>
#include <string>

// An undoable edit of a document. Made, run, undone and destroyed on the main thread; owned by
// the document's undo history (or by the command that embeds it).
class Command {
public:
    using MarkerIdMap = std::map<int64_t, int64_t>;

    virtual ~Command() = default;

    // First run and every redo; false when the edit was cancelled.
    virtual bool execute()
    {
        doCommand();
        return true;
    }
    virtual void doCommand() = 0;
    virtual void undo() = 0;
    // The undo-menu text.
    virtual std::string name() const { return {}; }
    // The log text.
    virtual std::string description() const { return name(); }
    // Lets a command that keeps marker records follow permanent marker ids.
    virtual void remapMarkerIds(const MarkerIdMap& /*ids*/, int64_t /*fileId*/) { }
};

// The command's class name without the first namespace ("DataDeleteCommand").
std::string commandClassName(const Command& command);
