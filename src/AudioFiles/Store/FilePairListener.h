#pragma once

class FileManagerEntry;

// Told when a file record of an audio store opens a file and before it closes one.
// Main thread only.
class FilePairListener {
public:
    virtual void fileOpened(FileManagerEntry& entry) = 0;
    virtual void fileClosing(FileManagerEntry& entry) = 0;

protected:
    ~FilePairListener() = default;
};
