#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

struct lame_global_struct;

// One MP3 file written through LAME, which is loaded at run time (Debian's libmp3lame0). The
// file is written under a partial name beside its target and renamed over it by finish(); a
// writer destroyed unfinished removes the partial file and leaves the target as it was.
// Threads: one writer per thread; the loaded library is shared and loaded once, under a lock.
class Mp3Writer {
public:
    // Loads LAME and resolves its functions; remembered after the first success.
    static bool ensureLoaded();
    // LAME presets for the option "mp3PresetMode" (0 and unknown indices: none).
    static int presetForIndex(uint32_t index);
    // The last report of LAME's error handler.
    static std::string lastError();

    // Preset form (index of "mp3PresetMode").
    static std::unique_ptr<Mp3Writer> withPreset(const QString& path, uint32_t presetIndex, int sampleRate, int channels);
    // Quality form: 0 is 320 kbit/s CBR, q > 0 VBR at LAME quality q - 1.
    static std::unique_ptr<Mp3Writer> withQuality(const QString& path, int quality, int sampleRate, int channels);

    Mp3Writer(const Mp3Writer&) = delete;
    Mp3Writer& operator=(const Mp3Writer&) = delete;
    ~Mp3Writer();

    // Whether LAME accepted the parameters and the file is open; a writer that is not ready
    // encodes nothing.
    bool isReady() const { return m_initialised && m_lame != nullptr && m_file.isOpen(); }
    QString errorText() const { return m_error; }
    // The system's reason when the file could not be made or written ("No space left on
    // device"); empty when the encoder failed, or nothing did.
    QString systemReason() const { return m_systemReason; }
    // Interleaved 16-bit samples of byteCount bytes; false on an encoder or file error.
    bool write(const int16_t* samples, int64_t byteCount);
    // Flushes the encoder, writes the tag frame at the start and renames the file over its
    // target; false (target untouched) when any of it failed.
    bool finish();

private:
    Mp3Writer(const QString& path, int sampleRate, int channels);
    bool initialise();
    bool append(int bytes);
    void release();

    bool m_initialised = false;
    lame_global_struct* m_lame = nullptr;
    uint32_t m_channels;
    QByteArray m_mp3Buffer;
    QFile m_file;
    QString m_target;
    QString m_error;
    QString m_systemReason;
    bool m_failed = false;
};
