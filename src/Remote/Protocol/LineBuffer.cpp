/*
 * Cuts arriving bytes into lines and keeps the unfinished tail for the next call. A piece first
 * completes the line left open in m_buffer, then whole lines are taken straight from the input,
 * and what follows the last line feed is stored. Passing the cap stops the work until reset,
 * though lines finished earlier in the same call are still returned.
 */
#include "Remote/Protocol/LineBuffer.h"

#include <cstring>

namespace {

bool isBlank(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

const char* findLineFeed(const char* data, qsizetype size)
{
    // An empty piece may come with a null pointer, which memchr must not be given even for size
    // zero.
    return size > 0 ? static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(size))) : nullptr;
}

} // namespace

LineBuffer::LineBuffer(int32_t maxLineBytes)
    : m_maxLineBytes(maxLineBytes)
{
}

QList<QByteArray> LineBuffer::feed(const QByteArray& bytes)
{
    return feed(bytes.constData(), bytes.size());
}

QList<QByteArray> LineBuffer::feed(const char* data, qsizetype size)
{
    QList<QByteArray> lines;
    if (overflowed)
        return lines;
    qsizetype start = 0;
    if (!m_buffer.isEmpty()) {
        // The open line goes on; it holds no line feed yet.
        const char* feed = findLineFeed(data, size);
        const qsizetype length = feed ? feed - data : size;
        // With "ab" held and a cap of 4, "cd\nef" gives length 2, just fits, yields "abcd" and
        // leaves start at 3, on "ef".
        if (m_buffer.size() + length > m_maxLineBytes) {
            overflow();
            return lines;
        }
        m_buffer.append(data, length);
        if (!feed)
            return lines;
        take(m_buffer.constData(), m_buffer.size(), lines);
        m_buffer.clear();
        start = length + 1;
    }
    // Whole lines are cut from the bytes as they came, without a copy into the buffer first.
    while (const char* feed = findLineFeed(data + start, size - start)) {
        const qsizetype length = feed - (data + start);
        if (length > m_maxLineBytes) {
            overflow();
            return lines;
        }
        take(data + start, length, lines);
        start += length + 1;
    }
    // The unfinished tail is checked as well, so a line that never ends is stopped at the cap.
    if (size - start > m_maxLineBytes) {
        overflow();
        return lines;
    }
    m_buffer.append(data + start, size - start);
    return lines;
}

void LineBuffer::take(const char* line, qsizetype length, QList<QByteArray>& lines)
{
    if (length > 0 && line[length - 1] == '\r')
        --length;
    if (!isBlank(line, length))
        lines.append(QByteArray(line, length));
}

void LineBuffer::overflow()
{
    overflowed = true;
    m_buffer.clear();
}

void LineBuffer::reset()
{
    m_buffer.clear();
    overflowed = false;
}
