// The commands that act on the engine, the active document or the window itself: zoom, jumps
// to the ends, the tone generator window, clearing, copying and pasting audio, copying overlay
// items, moving between document windows, the support page, the support request and the update
// check.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Files/UrlOpener.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPointingDevice>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QWheelEvent>
#include <QWidgetAction>

namespace {

// A wheel notch at the mouse cursor, delivered to the graph window as the mouse would.
void zoomAtMouse(RhiMdiParentWindow* graph, int angle)
{
    if (!graph)
        return;
    const QPoint global = QCursor::pos();
    const QPointF local = graph->mapFromGlobal(QPointF(global));
    if (!QRectF(QPointF(0, 0), QSizeF(graph->size())).contains(local))
        return;
    QWheelEvent wheel(local, QPointF(global), QPoint(0, 0), QPoint(0, angle), Qt::MiddleButton,
        Qt::NoModifier, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized,
        QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(graph, &wheel);
}

// Overlay item kinds: 1 rulers, 2 filters, 4 note sliders, 8 markers.
void copyOverlayItems(AppEngine* engine, uint32_t mask)
{
    if (engine)
        engine->copyOverlayItems(mask);
}

} // namespace

void MainWindow::onZoominCurrent()
{
    zoomAtMouse(m_panes ? m_panes->graphWindow() : nullptr, 120);
}

void MainWindow::onZoomoutCurrent()
{
    zoomAtMouse(m_panes ? m_panes->graphWindow() : nullptr, -120);
}

void MainWindow::onToolsZoomin()
{
    if (AppEngine* e = engine())
        e->zoomIn(-1);
}

void MainWindow::onToolsZoomout()
{
    if (AppEngine* e = engine())
        e->zoomOut(-1);
}

void MainWindow::onToolsRewindStartOfFile()
{
    if (AppEngine* e = engine())
        e->goToStart(true);
}

void MainWindow::onToolsForwardEndOfFile()
{
    if (AppEngine* e = engine())
        e->goToEnd(true);
}

void MainWindow::onEditGeneratesound()
{
    m_services.openToneGenerator(*this);
    scheduleActionUpdate();
}

void MainWindow::onViewSoundgenerator()
{
    if (m_services.isToneGeneratorShown())
        m_services.closeToneGenerator();
    else
        onEditGeneratesound();
    scheduleActionUpdate();
}

void MainWindow::onUpdateViewSoundgenerator(QAction* action)
{
    action->setCheckable(true);
    action->setChecked(m_services.isToneGeneratorShown());
}

void MainWindow::onSoundgeneratorStop()
{
    AppEngine* e = engine();
    if (!e)
        return;
    e->onStopCommand();
    e->stopRecordingAndPlayback(true);
    updateActions();
}

void MainWindow::onSoundgeneratorRecord()
{
    if (AppEngine* e = engine())
        e->recordToneGenerator(true);
}

void MainWindow::onUpdateSoundgeneratorRecord(QAction* action)
{
    AppEngine* e = engine();
    action->setCheckable(true);
    action->setChecked(e && e->isRecording() && e->getDeviceOptions().isSoundGeneratorInput());
}

void MainWindow::onEditPaste()
{
    AppEngine* e = engine();
    if (!e)
        return;
    {
        WaitCursor wait;
        e->paste();
    }
    updateActions();
}

void MainWindow::onUpdateEditPaste(QAction* action)
{
    AppEngine* e = engine();
    action->setEnabled(m_startupFinished && e && e->canPaste());
}

void MainWindow::onEditClear()
{
    if (DocumentView* view = activeView())
        view->session().deleteSelection();
}

void MainWindow::onUpdateEditClear(QAction* action)
{
    DocumentView* view = activeView();
    action->setEnabled(view && !view->session().selection().isEmpty());
}

void MainWindow::onEditClearAll()
{
    if (DocumentView* view = activeView())
        view->session().clearAll();
}

void MainWindow::onUpdateEditClearAll(QAction* action)
{
    DocumentView* view = activeView();
    action->setEnabled(view && !view->session().isEmpty());
}

void MainWindow::onCopyRulers()
{
    copyOverlayItems(engine(), 1);
    scheduleActionUpdate();
}

void MainWindow::onCopyFilters()
{
    copyOverlayItems(engine(), 2);
    scheduleActionUpdate();
}

void MainWindow::onCopySliders()
{
    copyOverlayItems(engine(), 4);
    scheduleActionUpdate();
}

void MainWindow::onCopyAllFrequencyItems()
{
    copyOverlayItems(engine(), 7);
    scheduleActionUpdate();
}

void MainWindow::onCopyMarkers()
{
    copyOverlayItems(engine(), 8);
    scheduleActionUpdate();
}

void MainWindow::onCopyAllOverlayItems()
{
    copyOverlayItems(engine(), 15);
    scheduleActionUpdate();
}

void MainWindow::onCopyAudioOnly()
{
    // The whole document when nothing is selected, onto the system clipboard, audio only.
    if (AppEngine* e = engine(); e && activeView())
        e->copySelection(true, 1, 1);
    scheduleActionUpdate();
}

void MainWindow::onUpdateCopyAudioOnly(QAction* action)
{
    DocumentView* view = activeView();
    action->setEnabled(view && !view->session().isEmpty());
}

void MainWindow::onWindowNext()
{
    if (m_panes)
        m_panes->tiling().activateNextWindow();
}

void MainWindow::onWindowPrevious()
{
    if (m_panes)
        m_panes->tiling().activatePreviousWindow();
}

void MainWindow::onHelpSupportWebsite()
{
    const QUrl url = m_services.supportPageUrl();
    if (url.isValid())
        UrlOpener::open(url);
}

void MainWindow::createMenuHeader(QMenu* menu, QPointer<QLabel>& header)
{
    addContextMenuTitle(menu, header);
}

void MainWindow::addContextMenuTitle(QMenu* menu, QPointer<QLabel>& title)
{
    AppEngine* e = engine();
    if (!menu || !e || !e->getOptions().showContextMenuTitles)
        return;
    auto* label = new QLabel;
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    // The action goes with its menu: the sliders make a menu for every click, and the numbered
    // menus are made anew when this option changes.
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(label);
    menu->addAction(action);
    title = label;
    // The caller writes the title later: as the menu shows, its item takes the title's words, which
    // is what screen readers read of it (the label itself is not among the menu's items).
    connect(menu, &QMenu::aboutToShow, action, [action, shown = QPointer<QLabel>(label)] {
        if (shown)
            action->setText(QTextDocumentFragment::fromHtml(shown->text())
                                .toPlainText()
                                .trimmed()
                                .replace(QLatin1Char('&'), QStringLiteral("&&")));
    });
}

double MainWindow::displayRefreshRate() const
{
    const QWindow* native = windowHandle();
    const QScreen* screen = native ? native->screen() : nullptr;
    return screen ? screen->refreshRate() : 60.0;
}

void MainWindow::onHelpSendsupportrequest()
{
    m_services.sendSupportRequest(*this);
}

