/*
 * Judges a save target by where its parent folder really lies once links are resolved, since a
 * path can look inside by its text while a linked folder leads out, and then deals with a link at
 * the file's own place.
 */
#include "Session/Projects/ProjectSaveTarget.h"

#include "Core/Log/Logger.h"
#include "Session/Projects/MediaFileInfo.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool prepareProjectSaveTarget(const std::string& folder, const std::string& target)
{
    const fs::path path = fs::absolute(target);
    std::error_code error;
    // A failure here needs no check of its own: canonical below fails for a parent that does not
    // exist.
    fs::create_directories(path.parent_path(), error);
    const fs::path base = fs::canonical(folder, error);
    const fs::path parent = error ? fs::path() : fs::canonical(path.parent_path(), error);
    if (error || !liesWithinFolder(parent, base)) {
        Logger::logf(1, "Save Project: '%s' lies outside the project folder '%s'; nothing is written there.",
            target.c_str(), folder.c_str());
        return false;
    }
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return true;
    const fs::path resolved = fs::canonical(path, error);
    if (!error && fs::is_regular_file(resolved, error) && liesWithinFolder(resolved, base))
        return true;
    Logger::logf(2, "Save Project: '%s' was a link leading out of the project folder; a file of the project takes "
                    "its place.",
        target.c_str());
    fs::remove(path, error);
    return !error;
}
