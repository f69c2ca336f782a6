#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class TransferProgress;

// The file-level interface of a track's store that the edit list works on: files by number,
// their lengths, copies and removals of stretches, and the store's mutex.
// Threads: called on the main thread by the edit list and its commands, which hold mutex().
class FileManagerBase {
public:
    using Stretches = std::vector<std::pair<int32_t, int32_t>>;
    // Recursive, and a pthread mutex locked in our own code, so that ThreadSanitizer sees what it
    // orders (Qt's recursive mutex locks inside the Qt library, where the sanitizer cannot see).
    using Mutex = std::recursive_mutex;

    virtual ~FileManagerBase() = default;

    // Removes the (from, to) stretches, ascending and not overlapping, from the file. False when
    // it could not: the file then holds every frame where it did.
    virtual bool removeRanges(int32_t file, const Stretches& stretches) = 0;
    // A new empty file; its number, or -1 when none could be made.
    virtual int32_t createTempFile() = 0;
    virtual int32_t recordingFileNumber() const { return -1; }
    // False when the copy fell short (a write that did not reach the disk, a source that could
    // not be read); a source that ends early is no failure, its missing frames read as silence.
    // Each answer is this copy's own. A consolidation stops at the first failure.
    virtual bool copyFrames(int32_t sourceFile, int32_t sourceFrame, int32_t destinationFile,
        int32_t destinationFrame, int32_t count, TransferProgress* progress)
        = 0;
    virtual void markReadOnly(int32_t /*file*/, bool /*flag*/) { }
    virtual bool isReadOnly(int32_t /*file*/) const { return false; }
    virtual int32_t fileSize(int32_t /*file*/) const { return 0; }
    virtual void truncateFile(int32_t /*file*/, int32_t /*frames*/) { }
    virtual bool isTemporaryFile(int32_t /*file*/) const { return false; }
    virtual void removeFile(int32_t /*file*/) { }
    // Every file with its length and the next file number; false when not supported.
    virtual bool fileSizes(std::map<int32_t, int32_t>& /*sizes*/, uint32_t& /*nextFile*/) const
    {
        return false;
    }
    virtual std::string filePath(int32_t /*file*/) const { return {}; }
    virtual Mutex& mutex() = 0;
};
