/*
 * Chooses which video store a window shows and keeps the fallback store in step with the document.
 * A call to resolve tries the document's own store first, then the file its sound came from, and
 * records the choice in m_files. followLength relies on that record, so it acts only while the
 * fallback is the store in use.
 */
#include "App/Views/Video/WindowVideoFiles.h"

#include "App/Video/AppVideoStoreFactory.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Video/Store/VideoFileManager.h"

#include <QSize>

#include <algorithm>

WindowVideoFiles::WindowVideoFiles(SessionHandle& handle)
    : m_handle(handle)
{
}

WindowVideoFiles::~WindowVideoFiles() = default;

VideoFileManager* WindowVideoFiles::resolve(QString& path)
{
    path.clear();
    // Cleared up front so that the early returns below leave no store recorded.
    m_files = nullptr;
    FileSessionImplementation& document = m_handle.document();
    if (!document.hasVideo()) {
        m_own.reset();
        return nullptr;
    }
    if (VideoFileManager* own = documentVideoFiles(document); own && !own->editList().table().blocks.empty()) {
        QSize frameSize;
        // Blocks alone are not enough: if the document names no source file, the search goes on to
        // the fallback.
        if (document.videoSource(path, frameSize) && !path.isEmpty()) {
            m_own.reset();
            return m_files = own;
        }
        path.clear();
    }
    FileManager& store = m_handle.fileManager();
    if (!store.hasVideo() || store.getDocumentPath().empty() || m_handle.sampleRate() <= 0) {
        m_own.reset();
        return nullptr;
    }
    const QString file = QString::fromStdString(store.getDocumentPath());
    // The fallback is kept while file and sample rate are unchanged, so a pointer handed out
    // earlier stays valid; otherwise it is replaced.
    if (!m_own || m_own->sampleRate() != m_handle.sampleRate() || m_own->filePathOf(0) != file) {
        m_own = std::make_unique<VideoFileManager>(double(m_handle.sampleRate()));
        // In the new store the file has to get index 0, the index the test above looks up next
        // time.
        if (m_own->addFile(file) != 0) {
            m_own.reset();
            return nullptr;
        }
    }
    DataManager& list = m_own->editList();
    list.table().blocks = { Block { 0, 0, 0 } };
    list.setLeadIn(0);
    m_files = m_own.get();
    followLength();
    path = file;
    return m_files;
}

void WindowVideoFiles::followLength()
{
    // An empty document still gets a length of one frame.
    if (m_own && m_files == m_own.get())
        m_own->editList().table().endFrame = std::max<int32_t>(m_handle.endFrame(), 1);
}
