#pragma once

// File and folder operations. They answer with a result and do not throw;
// only moveFile writes to the log. An empty folder path is refused by the
// operations that remove or clear folders. Copies are written whole through
// IO::WholeFileWriter: a target keeps what it held until the copy is complete
// and on disk, and a move removes its source only then.
//
// Threads: stateless; any thread, one operation per path at a time.

#include <QString>

#include <cstdint>
#include <string>

namespace IO {

bool fileExists(const QString& path);
bool fileExists(const char* path);
bool fileExists(const std::string& path);
bool removeFile(const QString& path);
bool removeFile(const char* path);
bool removeFile(const std::string& path);
// False when nothing exists at the path.
bool moveToTrash(const QString& path);

// Removes the folder with everything in it; true also when it did not exist.
bool removeFolder(const QString& path);
bool removeFolder(const char* path);
bool removeFolder(const std::string& path);
// Removes every entry, hidden ones too, and keeps the folder; false when the
// folder is missing or an entry could not be removed.
bool clearFolder(const QString& path);
// Removes empty, non-hidden subfolders bottom-up; keeps the folder itself.
void removeEmptySubfolders(const QString& path);

// Creates the folder holding the path (a path ending in "/" names that
// folder itself) with all missing parents; true when it exists afterwards.
bool createParentFolder(const char* path);
// As createParentFolder; with checkWritable, also true only when writable.
bool makeWritableFolder(const QString& path, bool checkWritable);
// Creates the path itself as a folder with all missing parents.
bool makePath(const QString& path);

// Without replace an existing target makes the copy fail.
bool copyFile(const std::string& source, const std::string& target, bool replace);
bool copyFile(const QString& source, const QString& target, bool replace);
// Copies the source into the folder under its own name; without replace an
// existing target is left alone.
void copyFileToFolder(const QString& source, const QString& folder, bool replace);
// Without replace an existing new path makes the rename fail.
bool renameFile(const std::string& oldPath, const std::string& newPath, bool replace);
// Rename, else copy and remove; never overwrites. Logs a failure.
bool moveFile(const QString& from, const QString& to);
// Copies the non-hidden files and subfolders; the target folder must exist.
bool copyFolder(const QString& sourceFolder, const QString& targetFolder, bool replace);

// Flushes the folder's own entries to disk, so that the names made, renamed or removed in it
// outlast a power cut. False, with errno set, when the folder cannot be opened or synced; a file
// system that cannot sync folders counts as synced.
bool syncFolder(const std::string& folder);

// Bytes of all files below the folder (hidden ones too, links not followed).
int64_t folderSize(const QString& path);
// Whether the volume holding the path is known; bytes available to the user.
bool freeSpace(const char* path, uint64_t& bytes);
// 1023B, 2KB, 10MB, 5120GB.
QString formatByteSize(int64_t bytes);

} // namespace IO
