/*
 * Settles a project folder from a journal. recover() reads the one on disk or, when there is none
 * it can read, builds one from the ".previous" files it finds, and passes it to apply(), which
 * ProjectFolderBackup also calls directly. apply() handles the kept files, then the made ones,
 * then sweeps partial files, syncs the folders it changed and removes the journal last. Paths from
 * the journal go through inside() before a kept or made file is touched.
 */
#include "Session/Projects/ProjectFolderRecovery.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/TextFiles.h"
#include "Core/Log/Logger.h"
#include "Session/Projects/MediaFileInfo.h"
#include "Session/Projects/ProjectSaveJournal.h"

#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// What a save of an earlier release kept beside the files it replaced.
const char* const kKeptByEarlierRelease[] = { "project.xml", "media/audio.wav", "media/reference.wav" };

bool isRandomPart(const std::string& text)
{
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// ".<name>.XXXXXX.partial", as a partial file beside its target is named.
bool isPartialName(const std::string& name)
{
    static const std::string tail = ".partial";
    // A dot, six random characters and the eight of ".partial". In ".a.wav.Ab12Cd.partial", 21
    // long, the dot is looked for at 21 - 15 = 6, and the length test leaves at least one
    // character for the name.
    constexpr size_t kRandomAndTail = 1 + 6 + 8;
    return name.size() > 1 + kRandomAndTail && name[0] == '.'
        && name.compare(name.size() - tail.size(), tail.size(), tail) == 0
        && name[name.size() - kRandomAndTail] == '.'
        && isRandomPart(name.substr(name.size() - kRandomAndTail + 1, 6));
}

// ".<name>.XXXXXX", as a copy that replaces a file is named until it does.
bool isReplacingCopyOf(const std::string& entry, const std::string& name)
{
    // For "audio.wav" the prefix has 11 characters, so ".audio.wav.x7Kq2Z" with its 17 matches.
    const std::string prefix = "." + name + ".";
    return entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0
        && isRandomPart(entry.substr(prefix.size()));
}

bool exists(const fs::path& path)
{
    // Looks at the name itself, so a link whose target is gone still counts as existing.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    // Two hard links are equivalent without reading; a kept file made as a whole copy is a file of
    // its own and is compared by contents.
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    std::string first;
    std::string second;
    try {
        return IO::readBinaryFile(a.c_str(), first) && IO::readBinaryFile(b.c_str(), second)
            && first == second;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

ProjectFolderRecovery::ProjectFolderRecovery(std::string folder)
    : m_folder(std::move(folder))
{
}

ProjectFolderRecovery::Outcome ProjectFolderRecovery::recover()
{
    ProjectSaveJournal journal;
    const ProjectSaveJournal::Reading reading = journal.read(m_folder);
    if (reading == ProjectSaveJournal::Reading::Unreadable)
        Logger::logf(2,
            "Project '%s': the journal of an unfinished save cannot be read; the project file decides.",
            m_folder.c_str());
    // An unreadable journal may have been filled in part, so it is replaced as a whole.
    if (reading != ProjectSaveJournal::Reading::Read)
        journal = keptByEarlierRelease();
    // Runs with empty lists too, to clear partial files and a journal that could not be read.
    apply(journal);
    if (journal.kept.empty() && journal.made.empty())
        return Outcome::Whole;
    if (journal.state == ProjectSaveJournal::State::Back) {
        Logger::logf(2, "Project '%s': a save into it did not finish; the earlier project was put back.",
            m_folder.c_str());
        return Outcome::Back;
    }
    Logger::logf(2, "Project '%s': a save into it had written the new project whole; the files it kept went.",
        m_folder.c_str());
    return Outcome::Forward;
}

void ProjectFolderRecovery::apply(const ProjectSaveJournal& journal)
{
    const bool back = journal.state == ProjectSaveJournal::State::Back;
    // These are swept for partial files even when the journal names nothing in them; changed
    // collects the folders to sync.
    std::set<std::string> folders { m_folder, m_folder + "/media", m_folder + "/media/video" };
    std::set<std::string> changed;
    std::error_code error;
    for (const std::string& relative : journal.kept) {
        const std::string path = inside(relative);
        const std::string kept
            = path.empty() ? std::string() : ProjectSaveJournal::keptPath(m_folder, relative);
        if (kept.empty())
            continue;
        const std::string parent = fs::path(path).parent_path().string();
        folders.insert(parent);
        // Absent when the save stopped before keeping it or an earlier run has dealt with it.
        if (!exists(kept))
            continue;
        // A file the save never replaced is still the kept one (renaming a link over itself
        // would leave both names).
        if (back && !fs::equivalent(kept, path, error))
            fs::rename(kept, path, error);
        else
            fs::remove(kept, error);
        // rename and remove clear error on success, so one set by equivalent, as when the original
        // is missing, does not count here.
        if (error)
            Logger::logf(1, "Project '%s': could not %s '%s': %s", m_folder.c_str(),
                back ? "put back" : "remove", kept.c_str(), error.message().c_str());
        changed.insert(parent);
    }
    for (const std::string& relative : journal.made) {
        const std::string path = inside(relative);
        if (path.empty())
            continue;
        const std::string parent = fs::path(path).parent_path().string();
        folders.insert(parent);
        if (back && fs::remove(path, error))
            changed.insert(parent);
    }
    for (const std::string& folder : folders)
        if (removePartialFiles(folder, journal))
            changed.insert(folder);
    // The renames and removals must be on disk before the journal goes, or a crash could lose both
    // a rename and the record needed to repeat it.
    for (const std::string& folder : changed)
        IO::syncFolder(folder);
    // The journal goes last: until then a run that stops here does the same again.
    if (fs::remove(ProjectSaveJournal::pathIn(m_folder), error))
        IO::syncFolder(m_folder);
}

bool ProjectFolderRecovery::removePartialFiles(
    const std::string& folder, const ProjectSaveJournal& journal) const
{
    // A folder that leads out of the project is not searched.
    std::error_code error;
    // Both paths are resolved, so a "media" that links elsewhere fails the test, and a folder that
    // does not exist ends here through error.
    const fs::path base = fs::canonical(m_folder, error);
    const fs::path resolved = error ? fs::path() : fs::canonical(folder, error);
    if (error || !liesWithinFolder(resolved, base) || !fs::is_directory(resolved, error))
        return false;
    std::vector<std::string> names;
    for (const std::vector<std::string>* list : { &journal.kept, &journal.made })
        for (const std::string& relative : *list)
            names.push_back(fs::path(relative).filename().string());
    bool removed = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        bool partial = isPartialName(name);
        for (const std::string& listed : names)
            partial = partial || isReplacingCopyOf(name, listed);
        if (partial && !entry.is_directory(error) && fs::remove(entry.path(), error))
            removed = true;
    }
    return removed;
}

std::string ProjectFolderRecovery::inside(const std::string& relative) const
{
    const fs::path path(relative);
    bool named = !relative.empty() && path.is_relative();
    // Refuses "media/../x", "media/./x" and "media/", whose last part is empty.
    for (const fs::path& part : path)
        named = named && !part.empty() && part != "." && part != "..";
    // An empty path has named false by now, so its begin() is not dereferenced.
    named = named && (relative == "project.xml" || *path.begin() == "media");
    std::error_code error;
    const fs::path base = fs::canonical(m_folder, error);
    // The parts that do not exist yet are no links.
    const fs::path parent = error || !named
        ? fs::path()
        : fs::weakly_canonical((fs::path(m_folder) / path).parent_path(), error);
    if (!named || error || !liesWithinFolder(parent, base)) {
        Logger::logf(2,
            "Project '%s': the journal names '%s', which is no file of the project; it is left alone.",
            m_folder.c_str(), relative.c_str());
        return {};
    }
    // Returned unresolved, so that a link in the file's place is itself renamed or removed, not
    // what it points to.
    return (fs::path(m_folder) / path).string();
}

ProjectSaveJournal ProjectFolderRecovery::keptByEarlierRelease() const
{
    ProjectSaveJournal journal;
    for (const char* relative : kKeptByEarlierRelease)
        if (exists(ProjectSaveJournal::keptPath(m_folder, relative)))
            journal.kept.push_back(relative);
    const std::string projectFile = m_folder + "/project.xml";
    const std::string keptProjectFile = ProjectSaveJournal::keptPath(m_folder, "project.xml");
    // With no kept files at all this gives Forward, and recover() still reports Whole because both
    // lists are empty.
    journal.state = exists(keptProjectFile) && sameFile(keptProjectFile, projectFile)
        ? ProjectSaveJournal::State::Back
        : ProjectSaveJournal::State::Forward;
    return journal;
}
