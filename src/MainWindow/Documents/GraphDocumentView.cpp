#include "MainWindow/Documents/GraphDocumentView.h"

#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Views/Graph/Container/TrevalonGraphView.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

GraphDocumentView::GraphDocumentView(SessionHandle& session, DocumentPrompts& prompts, QWidget* dialogParent)
    : m_session(session)
    , m_prompts(prompts)
    , m_dialogParent(dialogParent)
    , m_container(new TrevalonGraphView(&m_host, session))
{
    updateTitle();
}

GraphDocumentView::~GraphDocumentView()
{
    // The container goes before the session it listens to.
    delete m_container;
}

void GraphDocumentView::updateTitle()
{
    m_title = m_session.windowTitle();
}

bool GraphDocumentView::isModified() const
{
    return m_session.isModified();
}

bool GraphDocumentView::queryClose()
{
    AppEngine* engine = AppEngine::current();
    if (engine && engine->implementation() && engine->getOptions().closeFilesWithoutConfirmation)
        return true;
    if (m_session.windowCount() > 1 || !m_session.isModified())
        return true;
    return save(false, true);
}

bool GraphDocumentView::save(bool saveAs, bool askFirst)
{
    if (m_session.needsProjectToSave())
        return saveAsProject(saveAs, askFirst);
    if (askFirst) {
        const DocumentPrompts::SaveAnswer answer
            = m_prompts.askSaveChanges(m_dialogParent, m_session.displayName());
        if (answer == DocumentPrompts::SaveAnswer::Cancel)
            return false;
        if (answer == DocumentPrompts::SaveAnswer::Discard)
            return true;
    }
    QString path = m_session.windowFilePath();
    if (saveAs || path.isEmpty()) {
        const QString suggested = path.isEmpty() ? m_session.displayName() + QStringLiteral(".wav") : path;
        path = m_prompts.askSavePath(m_dialogParent, tr("Save As"), suggested,
            tr("Audio Files (*.wav *.flac *.ogg *.opus *.mp3)"));
        if (path.isEmpty())
            return false;
    }
    return writeTo(path);
}

bool GraphDocumentView::saveAsProject(bool saveAs, bool askFirst)
{
    const bool isProject = m_session.isProject();
    if (!saveAs && !m_session.isModified())
        return true;
    if (askFirst) {
        const DocumentPrompts::SaveAnswer answer
            = m_prompts.askSaveChanges(m_dialogParent, m_session.displayName());
        if (answer == DocumentPrompts::SaveAnswer::Cancel)
            return false;
        if (answer == DocumentPrompts::SaveAnswer::Discard)
            return true;
    }
    QString path = m_session.windowFilePath();
    if (saveAs || !isProject) {
        const QString suggested = QFileInfo(path).completeBaseName().isEmpty()
            ? m_session.displayName() + QStringLiteral(".tqproj")
            : QFileInfo(path).absolutePath() + QLatin1Char('/') + QFileInfo(path).completeBaseName()
                + QStringLiteral(".tqproj");
        path = m_prompts.askSavePath(m_dialogParent, tr("Save Project"), suggested, tr("Tonaspect Project (*.tqproj)"));
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().compare(QLatin1String("tqproj"), Qt::CaseInsensitive) != 0)
            path += QStringLiteral(".tqproj");
    }
    return writeProjectTo(IO::absoluteFilePath(path));
}

bool GraphDocumentView::writeProjectTo(const QString& folder)
{
    bool saved = false;
    try {
        saved = m_session.saveProject(QDir::fromNativeSeparators(folder).toStdString(), nullptr, false);
    } catch (const std::exception& error) {
        // project.xml could not be written (a full disk, a folder without write access).
        logErrorText(error.what());
    }
    if (!saved) {
        m_prompts.showWarning(
            m_dialogParent, tr("Save Error"), tr("There was an error saving the project: %1").arg(folder));
        return false;
    }
    updateTitle();
    return true;
}

bool GraphDocumentView::saveFile()
{
    if (m_session.needsProjectToSave())
        return m_session.isProject() ? writeProjectTo(m_session.windowFilePath()) : saveAsProject(true, false);
    const QString path = m_session.windowFilePath();
    return path.isEmpty() ? save(true, false) : writeTo(path);
}

bool GraphDocumentView::writeTo(const QString& path)
{
    // The document saves itself: recording and playback stop, the view travels in the file, and
    // the document becomes that file.
    if (!m_session.saveFile(path.toStdString(), nullptr, true)) {
        m_prompts.showWarning(
            m_dialogParent, tr("Save Error"), tr("There was an error saving the file: %1").arg(path));
        return false;
    }
    updateTitle();
    return true;
}

uint32_t GraphDocumentView::windowId() const
{
    return uint32_t(m_session.windowId());
}

QString GraphDocumentView::filePath() const
{
    return m_session.windowFilePath();
}

void GraphDocumentView::setVideoGeometry(
    const QRect& rect, bool visible, bool drawsOwnFrequencyScale, int stackPosition)
{
    m_session.setVideoGeometry(rect, visible, drawsOwnFrequencyScale, stackPosition);
}

int GraphDocumentView::frequencyScaleThickness(bool sideBySide) const
{
    const QRect scale = WindowLayoutManager::toQRect(
        m_container->layoutManager().itemAtConst(TrevalonGraphView::FrequencyScaleItem).rect);
    return sideBySide ? scale.width() : scale.height();
}

MultiRhiWindow* GraphDocumentView::paneWindow()
{
    return m_container->multiWindow();
}

FileSession* GraphDocumentView::fileSession()
{
    return &m_session;
}

QRect GraphDocumentView::InputSession::windowRect() const
{
    return m_view.m_session.videoGeometry();
}

MultiRhiWindow* GraphDocumentView::InputSession::paneObject()
{
    return m_view.m_container->multiWindow();
}

RhiChildWindow* GraphDocumentView::InputSession::childViewAt(QPoint posPx)
{
    for (int item = 0; item < TrevalonGraphView::itemCount; ++item) {
        RhiChildWindow* view = m_view.m_container->view(item);
        if (view && view->geometry().contains(posPx))
            return view;
    }
    return nullptr;
}
