/*
 * Tests a project's records in stages while it is being opened. Helpers return a fault as text,
 * with an empty string meaning that the value passes, and the public checks hand the first fault
 * found to one function that logs it and yields false. The records are tested first, from manifest
 * numbers through file entries to edit lists and placements, because later steps rely on earlier
 * ones. The two length checks need files that are already restored or registered.
 */
#include "Session/Projects/ProjectCheck.h"

#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/EditListCheck.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Session/Projects/MediaFileInfo.h"
#include "Session/Projects/ProjectFile.h"
#include "Session/Video/DocumentVideoStore.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Kept as 64 bits so that sums of frame numbers can be compared with it without overflowing.
constexpr int64_t kLargestFrame = std::numeric_limits<int32_t>::max();

std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Both bounds are allowed values. The 64-bit parameters let 32-bit attributes be tested without
// conversion loss.
std::string rangeFault(const char* attribute, int64_t value, int64_t lowest, int64_t highest)
{
    if (value >= lowest && value <= highest)
        return {};
    return std::string(attribute) + " " + std::to_string(value) + " is not within " + std::to_string(lowest) + " to "
        + std::to_string(highest);
}

std::string headerFault(const MediaManifest& manifest)
{
    for (const std::string& fault : { rangeFault("loadedFile", manifest.loadedFile, 0, ProjectCheck::largestFileNumber),
             rangeFault("recordedFile", manifest.recordedFile, 0, ProjectCheck::largestFileNumber),
             rangeFault("recordedSize", manifest.recordedSize, 0, kLargestFrame),
             rangeFault("samplingRate", manifest.samplingRate, 0, ProjectCheck::highestSampleRate) }) {
        if (!fault.empty())
            return fault;
    }
    return {};
}

} // namespace

ProjectCheck::ProjectCheck(std::string folder)
    : m_folder(std::move(folder))
{
}

// Returns false in every case, so a check can log and fail in one return statement.
bool ProjectCheck::refuse(const std::string& element, const std::string& fault) const
{
    Logger::logf(2, "Project '%s' is refused: %s: %s", m_folder.c_str(), element.c_str(), fault.c_str());
    return false;
}

std::string ProjectCheck::embeddedFault(const std::string& relative) const
{
    // The text is tested before the disk is touched, which already stops absolute entries and
    // those that climb out with "..".
    const std::string lexical = embeddedMediaPath(m_folder, relative);
    if (lexical.empty())
        return "path " + quoted(relative) + " lies outside the project folder";
    // status() and canonical() follow links with stat(2) and realpath(3); nothing is opened, so a
    // FIFO cannot block here.
    std::error_code error;
    const fs::file_status status = fs::status(lexical, error);
    // A file that does not exist is no fault here; only what is present is tested for where it
    // leads and what it is.
    if (!fs::exists(status))
        return {};
    const fs::path resolved = fs::canonical(lexical, error);
    std::error_code folderError;
    const fs::path folder = fs::canonical(m_folder, folderError);
    // The folder is resolved as well, since a project opened through a link would otherwise never
    // contain its own files. An entry media/a.wav that links to /other/a.wav passes the text test
    // but resolves outside and is refused. liesWithinFolder accepts the folder itself, hence the
    // separate comparison.
    if (error || folderError || !liesWithinFolder(resolved, folder) || resolved == folder)
        return "path " + quoted(relative) + " leads out of the project folder, to " + quoted(resolved.string());
    if (!fs::is_regular_file(status))
        return "path " + quoted(relative) + " is not a regular file";
    return {};
}

std::string ProjectCheck::referenceFault(const std::string& srcPath, const std::string& relative) const
{
    // Tests the path that resolveMediaPath picks, which may be the relative candidate rather than
    // srcPath. A reference may lie outside the folder, so only its file type matters, and a
    // missing file passes.
    const std::string path = resolveMediaPath(srcPath, m_folder, relative);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (path.empty() || !fs::exists(status) || fs::is_regular_file(status))
        return {};
    return "srcPath " + quoted(path) + " is not a regular file";
}

