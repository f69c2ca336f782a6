#pragma once

#include <cstdint>
#include <string>

class DataManager;
class DocumentVideoStore;
class FileManager;
class ProjectFile;

// The checks that a project folder passes before anything reads audio through what its
// "project.xml" says: the numbers of the manifests and placements within what their use can take,
// the edit lists against their own rules and against the files they name, and the media that the
// entries name inside the folder (links followed, regular files only; nothing is opened here).
// Each check that fails logs "Project '<folder>' is refused: <element>: <fault>" and returns false;
// the open then stops and returns false.
// Main thread only, during the open.
class ProjectCheck {
public:
    explicit ProjectCheck(std::string folder);

    // The records as read, before any file is opened. reference and video are the edit lists read
    // for those tracks, or none.
    bool records(const ProjectFile& project, const DataManager& primary, const DataManager* reference,
        const DataManager* video) const;
    // After the store's files were restored: every block of its edit list reads inside its file.
    bool fileLengths(const char* element, FileManager& store) const;
    // After the video files were registered: the video is no longer than the audio tracks and the
    // registered video files can fill (a video block may show nothing).
    bool videoLength(DocumentVideoStore& store, int32_t audioLength) const;

    // File numbers that a store can take and still number its next files.
    static constexpr int32_t largestFileNumber = 1 << 30;
    // Sample rates that a manifest may ask an imported take to be converted to (0: the file's own).
    static constexpr int32_t highestSampleRate = 768000;

private:
    bool refuse(const std::string& element, const std::string& fault) const;
    std::string embeddedFault(const std::string& relative) const;
    std::string referenceFault(const std::string& srcPath, const std::string& relative) const;

    std::string m_folder;
};
