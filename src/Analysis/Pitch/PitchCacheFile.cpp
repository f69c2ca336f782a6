/*
 * Turns a pitch track and the settings it was made with into one block of bytes and back. Reading
 * runs through a reader that counts down the bytes left, so both announced lengths are compared
 * with the real rest of the file before memory is taken for them. Writing builds the whole block
 * in memory and hands it on in one call. The two functions must keep the same field order.
 */
#include "Analysis/Pitch/PitchCacheFile.h"

#include "Core/Files/WholeFileWriter.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace PitchCacheFile {

namespace {

constexpr uint64_t kMaxSlices = uint64_t { 1 } << 31;

// Reads fixed-size fields and byte blocks, refusing any that reach past the end of the file.
class BoundedReader {
public:
    explicit BoundedReader(QFile& file)
        : m_file(file)
        , m_left(file.size() - file.pos())
    {
    }

    uint64_t bytesLeft() const { return m_left > 0 ? static_cast<uint64_t>(m_left) : 0; }

    template <typename T> bool readValue(T& value)
    {
        uchar bytes[sizeof(T)];
        if (!readBytes(reinterpret_cast<char*>(bytes), sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(bytes);
        return true;
    }

    bool readBytes(char* destination, uint64_t count)
    {
        // Compared while still unsigned, so a huge count is refused here and cannot turn negative
        // in the casts below. A refusal leaves both the file position and the count of bytes left
        // as they were.
        if (count > bytesLeft())
            return false;
        if (count > 0 && m_file.read(destination, static_cast<qint64>(count)) != static_cast<qint64>(count))
            return false;
        m_left -= static_cast<qint64>(count);
        return true;
    }

private:
    QFile& m_file;
    qint64 m_left;
};

template <typename T> void appendValue(QByteArray& out, T value)
{
    uchar bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

} // namespace

bool read(const QString& path, Contents& contents)
{
    QFile file(path);
    // The size test below bounds every allocation; a device without a size is refused.
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return false;
    BoundedReader reader(file);
    if (!reader.readValue(contents.version) || contents.version != kVersion)
        return false;
    if (!reader.readValue(contents.sampleRate) || !reader.readValue(contents.windowSize)
        || !reader.readValue(contents.hop))
        return false;

    uint64_t textLength = 0;
    if (!reader.readValue(textLength) || textLength > reader.bytesLeft())
        return false;
    contents.settingsText.resize(static_cast<std::size_t>(textLength));
    if (!reader.readBytes(contents.settingsText.data(), textLength))
        return false;

    uint64_t sliceCount = 0;
    // The limit is tested before the product: a count of 2^62 times 4 would wrap to 0 and pass the
    // size test, whereas below 2^31 the product stays under 2^33.
    if (!reader.readValue(sliceCount) || sliceCount >= kMaxSlices || sliceCount * 4 > reader.bytesLeft())
        return false;
    std::vector<uint32_t> words(static_cast<std::size_t>(sliceCount));
    if (!reader.readBytes(reinterpret_cast<char*>(words.data()), sliceCount * 4))
        return false;
    contents.pitch.resize(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const uint32_t word = qFromLittleEndian(words[i]);
        float value;
        std::memcpy(&value, &word, sizeof value);
        // Returning here leaves contents partly filled, as do the earlier refusals, so a caller
        // may use it only after true.
        if (!std::isfinite(value))
            return false;
        contents.pitch[i] = value;
    }
    return true;
}

bool write(const QString& path, const Contents& contents)
{
    QByteArray bytes;
    // The fixed fields take 32 bytes: four of 4 and two lengths of 8. With 10 bytes of text and
    // 100 slices that makes 32 + 10 + 400 = 442.
    bytes.reserve(static_cast<qsizetype>(32 + contents.settingsText.size() + 4 * contents.pitch.size()));
    appendValue(bytes, contents.version);
    appendValue(bytes, contents.sampleRate);
    appendValue(bytes, contents.windowSize);
    appendValue(bytes, contents.hop);
    appendValue(bytes, static_cast<uint64_t>(contents.settingsText.size()));
    bytes.append(contents.settingsText.data(), static_cast<qsizetype>(contents.settingsText.size()));
    appendValue(bytes, static_cast<uint64_t>(contents.pitch.size()));
    for (float value : contents.pitch) {
        uint32_t word;
        std::memcpy(&word, &value, sizeof word);
        appendValue(bytes, word);
    }

    QString reason;
    return IO::writeWholeFile(path, bytes, reason);
}

} // namespace PitchCacheFile
