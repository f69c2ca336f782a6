#pragma once

class FileSession;

// One change applied to every open window in turn (the engine's active window first). Value
// objects made on the caller's stack; they own nothing they point to. Main thread only.
class FileSessionOperation {
public:
    virtual ~FileSessionOperation() = default;
    virtual void apply(FileSession& window) = 0;
};

// As above, but a pass stops at the first window that answers true.
class FileSessionQueryOperation {
public:
    virtual ~FileSessionQueryOperation() = default;
    virtual bool apply(FileSession& window) = 0;
};
