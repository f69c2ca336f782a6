// Start Analyzer and the average-spectrum sync of the Markers menu.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/KGViewBase.h"

#include <QAction>

// The view is looked up after onFileNew(), so a document made here is the one that receives the
// command; if there is still no view, nothing starts.
void MainWindow::onToolsStartanalyzer()
{
    if (!activeView())
        onFileNew();
    if (KGViewBase* view = getViewCommands())
        view->OnToolsStartAnalyzer();
}

void MainWindow::onMarkerSyncLtas()
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    options.syncLTASwithSelection = !options.syncLTASwithSelection;
    if (activeView()) {
        if (options.syncLTASwithSelection)
            onMarkerSetLtas();
        else
            onMarkerResetLtas();
    }
    options.notifyOptionsChanged(nullptr);
}

void MainWindow::onUpdateMarkerSyncLtas(QAction* action)
{
    // The action must be checkable to carry a check mark. setChecked() does not emit triggered, so
    // refreshing the state does not run the command.
    AppEngine* e = engine();
    action->setCheckable(true);
    action->setChecked(e && e->getOptions().syncLTASwithSelection);
}
