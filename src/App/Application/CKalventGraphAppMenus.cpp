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
#include <QPointer>

#include <vector>

namespace {

constexpr int kStaffMenu = 3;
constexpr int kPianoMenu = 4;
constexpr int kAmplitudeScaleMenu = 15;
constexpr int kWaveformMenu = 16;
constexpr int kTimelineMenu = 17;
constexpr int kVideoViewMenu = 27;

// The entries that a menu shows or hides for the view it opens on. The actions are the window's
// own, shared with its toolbars: those hidden here show again once the menu has closed.
class MenuEntries {
public:
    explicit MenuEntries(MainWindowBase& window)
        : m_window(window)
    {
    }

    void show(int id, bool visible)
    {
        QAction* action = m_window.getAction(id);
        if (!action)
            return;
        action->setVisible(visible);
        if (!visible)
            m_hidden.push_back(action);
    }

    void showAgainWhenClosed(QMenu& menu)
    {
        if (m_hidden.empty())
            return;
        QObject::connect(
            &menu, &QMenu::aboutToHide, &menu,
            [hidden = std::move(m_hidden)] {
                for (const QPointer<QAction>& action : hidden)
                    if (action)
                        action->setVisible(true);
            },
            Qt::SingleShotConnection);
    }

private:
    MainWindowBase& m_window;
    std::vector<QPointer<QAction>> m_hidden;
};

// The layout item of the view that asked for the menu; -1 when it is not a pane's view.
int viewItem(QObject* source)
{
    const auto* view = qobject_cast<RhiChildWindow*>(source);
    return view ? view->id() : -1;
}

// The track entries of the waveform and time-line menus offer what the active document has.
void showTrackActions(MenuEntries& entries)
{
    AppEngine* engine = AppEngine::current();
    FileSession* active = engine && engine->implementation() ? engine->getActiveSession() : nullptr;
    const auto* handle = dynamic_cast<SessionHandle*>(active);
    const bool several = handle && handle->document().trackCount() > 1;
    const bool video = active && active->hasVideo();
    entries.show(ActionID::ID_HIDE_THIS_TRACK, several && WaveViewBase::contextMenuLane() >= 0);
    entries.show(ActionID::ID_CHANNEL_IS_AUDIO, false);
    entries.show(ActionID::ID_CHANNEL_IS_EGG, false);
    entries.show(ActionID::ID_ALIGN_THIS_TRACK, several || video);
    entries.show(ActionID::ID_VIEW_WAVEFORM_FILMSTRIP, video);
    entries.show(ActionID::ID_VIEW_TIMELINE_FILMSTRIP, video);
    entries.show(ActionID::ID_SHOW_ALL_HIDDEN_TRACKS, several);
    entries.show(ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK, several);
}

} // namespace

void CKalventGraphApp::popupContextMenu(int menuId, QPoint globalPos, QObject* source, int flag)
{
    auto* window = qobject_cast<MainWindowBase*>(mainWindow);
    QMenu* menu = window ? window->getMenu(menuId) : nullptr;
    if (!menu)
        return;
    MenuEntries entries(*window);
    // The scales' menus offer Delete Ruler only when opened on a ruler.
    for (int id : { ActionID::ID_AMPLITUDESCALE_DELETERULER, ActionID::ID_FREQSCALE_DELETERULER })
        entries.show(id, flag != 0);
    // The staff and the piano beside the spectrum hide themselves, the others theirs; only the
    // time line's own amplitude scale can be hidden from its menu.
    const int item = viewItem(source);
    if (menuId == kStaffMenu) {
        entries.show(ActionID::ID_VIEW_HIDE_STAFF_VIEW, item != TrevalonGraphView::SpectrumAmbitusItem);
        entries.show(ActionID::ID_VIEW_HIDE_SPECTRUM_STAFF_VIEW, item == TrevalonGraphView::SpectrumAmbitusItem);
    } else if (menuId == kPianoMenu) {
        entries.show(ActionID::ID_VIEW_HIDE_PIANO, item != TrevalonGraphView::SpectrumKeyboardItem);
        entries.show(ActionID::ID_VIEW_HIDE_SPECTRUM_PIANO, item == TrevalonGraphView::SpectrumKeyboardItem);
    } else if (menuId == kAmplitudeScaleMenu) {
        entries.show(ActionID::ID_VIEW_HIDE_AMPLITUDE_SCALE, item == TrevalonGraphView::TimeRulerAmplitudeScaleItem);
    } else if (menuId == kWaveformMenu || menuId == kTimelineMenu) {
        showTrackActions(entries);
    }
    // The video view's menu offers the playback speeds beside its frame steps, gets its angle
    // editor and placement list, and Fit Frame to Video only while the video floats.
    if (auto* main = qobject_cast<MainWindow*>(mainWindow); main && menuId == kVideoViewMenu) {
        main->insertPlaybackSpeedMenu(menu);
        main->addVideoRotationEditor(menu);
        main->addVideoPlacementMenu(menu);
        main->updateFitFrameAction();
    }
    entries.showAgainWhenClosed(*menu);
    m_lastContextMenuSource = source;
    menu->popup(globalPos);
}
