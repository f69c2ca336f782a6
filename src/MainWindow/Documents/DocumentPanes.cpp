/*
 * Keeps the tiling, the tab widget and the native graph window in step, and forwards requests from
 * graph views to the main window. Adding, closing and showing a window change m_tiling first and
 * then rebuild the tabs; closing and showing also clear the graph window's visible panes and
 * request an update. The documents stay in the main window's view list, and lookups cast to
 * GraphDocumentView, so a view of another type counts as absent. The constructor installs the
 * object as GraphViewHost and RhiInputSessions, and the destructor withdraws it.
 */
#include "MainWindow/Documents/DocumentPanes.h"

#include "Core/Files/Paths.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentSaveDialogs.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Widgets/Cursors/UICursor.h"

#include <QTabBar>

namespace {

// An engine object without an implementation counts as not running, so callers need only one null
// test.
AppEngine* runningEngine()
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() ? engine : nullptr;
}

} // namespace

DocumentPanes::DocumentPanes(MainWindow& window)
    : m_window(window)
{
    AppEngine* engine = runningEngine();
    m_tabs = new MdiParentWidget(
        &m_tiling, this, engine ? &engine->getOptions().windowLayout : nullptr, &window);
    // The graph window is a native child of the main window, so the placeholder's rectangle in the
    // main window is the graph window's geometry.
    window.winId();
    // windowHandle() is null until the widget has a native window, which the winId() call above
    // forces into being.
    m_graphWindow = std::make_unique<RhiMdiParentWindow>(&m_tiling, window.windowHandle());
    m_tabs->content().setListener(m_graphWindow.get());
    m_tabs->content().setActive(true);
    // Installed last, because calls arriving through these two globals use m_tabs and
    // m_graphWindow, which must exist by then.
    GraphViewHost::install(this);
    RhiInputSessions::install(this);
}

DocumentPanes::~DocumentPanes()
{
    // Withdraws only its own registration, so an object installed later in its place stays
    // installed.
    if (GraphViewHost::current() == this)
        GraphViewHost::install(nullptr);
    if (&RhiInputSessions::instance() == this)
        RhiInputSessions::install(nullptr);
    // The tabs go before the graph window, since their content still has that window as its
    // listener.
    delete m_tabs.data();
    m_graphWindow.reset();
}

void DocumentPanes::addWindow(int windowId)
{
    m_tiling.addWindowToActivePane(uint32_t(windowId));
    m_tabs->rebuildTabs(true);
}

void DocumentPanes::removeClosedWindows()
{
    m_tiling.removeClosedWindows();
    m_tabs->rebuildTabs(true);
    m_graphWindow->clearVisiblePanes();
    m_graphWindow->requestUpdate();
}

bool DocumentPanes::showWindow(int windowId)
{
    // An id the tiling cannot activate leaves the tabs and the graph window untouched.
    if (!m_tiling.activateWindow(uint32_t(windowId)))
        return false;
    m_tabs->rebuildTabs(false);
    m_graphWindow->clearVisiblePanes();
    m_graphWindow->requestUpdate();
    return true;
}

void DocumentPanes::rebuildTabs(bool force)
{
    m_tabs->rebuildTabs(force);
}

void DocumentPanes::restoreTiling(
    const Options::WindowLayout& layout, bool spectrogramShown, const std::vector<uint32_t>& order)
{
    m_tiling.restoreFromLayout(layout, spectrogramShown, order);
    m_tabs->rebuildTabs(true);
}

// Lists the ids pane by pane, in tab order within each: panes holding 3, 7 and 5 give 3, 7, 5.
std::vector<int> DocumentPanes::windowIds() const
{
    std::vector<int> ids;
    for (int pane = 0; pane < m_tiling.paneCount(); ++pane)
        for (uint32_t id : m_tiling.pane(pane).windowIds)
            ids.push_back(int(id));
    return ids;
}

// The position counts within the window's own pane, so windows in different panes can have the
// same one; -1 means the tiling does not hold the window.
int DocumentPanes::tabPosition(int windowId) const
{
    int pane = -1;
    int position = -1;
    return m_tiling.findWindow(uint32_t(windowId), pane, position) ? position : -1;
}

// Moves a tab only within the pane that holds it now; position is an index in that pane's tab bar.
void DocumentPanes::moveTab(int windowId, int position)
{
    int pane = -1;
    int from = -1;
    if (!m_tiling.findWindow(uint32_t(windowId), pane, from) || from == position)
        return;
    // The bar's move reaches the tiling through the tab widget.
    m_tabs->tabBar(pane)->moveTab(from, position);
}

bool DocumentPanes::activateWindowById(uint32_t id)
{
    AppEngine* engine = runningEngine();
    return engine && engine->findSession(int(id));
}

// The list is built anew on each call and follows the order of the main window's views, not that
// of the tabs. The indexes taken by windowAt refer to this list, so they may shift when a view is
// added or removed.
std::vector<GraphDocumentView*> DocumentPanes::documents() const
{
    std::vector<GraphDocumentView*> list;
    for (DocumentView* view : m_window.views())
        if (auto* document = dynamic_cast<GraphDocumentView*>(view))
            list.push_back(document);
    return list;
}

int DocumentPanes::windowCount() const
{
    return int(documents().size());
}

TiledWindow* DocumentPanes::windowById(uint32_t id) const
{
    return dynamic_cast<GraphDocumentView*>(m_window.viewOfWindow(int(id)));
}

TiledWindow* DocumentPanes::windowAt(int index) const
{
    const std::vector<GraphDocumentView*> list = documents();
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : nullptr;
}

