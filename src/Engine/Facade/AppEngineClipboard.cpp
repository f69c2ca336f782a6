// The engine's copy, cut and paste of audio between the documents' copies and the system clipboard.
#include "Engine/Facade/AppEngine.h"

#include "AudioFiles/Store/ClipboardManager.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/SessionThreadsPause.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Settings/Layout/OverlayItemsClipboard.h"

#include <algorithm>

namespace {

// The window's copy when it covers frames and holds their blocks; else null.
const FileManagerCommands::AudioFileCopyCommand* pastableCopy(const FileSession& window)
{
    const FileManagerCommands::AudioFileCopyCommand* copy = window.copyCommand();
    return copy && !copy->range().isEmpty() && !copy->savedTable().blocks.empty() ? copy : nullptr;
}

// Runs the edit with recording, playback and the windows' threads stopped; what ran before starts
// again afterwards, also when the edit throws.
template <typename Edit>
void withTransportPaused(AppEngine& engine, Edit&& edit)
{
    AppEngineState* state = engine.getCurrentState();
    engine.stopRecordingAndPlayback(false);
    try {
        SessionThreadsPause pause(engine);
        edit();
    } catch (...) {
        engine.resumeState(state);
        engine.updateViews();
        throw;
    }
    engine.resumeState(state);
    engine.updateViews();
}

} // namespace

FileSession* AppEngineImplementation::openCopySource()
{
    const auto open = [this](const std::unique_ptr<FileSession>& session) { return session.get() == m_copySource; };
    if (m_copySource && std::none_of(m_sessions.begin(), m_sessions.end(), open))
        m_copySource = nullptr;
    return m_copySource;
}

void AppEngine::copySelection(bool wholeFile, uint32_t toClipboard, uint32_t options)
{
    FileSession* active = getActiveSession();
    if (!hasActiveSession())
        return;
    if (active->selection().isEmpty() && (!wholeFile || active->isEmpty()))
        return;
    // Only the newest copy exists.
    if (m_overlayItems)
        m_overlayItems->clear();
    forEachSession([](FileSession& window) { window.resetCopyCommand(); }, true);
    m_implementation->setCopySource(active);
    active->copyFromFile(wholeFile, toClipboard, options);
}

void AppEngine::cutSelection()
{
    withTransportPaused(*this, [this] {
        copySelection(false, 1, 7);
        // Only a selection that was just copied goes: without one the copy source is another
        // window, whose selection stays.
        FileSession* active = getActiveSession();
        if (active && m_implementation->copySource() == active && !active->selection().isEmpty())
            active->cutSelection();
    });
}

bool AppEngine::canPaste()
{
    if (hasOverlayItemsToPaste() || ClipboardManager::hasClipboardAudio(nullptr))
        return true;
    const FileSession* source = m_implementation->openCopySource();
    return source && pastableCopy(*source);
}

void AppEngine::paste()
{
    if (!hasActiveSession())
        return;
    withTransportPaused(*this, [this] {
        FileSession& active = *getActiveSession();
        if (hasOverlayItemsToPaste()) {
            pasteOverlayItems();
            return;
        }
        uint64_t stamp = 0;
        const bool clipboardAudio = ClipboardManager::hasClipboardAudio(&stamp);
        FileSession* source = m_implementation->openCopySource();
        const FileManagerCommands::AudioFileCopyCommand* copy = source ? pastableCopy(*source) : nullptr;
        // A copy that never reached the clipboard has no stamp: audio there is another copy's.
        const bool copyIsOnClipboard = copy && copy->clipboardStamp() != 0 && copy->clipboardStamp() == stamp;
        if (copy && (!clipboardAudio || copyIsOnClipboard)) {
            if (source->documentId() == active.documentId()) {
                active.pasteCopiedAudio();
                return;
            }
            if (!active.pasteEmbeddedSettings(*source, 7))
                return;
            active.pasteCopiedAudio();
            active.syncPlaybackCursor();
            if (active.hasUnsavedContent())
                active.ensureVideoObject();
        } else if (clipboardAudio && active.pasteFromClipboardFile()) {
            m_implementation->setCopySource(&active);
        }
    });
}
