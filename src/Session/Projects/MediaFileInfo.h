#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

// A media file as recorded for finding it again: its path, and its size and modification time
// (milliseconds since 1970, UTC) when saved; both 0 when nothing exists at the path.
struct MediaFileInfo {
    explicit MediaFileInfo(const std::string& path);

    std::string path;
    int64_t size = 0;
    int64_t modified = 0;
};

// The path relative to the base folder; empty when either is empty, when the two lie on
// different volumes, or when no relative path can be made.
std::string relativeMediaPath(const std::string& path, const std::string& baseFolder);
// The root of the volume that holds the path or its nearest existing parent; empty when unknown.
QString volumeRootOf(const QString& path);
// Where a recorded file is now: the file at the relative path from the base folder when it
// exists (the absolute path when that is the same file), else the absolute path.
std::string resolveMediaPath(const std::string& absolute, const std::string& baseFolder, const std::string& relative);
// The file that an embedded entry names inside the project folder; empty when the entry is empty
// or absolute, or when it leads out of the folder (".." or a drive or root prefix).
std::string embeddedMediaPath(const std::string& projectFolder, const std::string& relative);
// Whether a path lies in the folder or is the folder itself, compared part by part; both are
// taken as given (resolve links first where they matter).
bool liesWithinFolder(const std::filesystem::path& path, const std::filesystem::path& folder);
