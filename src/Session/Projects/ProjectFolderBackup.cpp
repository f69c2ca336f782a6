#include "Session/Projects/ProjectFolderBackup.h"

#include "Core/Log/Logger.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

ProjectFolderBackup::ProjectFolderBackup(const std::string& folder)
    : m_folder(folder)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::path(folder) / "project.xml", error))
        return;
    for (const char* name : { "project.xml", "media/audio.wav", "media/reference.wav" }) {
        const fs::path original = fs::path(folder) / name;
        if (!fs::is_regular_file(original, error))
            continue;
        const fs::path kept = original.string() + ".previous";
        fs::remove(kept, error);
        fs::create_hard_link(original, kept, error);
        if (error)
            fs::copy_file(original, kept, fs::copy_options::overwrite_existing, error);
        if (error) {
            Logger::logf(1, "Save Project: could not keep '%s' of the earlier project: %s", original.c_str(),
                error.message().c_str());
            m_ready = false;
            return;
        }
        m_kept.push_back({ original.string(), kept.string() });
    }
}

ProjectFolderBackup::~ProjectFolderBackup()
{
    if (m_committed)
        return;
    std::error_code error;
    bool restored = true;
    for (const Kept& file : m_kept) {
        // A file the save never replaced is still the kept one (renaming a link over itself
        // would leave both names).
        if (fs::equivalent(file.kept, file.original, error)) {
            fs::remove(file.kept, error);
            continue;
        }
        fs::rename(file.kept, file.original, error);
        if (error) {
            restored = false;
            Logger::logf(1, "Save Project: could not put back '%s' of the earlier project (kept as '%s'): %s",
                file.original.c_str(), file.kept.c_str(), error.message().c_str());
        }
    }
    if (restored && !m_kept.empty() && m_ready)
        Logger::logf(2, "Save Project: the save into '%s' failed; the earlier project there was kept.",
            m_folder.c_str());
}

void ProjectFolderBackup::commit()
{
    std::error_code error;
    for (const Kept& file : m_kept)
        fs::remove(file.kept, error);
    m_committed = true;
}
