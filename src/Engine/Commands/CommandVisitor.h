#pragma once

class Command;

// One operation offered the commands of an undo history one by one. Main thread only.
class CommandVisitor {
public:
    virtual ~CommandVisitor() = default;
    // Whether the walk goes on.
    virtual bool visit(Command* command) = 0;
};
