// The clean-up of the marker history, offered in the Help menu beside the sample files.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Markers/Ui/MarkerDbCleanupDialog.h"
#include "Profiles/ActionID.h"

#include <QMenu>

void MainWindow::addMarkerHistoryCleanup()
{
    QMenu* help = topMenu(HelpMenu);
    QAction* samples = getAction(ActionID::ID_HELP_OPENSAMPLEFILES);
    if (!help || m_cleanUpMarkerHistory)
        return;
    m_cleanUpMarkerHistory = new QAction(this);
    m_cleanUpMarkerHistory->setObjectName(QStringLiteral("cleanUpMarkerHistory"));
    connect(m_cleanUpMarkerHistory, &QAction::triggered, this, &MainWindow::cleanUpMarkerHistory);
    // After the sample files, in their group; at the end when the menu lacks them.
    const QList<QAction*> items = help->actions();
    const qsizetype at = items.indexOf(samples);
    help->insertAction(at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr, m_cleanUpMarkerHistory);
}

void MainWindow::cleanUpMarkerHistory()
{
    MarkerDB* database = m_services.markerDatabase();
    if (!database)
        return;
    AppEngine* e = engine();
    MarkerDbCleanupDialog dialog(
        *database,
        [e] {
            // Lists that show the markers of other files read the history again.
            if (e)
                e->notifyDocumentMarkersChanged();
        },
        this);
    dialog.exec();
}
