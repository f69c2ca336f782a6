// The views' context menus: the main window's numbered menus, popped up for the view that asked.
#include "App/Application/CKalventGraphApp.h"

#include "MainWindow/Base/MainWindowBase.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int kVideoViewMenu = 27;

} // namespace

void CKalventGraphApp::popupContextMenu(int menuId, QPoint globalPos, QObject* source, int flag)
{
    auto* window = qobject_cast<MainWindowBase*>(mainWindow);
    QMenu* menu = window ? window->getMenu(menuId) : nullptr;
    if (!menu)
        return;
    // The scales' menus offer Delete Ruler only when opened on a ruler.
    for (int id : { ActionID::ID_AMPLITUDESCALE_DELETERULER, ActionID::ID_FREQSCALE_DELETERULER }) {
        if (QAction* action = window->getAction(id))
            action->setVisible(flag != 0);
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
