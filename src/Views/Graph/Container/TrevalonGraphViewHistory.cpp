// The undo and redo steps and lists of a document window, as the main window's toolbar and its
// undo and redo list menus reach them.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Core/Log/Logger.h"
#include "Core/Text/ByteStrings.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/UndoRedoMenu.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Container/GraphWaitCursor.h"
#include "Views/Graph/Container/ViewCommandsHost.h"

#include <QAction>
#include <QStringList>

#include <string>
#include <vector>

namespace {

// Ids by which DoUndoRedo tells the two list menus apart. With any other id no history step runs,
// yet recording and playback are still stopped and the actions refreshed.
constexpr int kUndoId = 17;
constexpr int kRedoId = 18;

} // namespace

// Makes this window's session the active one of the engine. The vowel chart is repainted even when
// the window has no session.
void TrevalonGraphView::changedToView()
{
    if (AppEngine* app = engine(); app && m_session)
        app->activateSession(m_session, false);
    if (ViewCommandsHost* host = ViewCommandsHost::current())
        host->repaintVowelChart();
}

// Runs the steps one by one, so a choice of the third list entry, passed as numActions 3, calls
// undo() three times. A count of zero or less changes nothing in the history.
void TrevalonGraphView::DoUndoRedo(int numActions, int id)
{
    GraphWaitCursor cursor;
    // Recording and playback end before the first step changes the document.
    if (AppEngine* app = engine())
        app->stopRecordingAndPlayback(false);
    if (m_handle && id == kUndoId) {
        Logger::logf(Logger::Message, "Calling Undo List with selNum=%i", numActions);
        for (int step = 0; step < numActions; ++step)
            m_handle->undo();
    } else if (m_handle && id == kRedoId) {
        Logger::logf(Logger::Message, "Calling Redo List with selNum=%i", numActions);
        for (int step = 0; step < numActions; ++step)
            m_handle->redo();
    }
    refreshActions();
    logMessageText("finished UndoList Operation");
}

void TrevalonGraphView::undoOnce()
{
    // Tested before the wait cursor exists, so a window without a document returns with no effect
    // at all.
    if (!m_handle)
        return;
    GraphWaitCursor cursor;
    m_handle->undo();
    refreshActions();
}

void TrevalonGraphView::redoOnce()
{
    if (!m_handle)
        return;
    GraphWaitCursor cursor;
    m_handle->redo();
    refreshActions();
}

void TrevalonGraphView::OnUpdateUndoListMenu(QAction* action)
{
    // Null without a document: the action is then disabled and its menu keeps the items it had.
    const CommandProcessor* history = m_handle ? &m_handle->document().history() : nullptr;
    // The cursor counts the steps that can be undone. With 5 commands and the cursor at 3, three
    // can be undone and 5 - 3 = 2 redone.
    action->setEnabled(history && history->cursor() >= 1);
    // The cast gives null when the action has no menu or one of another class; then only the
    // enabled state is updated.
    auto* menu = qobject_cast<UndoRedoMenu*>(action->menu());
    if (!menu || !history)
        return;
    std::vector<std::string> names;
    history->undoNames(names);
    menu->setItems(toQStringList(names));
}

void TrevalonGraphView::OnUpdateRedoListMenu(QAction* action)
{
    const CommandProcessor* history = m_handle ? &m_handle->document().history() : nullptr;
    // With 5 commands and the cursor at 5 the difference is 0, so there is nothing to redo and the
    // action is disabled.
    action->setEnabled(history && history->size() - history->cursor() >= 1);
    auto* menu = qobject_cast<UndoRedoMenu*>(action->menu());
    if (!menu || !history)
        return;
    std::vector<std::string> names;
    history->redoNames(names);
    menu->setItems(toQStringList(names));
}
