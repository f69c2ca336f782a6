/*
 * Encodes 16-bit samples to one MP3 file with a LAME library loaded at run time. The loader fills
 * a table of function pointers that the writers share; a factory then creates an encoder, sets its
 * rate options and has the parameters fixed and a partial file opened. Each write encodes into one
 * reused buffer and appends the result, and finishing flushes the encoder, rewrites the start of
 * the file with the tag frame and renames the file over the target. An encoding or write error
 * marks the writer as failed for good, so a damaged file cannot reach the rename.
 */
#include "AudioFiles/Mp3/Mp3Writer.h"

#include "Core/Files/PartialFile.h"
#include "Core/Log/Logger.h"

#include <lame/lame.h>

#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <cstdio>
#include <dlfcn.h>

namespace {

// Added to the byte count of the input when the output buffer is sized, and its size from the
// start, so that a flush has room even when no samples were written.
constexpr int kBufferMargin = 7200;

// The LAME functions in use, resolved once per run.
struct LameApi {
    // The types come from LAME's own header, so calls through the table are checked like direct
    // ones. decltype does not evaluate its operand, so these lines create no link-time need for
    // the library.
    decltype(&lame_init) init = nullptr;
    decltype(&lame_set_preset) setPreset = nullptr;
    decltype(&lame_set_in_samplerate) setInSamplerate = nullptr;
    decltype(&lame_set_num_channels) setNumChannels = nullptr;
    decltype(&lame_set_brate) setBrate = nullptr;
    decltype(&lame_set_VBR) setVbr = nullptr;
    decltype(&lame_set_VBR_quality) setVbrQuality = nullptr;
    decltype(&lame_init_params) initParams = nullptr;
    decltype(&lame_encode_buffer) encodeBuffer = nullptr;
    decltype(&lame_encode_buffer_interleaved) encodeInterleaved = nullptr;
    decltype(&lame_encode_flush) encodeFlush = nullptr;
    decltype(&get_lame_short_version) shortVersion = nullptr;
    decltype(&lame_get_lametag_frame) lametagFrame = nullptr;
    decltype(&lame_set_bWriteVbrTag) setWriteVbrTag = nullptr;
    decltype(&lame_set_errorf) setErrorf = nullptr;
    decltype(&lame_close) close = nullptr;
};

// Filled once under g_loadMutex. Writers read it without the lock, which works because their
// constructor goes through ensureLoaded() first and the table does not change afterwards.
LameApi g_lame;
bool g_loaded = false;
QMutex g_loadMutex;
QMutex g_errorMutex;
// Guarded by g_errorMutex and shared by the writers: it holds the newest report of whichever
// encoder raised one.
std::string g_lastError;

// Text beyond 1023 characters is cut off. The inner scope releases the lock before the message is
// logged.
void lameErrorHandler(const char* format, va_list arguments)
{
    char text[1024];
    std::vsnprintf(text, sizeof(text), format, arguments);
    {
        QMutexLocker lock(&g_errorMutex);
        g_lastError = text;
    }
    logErrorQString(QStringLiteral("LAME Error: %1").arg(QString::fromLocal8Bit(text).trimmed()));
}

// The pointer type is deduced from the table member, so the cast matches the header's signature. A
// missing symbol gives false, which stops the chain in ensureLoaded().
template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& out)
{
    out = reinterpret_cast<Function>(library.resolve(name));
    return out != nullptr;
}

// The rest of the encoder interface this writer is built against: a library that lacks one of
// these is not taken, although the writer calls none of them.
bool resolvesTheRest(QLibrary& library)
{
    static const char* const names[] = { "lame_set_copyright", "lame_set_original", "lame_set_extension",
        "lame_set_error_protection", "lame_set_strict_ISO", "lame_set_compression_ratio", "lame_set_quality",
        "lame_set_lowpassfreq", "lame_set_highpassfreq", "lame_set_lowpasswidth", "lame_set_highpasswidth",
        "lame_set_mode", "lame_set_force_ms", "lame_set_VBR_mean_bitrate_kbps", "lame_set_VBR_min_bitrate_kbps",
        "lame_set_VBR_max_bitrate_kbps", "lame_set_noATH", "lame_set_ATHtype", "lame_set_useTemporal" };
    for (const char* name : names) {
        if (library.resolve(name) == nullptr)
            return false;
    }
    return true;
}

} // namespace

