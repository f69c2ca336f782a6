#pragma once

class FileManagerEntry;

// Told when a file record of an audio store opens a file and before it closes one, and when
// another program changed a file that the store reads. Main thread only.
class FilePairListener {
public:
    virtual void fileOpened(FileManagerEntry& entry) = 0;
    virtual void fileClosing(FileManagerEntry& entry) = 0;
    // Once per opening of the record's file: another program wrote into it since it was opened,
    // so that the track no longer reads as it was opened.
    virtual void fileChanged(FileManagerEntry& /*entry*/) { }

protected:
    ~FilePairListener() = default;
};
