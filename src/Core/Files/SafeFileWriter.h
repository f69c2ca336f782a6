#pragma once

// Writes a whole file through a temporary file beside it, which replaces the
// file only in commit() and only when every byte was written. QSaveFile alone
// buffers its writes and renames the temporary file even when the flush inside
// its commit fails, so a cut copy would replace the old file; this writer
// flushes and checks before it commits. A writer destroyed without a
// successful commit() removes its temporary file and leaves the old file as it
// was.
//
// Threads: one writer per file, used by one thread at a time.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace IO {

class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path);
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Creates the temporary file; false when it cannot be created.
    bool open();
    // False when any byte could not be written; later writes then fail too.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data);
    // Flushes, checks that nothing failed and renames the temporary file over
    // the path. False (and the old file kept) otherwise.
    bool commit();
    // Why the last call failed.
    QString errorString() const;

private:
    bool fail();

    QSaveFile m_file;
    bool m_failed = false;
    QString m_error;
};

} // namespace IO