// Only success is remembered; after a failure the next call searches for the library again.
bool Mp3Writer::ensureLoaded()
{
    QMutexLocker lock(&g_loadMutex);
    if (g_loaded)
        return true;
    // Only the system's library search path: never the current folder.
    QLibrary library(QStringLiteral("mp3lame"), 0);
    // Resolved into a local table first, so that g_lame is never seen half filled when a symbol is
    // missing.
    LameApi api;
    const bool all = library.load() && resolve(library, "lame_init", api.init)
        && resolve(library, "lame_set_preset", api.setPreset)
        && resolve(library, "lame_set_in_samplerate", api.setInSamplerate)
        && resolve(library, "lame_set_num_channels", api.setNumChannels)
        && resolve(library, "lame_set_brate", api.setBrate) && resolve(library, "lame_set_VBR", api.setVbr)
        && resolve(library, "lame_set_VBR_quality", api.setVbrQuality)
        && resolve(library, "lame_init_params", api.initParams)
        && resolve(library, "lame_encode_buffer", api.encodeBuffer)
        && resolve(library, "lame_encode_buffer_interleaved", api.encodeInterleaved)
        && resolve(library, "lame_encode_flush", api.encodeFlush)
        && resolve(library, "get_lame_short_version", api.shortVersion)
        && resolve(library, "lame_get_lametag_frame", api.lametagFrame)
        && resolve(library, "lame_set_bWriteVbrTag", api.setWriteVbrTag)
        && resolve(library, "lame_set_errorf", api.setErrorf) && resolve(library, "lame_close", api.close)
        && resolvesTheRest(library);
    if (!all) {
        logErrorText("Could not locate lame");
        return false;
    }
    // The functions stay valid after the local QLibrary is gone, because Qt unloads a library only
    // on an explicit unload().
    g_lame = api;
    g_loaded = true;
    QString name = library.fileName();
    Dl_info info {};
    // Asks the dynamic linker which file lame_init came from, so the log names the library really
    // in use; QLibrary's name stands in when that fails.
    if (dladdr(reinterpret_cast<void*>(api.init), &info) != 0 && info.dli_fname != nullptr)
        name = QString::fromLocal8Bit(info.dli_fname);
    logMessageQString(QStringLiteral("using LAME %1 version %2").arg(name, QString::fromLatin1(api.shortVersion())));
    return true;
}

int Mp3Writer::presetForIndex(uint32_t index)
{
    switch (index) {
    case 1:
        return MEDIUM_FAST;
    case 2:
        return STANDARD_FAST;
    case 3:
        return EXTREME_FAST;
    case 4:
        return INSANE;
    default:
        return 0;
    }
}

std::string Mp3Writer::lastError()
{
    QMutexLocker lock(&g_errorMutex);
    return g_lastError;
}

// On failure m_lame stays null and m_error says why; the factories test the pointer and then skip
// the rest of the setup.
Mp3Writer::Mp3Writer(const QString& path, int sampleRate, int channels)
    : m_channels(static_cast<uint32_t>(channels))
    , m_mp3Buffer(kBufferMargin, '\0')
    , m_target(path)
{
    if (!ensureLoaded()) {
        m_error = QStringLiteral("Could not locate lame");
        return;
    }
    m_lame = g_lame.init();
    if (m_lame == nullptr) {
        m_error = QStringLiteral("lame_init failed");
        return;
    }
    // Installed before the other settings, so that complaints about them reach the log as well.
    g_lame.setErrorf(m_lame, lameErrorHandler);
    g_lame.setInSamplerate(m_lame, sampleRate);
    g_lame.setNumChannels(m_lame, channels);
}

// Has to run after the preset or quality is set, because lame_init_params() turns the settings
// made so far into the encoder's configuration. No file is reserved when LAME refuses them.
bool Mp3Writer::initialise()
{
    if (m_lame == nullptr)
        return false;
    if (g_lame.initParams(m_lame) < 0) {
        m_error = QStringLiteral("LAME refused the encoding parameters");
        return false;
    }
    // This alone does not make the writer ready: isReady() also wants the open file, so a failure
    // below still leaves it unusable.
    m_initialised = true;
    g_lame.setWriteVbrTag(m_lame, 1);
    const std::string partial = PartialFile::reserve(m_target.toStdString());
    m_file.setFileName(QString::fromStdString(partial));
    if (partial.empty() || !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // The file's error has no text of its own in the log: "Unknown error" stands for it.
        m_error.clear();
        m_systemReason = partial.empty() ? QString::fromLocal8Bit(std::strerror(errno)) : m_file.errorString();
        // release() deletes only a file that is open, so a name that was reserved but could not be
        // opened has to be removed here.
        if (!partial.empty())
            QFile::remove(QString::fromStdString(partial));
        return false;
    }
    return true;
}

// Never returns null; the caller learns from isReady() whether the setup worked.
std::unique_ptr<Mp3Writer> Mp3Writer::withPreset(const QString& path, uint32_t presetIndex, int sampleRate, int channels)
{
    std::unique_ptr<Mp3Writer> writer(new Mp3Writer(path, sampleRate, channels));
    if (writer->m_lame != nullptr) {
        // An index without a preset skips the call and leaves LAME's default settings in force.
        if (const int preset = presetForIndex(presetIndex); preset != 0)
            g_lame.setPreset(writer->m_lame, preset);
        writer->initialise();
    }
    return writer;
}

