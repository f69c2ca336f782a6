#pragma once

#include <sndfile.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

// One libsndfile handle with its stream information. Not copyable; movable.
// Threads: takes no lock; one object must not serve two threads at once (every read seeks first).
class SoundFile {
public:
    SoundFile();
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    SoundFile(SoundFile&& other) noexcept;
    SoundFile& operator=(SoundFile&& other) noexcept;

    // Closes and clears an open handle first; info is passed to libsndfile as it stands. The file
    // is opened here, close-on-exec, and handed to libsndfile by descriptor (which also takes
    // paths longer than libsndfile's own limit); when that open fails, errno holds the reason
    // (sf_strerror does not). lastOpenError() says why either failed. An opened handle converts
    // samples as SampleConversion says.
    bool open(const char* path, int mode);
    // Opens for reading the very file that other has open, whatever its path names now: moved,
    // deleted or replaced by another file there (through the system's link to other's open file).
    bool openSameFile(const SoundFile& other);
    bool openVirtual(SF_VIRTUAL_IO& io, int mode, void* userData);
    int close(bool clearInfoToo = true);
    void clearInfo();
    bool isOpen() const { return m_handle != nullptr; }
    // Why the last open or openVirtual failed (libsndfile's text, or the system's as errorText()
    // gives it); empty after success.
    const std::string& lastOpenError() const { return m_openError; }
    // For a handle opened for reading: whether the open file's size or modification time is no
    // longer what it was when it opened, that is, another program wrote into the file. Always
    // false for other handles: this process writes them itself.
    bool changedSinceOpened() const;

    sf_count_t readf_short(short* buffer, sf_count_t frames);
    sf_count_t writef_short(const short* buffer, sf_count_t frames);
    sf_count_t readf_float(float* buffer, sf_count_t frames);
    // Through SampleConversion::write: the store's one conversion into the file's format.
    sf_count_t writef_float(const float* buffer, sf_count_t frames);
    // whence combines SEEK_SET with SFM_READ or SFM_WRITE to move only one of the positions.
    sf_count_t seek(sf_count_t frame, int whence);
    int command(int cmd, void* data, int size);

    // Bits of a WAV (or RF64) format word; false for other subtypes and formats.
    static bool sampleWidth(int format, int& bits, bool& isFloat);
    bool sampleWidth(int& bits, bool& isFloat) const { return sampleWidth(m_info.format, bits, isFloat); }
    void setScaleFloatIntRead(bool flag);
    int truncate(sf_count_t frames);
    std::string logInfo() const;
    // Why the last call failed: the system's reason as it stands ("No space left on device")
    // when a system call failed, else libsndfile's text.
    std::string errorText() const;
    // Writes every frame outside the ascending, non-overlapping [from, to) stretches, in order and
    // without loss, into destination (open for writing, in this file's format); only this file's
    // read position moves. False when a read or a write fell short (the errorText() of either
    // says why).
    bool copyWithout(const std::vector<std::pair<int32_t, int32_t>>& stretches, SoundFile& destination);
    // SFC_UPDATE_HEADER_NOW and sf_write_sync.
    void syncToDisk();

    SF_INFO& info() { return m_info; }
    const SF_INFO& info() const { return m_info; }
    SNDFILE* handle() const { return m_handle; }

    // libsndfile's error state of the last call on this handle (SF_ERR_NO_ERROR when it went well).
    int error() const;

private:
    // Notes the answer of an open by descriptor (-1 for a virtual one).
    bool opened(int descriptor, int mode);

    // Size and modification time of an open file.
    struct Stamp {
        int64_t size = -1;
        timespec modified {};
    };
    static bool stampOf(int descriptor, Stamp& stamp);

    SNDFILE* m_handle = nullptr;
    // libsndfile owns and closes it with the handle.
    int m_descriptor = -1;
    // Of a handle opened for reading, taken as it opened; size -1 otherwise.
    Stamp m_opened;
    SF_INFO m_info {};
    std::string m_openError;
};
