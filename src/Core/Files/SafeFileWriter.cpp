/*
 * Wraps QSaveFile so that the first failure sticks: m_failed makes later write() and commit()
 * calls return false at once. The expected order is open(), any number of writes, then one
 * commit().
 */
#include "Core/Files/SafeFileWriter.h"

namespace IO {

SafeFileWriter::SafeFileWriter(const QString& path)
    : m_file(path)
{
}

bool SafeFileWriter::open()
{
    m_failed = false;
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_error = m_file.errorString();
    m_failed = true;
    return false;
}

bool SafeFileWriter::write(const char* data, qint64 size)
{
    if (m_failed || !m_file.isOpen())
        return false;
    // A size of zero or less writes nothing and counts as success.
    if (size > 0 && m_file.write(data, size) != size)
        return fail();
    return true;
}

bool SafeFileWriter::write(const QByteArray& data)
{
    return write(data.constData(), data.size());
}

bool SafeFileWriter::commit()
{
    if (m_failed || !m_file.isOpen())
        return false;
    // The buffered bytes are written here, where a failure can still be seen.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return fail();
    if (m_file.commit())
        return true;
    m_error = m_file.errorString();
    m_failed = true;
    return false;
}

QString SafeFileWriter::errorString() const
{
    return m_error;
}

bool SafeFileWriter::fail()
{
    // The error text is taken before cancelWriting(), which makes the save file discard its
    // content instead of replacing the target.
    m_error = m_file.errorString();
    m_failed = true;
    m_file.cancelWriting();
    return false;
}

} // namespace IO
