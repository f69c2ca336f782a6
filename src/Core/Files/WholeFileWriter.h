#pragma once

// The one way the program writes a whole file: it is complete or not written. The bytes go to a
// hidden partial file beside the target whose name fits the folder (PartialFile::reserve); a
// missing folder fails with its reason, as a file saved into a folder that went away is not saved.
// Every write and the close are checked, the file is synced, renamed over the target and the
// folder synced. On any failure the target keeps what it held,
// the partial file is removed, and errorString() gives the system's reason ("No space left on
// device", "File too large"). A target that is a symbolic link has the file it names replaced.
//
// Threads: one writer per file, used by one thread at a time; nothing is shared.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

#include <sys/types.h>

namespace IO {

class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    // Removes the partial file unless commit() succeeded.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // The rights the file has once in place (as chmod takes them); without this it keeps those of
    // the file it replaces, or has a new file's under the umask.
    void setPermissions(mode_t mode);
    // Makes the partial file; false, with the reason, when it cannot.
    bool open();
    // Appends the bytes; false when any could not be written. After a failure every later call
    // fails and the first reason stays.
    bool write(const char* data, size_t size);
    bool write(const QByteArray& data);
    // Syncs the partial file, closes it, renames it over the target and syncs the folder; false,
    // with the reason, when any step fails.
    bool commit();
    // Why the first failed step failed; empty while none did.
    QString errorString() const;

private:
    bool fail();
    void discard();

    std::string m_target;
    std::string m_partial;
    std::optional<mode_t> m_mode;
    int m_fd = -1;
    bool m_failed = false;
    bool m_committed = false;
    std::string m_reason;
};

// The whole-buffer form: opens, writes the bytes and commits. False, with the reason, when any
// step fails.
bool writeWholeFile(const QString& path, const QByteArray& data, QString& reason);

} // namespace IO
