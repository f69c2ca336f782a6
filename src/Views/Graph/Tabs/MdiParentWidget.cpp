/*
 * Mirrors a pane model in two tab bars and turns mouse input on them into model calls and signals.
 * rebuildTabs refills the bars from the panes' window ids and ends in applyLayout, which arranges
 * bars and content for the tiling mode. Each tab carries its window id as data, and clicks, closes
 * and drags read it back. A reorder or a drag goes the other way: the bars change first, then the
 * model is told to sync from them.
 */
#include "Views/Graph/Tabs/MdiParentWidget.h"

#include "Session/Document/SessionHandle.h"
#include "Settings/Layout/WindowLayout.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>

#include <cmath>

namespace {

void setUICursor(int id)
{
    if (GraphViewHost* host = GraphViewHost::current())
        host->setUICursor(id);
}

// The cast also gives null for a null session; the last part of the path then serves, so
// "a/b/c.wav" reads "c.wav".
QString titleOf(TiledWindow& window)
{
    if (auto* handle = dynamic_cast<SessionHandle*>(window.fileSession()))
        return handle->windowTitle();
    return window.filePath().section(QLatin1Char('/'), -1);
}

// The bar must be empty, since the probe tab is removed as index 0. Signals are blocked so that
// the probe causes no currentChanged.
int heightWithOneTab(QTabBar& bar)
{
    const QSignalBlocker block(&bar);
    bar.addTab(QStringLiteral("X"));
    const int height = bar.sizeHint().height();
    bar.removeTab(0);
    return height;
}

} // namespace

MdiParentWidget::MdiParentWidget(MdiPaneTilingManager* panes, TiledWindowRegistry* windows,
    Options::WindowLayout* layoutOptions, QWidget* parent)
    : QWidget(parent)
    , m_panes(panes)
    , m_windows(windows)
    , m_layoutOptions(layoutOptions)
    , m_content(parent)
    , m_paneBars(panes, &m_tabBar0, &m_tabBar1)
{
    if (m_panes)
        m_panes->setTabUI(this);
    m_layout.setSpacing(0);
    m_layout.setContentsMargins(0, 0, 0, 0);
    for (QTabBar* bar : m_tabBars) {
        bar->setTabsClosable(true);
        bar->setDocumentMode(true);
        bar->setMovable(true);
        bar->setExpanding(false);
        bar->setShape(QTabBar::RoundedSouth);
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        bar->setUsesScrollButtons(true);
        connect(bar, &QTabBar::tabBarClicked, this, &MdiParentWidget::onTabClicked);
        connect(bar, &QTabBar::tabCloseRequested, this, &MdiParentWidget::onTabCloseRequested);
        connect(bar, &QTabBar::tabMoved, this, &MdiParentWidget::onTabMoved);
        connect(bar, &QWidget::customContextMenuRequested, this, &MdiParentWidget::onTabContextMenu);
        bar->installEventFilter(this);
    }
    // Bar 0 keeps its height when it empties; it has that height before its first tab too, so that
    // the first document's tab does not resize the graph window once more.
    m_tabBar0.setMinimumHeight(heightWithOneTab(m_tabBar0));
    // The layout, bars, content and row are members that Qt also parents. They are destroyed
    // before the QWidget base, so they have left its child list by the time it deletes its
    // children.
    setLayout(&m_layout);
    applyLayout();
}

MdiParentWidget::~MdiParentWidget()
{
    if (m_panes)
        m_panes->setTabUI(nullptr);
    for (QTabBar* bar : m_tabBars)
        bar->removeEventFilter(this);
    m_paneBars.releaseBars();
}

int MdiParentWidget::tabCount(int pane) const
{
    return pane == 0 || pane == 1 ? m_tabBars[size_t(pane)]->count() : 0;
}

int64_t MdiParentWidget::tabWindowId(int pane, int index) const
{
    if (pane != 0 && pane != 1)
        return -1;
    // Window ids start at 0, so a tab that does not exist must not read as window 0.
    const QVariant data = m_tabBars[size_t(pane)]->tabData(index);
    return data.isValid() ? data.toInt() : -1;
}

int MdiParentWidget::paneOfBar(QObject* bar) const
{
    for (int p = 0; p < 2; ++p)
        if (m_tabBars[size_t(p)] == bar)
            return p;
    return -1;
}

void MdiParentWidget::repaintBars()
{
    for (QTabBar* bar : m_tabBars)
        bar->update();
}