TiledWindow* DocumentPanes::activeWindow() const
{
    return dynamic_cast<GraphDocumentView*>(m_window.activeView());
}

RhiMdiParentWindow* DocumentPanes::graphWindow()
{
    return m_graphWindow.get();
}

void DocumentPanes::activateDocumentWindow(int windowId)
{
    activateWindowById(uint32_t(windowId));
}

bool DocumentPanes::activatePaneAt(QPointF point)
{
    return m_window.activatePaneAt(point);
}

RhiInputSession* DocumentPanes::activeSession()
{
    // The cast leads from the TiledWindow interface back to the document; it gives null both when
    // no view is active and when the active one is no graph document.
    auto* document = dynamic_cast<GraphDocumentView*>(activeWindow());
    return document ? &document->inputSession() : nullptr;
}

RhiInputSession* DocumentPanes::sessionForWindow(int windowId)
{
    auto* document = dynamic_cast<GraphDocumentView*>(windowById(uint32_t(windowId)));
    return document ? &document->inputSession() : nullptr;
}

int DocumentPanes::windowIdAt(QPoint posPx)
{
    return int(m_tiling.windowAt(posPx, nullptr));
}

bool DocumentPanes::openFile(const QString& path, int position, int count)
{
    return m_window.openFile(path, position, count);
}

// Matches by the address of the container, so the view must be the very object a document holds.
GraphDocumentView* DocumentPanes::documentOf(const TrevalonGraphView& view) const
{
    for (GraphDocumentView* document : documents())
        if (&document->container() == &view)
            return document;
    return nullptr;
}

// Returns false for a null view or one without a document, and otherwise whatever the main
// window's attempt to close gives.
bool DocumentPanes::closeDocumentWindow(TrevalonGraphView* view)
{
    GraphDocumentView* document = view ? documentOf(*view) : nullptr;
    return document && m_window.tryCloseView(document);
}

// Only ids 4 and 5 pass through: 4 stays 4, while 7 becomes 0.
void DocumentPanes::setUICursor(int id)
{
    // The borders share the graph window's pointer with its views: the splits, else the normal
    // cursor.
    setWindowUICursor(m_graphWindow.get(), id == 4 || id == 5 ? id : 0);
}

bool DocumentPanes::saveBeforeClosing(TrevalonGraphView& view)
{
    GraphDocumentView* document = documentOf(view);
    // A view without a document has nothing to ask about, so closing may go on; saveDocument
    // answers false in the same case.
    return !document || document->queryClose();
}

bool DocumentPanes::saveDocument(TrevalonGraphView& view, bool saveAs, bool askFirst)
{
    GraphDocumentView* document = documentOf(view);
    return document && document->save(saveAs, askFirst);
}

void DocumentPanes::beginBusy()
{
    m_window.beginBusy();
}

void DocumentPanes::endBusy()
{
    m_window.endBusy();
}

namespace {

GraphViewHost::SaveResult hostResult(DocumentSaveDialogs::Result result)
{
    switch (result) {
    case DocumentSaveDialogs::Result::Saved:
        return GraphViewHost::SaveResult::Saved;
    case DocumentSaveDialogs::Result::Cancelled:
        return GraphViewHost::SaveResult::Cancelled;
    case DocumentSaveDialogs::Result::Failed:
        // Leaves the switch for the shared return below, so a value outside the three cases is
        // also reported as Failed.
        break;
    }
    return GraphViewHost::SaveResult::Failed;
}

} // namespace

GraphViewHost::SaveResult DocumentPanes::writeAudioFile(TrevalonGraphView& view, const QString& path)
{
    // The cast also gives null for a view without a session, so that case ends as Failed too.
    auto* session = dynamic_cast<SessionHandle*>(view.session());
    if (!session)
        return SaveResult::Failed;
    // A silent save says nothing: its writers have logged the reason of a failure.
    QString reason;
    // The installed dialogs take precedence; without them the session writes the file itself, with
    // the path's separators turned into forward slashes. The reason text is dropped here and only
    // the result goes back.
    if (DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed())
        return hostResult(dialogs->saveAudioFile(&m_window, *session, path, false, reason));
    return session->saveFile(IO::toForwardSlashes(path).toStdString(), nullptr, true) ? SaveResult::Saved
                                                                                      : SaveResult::Failed;
}

// Takes the same route as writeAudioFile: the installed dialogs first, else the session directly.
GraphViewHost::SaveResult DocumentPanes::writeProject(TrevalonGraphView& view, const QString& path)
{
    auto* session = dynamic_cast<SessionHandle*>(view.session());
    if (!session)
        return SaveResult::Failed;
    QString reason;
    if (DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed())
        return hostResult(dialogs->saveProject(&m_window, *session, path, false, reason));
    return session->saveProject(IO::toForwardSlashes(path).toStdString(), nullptr, false) ? SaveResult::Saved
                                                                                          : SaveResult::Failed;
}

void DocumentPanes::updateWindowTitle()
{
    m_window.updateWindowTitle();
}

QRect DocumentPanes::sideRect()
{
    const QRect chart = m_window.vowelChartViewRect();
    if (chart.isEmpty())
        return QRect();
    const double ratio = m_window.devicePixelRatioF();
    return QRect(0, 0, int(std::lround(chart.width() * ratio)), int(std::lround(chart.height() * ratio)));
}

double DocumentPanes::documentAreaDevicePixelRatio()
{
    return m_tabs->devicePixelRatioF();
}
