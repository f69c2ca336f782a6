#pragma once

// The undo history of a document as its audio store sees it: a reset of the store clears it.
// Main thread only.
class UndoHistoryBase {
public:
    virtual void clear() = 0;

protected:
    ~UndoHistoryBase() = default;
};
