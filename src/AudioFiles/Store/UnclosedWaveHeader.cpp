/*
 * Walks the chunks of a RIFF WAVE file up to its data chunk and, when more whole frames follow
 * than that chunk claims, writes the larger size into the file in place. The walk must meet a
 * format chunk first, because its block alignment defines a frame. Only two size fields are
 * rewritten, and a refusal before those writes leaves the file as it was.
 */
#include "AudioFiles/Store/UnclosedWaveHeader.h"

#include "Core/Log/Logger.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace {

uint32_t readLe32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

QByteArray le32(uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Accepts four printable ASCII characters. Zero bytes fail, so silent samples are not mistaken for
// a chunk header.
bool isChunkId(const QByteArray& id)
{
    for (const char c : id) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return id.size() == 4;
}

// Whether the bytes from position on are whole chunks that end exactly at the end of the file.
bool chunksToTheEnd(QFile& file, qint64 position, qint64 size)
{
    while (position + 8 <= size) {
        if (!file.seek(position))
            return false;
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8 || !isChunkId(chunk.left(4)))
            return false;
        const uint32_t bodySize = readLe32(chunk.constData() + 4);
        position += 8 + static_cast<qint64>(bodySize) + (bodySize & 1u);
    }
    // Leftover bytes too few for a chunk header, or a last chunk reaching past the end, make this
    // false.
    return position == size;
}

} // namespace

bool UnclosedWaveHeader::complete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = file.size();
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    qint64 position = 12;
    uint32_t blockAlign = 0;
    while (position + 8 <= size) {
        if (!file.seek(position))
            return false;
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const uint32_t bodySize = readLe32(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt " && bodySize >= 16) {
            const QByteArray format = file.read(16);
            if (format.size() == 16)
                blockAlign = uint32_t(uint8_t(format[12])) | uint32_t(uint8_t(format[13])) << 8;
        } else if (id == "data") {
            const qint64 start = position + 8;
            const qint64 available = size - start;
            if (blockAlign == 0 || available < 1)
                return false;
            // Integer division drops a partial last frame. With the data chunk at 36, a block
            // alignment of 4 and a file of 1047 bytes, 1003 bytes are available and 1000 count;
            // the RIFF size becomes 1000 + 36 = 1036.
            const qint64 dataSize = available / blockAlign * blockAlign;
            // Both sizes must fit 32-bit fields; the RIFF size, counted from byte 8 of the file,
            // is the larger.
            if (bodySize >= dataSize || dataSize + position > 4294967295LL)
                return false;
            const qint64 claimedEnd = start + static_cast<qint64>(bodySize) + (bodySize & 1u);
            // Without this test, chunks behind the claimed samples would be counted as audio.
            if (bodySize > 0 && chunksToTheEnd(file, claimedEnd, size))
                return false;
            if (!file.seek(position + 4) || file.write(le32(static_cast<uint32_t>(dataSize))) != 4
                || !file.seek(4) || file.write(le32(static_cast<uint32_t>(dataSize + position))) != 4)
                return false;
            Logger::logf(Logger::Message,
                "Completed the header of the unclosed recording '%s': %lld bytes of samples",
                path.toUtf8().constData(), static_cast<long long>(dataSize));
            return true;
        }
        const uint32_t step = bodySize + (bodySize & 1u);
        position += 8 + static_cast<qint64>(step);
    }
    return false;
}
