// The silent save of the container's document.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Container/GraphViewHost.h"

#include <QFileInfo>
#include <QStringList>

#include <exception>

namespace {

using SaveResult = GraphViewHost::SaveResult;

// An existing file that may be written, or a new one in a folder that may be written.
bool isWritablePath(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.isWritable() : QFileInfo(file.absolutePath()).isWritable();
}

// Without a main window the document saves itself, without a progress window.
SaveResult write(TrevalonGraphView& view, SessionHandle& session, const QString& path, bool project)
{
    try {
        if (GraphViewHost* mainWindow = GraphViewHost::current())
            return project ? mainWindow->writeProject(view, path) : mainWindow->writeAudioFile(view, path);
        const std::string target = IO::toForwardSlashes(path).toStdString();
        const bool saved
            = project ? session.saveProject(target, nullptr, false) : session.saveFile(target, nullptr, true);
        return saved ? SaveResult::Saved : SaveResult::Failed;
    } catch (const std::exception& error) {
        // project.xml could not be written (a full disk, a folder without write access).
        logErrorText(error.what());
        return SaveResult::Failed;
    }
}

} // namespace

bool TrevalonGraphView::isWritableAudioSuffix(const QString& suffix)
{
    static const QStringList suffixes { QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"),
        QStringLiteral("ogg"), QStringLiteral("oga") };
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

bool TrevalonGraphView::saveSilently()
{
    if (!m_handle)
        return false;
    const QString path = m_handle->windowFilePath();
    const bool project = m_handle->needsProjectToSave();
    if (project) {
        if (!m_handle->isProject())
            return false;
    } else if (path.isEmpty() || !isWritableAudioSuffix(QFileInfo(path).suffix()) || !isWritablePath(path)) {
        return false;
    }
    if (!m_handle->isModified())
        return true;
    const SaveResult result = write(*this, *m_handle, path, project);
    if (result == SaveResult::Failed)
        logErrorQString((project ? QStringLiteral("There was an error saving the project: %1")
                                 : QStringLiteral("There was an error saving the file: %1"))
                            .arg(path));
    // Saved, the document turned clean and its views updated the title.
    return result == SaveResult::Saved;
}
