// The lane commands of a document window: the context lane's channel role, hiding, aligning and
// showing tracks, and hiding the time ruler's amplitude scale.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/ViewCommandsHost.h"
#include "Views/Time/WaveView/WaveViewBase.h"

#include <QAction>

namespace {

// Update kind that the lane commands pass to requestUpdate after they change what the window
// shows.
constexpr int kOptionsUpdate = 3;

// One set bit for each track: two tracks give (1 << 2) - 1 = 3. The track count must stay below
// 32, the width of the word.
uint32_t allTracks(const FileSessionImplementation& document)
{
    return (1u << document.trackCount()) - 1u;
}

// The store of the context lane's track and the lane's channel in it; null without a session, a
// context lane or a store.
FileManager* contextLaneStore(SessionHandle* handle, int& track, int& channel)
{
    // A negative lane means that no lane has the context menu. The out parameters are then left as
    // they were, so the callers set them to 0 first.
    const int lane = WaveViewBase::contextMenuLane();
    if (!handle || lane < 0)
        return nullptr;
    FileSessionImplementation& document = handle->document();
    track = document.trackOfLane(lane);
    channel = document.channelOfLane(lane);
    // Track 1 lives in the second store and any other index in the primary one. The second store
    // may be null, which is why callers test the result even when a lane was found.
    return track == 1 ? document.secondStore() : &document.primaryStore();
}

void viewsChanged()
{
    CustomUIListenerList::notifyCurrent();
    if (AppEngine* app = AppEngine::current())
        app->requestUpdate(kOptionsUpdate, false);
}

// Gives the context lane's channel a role by editing a local role list and handing the whole list
// back to the document. Listeners are told only if setTrackChannelRoles returns true.
void setLaneChannelRole(SessionHandle* handle, int32_t role)
{
    int track = 0;
    int channel = 0;
    FileManager* store = contextLaneStore(handle, track, channel);
    // A track with a single lane keeps its role; updateLaneChannelRole disables the menu entry
    // under the same condition.
    if (!store || handle->document().lanesOfTrackCount(track) < 2)
        return;
    ChannelRoles roles = store->getChannelRoles();
    // A store without roles has an empty list, so it is first filled with Audio for each channel;
    // setRole then has an entry to replace. Making channel 1 of a two-channel store Egg gives
    // Audio, Egg.
    if (roles.count() == 0) {
        roles.resize(store->getChannelCount());
        for (int c = 0; c < store->getChannelCount(); ++c)
            roles.setRole(c, ChannelRole::Audio);
    }
    roles.setRole(channel, role);
    if (handle->document().setTrackChannelRoles(track, roles))
        CustomUIListenerList::notifyCurrent();
}

// Shows the state of one role entry. The check mark does not depend on the lane count, so the
// entry of a single-lane track can be checked and disabled at once.
void updateLaneChannelRole(SessionHandle* handle, QAction* action, int32_t role)
{
    int track = 0;
    int channel = 0;
    FileManager* store = contextLaneStore(handle, track, channel);
    action->setCheckable(true);
    action->setEnabled(store && handle->document().lanesOfTrackCount(track) >= 2);
    // The channel is read only after the store test, because it means something only when a store
    // was found.
    action->setChecked(store && store->getChannelRoles().roleAt(channel) == role);
}

} // namespace

void TrevalonGraphView::OnChannelIsAudio()
{
    setLaneChannelRole(m_handle, ChannelRole::Audio);
}

void TrevalonGraphView::OnUpdateChannelIsAudio(QAction* action)
{
    updateLaneChannelRole(m_handle, action, ChannelRole::Audio);
}

void TrevalonGraphView::OnChannelIsEgg()
{
    setLaneChannelRole(m_handle, ChannelRole::Egg);
}

void TrevalonGraphView::OnUpdateChannelIsEgg(QAction* action)
{
    updateLaneChannelRole(m_handle, action, ChannelRole::Egg);
}

void TrevalonGraphView::OnHideThisTrack()
{
    const int lane = WaveViewBase::contextMenuLane();
    // At least two tracks must be visible, so that hiding one leaves another on screen.
    if (!m_handle || lane < 0 || m_handle->document().visibleTrackCount() < 2)
        return;
    FileSessionImplementation& document = m_handle->document();
    // Clears only the bit of the lane's track: with bits 3 and a lane of track 1 the result is 3 &
    // ~2 = 1, and track 0 stays visible.
    document.setVisibleTrackBits(document.visibleTrackBits() & ~(1u << document.trackOfLane(lane)));
    viewsChanged();
}

void TrevalonGraphView::OnUpdateHideThisTrack(QAction* action)
{
    // The same conditions as in OnHideThisTrack, so an enabled entry has an effect.
    action->setEnabled(
        m_handle && WaveViewBase::contextMenuLane() >= 0 && m_handle->document().visibleTrackCount() >= 2);
}

void TrevalonGraphView::OnAlignThisTrack()
{
    ViewCommandsHost* host = ViewCommandsHost::current();
    if (!m_handle || !host)
        return;
    const int lane = WaveViewBase::contextMenuLane();
    // Without a context lane the command works on track 0. The dialog takes a bit mask, not an
    // index: track 1 is passed as 2.
    const int track = lane < 0 ? 0 : m_handle->document().trackOfLane(lane);
    host->runTrackOffsetDialog(*m_handle, 1u << track);
}

void TrevalonGraphView::OnUpdateAlignThisTrack(QAction* action)
{
    // Aligning needs something to align against, either a second track or a video.
    action->setEnabled(m_handle && (m_handle->document().trackCount() >= 2 || m_handle->hasVideo()));
}

void TrevalonGraphView::OnShowAllHiddenTracks()
{
    if (!m_handle)
        return;
    FileSessionImplementation& document = m_handle->document();
    // Replaces the whole mask rather than adding bits, so no bit beyond the last track stays set.
    document.setVisibleTrackBits(allTracks(document));
    viewsChanged();
}

void TrevalonGraphView::OnUpdateShowAllHiddenTracks(QAction* action)
{
    // Enabled while some track is hidden: with two tracks the full mask is 3, and visible bits of
    // 1 differ from it.
    action->setEnabled(
        m_handle && m_handle->document().visibleTrackBits() != allTracks(m_handle->document()));
}

void TrevalonGraphView::OnViewHideAmplitudeScale()
{
    // Only the menu of this window's own scale hides it.
    ViewCommandsHost* host = ViewCommandsHost::current();
    RhiChildWindow* scale = view(TimeRulerAmplitudeScaleItem);
    Options::WindowLayout* layout = windowLayout();
    if (!host || !scale || !layout || host->lastContextMenuSource() != static_cast<QObject*>(scale))
        return;
    // Only the layout record changes here; the scale view itself is removed by the layout pass,
    // which deletes it when visibility bit 15 is clear.
    layout->setPanelBit15Visible(false);
    if (AppEngine* app = engine())
        app->requestUpdate(kOptionsUpdate, false);
}
