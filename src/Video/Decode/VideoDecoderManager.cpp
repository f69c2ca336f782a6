/*
 * Keeps two paths, the file that is wanted and the file that is open, and closes the gap between
 * them in tryOpen. Opening a file, changing the hardware setting and resuming all lead there;
 * suspending and closing take the decoder away and decide which path survives. Independently of
 * that, the browse, block and export flags feed applyCacheMode, which derives the decoder's cache
 * mode and whether the idle timer and pressure monitor run. A new decoder passes through
 * applyCacheMode before its thread starts, so flags set earlier still count. The static functions
 * at the end build text reports on the FFmpeg libraries and their decoders.
 */
#include "Video/Decode/VideoDecoderManager.h"

#include "Core/Log/Logger.h"
#include "Platform/LazyLoading/LazyLibraries.h"
#include "Platform/MemoryPressure/MemoryPressureMonitor.h"
#include "Video/Decode/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavfilter/version.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QMetaObject>
#include <QStringList>
#include <QtDebug>

#include <dlfcn.h>

namespace {

// Gives the bare hex digits; the log formats write the 0x themselves.
QString hexAddress(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p), 16);
}

} // namespace

VideoDecoderManager::VideoDecoderManager(QObject* parent)
    : QObject(parent)
{
    // Each noteBrowsing restarts the timer, so a single shot marks the end of the quiet period
    // after the last note.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kIdleMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &VideoDecoderManager::onIdleTimeout);
}

VideoDecoderManager::~VideoDecoderManager()
{
    // The monitor goes first, so it raises no new pressure events while the decoder is being
    // stopped.
    m_memoryPressure.reset();
    destroyDecoder(kStopTimeoutMs);
}

// Clears m_decoder before the stop, so currentDecoder and hasDecoderFor no longer offer a decoder
// that is going away. m_openFile is left alone: a caller that lives on must clear or replace it.
void VideoDecoderManager::destroyDecoder(int timeoutMs)
{
    VideoDecoder* decoder = m_decoder;
    m_decoder = nullptr;
    VideoDecoder::stop(decoder, timeoutMs);
    delete decoder; // null when the stop abandoned it
}

// An explicit request ends a suspension. An empty path opens nothing and leaves a running decoder
// in place, because tryOpen returns early on it.
void VideoDecoderManager::openFile(const QString& path)
{
    m_suspended = false;
    m_pendingFile = path;
    tryOpen();
}

void VideoDecoderManager::tryOpen()
{
    // With a decoder running on the wanted file there is nothing to do. After a failed open
    // m_decoder is null, so asking for the same file again does try again.
    if (m_suspended || m_pendingFile.isEmpty() || (m_decoder && m_openFile == m_pendingFile))
        return;
    if (m_decoder) {
        logDebugQString(
            QStringLiteral("VDEC mgr: tryOpen REPLACING decoder (old=0x%1) openFile='%2' pendingFile='%3'")
                .arg(hexAddress(m_decoder), m_openFile, m_pendingFile));
        // The old decoder goes before the new one is made, so the manager does not hold two at
        // once. If the new file then fails to open, no decoder is left.
        destroyDecoder(kStopTimeoutMs);
    }
    auto* decoder = new VideoDecoder;
    if (!decoder->open(
            m_pendingFile, m_hardwareEnabled ? VideoDecoder::Automatic : VideoDecoder::SoftwareOnly)) {
        qWarning() << "VideoDecoderManager: failed to open" << m_pendingFile;
        delete decoder;
        // m_pendingFile stays set, so a later tryOpen or resume retries the file.
        m_openFile.clear();
        return;
    }
    m_decoder = decoder;
    m_openFile = m_pendingFile;
    // Needs m_decoder to be assigned already and start not yet called: the decoder's thread then
    // begins in the right mode.
    applyCacheMode();
    ++m_generation;
    logDebugQString(QStringLiteral("VDEC mgr: tryOpen created decoder=0x%1 gen=%2 for '%3'")
                        .arg(hexAddress(decoder))
                        .arg(m_generation)
                        .arg(m_openFile));
    decoder->start(QThread::InheritPriority);
}

