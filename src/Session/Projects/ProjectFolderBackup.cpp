/*
 * Carries a save over an existing project one file at a time. prepare() first syncs the folders
 * that earlier writes touched, readies the target, and then keeps the file already there or lists
 * the new one in the journal; after that the caller writes it and calls written(). commit() syncs
 * once more and turns the journal forward, so it has to come after the last write. The destructor
 * hands the journal in memory, not the one on disk, to ProjectFolderRecovery::apply, which
 * finishes or undoes the save.
 */
#include "Session/Projects/ProjectFolderBackup.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/PartialFile.h"
#include "Core/Log/Logger.h"
#include "Session/Projects/ProjectFolderRecovery.h"
#include "Session/Projects/ProjectSaveTarget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Compares text, so a file has to come with the same spelling each time: "media/a.wav" and
// "media//a.wav" would count as two.
bool listed(const std::vector<std::string>& paths, const std::string& relative)
{
    return std::find(paths.begin(), paths.end(), relative) != paths.end();
}

// A whole copy under the kept name, for a file system without hard links.
bool copyWhole(const std::string& original, const std::string& kept, std::error_code& error)
{
    const std::string partial = PartialFile::reserve(kept);
    if (partial.empty()) {
        // An error code of value 0 reads as success in keep(), hence EIO where errno holds
        // nothing.
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return false;
    }
    if (fs::copy_file(original, partial, fs::copy_options::overwrite_existing, error)
        && PartialFile::commit(partial, kept))
        return true;
    // copy_file reports through error; when the commit failed instead, error is still clear and
    // the reason is taken from errno.
    if (!error)
        error = std::error_code(errno, std::generic_category());
    std::error_code ignored;
    fs::remove(partial, ignored);
    return false;
}

} // namespace

ProjectFolderBackup::ProjectFolderBackup(std::string folder, StepObserver observer)
    : m_folder(std::move(folder))
    , m_observer(std::move(observer))
{
    std::error_code error;
    if (!fs::is_regular_file(fs::path(m_folder) / "project.xml", error))
        return;
    // Comes before keep(), which deletes an existing kept file: after an unfinished save that may
    // be the last copy of the earlier project.
    ProjectFolderRecovery(m_folder).recover();
    m_earlierProject = true;
    m_ready = keep("project.xml");
}

ProjectFolderBackup::~ProjectFolderBackup()
{
    if (!m_earlierProject)
        return;
    if (!m_committed)
        m_journal.state = ProjectSaveJournal::State::Back;
    ProjectFolderRecovery(m_folder).apply(m_journal);
    if (!m_committed && m_ready)
        Logger::logf(2, "Save Project: the save into '%s' failed; the earlier project there was kept.",
            m_folder.c_str());
}

bool ProjectFolderBackup::prepare(const std::string& relative, MadeFile made)
{
    const std::string target = m_folder + "/" + relative;
    if (!syncWritten() || !prepareProjectSaveTarget(m_folder, target))
        return false;
    // Its folder gets its name, and each folder made for it its own name in its parent.
    for (fs::path folder = fs::path(target).parent_path();; folder = folder.parent_path()) {
        // For "/p/media/video/a.wav" in "/p" this adds "/p/media/video", "/p/media" and "/p",
        // where the length test ends the walk.
        m_unsynced.insert(folder.string());
        if (folder.string().size() <= m_folder.size() || folder == folder.parent_path())
            break;
    }
    // A second write of a file in the same save must not keep it again: that would replace the
    // earlier project's copy with this save's own.
    if (!m_earlierProject || listed(m_journal.kept, relative) || listed(m_journal.made, relative))
        return true;
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error)))
        return keep(relative);
    if (made == MadeFile::Kept)
        return true;
    // Listed before it exists: if the save stops in between, undoing finds nothing to remove and
    // goes on.
    m_journal.made.push_back(relative);
    if (!writeJournal())
        return false;
    report(Step::JournalWritten, relative);
    return true;
}

void ProjectFolderBackup::written(const std::string& relative)
{
    report(Step::FileWritten, relative);
}

bool ProjectFolderBackup::commit()
{
    if (!syncWritten())
        return false;
    if (m_earlierProject) {
        m_journal.state = ProjectSaveJournal::State::Forward;
        if (!writeJournal()) {
            m_journal.state = ProjectSaveJournal::State::Back;
            return false;
        }
    }
    m_committed = true;
    report(Step::Committed, "project.xml");
    return true;
}

bool ProjectFolderBackup::writeJournal()
{
    std::string reason;
    if (m_journal.write(m_folder, reason))
        return true;
    Logger::logf(1, "Save Project: could not write the journal of the save into '%s' (%s)", m_folder.c_str(),
        reason.c_str());
    noteFailure(reason);
    return false;
}

bool ProjectFolderBackup::keep(const std::string& relative)
{
    const std::string original = m_folder + "/" + relative;
    const std::string kept = ProjectSaveJournal::keptPath(m_folder, relative);
    std::error_code error;
    // A file of that name is no keeping of this save: the journal must not name it yet.
    if (!kept.empty())
        fs::remove(kept, error);
    if (kept.empty() || error) {
        Logger::logf(1, "Save Project: could not keep '%s' of the earlier project: %s", original.c_str(),
            kept.empty() ? "its second name does not fit" : error.message().c_str());
        return false;
    }
    m_journal.kept.push_back(relative);
    if (!writeJournal())
        return false;
    report(Step::JournalWritten, relative);
    // A hard link shares its contents with the original, so the kept file stays unchanged as long
    // as the new one replaces the name and is not written in place.
    fs::create_hard_link(original, kept, error);
    if (error)
        copyWhole(original, kept, error);
    const std::string parent = fs::path(kept).parent_path().string();
    if (!error && !IO::syncFolder(parent))
        error = std::error_code(errno, std::generic_category());
    if (error) {
        Logger::logf(1, "Save Project: could not keep '%s' of the earlier project: %s", original.c_str(),
            error.message().c_str());
        noteFailure(error.message());
        return false;
    }
    report(Step::FileKept, relative);
    return true;
}

bool ProjectFolderBackup::syncWritten()
{
    // A failure leaves the set whole, so the next call syncs all of it again.
    for (const std::string& folder : m_unsynced) {
        if (!IO::syncFolder(folder)) {
            // Copied before logging, which may change errno.
            const std::string reason = std::strerror(errno);
            Logger::logf(1, "Save Project: could not sync the folder '%s' (%s)", folder.c_str(), reason.c_str());
            noteFailure(reason);
            return false;
        }
    }
    m_unsynced.clear();
    return true;
}

void ProjectFolderBackup::report(Step step, const std::string& relative) const
{
    if (m_observer)
        m_observer(step, relative);
}

void ProjectFolderBackup::noteFailure(const std::string& reason)
{
    if (m_failureReason.empty())
        m_failureReason = reason;
}
