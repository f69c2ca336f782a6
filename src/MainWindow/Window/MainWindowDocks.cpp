// The optional placeholder dock on the right and its spacer in the status bar.
#include "MainWindow/Docks/PlaceholderWidget.h"
#include "MainWindow/Window/MainWindow.h"

#include <QSettings>
#include <QStatusBar>

// Creates the dock once, and only if the stored setting asks for it, then tries to add a matching
// status bar spacer that the dock is told to size.
void MainWindow::createPlaceholderDock()
{
    if (m_placeholderDock || !QSettings().value(QStringLiteral("PlaceholderWidget"), false).toBool())
        return;
    m_placeholderDock = new PlaceholderWidget(this);
    addDockWidget(Qt::RightDockWidgetArea, m_placeholderDock);
    addPlaceholderSpacer();
}

void MainWindow::addPlaceholderSpacer()
{
    // Needs both the dock and a built status bar, and does nothing once a spacer exists.
    if (!m_placeholderDock || !m_statusBarBuilt || m_placeholderSpacer)
        return;
    auto* spacer = new QWidget(statusBar());
    spacer->setObjectName(QStringLiteral("PlaceholderSpacer"));
    statusBar()->addPermanentWidget(spacer);
    m_placeholderSpacer = spacer;
    m_placeholderDock->setSizedWidget(spacer);
}

PlaceholderWidget* MainWindow::placeholderDock() const
{
    return m_placeholderDock;
}
