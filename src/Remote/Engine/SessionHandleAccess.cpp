/*
 * Answers questions about a session and changes it by casting it to SessionHandle, the window
 * handle that owns the document and its view. A session of another kind gets a reduced set of
 * facts, ignores changes and reports that it has no window. Views travel both ways through
 * FileViewState: facts captures one and copies it out field by field, while applyView captures
 * one, overwrites it with the given values and applies it to the window. A view read with facts
 * can therefore be handed back to applyView later.
 */
#include "Remote/Engine/SessionHandleAccess.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Session/ViewState/FileViewState.h"
#include "Session/Views/MainView.h"

RemoteSessionAccess::Facts SessionHandleAccess::facts(const FileSession& session) const
{
    Facts facts;
    facts.numChannels = session.constFileManager().getChannelCount();
    // Without a handle there is no name, path, view or placement to ask for, so those fields keep
    // their defaults.
    const auto* handle = dynamic_cast<const SessionHandle*>(&session);
    if (!handle) {
        // The cast makes this a floating-point division: 72000 frames at 48000 per second give 1.5
        // s. A rate of 0 gives 0.0 instead of dividing by zero.
        facts.durationSec
            = session.sampleRate() > 0 ? double(session.endFrame()) / session.sampleRate() : 0.0;
        facts.isModified = session.hasUnsavedContent();
        return facts;
    }
    facts.displayName = handle->displayName();
    facts.path = handle->windowFilePath();
    facts.isModified = handle->isModified();
    facts.isProject = handle->isProject();
    facts.durationSec = handle->durationSeconds();
    facts.eggAudioDelayMs = handle->document().eggAudioDelay();
    facts.hasOwnEggAudioDelay = handle->document().hasEggAudioDelay();
    const FileViewState state = handle->captureWindowViewState();
    View& view = facts.view;
    view.spectrogramStartSec = state.spectrogramStartSec;
    view.spectrogramEndSec = state.spectrogramEndSec;
    view.timelineStartSec = state.timelineStartSec;
    view.timelineEndSec = state.timelineEndSec;
    view.playbackSec = state.playbackSec;
    view.selectionStartSec = state.selectionStartSec;
    view.selectionEndSec = state.selectionEndSec;
    view.video.zoom = state.videoZoom;
    view.video.centerX = state.videoCenterX;
    view.video.centerY = state.videoCenterY;
    // Flag and value become one optional, so a rotation set to 0 stays distinct from no rotation
    // at all.
    if (state.hasRotation)
        view.video.rotation = state.rotation;
    if (state.hasMirror)
        view.video.mirrored = state.mirror;
    view.framesPerPixel = handle->viewData().spectrogramFramesPerColumn;
    view.timePixels = handle->viewData().spectrogramColumns;
    // Calling an empty std::function throws, so placement is asked for only once setPlacement has
    // supplied a function.
    if (m_placement)
        facts.placement = m_placement(session);
    return facts;
}

void SessionHandleAccess::setEggAudioDelay(FileSession& session, double milliseconds)
{
    if (auto* handle = dynamic_cast<SessionHandle*>(&session))
        handle->document().setEggAudioDelay(milliseconds);
}

void SessionHandleAccess::clearEggAudioDelay(FileSession& session)
{
    if (auto* handle = dynamic_cast<SessionHandle*>(&session))
        handle->document().clearEggAudioDelay();
}

void SessionHandleAccess::applyView(FileSession& session, const View& view, int flags)
{
    auto* handle = dynamic_cast<SessionHandle*>(&session);
    if (!handle || flags == 0)
        return;
    // Starts from the window's current state, so anything in it that View does not carry keeps its
    // present value.
    FileViewState state = handle->captureWindowViewState();
    state.spectrogramStartSec = view.spectrogramStartSec;
    state.spectrogramEndSec = view.spectrogramEndSec;
    state.timelineStartSec = view.timelineStartSec;
    state.timelineEndSec = view.timelineEndSec;
    state.playbackSec = view.playbackSec;
    state.selectionStartSec = view.selectionStartSec;
    state.selectionEndSec = view.selectionEndSec;
    state.videoZoom = view.video.zoom;
    state.videoCenterX = view.video.centerX;
    state.videoCenterY = view.video.centerY;
    // Reverses the mapping in facts: an absent optional clears the flag, and the value beside it
    // is then only a filler.
    state.hasRotation = view.video.rotation.has_value();
    state.rotation = view.video.rotation.value_or(0.0);
    state.hasMirror = view.video.mirrored.has_value();
    state.mirror = view.video.mirrored.value_or(false);
    // The two sets of flags are separate enums whose values need not match, so the bits are
    // translated one by one.
    int stateFlags = 0;
    if (flags & ApplyTimes)
        stateFlags |= FileViewState::ApplyTimes;
    if (flags & ApplyVideo)
        stateFlags |= FileViewState::ApplyVideo;
    // A view is restored as a reopened file's is: the framing and orientation setters mark the
    // document modified, which a view change must not.
    FileSessionImplementation& document = handle->document();
    // Both marks must be read before applyToWindow, which can change them.
    const bool wasClean = document.isClean();
    const bool wasTouched = document.isTouched();
    state.applyToWindow(*handle, stateFlags);
    // Only a modified mark that this call caused is taken back; a document with earlier changes
    // stays modified. touch() comes after setClean(), so the touched mark found at the start
    // survives the cleaning.
    if (wasClean && !document.isClean()) {
        document.setClean();
        if (wasTouched)
            document.touch();
    }
}

RemoteSessionAccess::CloseOutcome SessionHandleAccess::closeWindow(FileSession& session)
{
    auto* handle = dynamic_cast<SessionHandle*>(&session);
    MainView* view = handle ? handle->viewListener() : nullptr;
    // Covers both a session that is no SessionHandle and a handle without a view.
    if (!view)
        return CloseOutcome::NoWindow;
    return view->requestClose() ? CloseOutcome::Closed : CloseOutcome::Refused;
}
