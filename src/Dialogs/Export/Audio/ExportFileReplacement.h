#pragma once

#include <QString>

#include <functional>
#include <string>

class MediaProgressListener;

// Writes an export through a temporary file beside the target, so that a failed, cancelled or
// truncated write (a full disk, a file-size limit) never leaves a partial target, and a file that
// an open document's store still reads is replaced only by a rename once the new one is
// complete: the store keeps reading the old file. Main thread; blocks while write runs.
namespace ExportFileReplacement {

// A free name in the target's folder, hidden, with the target's extension (the writers choose
// the format by it) and its stem cut where the whole name would be too long; empty when the
// folder cannot be written.
QString temporaryPathFor(const QString& target);

// Runs write on a temporary path, then syncs it, renames it over the target and syncs the folder.
// False, with the temporary file removed, any old target untouched and the reason logged, when
// write fails or a later step does; the listener (may be null) hears why the rename failed.
bool writeThroughTemporary(const QString& target, const std::function<bool(const std::string& path)>& write,
    MediaProgressListener* listener);

} // namespace ExportFileReplacement
