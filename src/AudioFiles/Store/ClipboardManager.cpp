/*
 * Moves audio between a track store and the system clipboard as a sound file image held in memory,
 * which libsndfile writes and reads through callbacks on a byte array. Copying builds the whole
 * image first and hands it to the clipboard only once it is closed. Pasting goes through the
 * object: clipboardWavData takes a private copy of the bytes, openClipboardSoundFile opens it and
 * corrects its frame count, and copyClipboardToFile then streams it out. The open handle, the
 * VirtualIOData record and the byte array depend on one another, so they are replaced and torn
 * down in a fixed order.
 */
#include "AudioFiles/Store/ClipboardManager.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QUuid>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr const char* kMimeType = "audio/wav";
constexpr int64_t kPieceFrames = 4096;
constexpr int64_t kMaxImageBytes = 214748364;

// Null when the application object is not a QGuiApplication, as in a console run; the callers
// treat that as having no clipboard.
QClipboard* guiClipboard()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    return QGuiApplication::clipboard();
}

// Copied with memcpy because the last 8 bytes of the data need not be aligned for a 64-bit read.
uint64_t lastEightBytes(const QByteArray& bytes)
{
    uint64_t stamp = 0;
    if (bytes.size() >= 8)
        std::memcpy(&stamp, bytes.constData() + bytes.size() - 8, sizeof stamp);
    return stamp;
}

SF_VIRTUAL_IO makeCallbacks()
{
    SF_VIRTUAL_IO io {};
    io.get_filelen = &VirtualIOData::vfget_filelen;
    io.seek = &VirtualIOData::vfseek;
    io.read = &VirtualIOData::vfread;
    io.write = &VirtualIOData::vfwrite;
    io.tell = &VirtualIOData::vftell;
    return io;
}
} // namespace

ClipboardManager::ClipboardManager()
    : m_callbacks(makeCallbacks())
    , m_io(std::make_unique<VirtualIOData>())
{
}

ClipboardManager::~ClipboardManager()
{
    // The handle reads through the record and the array, so it goes first.
    m_soundFile.close();
}

uint64_t ClipboardManager::newStamp()
{
    // A stamp is the hash of a random UUID, so two copies of the same audio still get different
    // stamps in practice.
    return static_cast<uint64_t>(qHash(QUuid::createUuid()));
}

void ClipboardManager::clearClipboard()
{
    if (QClipboard* clipboard = guiClipboard())
        clipboard->clear(QClipboard::Clipboard);
}

bool ClipboardManager::hasClipboardAudio(uint64_t* stamp)
{
    QClipboard* clipboard = guiClipboard();
    if (clipboard == nullptr)
        return false;
    const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
    if (mime == nullptr || !mime->hasFormat(kMimeType))
        return false;
    if (stamp != nullptr)
        *stamp = lastEightBytes(mime->data(kMimeType));
    return true;
}

bool ClipboardManager::copyToClipboard(
    FileManager& source, const FrameRange& range, uint64_t* stamp, const std::string& text)
{
    QClipboard* clipboard = guiClipboard();
    if (clipboard != nullptr)
        clipboard->clear(QClipboard::Clipboard);
    if (range.end <= range.start)
        return false;
    const uint64_t newValue = newStamp();
    if (stamp != nullptr)
        *stamp = newValue;
    const int64_t channels = source.getChannelCount();
    // Four bytes are reserved for each sample whatever the stored depth, multiplied in 64 bits so
    // that a long range cannot wrap. 1000 stereo frames with a 10-byte text give 10 + 8000 + 144 =
    // 8154 bytes.
    const int64_t size = int64_t(text.size()) + int64_t(range.end - range.start) * channels * 4 + 144;
    if (size > kMaxImageBytes || clipboard == nullptr)
        return false;

    // The array gets its full size at once: io keeps a raw pointer into it, so it must not be
    // resized or shared before the image is closed.
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    if (size >= 8)
        std::memcpy(bytes.data() + size - 8, &newValue, sizeof newValue);
    VirtualIOData io { 0, 0, size, bytes.data() };

    uint32_t rate = 0;
    int fileChannels = 0;
    if (!source.getSourceFormat(rate, fileChannels, nullptr, nullptr))
        return false;
    // The image holds the samples as the store's own files do: the source's depth, or float.
    SoundFile image;
    image.info().format = source.storeFileFormat();
    image.info().channels = static_cast<int>(channels);
    image.info().samplerate = static_cast<int>(rate);
    SF_VIRTUAL_IO callbacks = makeCallbacks();
    if (!image.openVirtual(callbacks, SFM_WRITE, &io)) {
        Logger::logf(Logger::Error, "Could not open soundfile for clipboard: %s", image.lastOpenError().c_str());
        return false;
    }
    std::vector<float> buffer(static_cast<size_t>(channels * kPieceFrames));
    // The last piece may be shorter: 10000 frames go as 4096, 4096 and 1808.
    for (int32_t frame = range.start; frame < range.end;) {
        const int32_t piece = static_cast<int32_t>(std::min<int64_t>(kPieceFrames, range.end - frame));
        source.readFrames(buffer.data(), frame, piece, false, false);
        image.writef_float(buffer.data(), piece);
        frame += piece;
    }
    sf_set_string(image.handle(), SF_STR_COMMENT, text.c_str());
    // Closing lets libsndfile finish the header and the comment inside the array, so it must come
    // before the array is handed over.
    image.close();

    auto* mime = new QMimeData;
    mime->setData(kMimeType, bytes);
    // The clipboard takes ownership of the mime object here, so it is not deleted.
    clipboard->setMimeData(mime, QClipboard::Clipboard);
    return true;
}

