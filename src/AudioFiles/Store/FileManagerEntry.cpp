/*
 * Keeps one numbered file's two handles, path and flags in step and reports each opening and
 * closing to the listener. Both ways of opening begin with close(), so a record leaves its earlier
 * file before it takes a new one.
 */
#include "AudioFiles/Store/FileManagerEntry.h"

#include "AudioFiles/Store/FilePairListener.h"
#include "Core/Files/FileOperations.h"
#include "Core/Log/Logger.h"

FileManagerEntry::FileManagerEntry(int32_t fileNumber, FilePairListener* owner)
    : listener(owner)
    , number(fileNumber)
{
}

FileManagerEntry::~FileManagerEntry()
{
    close();
}

bool FileManagerEntry::open(const std::string& filePath, int mode, const SF_INFO* info, bool isTemporary)
{
    close();
    temporary = isTemporary;
    readOnly = mode == SFM_READ;
    converted = false;
    changeTold = false;
    if (info != nullptr)
        main.info() = *info;
    else
        main.clearInfo();
    // On failure the earlier file is already closed, and deleted if it was temporary; the path
    // stays empty and the listener hears of no opening.
    if (!main.open(filePath.c_str(), mode))
        return false;
    path = filePath;
    listener->fileOpened(*this);
    return true;
}

void FileManagerEntry::adopt(SoundFile&& file, const std::string& filePath)
{
    close();
    temporary = false;
    readOnly = true;
    converted = false;
    changeTold = false;
    main = std::move(file);
    path = filePath;
    listener->fileOpened(*this);
}

void FileManagerEntry::close()
{
    // The listener comes first, while the path and the handles are still there to look at. It is
    // also called for a record that has nothing open.
    listener->fileClosing(*this);
    // Taken before main closes, since isOpen() could not tell afterwards.
    const bool wasOpen = main.isOpen();
    main.close(true);
    playback.close(true);
    if (temporary && wasOpen && !path.empty())
        IO::removeFile(path);
    path.clear();
    temporary = false;
    converted = false;
    changeTold = false;
}

void FileManagerEntry::sync(bool reopenPlayback, bool closePlayback)
{
    if (closePlayback)
        playback.close(true);
    if (!main.isOpen())
        return;
    // The header only: the owner syncs the file to disk outside its mutex.
    if (!readOnly)
        main.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
    // Through the main handle: playback hears the file that the store reads, also once the path
    // names another file or none.
    if (reopenPlayback && !playback.openSameFile(main))
        logErrorWithReason("Could not sync playbackfile:", path.c_str(), playback.lastOpenError().c_str());
}
