#pragma once

#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/Store/VirtualIOData.h"
#include "Core/Frames/FrameRange.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>

class FileManager;

// Audio on the system clipboard as "audio/wav": the image of a WAV file with a text as its comment
// and a 64-bit stamp in the last 8 bytes of the data. One object serves one paste and owns its
// unshared copy of the clipboard data. Main thread only (the Qt clipboard lives there).
class ClipboardManager {
public:
    ClipboardManager();
    ~ClipboardManager();
    ClipboardManager(const ClipboardManager&) = delete;
    ClipboardManager& operator=(const ClipboardManager&) = delete;

    // Puts the range's frames on the clipboard; a failed copy leaves the clipboard empty. The stamp
    // output is set before any later step can fail.
    static bool copyToClipboard(
        FileManager& source, const FrameRange& range, uint64_t* stamp, const std::string& text);
    // True for "audio/wav" data from any program; the stamp is its last 8 bytes (0 when shorter).
    static bool hasClipboardAudio(uint64_t* stamp);
    static void clearClipboard();
    static uint64_t newStamp();

    bool clipboardWavData();
    // Opens the clipboard's image; its info's frame count is that of the frames really present.
    bool openClipboardSoundFile();
    SoundFile& soundFile() { return m_soundFile; }
    uint64_t loadedStamp() const;
    // Copies every frame of the opened image into the open destination, then syncs its header.
    // Returns the count of frames copied; a cut image gives those it holds and no more.
    sf_count_t copyClipboardToFile(SoundFile& destination);

private:
    // Reads the opened image through to its real end and rewinds it.
    sf_count_t countFramesPresent();

    QByteArray m_bytes;
    SF_VIRTUAL_IO m_callbacks;
    SoundFile m_soundFile;
    std::unique_ptr<VirtualIOData> m_io;
};
