#pragma once

// Path text and path tests. Paths use "/" as the separator; narrow strings
// hold UTF-8. Nothing here changes the file system.
//
// Threads: stateless apart from the stored bundle path (see
// ApplicationFolders.h); any thread.

#include <QString>

#include <string>

namespace IO {

QString toForwardSlashes(const QString& path);
// "/" appended unless the path ends in "/" or a backslash; "" stays "".
QString withTrailingSlash(const QString& path);
// "/" appended unless the path ends in "/"; "" becomes "/".
std::string withTrailingSlash(const std::string& path);
// Trailing "/" and backslashes removed while more than one character is left.
QString withoutTrailingSlash(const QString& path);
std::string withoutTrailingSlash(const std::string& path);

QString absoluteFilePath(const QString& path);
std::string absoluteFilePath(const std::string& path);
// The absolute folder holding the path.
QString absoluteFolder(const QString& path);
// As above; the complete base name goes to baseNameOut when given.
std::string absoluteFolder(const char* path, std::string* baseNameOut = nullptr);
std::string absoluteFolderWithoutSlash(const std::string& path);
// Links, "." and ".." resolved; empty when nothing exists there.
std::string canonicalFilePath(const std::string& path);
// The canonical folder path (else the absolute one) without a final "/";
// the root becomes "".
QString normalizedFolder(const QString& path);
// The folder of an existing file, else the path itself; absolute, with "/".
QString containingFolder(const QString& path);
// target relative to the folder holding base.
std::string relativePath(const char* base, const char* target);

QString fileName(const QString& path);
QString fileSuffix(const QString& path);
std::string fileSuffix(const char* path);
// The file name when withSuffix is set, else the complete base name.
std::string fileBaseName(const char* path, bool withSuffix);
// Drive (always empty here), absolute folder with a final "/", complete base
// name and suffix.
void splitPath(
    const char* path, std::string& drive, std::string& folder, std::string& baseName, std::string& suffix);
// The path with its last suffix replaced (suffix given without its dot).
QString replaceSuffix(const QString& path, const QString& suffix);
std::string replaceSuffix(const char* path, const char* suffix);

// The system's temporary folder with a final "/".
std::string tempFolder();
// The system's temporary folder without a final "/".
QString tempPath();

// Both absolute, trailing slashes removed, then compared byte for byte.
bool samePath(const std::string& a, const std::string& b);
bool isRelativePath(const std::string& path);
// path is folder itself or lies below it (letter case ignored).
bool isInsideFolder(const QString& folder, const QString& path);
// Inside "/Applications" or the running application's bundle.
bool isInApplicationFolders(const QString& path);
// Whether the nearest existing folder on the way up from path is writable.
bool isWritableLocation(const QString& path);
// Not empty, not in the application folders, and writable.
bool isUsableFolder(const QString& path);

} // namespace IO