bool ProjectCheck::records(const ProjectFile& project, const DataManager& primary, const DataManager* reference,
    const DataManager* video) const
{
    struct Track {
        const char* mediaElement;
        const MediaManifest& media;
        const char* dataElement;
        const DataManager* editList;
        bool isVideo;
    };
    const Track tracks[] = {
        { "Media", project.media, "AudioData", &primary, false },
        { "ReferenceAudioMedia", project.referenceMedia, "ReferenceAudioData", reference, false },
        { "VideoMedia", project.videoMedia, "VideoData", video, true },
    };
    for (const Track& track : tracks) {
        if (const std::string fault = headerFault(track.media); !fault.empty())
            return refuse(track.mediaElement, fault);
        // Collects the numbers of the entries that may be opened; the header numbers and the edit
        // list are then checked against this set.
        std::set<int32_t> files;
        for (const MediaManifest::FileEntry& entry : track.media.entries) {
            // The primary track's first-opened file is only remembered, never opened.
            const bool remembered = &track.media == &project.media && entry.reference
                && entry.fileNumber != project.media.loadedFile;
            // Only a remembered entry may carry -1, the number of the first-opened file; for the
            // others the range starts at 0.
            std::string fault
                = rangeFault("File fileNumber", entry.fileNumber, remembered ? -1 : 0, largestFileNumber);
            // The second track opens every entry inside the folder, whatever its reference flag.
            if (fault.empty() && !remembered)
                fault = entry.reference && &track.media != &project.referenceMedia
                    ? referenceFault(entry.srcPath, entry.path)
                    : embeddedFault(entry.path);
            if (!fault.empty())
                return refuse(track.mediaElement, fault);
            if (!remembered)
                files.insert(entry.fileNumber);
        }
        // The store takes its format from the loaded file and appends to the recorded one.
        if (!track.isVideo && !files.empty()) {
            for (const auto& [attribute, number] :
                { std::pair("loadedFile", track.media.loadedFile), std::pair("recordedFile", track.media.recordedFile) }) {
                if (!files.count(number))
                    return refuse(track.mediaElement,
                        std::string(attribute) + " " + std::to_string(number) + " is none of the listed files");
            }
        }
        // Without an edit list the track has no blocks to test, but its manifest has been checked
        // above all the same.
        if (!track.editList)
            continue;
        const DataManager::BlockIndexTable& table = track.editList->table();
        std::string fault = EditListCheck::tableFault(table);
        // The file numbers are looked at only once the table has passed its own rules.
        if (fault.empty())
            fault = EditListCheck::fileNumberFault(table, files, track.isVideo);
        if (!fault.empty())
            return refuse(track.dataElement, fault);
    }

    if (!project.placementsSaved)
        return true;
    // The lead-ins lift every stream by the lowest placement; each stream must then still end at
    // a frame that 32 bits can hold.
    const int64_t lowest = std::min<int64_t>(
        { 0, project.primaryPlacement, project.referencePlacement, project.videoPlacement });
    // The order must match that of tracks above, because the loop uses one index for both.
    const std::pair<const char*, int32_t> placements[] = {
        { "primary", project.primaryPlacement },
        { "reference", project.referencePlacement },
        { "video", project.videoPlacement },
    };
    for (size_t i = 0; i < 3; ++i) {
        const Track& track = tracks[i];
        if (!track.editList)
            continue;
        // Widening before the subtraction matters: a high placement minus a low negative one can
        // exceed 32 bits.
        const int64_t end = int64_t(placements[i].second) - lowest + track.editList->endFrame();
        if (end > kLargestFrame)
            return refuse("StreamPlacements",
                std::string(placements[i].first) + " " + std::to_string(placements[i].second)
                    + " puts the end of the stream at frame " + std::to_string(end) + ", beyond "
                    + std::to_string(kLargestFrame));
    }
    return true;
}

bool ProjectCheck::fileLengths(const char* element, FileManager& store) const
{
    std::string fault;
    {
        // The lock covers the whole walk over the table and the store. The fault is kept as a
        // string of its own, so logging happens after the mutex is released.
        std::lock_guard lock(store.mutex());
        fault = EditListCheck::fileLengthFault(store.getDataManager().table(), store);
    }
    return fault.empty() || refuse(element, fault);
}

bool ProjectCheck::videoLength(DocumentVideoStore& store, int32_t audioLength) const
{
    // Adds up in 64 bits, as several lengths together can pass the 32-bit limit. With 1000 audio
    // frames and video files of 300 and 200, an edit list may end at frame 1500 at the latest.
    int64_t room = audioLength;
    for (const auto& [number, length] : store.lengths())
        room += length;
    const int32_t end = store.editList().endFrame();
    if (end <= room)
        return true;
    return refuse("VideoData",
        "endFrame " + std::to_string(end) + " is longer than the audio and the video files can fill ("
            + std::to_string(room) + " frames)");
}
