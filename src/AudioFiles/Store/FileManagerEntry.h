#pragma once

#include "AudioFiles/Codecs/SoundFile.h"

#include <cstdint>
#include <string>

class FilePairListener;

// One numbered file of an audio store: a main handle for writing and locked reading, and a
// read-only playback handle that only playback reading uses.
// Threads: owned by its store; changed under the store's mutex, except the playback handle,
// which the playback reader uses without it (it is only reopened under the mutex by a sync).
class FileManagerEntry {
public:
    FileManagerEntry(int32_t fileNumber, FilePairListener* owner);
    ~FileManagerEntry();
    FileManagerEntry(const FileManagerEntry&) = delete;
    FileManagerEntry& operator=(const FileManagerEntry&) = delete;

    // Closes the record, then opens main at the path; info (or a cleared one) goes to libsndfile.
    bool open(const std::string& filePath, int mode, const SF_INFO* info, bool isTemporary);
    // Tells the listener, closes both handles and deletes a temporary file.
    void close();
    // Writes the header of a writable file (the owner syncs it to disk); reopens the playback
    // handle on the file that main has open, or closes it.
    void sync(bool reopenPlayback, bool closePlayback);
    // Takes an already opened handle as main (read-only), as open does.
    void adopt(SoundFile&& file, const std::string& filePath);

    std::string path;
    SoundFile main;
    SoundFile playback;
    bool readOnly = false;
    bool temporary = false;
    bool converted = false;
    // The listener was told that another program changed the open file (once per opening).
    bool changeTold = false;
    FilePairListener* listener;
    int32_t number;
};
