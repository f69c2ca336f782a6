#pragma once

#include <QString>

// Where the socket of a remote-control name lives: in $XDG_RUNTIME_DIR when
// that is a folder of ours with mode 0700, else in "tonaspect-sockets-<uid>" under
// the temp folder, which we create with mode 0700 and refuse when it is a
// link, someone else's, or open to others. The name must be a plain file name.
// Clients connect to the same path.
// Threads: any.
namespace RemoteSocketPath {

// The socket's full path, or an empty text with the reason in error.
QString resolve(const QString& name, QString* error);

// Whether the folder exists, is no symbolic link, belongs to this user and
// gives no access to group or others.
bool isPrivateFolder(const QString& folder);

} // namespace RemoteSocketPath