bool ClipboardManager::clipboardWavData()
{
    QClipboard* clipboard = guiClipboard();
    if (clipboard == nullptr)
        return false;
    const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
    if (mime == nullptr || !mime->hasFormat(kMimeType))
        return false;
    // The old handle still reads through m_bytes, so it is closed before the array is replaced.
    m_soundFile.close();
    m_bytes = mime->data(kMimeType);
    // QByteArray shares its data until written to; detaching gives this object its own bytes for
    // the raw pointer stored in m_io.
    m_bytes.detach();
    m_io->length = m_bytes.size();
    m_io->capacity = m_bytes.size();
    m_io->data = m_bytes.data();
    return true;
}

bool ClipboardManager::openClipboardSoundFile()
{
    if (!clipboardWavData())
        return false;
    // Values left from an earlier image must not steer the opening; libsndfile fills the record in
    // when it opens for reading.
    m_soundFile.clearInfo();
    if (!m_soundFile.openVirtual(m_callbacks, SFM_READ, m_io.get())) {
        Logger::logf(Logger::Error, "Could not open soundfile from clipboard: %s",
            m_soundFile.lastOpenError().c_str());
        return false;
    }
    // The header is outside input and may claim more frames than the image holds (even more than a
    // disk can take): the frames are counted, and only those present are offered.
    const sf_count_t present = countFramesPresent();
    if (present < m_soundFile.info().frames) {
        Logger::logf(Logger::Warning, "Clipboard audio claims %lld frames but holds %lld",
            static_cast<long long>(m_soundFile.info().frames), static_cast<long long>(present));
        m_soundFile.info().frames = present;
    }
    return true;
}

sf_count_t ClipboardManager::countFramesPresent()
{
    // At least one channel is assumed so that the buffer is not empty.
    const int channels = std::max(1, m_soundFile.info().channels);
    std::vector<float> buffer(static_cast<size_t>(channels * kPieceFrames));
    sf_count_t present = 0;
    while (present < m_soundFile.info().frames) {
        const sf_count_t piece = std::min<sf_count_t>(kPieceFrames, m_soundFile.info().frames - present);
        const sf_count_t got = m_soundFile.readf_float(buffer.data(), piece);
        if (got <= 0)
            break;
        present += got;
        if (got < piece)
            break;
    }
    // Counting leaves the read position at the end; without this seek a following copy would find
    // no frames.
    m_soundFile.seek(0, SEEK_SET);
    return present;
}

uint64_t ClipboardManager::loadedStamp() const
{
    return lastEightBytes(m_bytes);
}

// Needs an image opened by openClipboardSoundFile and reads from its current position to the end,
// so a second call without a seek copies nothing.
sf_count_t ClipboardManager::copyClipboardToFile(SoundFile& destination)
{
    const int channels = std::max(1, m_soundFile.info().channels);
    std::vector<float> buffer(static_cast<size_t>(channels * kPieceFrames));
    sf_count_t copied = 0;
    for (sf_count_t left = m_soundFile.info().frames; left > 0;) {
        const sf_count_t piece = std::min<sf_count_t>(kPieceFrames, left);
        const sf_count_t got = m_soundFile.readf_float(buffer.data(), piece);
        if (got <= 0)
            break;
        // A cut image ends early: only the frames it holds are written.
        destination.writef_float(buffer.data(), got);
        copied += got;
        if (got < piece)
            break;
        left -= piece;
    }
    destination.syncToDisk();
    return copied;
}
