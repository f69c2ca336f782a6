// The engine's copy of a document's overlay items, and its paste into another document.
#include "Engine/Facade/AppEngine.h"

#include "Core/Log/Logger.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/OverlayItemsAccess.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"

// Items on the clipboard came from the old access's makeClipboard, so installing a different
// access discards them, while setting the same one again keeps them. With null, copying does
// nothing and there is nothing to paste.
void AppEngine::setOverlayItemsAccess(OverlayItemsAccess* access)
{
    if (access != m_overlayAccess)
        m_overlayItems.reset();
    m_overlayAccess = access;
}

// Without an active session, an access or a document, this returns before anything is dropped, so
// the earlier copy stays pasteable.
void AppEngine::copyOverlayItems(uint32_t mask)
{
    FileSession* active = getActiveSession();
    if (!active || !m_overlayAccess)
        return;
    const std::unique_ptr<OverlayItemsAccess::Document> document = m_overlayAccess->document(*active);
    if (!document)
        return;
    // Only the newest copy exists: the documents' audio copies go.
    forEachSession([this](FileSession& window) { m_overlayAccess->dropPendingCopy(window); }, true);
    m_implementation->setCopySource(nullptr);
    if (!m_overlayItems)
        m_overlayItems = m_overlayAccess->makeClipboard();
    // With synchronised rulers the shared set is copied instead of the document's own.
    const RulerData& rulers = getOptions().syncRulersAcrossWindows ? m_overlayAccess->sharedRulers()
                                                                   : document->frequencyRulers();
    m_overlayItems->copyFrom(*document, mask, rulers);
    Logger::logf(
        Logger::Message, "Copy overlay items (mask %u) from file: %s", mask, document->displayName().c_str());
}

bool AppEngine::hasOverlayItemsToPaste()
{
    if (!m_overlayAccess || !m_overlayItems || m_overlayItems->mask() == 0)
        return false;
    // copyOverlayItems drops the pending audio copies, so one found here was made later and takes
    // precedence over the overlay items.
    return !anySession([this](FileSession& window) { return m_overlayAccess->hasPendingCopy(window); });
}

bool AppEngine::pasteOverlayItems()
{
    FileSession* active = getActiveSession();
    if (!active || !hasOverlayItemsToPaste())
        return false;
    // Read before the stop, which can change the current state; resumeState needs the one that was
    // interrupted.
    AppEngineState* state = getCurrentState();
    stopRecordingAndPlayback(false);
    const bool pasted = m_overlayAccess->paste(*active, *m_overlayItems);
    // The tone generator sounds the pasted node.
    if (pasted && (m_overlayItems->mask() & OverlayItemsClipboard::RulersAndNode))
        refreshToneGenerator();
    // Reached after a failed paste too, since playback or recording was stopped either way.
    resumeState(state);
    updateViews();
    return pasted;
}
