#include "Remote/Protocol/LineBuffer.h"

namespace {

bool isBlank(const QByteArray& line)
{
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

} // namespace

LineBuffer::LineBuffer(int32_t maxLineBytes)
    : m_maxLineBytes(maxLineBytes)
{
}

QList<QByteArray> LineBuffer::feed(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    if (overflowed)
        return lines;
    m_buffer.append(bytes);
    qsizetype start = 0;
    qsizetype searchFrom = m_scanned;
    for (;;) {
        const qsizetype feed = m_buffer.indexOf('\n', searchFrom);
        if (feed < 0)
            break;
        const qsizetype length = feed - start;
        if (length > m_maxLineBytes) {
            overflowed = true;
            m_buffer.clear();
            m_scanned = 0;
            return lines;
        }
        QByteArray line = m_buffer.mid(start, length);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!isBlank(line))
            lines.append(line);
        start = feed + 1;
        searchFrom = start;
    }
    m_buffer.remove(0, start);
    m_scanned = m_buffer.size();
    if (m_buffer.size() > m_maxLineBytes) {
        overflowed = true;
        m_buffer.clear();
        m_scanned = 0;
    }
    return lines;
}

void LineBuffer::reset()
{
    m_buffer.clear();
    m_scanned = 0;
    overflowed = false;
}
