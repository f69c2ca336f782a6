// The document's video store, the file that shows its video, and video blocks brought along by a
// paste from another document.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFile>
#include <QFileInfo>

#include <map>

// Creates the store on the first request and returns the same one afterwards. Asking therefore has
// a side effect: once it has run, videoEditList() returns a list too. The result is null when the
// environment has no factory or the factory returns nothing, so callers check it.
DocumentVideoStore* FileSessionImplementation::videoStore()
{
    if (!m_videoStore && m_environment.makeVideoStore) {
        const uint32_t rate = m_primary->getSampleRate();
        // A primary store without a sample rate reports 0; 44100 takes its place so that the video
        // store is not made with a zero rate.
        m_videoStore = m_environment.makeVideoStore(rate == 0 ? 44100.0 : static_cast<double>(rate));
    }
    return m_videoStore.get();
}

DataManager* FileSessionImplementation::videoDataManager()
{
    DocumentVideoStore* store = videoStore();
    return store ? &store->editList() : nullptr;
}

DataManager* FileSessionImplementation::videoEditList()
{
    // Edits reach the video track only once the document has one; an audio document stays
    // without a store.
    return m_videoStore ? &m_videoStore->editList() : nullptr;
}

// A store alone does not make a video track, since videoStore() may have created one that is still
// empty. A registered file or a non-empty edit list does.
bool FileSessionImplementation::hasVideoTrack() const
{
    return m_videoStore && (m_videoStore->hasFiles() || !m_videoStore->editList().isEmpty());
}

void FileSessionImplementation::setVideoBlocks(DataManager& editList, const DataManager::BlockIndexTable& table)
{
    editList.table() = table;
}

// The opened file's own video comes first, then the first block in table order whose file number
// has a path. Both outputs are written only when the result is true.
bool FileSessionImplementation::videoSource(QString& path, QSize& frameSize)
{
    if (m_primary->hasVideo()) {
        uint32_t width = 0;
        uint32_t height = 0;
        m_primary->getVideoSize(width, height);
        path = QString::fromStdString(m_primary->getDocumentPath());
        frameSize = QSize(static_cast<int>(width), static_cast<int>(height));
        return true;
    }
    if (!m_videoStore || !m_videoStore->hasFiles())
        return false;
    for (const Block& block : m_videoStore->editList().table().blocks) {
        const QString file = m_videoStore->filePathOf(block.filen);
        if (file.isEmpty())
            continue;
        path = file;
        frameSize = m_videoStore->frameSize(block.filen);
        return true;
    }
    return false;
}

// File numbers of the source document mean nothing in this one, so the blocks are renumbered in a
// copy of the table. Without a store here the result is a table built from the same end frame
// alone.
DataManager::BlockIndexTable FileSessionImplementation::importVideoBlocks(
    const DataManager::BlockIndexTable& table, DocumentVideoStore& sourceStore)
{
    DataManager::BlockIndexTable result = table;
    if (result.blocks.empty())
        return result;
    DocumentVideoStore* store = videoStore();
    if (!store)
        return DataManager::BlockIndexTable(table.endFrame);
    // Each source number is translated once, so blocks that shared a file still share one: blocks
    // with files 3, 5, 3 make two entries, and the third block reuses the first one's number.
    std::map<int32_t, int32_t> numbers;
    for (Block& block : result.blocks) {
        auto known = numbers.find(block.filen);
        if (known == numbers.end()) {
            const QString path = sourceStore.filePathOf(block.filen);
            int32_t number = -1;
            if (path.isEmpty()) {
                // A block without a file still gets a fresh number, so that its old one cannot
                // coincide with a file of this store.
                number = store->newFileNumber();
            } else if (sourceStore.isTemporaryFile(block.filen)) {
                // A temporary file belongs to the source document and may disappear with it, hence
                // the copy. If copying fails, the original path is registered instead, not as an
                // owned file.
                number = copyOwnedVideo(path);
                if (number < 0)
                    number = store->addFile(path, false);
            } else {
                number = store->addFile(path, false);
            }
            known = numbers.emplace(block.filen, number).first;
        }
        block.filen = known->second;
    }
    result.moveStartTo(0);
    return result;
}

// Returns the copy's file number in this document's store, or -1. The counter rises before
// anything can fail, so each attempt has its own name: a first source without a suffix becomes
// pastedVideo_1.mp4.
int FileSessionImplementation::copyOwnedVideo(const QString& sourcePath)
{
    if (!m_environment.tempFolder.empty())
        m_primary->setTempFolder(m_environment.tempFolder);
    QString folder = QString::fromStdString(m_primary->getTempFolder());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ++m_videoFileCounter;
    QString suffix = QFileInfo(sourcePath).suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("mp4");
    const QString target = folder + QStringLiteral("pastedVideo_%1.%2").arg(m_videoFileCounter).arg(suffix);
    DocumentVideoStore* store = videoStore();
    // QFile::copy does not overwrite, so a leftover file of the same name has to go first.
    QFile::remove(target);
    if (!store || !QFile::copy(sourcePath, target)) {
        Logger::logf(1, "Video paste: could not copy the owned source '%s' into the session temp folder",
            sourcePath.toUtf8().constData());
        return -1;
    }
    const int number = store->addFile(target, true);
    // A copy the store cannot take is not left behind in the temp folder.
    if (number < 0)
        QFile::remove(target);
    return number;
}

void FileSessionImplementation::releaseVideoStore()
{
    if (!m_videoStore)
        return;
    // The edit list is marked as closing before anything is dropped, and the store goes last,
    // after the copy buffer and the history. The document's whole history is lost here, not only
    // its video steps.
    m_videoStore->editList().setClosing(true);
    m_copyBuffer.reset();
    m_history.clear();
    m_videoStore.reset();
}

void FileSessionImplementation::applyLoadedVideo(FileSessionViewData& window, bool keepVideo)
{
    // An existing store survives only if the caller wants it kept and it has files; otherwise the
    // track is built anew from the opened file. Without video there, the method ends before it
    // touches the layout or the stream.
    if (!keepVideo || !m_videoStore || !m_videoStore->hasFiles()) {
        releaseVideoStore();
        if (!m_primary->hasVideo()) {
            m_pastedVideo = false;
            return;
        }
        // The video of the opened file runs as the video track over the whole file, so that
        // edits, pastes and projects carry it like any other video.
        if (DocumentVideoStore* store = videoStore()) {
            const int number = store->addFile(QString::fromStdString(m_primary->getDocumentPath()), false);
            if (number >= 0)
                store->editList().resetToFile(number, store->fileSize(number));
        }
    }
    // A document with video shows its video view: the window lays its views out again with it.
    Options::WindowLayout& layout = m_engine.getOptions().windowLayout;
    if ((layout.windowVisibility & Options::WindowLayout::VideoViewBit) == 0) {
        layout.setVideoViewVisible(true);
        if (MainView* view = window.viewListener()) {
            view->invalidateLayout();
            view->updateLayout(true);
        }
    }
    QString path;
    QSize frameSize;
    if (m_environment.showVideoStream && videoSource(path, frameSize))
        m_environment.showVideoStream(window.owner(), path, frameSize);
}