void MdiParentWidget::rebuildTabs(bool force)
{
    // The guard is set while activateFileSession is emitted. A rebuild from one of its slots would
    // replace the tabs while the bar is still handling the click.
    if (!force && m_clickGuard)
        return;
    for (QTabBar* bar : m_tabBars) {
        const QSignalBlocker block(bar);
        for (int i = bar->count() - 1; i >= 0; --i)
            bar->removeTab(i);
    }
    const QFontMetrics metrics(m_tabBar0.font());
    for (int p = 0; m_panes && p < 2; ++p) {
        QTabBar* bar = m_tabBars[size_t(p)];
        const QSignalBlocker block(bar);
        for (uint32_t id : m_panes->pane(p).windowIds) {
            TiledWindow* window = m_windows ? m_windows->windowById(id) : nullptr;
            if (!window)
                continue;
            const QString title = titleOf(*window);
            const int index = bar->addTab(metrics.elidedText(title, Qt::ElideMiddle, maxTitleWidth));
            QString path = window->filePath();
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            bar->setTabToolTip(index, path.isEmpty() ? title : path);
            bar->setTabData(index, int(id));
        }
        // Ids without a registered window get no tab, so the bar may be shorter than the pane's
        // list: current 3 with 2 tabs selects index 1.
        if (bar->count() > 0)
            bar->setCurrentIndex(std::clamp(m_panes->pane(p).current, 0, bar->count() - 1));
    }
    applyLayout();
    repaintBars();
    m_content.refresh();
}

// Takes everything out, then adds it back in order from the top: mode 1 gives bar 1, content, bar
// 0; mode 2 gives content and the row holding both bars; other modes give content and bar 0.
void MdiParentWidget::applyLayout()
{
    m_layout.removeWidget(&m_content);
    m_layout.removeWidget(&m_tabBar0);
    m_layout.removeWidget(&m_tabBar1);
    m_layout.removeWidget(&m_paneBars);
    m_tabBar1.hide();
    // Switched off before the release, or a resize of the row could still place and show bars that
    // no longer have a parent.
    m_paneBars.setActive(false);
    m_paneBars.releaseBars();
    m_paneBars.hide();
    const int mode = m_panes ? m_panes->mode() : 0;
    if (mode == 1) {
        m_tabBar1.setShape(QTabBar::RoundedNorth);
        m_tabBar0.setShape(QTabBar::RoundedSouth);
        m_layout.addWidget(&m_tabBar1);
        m_layout.addWidget(&m_content, 1);
        m_layout.addWidget(&m_tabBar0);
        m_tabBar1.show();
    } else if (mode == 2) {
        m_tabBar0.setShape(QTabBar::RoundedSouth);
        m_tabBar1.setShape(QTabBar::RoundedSouth);
        m_layout.addWidget(&m_content, 1);
        m_layout.addWidget(&m_paneBars);
        // With the bars hidden their row stays hidden too, or it keeps their height empty.
        if (!m_barsHidden) {
            m_paneBars.show();
            m_paneBars.setActive(true);
        }
    } else {
        m_tabBar0.setShape(QTabBar::RoundedSouth);
        m_tabBar1.setShape(QTabBar::RoundedSouth);
        m_layout.addWidget(&m_content, 1);
        m_layout.addWidget(&m_tabBar0);
    }
    // Bars that left the bar row have no parent and are hidden until shown again.
    if (m_barsHidden) {
        m_tabBar0.hide();
        m_tabBar1.hide();
    } else if (mode != 2) {
        // In mode 2 the row shows the bars itself when it places them.
        m_tabBar0.show();
    }
}

void MdiParentWidget::setTilingMode(int mode)
{
    // The record takes the mode whatever the model answers; the tabs are rebuilt only if the model
    // returns true.
    if (m_layoutOptions)
        m_layoutOptions->tilingMode = mode;
    if (m_panes && m_panes->setTilingMode(mode)) {
        rebuildTabs(false);
        emit tabOrderChanged();
    }
}

void MdiParentWidget::setTabBarsHidden(bool hide)
{
    m_barsHidden = hide;
    if (hide) {
        m_tabBar0.hide();
        m_tabBar1.hide();
        m_paneBars.hide();
        return;
    }
    m_tabBar0.show();
    // Bar 1 or the row comes back through applyLayout, according to the mode.
    rebuildTabs(false);
}

void MdiParentWidget::onTabClicked(int index)
{
    // sender() identifies the bar only when this runs as a slot, so it must not be called
    // directly.
    const int pane = paneOfBar(sender());
    if (index < 0 || pane < 0)
        return;
    if (m_panes)
        m_panes->activatePane(pane, index);
    repaintBars();
    // Covers only slots that run inside the emit; a queued one runs after the guard is down.
    m_clickGuard = true;
    emit activateFileSession(int(tabWindowId(pane, index)));
    m_clickGuard = false;
}

void MdiParentWidget::onTabCloseRequested(int index)
{
    const int pane = paneOfBar(sender());
    if (index < 0 || pane < 0)
        return;
    if (m_panes)
        m_panes->activatePane(pane, index);
    repaintBars();
    // No tab is removed here; it stays until the bars are next rebuilt.
    emit requestFileSessionClose(int(tabWindowId(pane, index)));
}

void MdiParentWidget::onTabMoved()
{
    if (!m_panes)
        return;
    m_panes->syncFromTabUI();
    // The event filter stored this id at the press. The window is activated by id because the move
    // has just changed its index.
    if (m_dragWindowId >= 0)
        m_panes->activateWindow(uint32_t(m_dragWindowId));
    emit tabOrderChanged();
}

