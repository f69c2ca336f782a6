#pragma once

#include <string>
#include <vector>

// Keeps the files of an earlier project that a save into the same folder replaces: "project.xml"
// and the rendered tracks "media/audio.wav" and "media/reference.wav". Each is kept under a second
// name (a hard link, or a copy where the file system has none) while the save runs; a save that
// ends without commit(), by a false result or an exception, puts them back, so that the folder
// still holds the earlier project whole. A folder without "project.xml" keeps nothing.
// Main thread only; one backup per save.
class ProjectFolderBackup {
public:
    explicit ProjectFolderBackup(const std::string& folder);
    ~ProjectFolderBackup();
    ProjectFolderBackup(const ProjectFolderBackup&) = delete;
    ProjectFolderBackup& operator=(const ProjectFolderBackup&) = delete;

    // False when a file of the earlier project could not be kept: the save must not go on.
    bool isReady() const { return m_ready; }
    // The save succeeded: the kept files are removed.
    void commit();

private:
    struct Kept {
        std::string original;
        std::string kept;
    };

    std::string m_folder;
    std::vector<Kept> m_kept;
    bool m_ready = true;
    bool m_committed = false;
};
