// The handlers of the commands that do nothing in this window: their actions exist, and their
// states stay as the base layers made them.
#include "MainWindow/Window/MainWindow.h"

void MainWindow::onMarkerPrevious() { }
void MainWindow::onMarkerNext() { }
void MainWindow::onMarkersZoomtocurrentmarker() { }
void MainWindow::onMarkersRemoveAllOverlays() { }
void MainWindow::onMarkersImportfolderstructure() { }
void MainWindow::onToolsManageprofiles() { }
void MainWindow::onHelpEditTranslation() { }
void MainWindow::onMarkerSearch() { }
void MainWindow::onMarkerEditcurrent() { }
void MainWindow::onMarkersZoomtopreviousmarker() { }
void MainWindow::onMarkersZoomtonextmarker() { }
void MainWindow::onSoundgeneratorStartplayback() { }
void MainWindow::onUpdateSoundgeneratorStartplayback(QAction*) { }
void MainWindow::onMarkersSelectAll() { }
void MainWindow::onMarkercontextExploreFolder() { }
void MainWindow::onMarkercontextDelete() { }
void MainWindow::onMarkersRemoveMissingFiles() { }
