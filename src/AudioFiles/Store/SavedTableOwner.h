#pragma once

#include <string>

// What the edit list knows of a command that keeps a saved table in it; the edit commands of the
// engine implement it. Main thread only.
class SavedTableOwner {
public:
    // The edit list is going away: the command must not touch it any more.
    virtual void detachFromEditList() = 0;
    // The command's class name without its namespace, as the XML form and the log show it.
    virtual std::string shortClassName() const = 0;

protected:
    ~SavedTableOwner() = default;
};
