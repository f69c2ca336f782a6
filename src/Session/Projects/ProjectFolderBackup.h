#pragma once

#include "Session/Projects/ProjectSaveJournal.h"

#include <functional>
#include <set>
#include <string>

// Makes a save into a project folder that holds an earlier project one step as its user meets
// it: killed or failed at any moment, the folder opens as the earlier project or, once commit()
// succeeded, as the new one.
// It first finishes what an unfinished save left there (ProjectFolderRecovery). Then, before the
// save writes a file (prepare), the journal names it (ProjectSaveJournal), and an earlier file
// there is kept under a second name (a hard link, or a whole copy where the file system has none),
// so that the earlier project can be put back. Each step is synced with its folder before the next
// one, and commit() turns the journal forward once the new "project.xml" is in place. The
// destructor carries the journal out: forward it removes the kept files, back it puts them back
// and removes the files the save made; either way the journal goes.
// A folder without "project.xml" keeps nothing; its writes are synced all the same.
// Main thread only; one backup per save.
class ProjectFolderBackup {
public:
    enum class Step {
        JournalWritten, // the journal names one more file
        FileKept, // an earlier file is kept beside itself
        FileWritten, // a file of the new project is in place
        Committed, // the journal turned forward: the folder now opens as the new project
    };
    // Sees each step as it is done, with the path (in the folder) it concerns.
    using StepObserver = std::function<void(Step, const std::string& relative)>;
    // What an undone save does with a file it made where the earlier project had none.
    enum class MadeFile { Removed, Kept };

    ProjectFolderBackup(std::string folder, StepObserver observer);
    ~ProjectFolderBackup();
    ProjectFolderBackup(const ProjectFolderBackup&) = delete;
    ProjectFolderBackup& operator=(const ProjectFolderBackup&) = delete;

    // False when the earlier project could not be kept: the save must not go on.
    bool isReady() const { return m_ready; }
    // Readies the file at the relative path for writing, after the earlier writes are synced: the
    // write stays inside the folder (prepareProjectSaveTarget), and an earlier file there is kept.
    // False (logged) when the save must not write it.
    bool prepare(const std::string& relative, MadeFile made = MadeFile::Removed);
    // The file at the relative path is written and in place.
    void written(const std::string& relative);
    // The new "project.xml" is written: once it and its media are synced, the journal turns
    // forward. False (logged) when that fails; the earlier project is then put back.
    bool commit();
    // Why the first step that failed did, in the system's words ("No space left on device");
    // empty while none did, or when it had no such reason.
    const std::string& failureReason() const { return m_failureReason; }

private:
    bool writeJournal();
    bool keep(const std::string& relative);
    bool syncWritten();
    void report(Step step, const std::string& relative) const;
    void noteFailure(const std::string& reason);

    std::string m_folder;
    StepObserver m_observer;
    ProjectSaveJournal m_journal;
    // The folders that got names since they were last synced.
    std::set<std::string> m_unsynced;
    bool m_earlierProject = false;
    bool m_ready = true;
    bool m_committed = false;
    std::string m_failureReason;
};
