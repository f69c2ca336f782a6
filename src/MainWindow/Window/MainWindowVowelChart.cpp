// The vowel chart: its dock in the right dock area, made when the chart is first shown, and the
// commands of its tool bar and context menu.
#include "Engine/Facade/AppEngine.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

// Null until the chart has first been made, and the dock returned may be hidden. Commands that act
// on the chart's view go through shownVowelChart() instead.
IPAChartViewFrame* MainWindow::vowelChart() const
{
    return m_vowelChart;
}

// Gives the dock only when it exists, is visible and has a view, so a caller that gets a non-null
// result may use view() without another check.
IPAChartViewFrame* MainWindow::shownVowelChart() const
{
    return m_vowelChart && m_vowelChart->isVisible() && m_vowelChart->view() ? m_vowelChart.data() : nullptr;
}

void MainWindow::onViewVowelchart()
{
    // Once made, the dock is only shown and hidden, so later calls reuse the same one. The window
    // becomes its parent and so its owner.
    if (m_vowelChart) {
        m_vowelChart->setVisible(!m_vowelChart->isVisible());
    } else {
        // The chart reads the program through its host; without one it cannot be made.
        if (!VowelChartHost::installed())
            return;
        m_vowelChart = new IPAChartViewFrame(this);
        addDockWidget(Qt::RightDockWidgetArea, m_vowelChart);
        m_vowelChart->show();
    }
    scheduleActionUpdate();
}

// The check mark follows visibility, not existence: a dock that was made and then hidden leaves
// the action unchecked.
void MainWindow::onUpdateViewVowelchart(QAction* action)
{
    action->setCheckable(true);
    action->setChecked(shownVowelChart() != nullptr);
}

// Unlike onViewVowelchart() this never makes a dock, and calling it while the chart is hidden
// changes nothing.
void MainWindow::onViewHideVowelChart()
{
    if (m_vowelChart)
        m_vowelChart->hide();
    scheduleActionUpdate();
}

void MainWindow::onVowelchartcontextEditvowelpositions()
{
    if (IPAChartViewFrame* chart = shownVowelChart())
        chart->toggleEditing();
    scheduleActionUpdate();
}

void MainWindow::onUpdateVowelchartcontextEditvowelpositions(QAction* action)
{
    IPAChartViewFrame* chart = shownVowelChart();
    action->setEnabled(chart != nullptr);
    action->setCheckable(true);
    action->setChecked(chart && chart->view()->isEditingVowels());
}

void MainWindow::onVowelchartcontextResetzoom()
{
    if (IPAChartViewFrame* chart = shownVowelChart())
        chart->view()->resetZoom();
}

// The lock is an engine option, so it can be switched while no chart is shown; a shown chart is
// laid out again at once.
void MainWindow::onVowelchartcontextLockAspectratio()
{
    AppEngine* e = engine();
    if (!e)
        return;
    // Bound by reference, so the flip below changes the engine's option itself; a copy would leave
    // it as it was.
    bool& locked = e->getOptions().vowelChartLockAspectRatio;
    locked = !locked;
    if (IPAChartViewFrame* chart = shownVowelChart())
        chart->updateAspectLayout();
    scheduleActionUpdate();
}

void MainWindow::onUpdateVowelchartcontextLockAspectratio(QAction* action)
{
    AppEngine* e = engine();
    action->setEnabled(e != nullptr);
    action->setCheckable(true);
    action->setChecked(e && e->getOptions().vowelChartLockAspectRatio);
}

void MainWindow::onVowelchartAddnodes()
{
    if (IPAChartViewFrame* chart = shownVowelChart())
        chart->view()->onActivateTool();
    refreshVowelChartActions();
}

void MainWindow::onUpdateVowelchartAddnodes(QAction* action)
{
    IPAChartViewFrame* chart = shownVowelChart();
    action->setEnabled(chart != nullptr);
    action->setCheckable(true);
    action->setChecked(chart && chart->view()->toolActive());
}

// The node is removed first, then the scene is updated and the tone generator refreshed, so both
// follow the deletion. Without an engine the deletion still takes place.
void MainWindow::onVowelchartDeletenode()
{
    if (IPAChartViewFrame* chart = shownVowelChart()) {
        // The selected node goes, or the last one when none is selected.
        chart->view()->onDeleteItem();
        chart->view()->updateGraphicsScene();
        if (AppEngine* e = engine())
            e->refreshToneGenerator();
    }
    refreshVowelChartActions();
}

// A hidden chart counts as one without nodes. The action stays enabled on a shown chart even when
// there is nothing to delete; only the icon tells the difference.
void MainWindow::onUpdateVowelchartDeletenode(QAction* action)
{
    IPAChartViewFrame* chart = shownVowelChart();
    action->setEnabled(chart != nullptr);
    // The icon tells whether the chart has path nodes to delete.
    const bool hasNodes = chart && chart->view()->resonanceNodeCount() > 0;
    // The icon is set only when the state flips: going from 0 nodes to 1 changes it, going from 1
    // to 3 does not.
    if (hasNodes == m_deleteNodeIconState)
        return;
    m_deleteNodeIconState = hasNodes;
    if (IconTile* tile = getIconTile(13))
        action->setIcon(getThemedIcon(tile, hasNodes ? 5 : 4));
}
