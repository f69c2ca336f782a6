// Marker-visibility commands and the tiling commands of the Window menu.
#include "Core/Log/Logger.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"

#include <QAction>

namespace {

using Layout = Options::WindowLayout;

// Each kind has a bit of its own in the filter's types, so the kinds combine freely: types 5 (1 +
// 4) shows range and automatic markers but no point markers.
constexpr uint32_t kRangeMarkers = 1;
constexpr uint32_t kPointMarkers = 2;
constexpr uint32_t kAutomaticMarkers = 4;

// Without an engine no kind counts as shown, so the menu entries appear unchecked.
bool markerTypeShown(AppEngine* e, uint32_t bit)
{
    return e && (e->getOptions().searchTerms().types & bit) != 0;
}

void showCheck(QAction* action, bool checked)
{
    // An action shows a check mark only when it is checkable, so this is set before the state on
    // each update.
    action->setCheckable(true);
    action->setChecked(checked);
}

} // namespace

// Flips one kind in the filter and leaves the others alone. With types 5, bit 4 gives 1, and the
// same call again gives 5.
void MainWindow::toggleMarkerType(uint32_t bit)
{
    AppEngine* e = engine();
    if (!e)
        return;
    SearchHistoryData& filter = e->getOptions().searchTerms();
    // Read before the flip, because the engine update below is requested only when the answer of
    // anyKindShown changes. The actions are updated after each flip regardless.
    const bool anyBefore = filter.anyKindShown();
    filter.types ^= bit;
    updateActions();
    if (filter.anyKindShown() != anyBefore)
        e->requestUpdate(3, false);
}

void MainWindow::onMarkertypeAuto()
{
    toggleMarkerType(kAutomaticMarkers);
}
void MainWindow::onUpdateMarkertypeAuto(QAction* a)
{
    showCheck(a, markerTypeShown(engine(), kAutomaticMarkers));
}
void MainWindow::onMarkertypePoint()
{
    toggleMarkerType(kPointMarkers);
}
void MainWindow::onUpdateMarkertypePoint(QAction* a)
{
    showCheck(a, markerTypeShown(engine(), kPointMarkers));
}
void MainWindow::onMarkertypeRange()
{
    toggleMarkerType(kRangeMarkers);
}
void MainWindow::onUpdateMarkertypeRange(QAction* a)
{
    showCheck(a, markerTypeShown(engine(), kRangeMarkers));
}

void MainWindow::onMarkersShowallmarkers()
{
    AppEngine* e = engine();
    if (!e)
        return;
    SearchHistoryData& filter = e->getOptions().searchTerms();
    const bool anyBefore = filter.anyKindShown();
    // Same steps as toggleMarkerType, but the filter itself decides how all kinds change together.
    filter.toggleAllKinds();
    updateActions();
    if (filter.anyKindShown() != anyBefore)
        e->requestUpdate(3, false);
}

void MainWindow::onUpdateMarkersShowallmarkers(QAction* a)
{
    AppEngine* e = engine();
    // The text names what the next click does, so it is set again on each update. Without an
    // engine it offers to show the markers.
    a->setText(
        e && e->getOptions().searchTerms().anyKindShown() ? tr("Hide all markers") : tr("Show all markers"));
}

void MainWindow::onMarkersShowmarkersonspectrogram()
{
    if (AppEngine* e = engine()) {
        // This only ever switches the panel bit on; choosing the command again does not hide it.
        // Its update accordingly leaves the action unchecked.
        e->getOptions().windowLayout.setPanelBit17Visible(true);
        e->requestUpdate(3, false);
    }
}

void MainWindow::onUpdateMarkersShowmarkersonspectrogram(QAction* a)
{
    showCheck(a, false);
}

void MainWindow::onMarkersShowmarkersontimeline()
{
    if (AppEngine* e = engine()) {
        e->getOptions().windowLayout.setPanelBit18Visible(true);
        e->requestUpdate(3, false);
    }
}

void MainWindow::onUpdateMarkersShowmarkersontimeline(QAction* a)
{
    showCheck(a, false);
}

// A document's LTAS range has no operations yet: setting and resetting it change nothing.
void MainWindow::onMarkerSetLtas()
{
    if (QAction* action = getAction(ActionID::ID_MARKER_SET_LTAS))
        onUpdateMarkerSetLtas(action);
}

void MainWindow::onUpdateMarkerSetLtas(QAction* a)
{
    DocumentView* view = activeView();
    // Enabled only with an active view whose selection is not empty.
    a->setEnabled(view && !view->session().selection().isEmpty());
}

// A document keeps no average-spectrum range of its own, so there is nothing to reset.
void MainWindow::onMarkerResetLtas() { }

// Opens new documents until the engine counts two: none open makes two, one open makes one more,
// and two or more change nothing. False means that tiling must not go ahead.
bool MainWindow::ensureTwoDocuments()
{
    AppEngine* e = engine();
    if (!e)
        return false;
    // The count is asked of the engine again on each pass instead of being kept here.
    while (e->getNumSessions() < 2) {
        // A document that cannot be made ends the command instead of trying forever.
        if (!newView(true, QString(), nullptr)) {
            logWarningText("No new document could be made for tiling");
            return false;
        }
    }
    return true;
}

// The shared path of both tiling commands, which differ only in the MdiParentWidget method they
// pass in. The layout refresh is scheduled after the tabs have been arranged.
void MainWindow::tileDocuments(void (MdiParentWidget::*tile)())
{
    if (!ensureTwoDocuments() || !m_panes)
        return;
    (m_panes->tabs()->*tile)();
    scheduleLayoutRefresh();
}

void MainWindow::onWindowTilehorizontally()
{
    // Horizontal tiling here means documents stacked one above the other; the vertical command
    // puts them side by side.
    tileDocuments(&MdiParentWidget::tileStacked);
}
// Tiling is always offered: the update leaves the action as it is.
void MainWindow::onUpdateWindowTilehorizontally(QAction*) { }
void MainWindow::onWindowTilevertically()
{
    tileDocuments(&MdiParentWidget::tileSideBySide);
}
// Tiling is always offered: the update leaves the action as it is.
void MainWindow::onUpdateWindowTilevertically(QAction*) { }

// Needs no second document, and the layout refresh is scheduled even when there are no panes.
void MainWindow::onWindowTilingOff()
{
    if (m_panes)
        m_panes->tabs()->tilingOff();
    scheduleLayoutRefresh();
}