// Maps the flags to a mode: Streaming when browse caching is off, blocked or an export runs;
// OnDemand when it is allowed but nobody browses; Browse while browsing. The idle timer and the
// monitor live on only in Browse. Safe to call repeatedly and without a decoder, since tryOpen
// applies the mode again later.
void VideoDecoderManager::applyCacheMode()
{
    VideoDecoder::CacheMode mode = VideoDecoder::CacheMode::Streaming;
    if (m_browseEnabled && !m_browseBlocked && !m_exporting) {
        if (m_browsing) {
            if (!m_memoryPressure) {
                m_memoryPressure = m_memoryPressureFile.isEmpty()
                    ? std::make_unique<MemoryPressureMonitor>()
                    : std::make_unique<MemoryPressureMonitor>(m_memoryPressureFile, 1000);
                // The call is queued because onMemoryPressure ends in m_memoryPressure.reset(),
                // which would otherwise delete the monitor in the middle of its own signal. It is
                // invoked by name, so onMemoryPressure must remain a slot.
                connect(m_memoryPressure.get(), &MemoryPressureMonitor::pressure, this, [this](int) {
                    QMetaObject::invokeMethod(this, "onMemoryPressure", Qt::QueuedConnection);
                });
                m_memoryPressure->start();
            }
            if (m_decoder)
                m_decoder->setCacheMode(VideoDecoder::CacheMode::Browse);
            // Leaves before the teardown below, which would stop the timer that noteBrowsing has
            // just started.
            return;
        }
        mode = VideoDecoder::CacheMode::OnDemand;
    }
    m_idleTimer.stop();
    m_memoryPressure.reset();
    if (m_decoder)
        m_decoder->setCacheMode(mode);
}

void VideoDecoderManager::setBrowseCacheEnabled(bool enabled)
{
    if (m_browseEnabled == enabled)
        return;
    m_browseEnabled = enabled;
    // Switching either way forgets browsing, so Browse mode needs a fresh noteBrowsing.
    m_browsing = false;
    applyCacheMode();
}

void VideoDecoderManager::setBrowseBlocked(bool blocked)
{
    // The early return matters: a repeated setPlaying(false) while paused would otherwise end the
    // browsing in progress.
    if (m_browseBlocked == blocked)
        return;
    m_browseBlocked = blocked;
    m_browsing = false;
    applyCacheMode();
}

void VideoDecoderManager::setExportMode(bool on)
{
    if (m_exporting == on)
        return;
    m_exporting = on;
    // After the export the mode is at most OnDemand until noteBrowsing is called again.
    m_browsing = false;
    applyCacheMode();
}

void VideoDecoderManager::noteBrowsing()
{
    if (!m_browseEnabled || m_browseBlocked || m_exporting)
        return;
    // Every note pushes the deadline back, but only the first one switches the mode. With the
    // default 60 s, notes at 0 s and 40 s let the timer fire at 100 s.
    m_idleTimer.start();
    if (!m_browsing) {
        m_browsing = true;
        applyCacheMode();
    }
}

void VideoDecoderManager::onIdleTimeout()
{
    // Whole seconds: 60000 ms logs 60, and an interval below 1000 ms logs 0.
    logMessageQString(
        QStringLiteral("Frame cache: no browsing for %1 s - releasing").arg(m_idleTimer.interval() / 1000));
    m_browsing = false;
    applyCacheMode();
}

void VideoDecoderManager::onMemoryPressure()
{
    // The queued call can arrive after browsing has already ended, for instance through the idle
    // timer; the cache is then released already.
    if (!m_browsing)
        return;
    logMessageText("Frame cache: the system reports memory pressure - releasing");
    m_browsing = false;
    applyCacheMode();
}

