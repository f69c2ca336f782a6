// The editing, selection and history commands of a document window.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/GraphWaitCursor.h"
#include "Views/Graph/Container/ViewCommandsHost.h"

#include <QAction>

// Carries out the undo, clipboard, selection, silence, fade and zoom commands by passing them to
// the engine or the document handle. Undo and redo stop recording and playback before they touch
// the document. Handlers that change the audio keep a wait cursor object alive until they return
// and end by refreshing the actions, since an edit can change what may be undone or selected. This
// selection test also covers a missing handle, so a handler that passes it may use m_handle
// directly.
bool TrevalonGraphView::hasSelection() const
{
    return m_handle && !m_handle->selection().isEmpty();
}

// Does nothing when there is no current host, so handlers can call it without a check.
void TrevalonGraphView::refreshActions()
{
    if (ViewCommandsHost* host = ViewCommandsHost::current())
        host->refreshActions();
}

// Commands that alter the document's history or tracks call this first, so the audio is not
// changed while it is being played or recorded.
void TrevalonGraphView::stopForEdit()
{
    if (AppEngine* app = engine())
        app->stopRecordingAndPlayback(true);
}

void TrevalonGraphView::OnUpdateFileAddAudioTrack(QAction* action)
{
    action->setEnabled(m_session && m_session->endFrame() > 0);
}

void TrevalonGraphView::OnFileProjectMedia()
{
    if (ViewCommandsHost* host = ViewCommandsHost::current(); host && m_handle)
        host->runProjectMediaDialog(*m_handle);
}

void TrevalonGraphView::OnUpdateFileProjectMedia(QAction* action)
{
    // The browser lists the document's source files: a primary take, or a second one.
    action->setEnabled(m_handle && (m_handle->endFrame() > 0 || m_handle->document().secondStore()));
}

void TrevalonGraphView::OnEditUndo()
{
    if (!m_handle)
        return;
    GraphWaitCursor cursor;
    stopForEdit();
    m_handle->undo();
    refreshActions();
}

void TrevalonGraphView::OnUpdateEditUndo(QAction* action)
{
    // The cursor marks the position in the history; at 0 there is no earlier step to return to.
    action->setEnabled(m_handle && m_handle->document().history().cursor() >= 1);
}

void TrevalonGraphView::OnEditRedo()
{
    if (!m_handle)
        return;
    GraphWaitCursor cursor;
    stopForEdit();
    m_handle->redo();
    refreshActions();
}

void TrevalonGraphView::OnUpdateEditRedo(QAction* action)
{
    const CommandProcessor* history = m_handle ? &m_handle->document().history() : nullptr;
    // The steps after the cursor are the ones that can be redone: size 5 with cursor 3 leaves two,
    // while size 5 with cursor 5 leaves none and disables the action.
    action->setEnabled(history && history->size() - history->cursor() >= 1);
}

void TrevalonGraphView::OnEditCut()
{
    AppEngine* app = engine();
    if (!app)
        return;
    GraphWaitCursor cursor;
    app->cutSelection();
    refreshActions();
}

void TrevalonGraphView::OnUpdateEditCut(QAction* action)
{
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnEditCopy()
{
    AppEngine* app = engine();
    if (!app)
        return;
    GraphWaitCursor cursor;
    // The selection, to the copy and the system clipboard, with all its parts.
    app->copySelection(false, 1, 7);
    refreshActions();
}

void TrevalonGraphView::OnUpdateEditCopy(QAction* action)
{
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnEditCropToSelection()
{
    // The same test as in the update handler, repeated because the command can also be called
    // without its action; it guards the use of m_handle below.
    if (!hasSelection())
        return;
    GraphWaitCursor cursor;
    m_handle->cropToSelection();
    refreshActions();
}

void TrevalonGraphView::OnUpdateEditCropToSelection(QAction* action)
{
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnEditSelectAll()
{
    if (AppEngine* app = engine(); app && m_session)
        app->selectAll();
}

// Select All is always offered: its action is left as it is.
void TrevalonGraphView::OnUpdateEditSelectAll(QAction*) { }

void TrevalonGraphView::OnSelectVisibleRange()
{
    AppEngine* app = engine();
    if (!app || !m_session)
        return;
    FrameRange shown = m_session->viewRange();
    // The visible range is cut to the document: a view from -100 to 5000 over 3000 frames selects
    // 0 to 3000. A range that is empty after the cut leaves the present selection alone.
    shown.end = std::min(shown.end, m_session->endFrame());
    shown.start = std::max(shown.start, 0);
    if (!shown.isEmpty())
        app->setSelection(shown, true);
}

void TrevalonGraphView::OnToolsClearSelection()
{
    if (AppEngine* app = engine())
        app->clearSelection(true);
}

void TrevalonGraphView::OnEditDragSelects()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    options.lockSelection2 = !options.lockSelection2;
    options.notifyOptionsChanged(nullptr);
}

void TrevalonGraphView::OnUpdateEditDragSelects(QAction* action)
{
    AppEngine* app = engine();
    action->setCheckable(true);
    // The sense is inverted: the option locks the selection, so the action is checked while the
    // lock is off. Without an engine it is unchecked.
    action->setChecked(app && !app->getOptions().lockSelection2);
}

void TrevalonGraphView::OnUpdateEditNormalizeVolume(QAction* action)
{
    // No selection is needed as long as the document has at least one frame.
    action->setEnabled(hasSelection() || (m_session && m_session->endFrame() > 0));
}

void TrevalonGraphView::OnEditReplaceWithSilence()
{
    if (!hasSelection())
        return;
    GraphWaitCursor cursor;
    m_handle->silenceSelection();
    refreshActions();
}

void TrevalonGraphView::OnUpdateEditReplaceWithSilence(QAction* action)
{
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnEditInsertSilence()
{
    if (ViewCommandsHost* host = ViewCommandsHost::current(); host && m_handle)
        host->runInsertSilenceDialog(*m_handle);
}

void TrevalonGraphView::OnEditFadeIn()
{
    // The selection, or the whole document when it is empty.
    if (!m_handle)
        return;
    GraphWaitCursor cursor;
    m_handle->fadeSelection(true);
    refreshActions();
}

void TrevalonGraphView::OnEditFadeOut()
{
    // The selection, or the whole document when it is empty.
    if (!m_handle)
        return;
    GraphWaitCursor cursor;
    m_handle->fadeSelection(false);
    refreshActions();
}

// Inserts silence again with the length stored in the options, without opening the dialog.
void TrevalonGraphView::OnEditReinsertSilence()
{
    AppEngine* app = engine();
    if (!app || !m_handle)
        return;
    const double seconds = app->getOptions().insertSilenceLength;
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(seconds > 0.0))
        return;
    GraphWaitCursor cursor;
    m_handle->insertSilence(seconds);
    refreshActions();
}

void TrevalonGraphView::OnToolsZoomToSelection()
{
    AppEngine* app = engine();
    if (!app || !hasSelection())
        return;
    m_session->setViewRange(m_session->selection());
    app->updateViews();
}

void TrevalonGraphView::OnViewZoomOutFully()
{
    AppEngine* app = engine();
    // A document without frames has no range to show, so the view is left as it is.
    if (!app || !m_session || m_session->endFrame() < 1)
        return;
    m_session->setViewRange(FrameRange(0, m_session->endFrame()));
    app->updateViews();
}
