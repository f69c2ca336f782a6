// The views' context menus: the main window's numbered menus, popped up for the view that asked.
#include "App/Application/CKalventGraphApp.h"

#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Base/MainWindowBase.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Time/WaveView/WaveViewBase.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int kStaffMenu = 3;
constexpr int kPianoMenu = 4;
constexpr int kAmplitudeScaleMenu = 15;
constexpr int kWaveformMenu = 16;
constexpr int kTimelineMenu = 17;
constexpr int kVideoViewMenu = 27;

void show(MainWindowBase& window, int id, bool visible)
{
    if (QAction* action = window.getAction(id))
        action->setVisible(visible);
}

// The layout item of the view that asked for the menu; -1 when it is not a pane's view.
int viewItem(QObject* source)
{
    const auto* view = qobject_cast<RhiChildWindow*>(source);
    return view ? view->id() : -1;
}

// The track entries of the waveform and time-line menus offer what the active document has.
void showTrackActions(MainWindowBase& window)
{
    AppEngine* engine = AppEngine::current();
    FileSession* active = engine && engine->implementation() ? engine->getActiveSession() : nullptr;
    const auto* handle = dynamic_cast<SessionHandle*>(active);
    const bool several = handle && handle->document().trackCount() > 1;
    const bool video = active && active->hasVideo();
    show(window, ActionID::ID_HIDE_THIS_TRACK, several && WaveViewBase::contextMenuLane() >= 0);
    show(window, ActionID::ID_CHANNEL_IS_AUDIO, false);
    show(window, ActionID::ID_CHANNEL_IS_EGG, false);
    show(window, ActionID::ID_ALIGN_THIS_TRACK, several || video);
    show(window, ActionID::ID_VIEW_WAVEFORM_FILMSTRIP, video);
    show(window, ActionID::ID_VIEW_TIMELINE_FILMSTRIP, video);
    show(window, ActionID::ID_SHOW_ALL_HIDDEN_TRACKS, several);
    show(window, ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK, several);
}

} // namespace

void CKalventGraphApp::popupContextMenu(int menuId, QPoint globalPos, QObject* source, int flag)
{
    auto* window = qobject_cast<MainWindowBase*>(mainWindow);
    QMenu* menu = window ? window->getMenu(menuId) : nullptr;
    if (!menu)
        return;
    // The scales' menus offer Delete Ruler only when opened on a ruler.
    for (int id : { ActionID::ID_AMPLITUDESCALE_DELETERULER, ActionID::ID_FREQSCALE_DELETERULER })
        show(*window, id, flag != 0);
    // The staff and the piano beside the spectrum hide themselves, the others theirs; only the
    // time line's own amplitude scale can be hidden from its menu.
    const int item = viewItem(source);
    if (menuId == kStaffMenu) {
        show(*window, ActionID::ID_VIEW_HIDE_STAFF_VIEW, item != TrevalonGraphView::SpectrumAmbitusItem);
        show(*window, ActionID::ID_VIEW_HIDE_SPECTRUM_STAFF_VIEW, item == TrevalonGraphView::SpectrumAmbitusItem);
    } else if (menuId == kPianoMenu) {
        show(*window, ActionID::ID_VIEW_HIDE_PIANO, item != TrevalonGraphView::SpectrumKeyboardItem);
        show(*window, ActionID::ID_VIEW_HIDE_SPECTRUM_PIANO, item == TrevalonGraphView::SpectrumKeyboardItem);
    } else if (menuId == kAmplitudeScaleMenu) {
        show(*window, ActionID::ID_VIEW_HIDE_AMPLITUDE_SCALE, item == TrevalonGraphView::TimeRulerAmplitudeScaleItem);
    } else if (menuId == kWaveformMenu || menuId == kTimelineMenu) {
        showTrackActions(*window);
    }
    // The video view's menu offers the playback speeds beside its frame steps, gets its angle
    // editor and placement list, and Fit Frame to Video only while the video floats.
    if (auto* main = qobject_cast<MainWindow*>(mainWindow); main && menuId == kVideoViewMenu) {
        main->insertPlaybackSpeedMenu(menu);
        main->addVideoRotationEditor(menu);
        main->addVideoPlacementMenu(menu);
        main->updateFitFrameAction();
    }
    m_lastContextMenuSource = source;
    menu->popup(globalPos);
}
