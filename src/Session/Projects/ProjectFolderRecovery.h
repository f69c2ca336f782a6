#pragma once

#include <string>

class ProjectSaveJournal;

// Makes a project folder that a save left unfinished one whole project again, the earlier one or
// the new one, and removes what the save left beside it: the journal, the files kept as
// "<name>.previous" and hidden partial files (".<name>.XXXXXX.partial").
// - With a journal (ProjectSaveJournal), its state decides. Back: each kept file goes back to its
//   place and the files the save made go. Forward: the kept files go.
// - Without one, files kept by a save of an earlier release ("project.xml", "media/audio.wav" and
//   "media/reference.wav", each with ".previous") are decided by "project.xml": while it is the
//   kept one, the save never replaced it and the kept files go back; otherwise the new project
//   was written whole and stays.
// Entries of a journal that lead out of the folder are skipped. Every road that opens or restores
// a project folder runs recover() first, and a save before it keeps anything, so that a folder
// opens as the earlier or the new project, whenever the save stopped.
// Main thread only.
class ProjectFolderRecovery {
public:
    enum class Outcome {
        Whole, // nothing of an unfinished save was found
        Back, // the earlier project was put back
        Forward, // the new project stays
    };

    explicit ProjectFolderRecovery(std::string folder);

    // Reads the folder's journal (or the files an earlier release kept), carries it out and logs
    // what it did.
    Outcome recover();
    // Carries out the journal of a save of this run as its state says, and removes it.
    void apply(const ProjectSaveJournal& journal);

private:
    // A journal entry that names a file inside the folder: its path, else empty.
    std::string inside(const std::string& relative) const;
    // The journal that the files kept by an earlier release's save stand for.
    ProjectSaveJournal keptByEarlierRelease() const;
    // Removes the hidden partial files in the folder (one of the project's); whether there were any.
    bool removePartialFiles(const std::string& folder, const ProjectSaveJournal& journal) const;

    std::string m_folder;
};