void MdiParentWidget::onTabContextMenu(QPoint pos)
{
    if (pos == QPoint(0, 0))
        return;
    rebuildTabs(true);
    if (!m_menuFactory)
        return;
    QMenu* menu = m_menuFactory();
    if (!menu)
        return;
    menu->exec(QCursor::pos());
    delete menu;
}

// Tries the other bar first, then asks the model which pane lies under the point in the content.
// The pane the tab came from is no target, and pane is written only when the result is true.
bool MdiParentWidget::dropTargetAt(QTabBar* sourceBar, QPoint globalPos, int& pane) const
{
    if (m_dragWindowId == -1 || !m_dragBar)
        return false;
    QTabBar* other = sourceBar == &m_tabBar0 ? static_cast<QTabBar*>(const_cast<MyTabBar*>(&m_tabBar1))
                                             : const_cast<MyTabBar*>(&m_tabBar0);
    // A hidden bar takes no drop.
    if (other->isVisible() && other->rect().contains(other->mapFromGlobal(globalPos))) {
        pane = paneOfBar(other);
        return true;
    }
    const int mode = m_panes ? m_panes->mode() : 0;
    if (mode != 1 && mode != 2)
        return false;
    const QPoint local = m_content.mapFromGlobal(globalPos);
    if (!m_content.rect().contains(local))
        return false;
    const double ratio = m_content.devicePixelRatioF();
    // The model is asked in device pixels: at ratio 1.5 the local point (100, 41) becomes (150,
    // 62).
    const QPoint px(int(std::lround(local.x() * ratio)), int(std::lround(local.y() * ratio)));
    int found = -1;
    const int64_t window = m_panes->windowAt(px, &found);
    if (found < 0 || window < 0 || found == paneOfBar(sourceBar))
        return false;
    pane = found;
    return true;
}

void MdiParentWidget::moveDraggedTab()
{
    if (!m_dragBar)
        return;
    QTabBar* target = m_dragBar == &m_tabBar0 ? static_cast<QTabBar*>(&m_tabBar1) : &m_tabBar0;
    int index = -1;
    // Looked up by id, since the tab may have moved within its own bar since the press.
    for (int i = 0; i < m_dragBar->count(); ++i)
        if (m_dragBar->tabData(i).toInt() == m_dragWindowId)
            index = i;
    if (index < 0)
        return;
    // With at least two tabs the source pane keeps one, so the tab changes bars and the model
    // syncs from them afterwards.
    if (m_dragBar->count() > 1) {
        const int added = target->addTab(m_dragBar->tabText(index));
        target->setTabData(added, m_dragWindowId);
        target->setTabToolTip(added, m_dragBar->tabToolTip(index));
        target->setCurrentIndex(added);
        m_dragBar->removeTab(index);
        if (m_panes) {
            m_panes->syncFromTabUI();
            m_panes->activateWindow(uint32_t(m_dragWindowId));
        }
        repaintBars();
        m_content.refresh();
        return;
    }
    // The pane would be left empty: the split ends instead.
    if (m_layoutOptions)
        m_layoutOptions->tilingMode = 0;
    if (m_panes && m_panes->setTilingMode(0)) {
        rebuildTabs(false);
        emit tabOrderChanged();
    }
}

void MdiParentWidget::clearDrag()
{
    m_dragWindowId = -1;
    m_dragBar = nullptr;
}

// Observes the two bars without consuming anything: the base filter returns false, so the bar
// still selects and reorders its tabs itself.
bool MdiParentWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QTabBar*>(watched);
    if (!bar || paneOfBar(bar) < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const QPoint global(
            int(std::lround(mouse->globalPosition().x())), int(std::lround(mouse->globalPosition().y())));
        const int index = bar->tabAt(bar->mapFromGlobal(global));
        if (index < 0) {
            clearDrag();
        } else {
            m_dragWindowId = bar->tabData(index).toInt();
            m_dragBar = bar;
        }
        break;
    }
    case QEvent::MouseMove: {
        if (m_dragWindowId == -1 || !m_dragBar)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        int pane = -1;
        // Cursor 13 marks a place that takes the drop, 0 the tab's own bar and 14 everywhere else.
        if (dropTargetAt(m_dragBar, global, pane))
            setUICursor(13);
        else if (m_dragBar->rect().contains(m_dragBar->mapFromGlobal(global)))
            setUICursor(0);
        else
            setUICursor(14);
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dragWindowId == -1 || !m_dragBar)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        int pane = -1;
        if (dropTargetAt(m_dragBar, mouse->globalPosition().toPoint(), pane)) {
            moveDraggedTab();
            // moveDraggedTab reads both drag fields, so they are cleared after it, yet before the
            // slots of the signal run.
            clearDrag();
            emit tabOrderChanged();
        } else {
            clearDrag();
        }
        setUICursor(0);
        break;
    }
    case QEvent::Resize:
        // Has an effect only while the content is inactive, as after setListener: the next bar
        // resize then enables rendering and reports the geometry.
        m_content.setActive(true);
        // The minimum follows the latest height, which keeps bar 0 from shrinking once its tabs
        // are gone.
        if (bar == &m_tabBar0)
            bar->setMinimumHeight(static_cast<QResizeEvent*>(event)->size().height());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
