#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Moves the unsaved audio of a session that ended unexpectedly out of the recording temp folder
// into a dated folder under the rescue root, with a "session.xml" that says which file is which.
// Main thread, during start-up before any document opens; each call stands alone.
namespace CrashRescue {

struct SessionFile {
    int32_t number = 0;
    std::string path;
    bool temporary = false;
};

struct Session {
    std::string originalFile;
    std::string sessionData;
    std::vector<SessionFile> files;
    int32_t loadedFileNumber = -1;
    int32_t recordedFileNumber = -1;
    int32_t recordedFileSize = 0;
};

// "Tonaspect Video Recovered Files" in the user's Documents folder; empty, with the error
// logged, when there is no Documents folder (the files then stay in the temp folder).
QString rescueRoot();
// The rescue folder with "/" separators; empty when nothing was rescued (an empty rescue root,
// no file to move, or no move that succeeded).
QString crashRescue(const QString& rescueRoot, const QString& tempFolder, const Session& session);
// name, else "base (n).ext" for n = 2, 3, ..., whichever does not exist in the folder yet.
QString uniqueNameInFolder(const QString& folder, const QString& name);
// Sets the sizes of a WAV file whose data chunk was never closed (its size field still 0, or
// that of an earlier length) to the samples the file holds.
void completeUnclosedWavHeader(const QString& path);

} // namespace CrashRescue