// The choice is read when a decoder opens, so a running one has to be rebuilt. Without a decoder,
// as during a suspension, the new value simply waits for the next open.
void VideoDecoderManager::setHardwareDecoding(bool enabled)
{
    if (m_hardwareEnabled == enabled)
        return;
    m_hardwareEnabled = enabled;
    logMessageQString(QStringLiteral("Video decode: hardware decoding %1 by setting")
                          .arg(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    if (m_decoder && !m_openFile.isEmpty()) {
        m_pendingFile = m_openFile;
        // With m_openFile still equal to m_pendingFile, tryOpen would consider the file open and
        // keep the old decoder.
        m_openFile.clear();
        tryOpen();
    }
}

// Forgets both paths, so a later resume has nothing to reopen.
void VideoDecoderManager::close()
{
    if (m_decoder) {
        logDebugQString(QStringLiteral("VDEC mgr: close() destroying decoder=0x%1 openFile='%2'")
                            .arg(hexAddress(m_decoder), m_openFile));
        destroyDecoder(kStopTimeoutMs);
    }
    m_openFile.clear();
    m_pendingFile.clear();
}

void VideoDecoderManager::releaseForSession(const QString& path)
{
    // Covers a file that is wanted but not open, as during a suspension; resume would otherwise
    // open it again.
    if (m_pendingFile == path)
        m_pendingFile.clear();
    // Without an open file m_openFile is empty and would match an empty path.
    if (!path.isEmpty() && m_openFile == path) {
        logMessageQString(QStringLiteral(
            "VDEC mgr: releasing the decoder for '%1' - its session is closing, so the file must not "
            "stay open")
                              .arg(path));
        close();
    }
}

void VideoDecoderManager::suspend()
{
    // Remembers the file for resume. On a second suspend m_openFile is already empty, and the path
    // saved by the first one is kept.
    if (!m_openFile.isEmpty())
        m_pendingFile = m_openFile;
    if (m_decoder) {
        logMessageQString(
            QStringLiteral("VDEC mgr: suspend - freeing decoder for '%1' (releases the HW surface pool "
                           "and the graphics device reference)")
                .arg(m_openFile));
        destroyDecoder(kSuspendStopTimeoutMs);
    }
    m_openFile.clear();
    m_suspended = true;
}

void VideoDecoderManager::resume()
{
    // A resume without a suspend is harmless: tryOpen returns if the file is open, and otherwise
    // gives a failed one another chance.
    logMessageQString(QStringLiteral("VDEC mgr: resume%1 - pending file '%2'")
                          .arg(m_suspended ? QString() : QStringLiteral(" (was not suspended)"),
                              m_pendingFile.isEmpty() ? QStringLiteral("(none)") : m_pendingFile));
    m_suspended = false;
    tryOpen();
}

namespace {

// Unpacks FFmpeg's version number, which holds major, minor and micro as major x 65536 + minor x
// 256 + micro: 3940198 becomes 60.31.102.
QString libraryLine(const char* name, unsigned version, const QString& file)
{
    QString line = QStringLiteral("  %1 %2.%3.%4")
                       .arg(QString::fromLatin1(name))
                       .arg(version / 65536)
                       .arg((version / 256) % 256)
                       .arg(version % 256);
    if (!file.isEmpty())
        line += QStringLiteral(": ") + file;
    return line;
}

// The file of a library the program opens on first use (the version functions it calls are
// forwarders of the program's, which the loader would name instead).
QString fileOf(LazyLibrary& library)
{
    return QString::fromStdString(library.filePath());
}

// One codec id can have several decoders, such as a native one and hardware wrappers, so the whole
// registry is walked. Encoders share the id and are filtered out.
QString decodersOf(AVCodecID id)
{
    QStringList names;
    void* iterator = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&iterator)) {
        if (codec->id == id && av_codec_is_decoder(codec))
            names << QString::fromUtf8(codec->name);
    }
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(QStringLiteral(", "));
}

// The program needs libavfilter for this line only, so it is loaded here rather than linked: its
// dependencies (speech voices, Vulkan, LV2 hosts and more, about 25 libraries) would cost every
// start their loading and relocation.
QString avfilterLine()
{
    // Uses the major version of the headers compiled against, so major 11 asks for
    // libavfilter.so.11.
    const QByteArray soname = QByteArrayLiteral("libavfilter.so.") + QByteArray::number(LIBAVFILTER_VERSION_MAJOR);
    void* handle = dlopen(soname.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return QStringLiteral("  libavfilter (not loaded: %1)").arg(QString::fromLocal8Bit(dlerror()));
    QString line;
    // dladdr finds the file that contains the function. Its name belongs to the loader, so it is
    // copied into a QString before dlclose.
    Dl_info info {};
    if (auto* version = reinterpret_cast<unsigned (*)()>(dlsym(handle, "avfilter_version")))
        line = libraryLine("libavfilter", version(),
            dladdr(reinterpret_cast<void*>(version), &info) && info.dli_fname ? QString::fromLocal8Bit(info.dli_fname)
                                                                            : QString());
    else
        line = QStringLiteral("  libavfilter (no avfilter_version in %1)").arg(QString::fromLatin1(soname));
    dlclose(handle);
    return line;
}

} // namespace

// The version functions report the libraries loaded at run time, which can differ from the headers
// in minor and micro version.
QString VideoDecoderManager::ffmpegVersionReport()
{
    QStringList lines;
    lines << QStringLiteral("FFmpeg %1 (%2):")
                 .arg(QString::fromUtf8(av_version_info()), QString::fromUtf8(avutil_license()));
    lines << libraryLine("libavcodec", avcodec_version(), fileOf(LazyLibraries::avcodec()));
    lines << libraryLine("libavformat", avformat_version(), fileOf(LazyLibraries::avformat()));
    lines << libraryLine("libavutil", avutil_version(), fileOf(LazyLibraries::avutil()));
    lines << avfilterLine();
    lines << libraryLine("libswresample", swresample_version(), fileOf(LazyLibraries::swresample()));
    lines << libraryLine("libswscale", swscale_version(), fileOf(LazyLibraries::swscale()));
    return lines.join(QLatin1Char('\n'));
}

QString VideoDecoderManager::ffmpegDecoderReport()
{
    struct Format {
        const char* label;
        AVCodecID id;
    };
    static const Format video[] = {
        { "H.264", AV_CODEC_ID_H264 },
        { "HEVC/H.265", AV_CODEC_ID_HEVC },
        { "AV1", AV_CODEC_ID_AV1 },
        { "VP9", AV_CODEC_ID_VP9 },
        { "VP8", AV_CODEC_ID_VP8 },
        { "MPEG-4", AV_CODEC_ID_MPEG4 },
        { "MPEG-2", AV_CODEC_ID_MPEG2VIDEO },
        { "ProRes", AV_CODEC_ID_PRORES },
        { "MJPEG", AV_CODEC_ID_MJPEG },
    };
    static const Format audio[] = {
        { "AAC", AV_CODEC_ID_AAC },
        { "MP3", AV_CODEC_ID_MP3 },
        { "AC-3", AV_CODEC_ID_AC3 },
        { "FLAC", AV_CODEC_ID_FLAC },
        { "Opus", AV_CODEC_ID_OPUS },
        { "Vorbis", AV_CODEC_ID_VORBIS },
        { "ALAC", AV_CODEC_ID_ALAC },
    };
    const unsigned version = avcodec_version();
    QStringList lines;
    lines << QStringLiteral("*** In-process FFmpeg decoders (libavcodec %1.%2.%3) ***")
                 .arg(version / 65536)
                 .arg((version / 256) % 256)
                 .arg(version % 256);
    lines << QStringLiteral("Video:");
    // The width of -11 pads labels on the right to align the colons; the longest, HEVC/H.265, has
    // 10 characters.
    for (const Format& f : video)
        lines << QStringLiteral("  %1 : %2").arg(QString::fromLatin1(f.label), -11).arg(decodersOf(f.id));
    lines << QStringLiteral("Audio:");
    for (const Format& f : audio)
        lines << QStringLiteral("  %1 : %2").arg(QString::fromLatin1(f.label), -11).arg(decodersOf(f.id));
    return lines.join(QLatin1Char('\n'));
}
