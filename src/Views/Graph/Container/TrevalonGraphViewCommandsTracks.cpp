// The track commands of a document window.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <QAction>

// Removes the second audio track, offered only when the document has at least two; recording and
// playback stop first, and the actions are refreshed only if the removal succeeds.
void TrevalonGraphView::OnRemoveSecondaryAudioTrack()
{
    if (!m_handle || m_handle->document().trackCount() < 2)
        return;
    stopForEdit();
    if (m_handle->removeSecondTrack())
        refreshActions();
}

void TrevalonGraphView::OnUpdateRemoveSecondaryAudioTrack(QAction* action)
{
    action->setEnabled(m_handle && m_handle->document().trackCount() > 1);
}