std::unique_ptr<Mp3Writer> Mp3Writer::withQuality(const QString& path, int quality, int sampleRate, int channels)
{
    std::unique_ptr<Mp3Writer> writer(new Mp3Writer(path, sampleRate, channels));
    if (writer->m_lame != nullptr) {
        if (quality == 0) {
            g_lame.setVbr(writer->m_lame, vbr_off);
            g_lame.setBrate(writer->m_lame, 320);
        } else {
            g_lame.setVbr(writer->m_lame, vbr_default);
            // LAME counts from 0 as the best VBR quality, so quality 1 asks for 0 and quality 5
            // for 4.
            g_lame.setVbrQuality(writer->m_lame, static_cast<float>(quality - 1));
        }
        writer->initialise();
    }
    return writer;
}

Mp3Writer::~Mp3Writer()
{
    release();
}

// An open file means that finish() did not get as far as closing it, so it is incomplete and is
// deleted. After a successful finish() the file is closed and only the encoder is freed. Clearing
// the pointer keeps a second call from closing the encoder twice.
void Mp3Writer::release()
{
    if (m_file.isOpen()) {
        m_file.close();
        QFile::remove(m_file.fileName());
    }
    if (m_lame != nullptr)
        g_lame.close(m_lame);
    m_lame = nullptr;
}

// Writes the first bytes of m_mp3Buffer at the current file position. Zero bytes is a normal
// success, as LAME holds samples back until it can fill a frame.
bool Mp3Writer::append(int bytes)
{
    // Cleared so that an old error is not taken for the cause of this write; with the unbuffered
    // file the system call happens inside write().
    errno = 0;
    if (bytes > 0 && m_file.write(m_mp3Buffer.constData(), bytes) != bytes) {
        // Saved at once, because the string handling that follows may change errno.
        const int error = errno;
        m_systemReason = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : m_file.errorString();
        m_error = QStringLiteral("Could not write %1: %2").arg(m_target, m_systemReason);
        m_failed = true;
    }
    return !m_failed;
}

bool Mp3Writer::write(const int16_t* samples, int64_t byteCount)
{
    if (!isReady() || m_failed)
        return false;
    // 655360 bytes of input give a buffer of 662560 bytes, far more than the encoded block needs.
    m_mp3Buffer.resize(static_cast<qsizetype>(byteCount + kBufferMargin));
    const int sampleCount = static_cast<int>(byteCount / 2);
    auto* out = reinterpret_cast<unsigned char*>(m_mp3Buffer.data());
    const int size = static_cast<int>(m_mp3Buffer.size());
    // The interleaved call counts samples per channel, hence the halving: 327680 stereo samples
    // are passed as 163840. For mono the same samples serve as both sides of an encoder set up for
    // one channel.
    const int bytes = m_channels == 2
        ? g_lame.encodeInterleaved(m_lame, const_cast<short*>(samples), sampleCount / 2, out, size)
        : g_lame.encodeBuffer(m_lame, samples, samples, sampleCount, out, size);
    // Negative results are LAME error codes. m_failed then makes later write() and finish() calls
    // refuse.
    if (bytes < 0) {
        m_error = QString::fromStdString(lastError());
        m_failed = true;
        return false;
    }
    return append(bytes);
}

// To be called once, after the last write(); a writer that failed earlier is refused, and its
// partial file goes with the destructor.
bool Mp3Writer::finish()
{
    if (!isReady() || m_failed)
        return false;
    auto* out = reinterpret_cast<unsigned char*>(m_mp3Buffer.data());
    for (int bytes = g_lame.encodeFlush(m_lame, out, static_cast<int>(m_mp3Buffer.size())); bytes > 0;
         bytes = g_lame.encodeFlush(m_lame, out, static_cast<int>(m_mp3Buffer.size()))) {
        if (!append(bytes))
            return false;
    }
    // The tag describes the whole stream, so it is asked for after the flush. A result larger than
    // the buffer is the size needed, with nothing copied; 0 means there is no tag.
    size_t tag = g_lame.lametagFrame(m_lame, out, static_cast<size_t>(m_mp3Buffer.size()));
    if (tag > static_cast<size_t>(m_mp3Buffer.size())) {
        m_mp3Buffer.resize(static_cast<qsizetype>(tag));
        // Fetched again because the resize may have moved the data.
        out = reinterpret_cast<unsigned char*>(m_mp3Buffer.data());
        tag = g_lame.lametagFrame(m_lame, out, static_cast<size_t>(m_mp3Buffer.size()));
    }
    // Goes back to the start to overwrite the placeholder frame that LAME put first in the stream.
    if (tag > 0 && (!m_file.seek(0) || !append(static_cast<int>(tag))))
        return false;
    const std::string partial = m_file.fileName().toStdString();
    m_file.close();
    // The file is closed before the commit, so an error that only shows on closing still prevents
    // the rename.
    if (m_file.error() != QFileDevice::NoError || !PartialFile::commit(partial, m_target.toStdString())) {
        m_systemReason = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                                : QString::fromLocal8Bit(std::strerror(errno));
        m_error = QStringLiteral("Could not complete %1: %2").arg(m_target, m_systemReason);
        // The file is already closed, so release() would no longer remove it.
        QFile::remove(QString::fromStdString(partial));
        return false;
    }
    return true;
}
