/*
 * Each operation handles one window per call. Those that need the document or the view reach them
 * through SessionHandle, found by a dynamic cast, and skip a window of another type; the others
 * use the FileSession interface alone.
 */
#include "Session/Operations/FileSessionOperations.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/Paths.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"

#include <QDir>
#include <QFileInfo>

namespace FileSessionOperations {

namespace {

SessionHandle* handleOf(FileSession& window)
{
    return dynamic_cast<SessionHandle*>(&window);
}

} // namespace

void CloseAllFiles::apply(FileSession& window)
{
    if (SessionHandle* handle = handleOf(window))
        handle->document().closeAllFiles();
}

bool SaveModifiedOrAbortClosing::apply(FileSession& window)
{
    SessionHandle* handle = handleOf(window);
    MainView* view = handle ? handle->viewListener() : nullptr;
    // A window without a handle or view has nobody to ask and does not hold up closing.
    return view && view->saveOrCancel();
}

// The path is made absolute with forward slashes once, not for each window visited.
MatchesFileName::MatchesFileName(const std::string& given)
    : path(QDir::fromNativeSeparators(QFileInfo(QString::fromStdString(given)).absoluteFilePath()).toStdString())
{
}

bool MatchesFileName::apply(FileSession& window)
{
    const std::string file = window.fileManager().getDocumentPath();
    if (file.empty() || !IO::samePath(file, path))
        return false;
    // Written on a match only, so the id stays 0 while nothing is found.
    foundWindowId = static_cast<uint32_t>(window.windowId());
    return true;
}

void ResetCopyCommand::apply(FileSession& window)
{
    if (SessionHandle* handle = handleOf(window))
        handle->document().resetCopyBuffer();
}

void StopAllThreads::apply(FileSession& window)
{
    window.stopAllThreads();
}

void SaveCacheFiles::apply(FileSession& window)
{
    if (SessionHandle* handle = handleOf(window))
        handle->saveCacheFiles();
}

} // namespace FileSessionOperations
