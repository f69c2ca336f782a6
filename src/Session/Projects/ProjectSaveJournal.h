#pragma once

#include <string>
#include <vector>

// The journal of a save over an earlier project, ".project.xml.journal" at the top of the folder
// while the save runs. It says which project the folder is to open as, should the save stop
// before its end:
// - Back, the earlier one: written before the save keeps or writes a file it names, so that
//   whatever the save replaced can be put back.
// - Forward, the new one: written once the new "project.xml" and the media it names are in place
//   and synced.
// kept names the files of the earlier project that the save replaces; each is kept beside itself
// (keptPath) before it is replaced. made names the files the save writes where the earlier
// project had none. Paths are relative to the project folder.
// Main thread only.
class ProjectSaveJournal {
public:
    enum class State { Back, Forward };
    enum class Reading { Missing, Read, Unreadable };

    State state = State::Back;
    std::vector<std::string> kept;
    std::vector<std::string> made;

    // Reads the folder's journal into this one.
    Reading read(const std::string& folder);
    // Writes the journal whole over the folder's, synced with the folder; false with the system's
    // reason when it could not be.
    bool write(const std::string& folder, std::string& reason) const;

    static std::string pathIn(const std::string& folder);
    // Where the earlier file at the relative path is kept while a save replaces it
    // ("<name>.previous" beside it); empty when no such name fits there.
    static std::string keptPath(const std::string& folder, const std::string& relative);
};
