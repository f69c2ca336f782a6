#pragma once

#include <QString>
#include <QStringList>

// The folders that exports and saved files must never go into: "/Applications", the running
// program's own folder and its install prefix (the parent of a "bin" folder). Tests replace the
// list. Paths are compared canonically (absolute when missing), with "/" separators and without a
// trailing "/", ignoring letter case. Threads: the list is set on the main thread before use.
namespace AppLocations {

QStringList protectedFolders();
// An empty list restores the program's own.
void setProtectedFoldersForTesting(const QStringList& folders);
// path equals a protected folder or lies below one.
bool isProtected(const QString& path);
// The comparable form described above.
QString comparablePath(const QString& path);
// path equals folder or continues it after a "/" (both in comparable form).
bool isInside(const QString& folder, const QString& path);

} // namespace AppLocations
