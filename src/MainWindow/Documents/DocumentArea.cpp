/*
 * Ties tabs to document windows through two links: the tab data holds the window id, and a
 * property on each page widget holds the pointer to its DocumentView. Tab changes, close clicks
 * and moves leave as signals, while addView, removeView and showWindow set m_showing around their
 * calls so that no activation is reported for them.
 */
#include "MainWindow/Documents/DocumentArea.h"

#include "MainWindow/Documents/DocumentView.h"

#include <QTabBar>
#include <QVariant>

namespace {

const char* const viewProperty = "tsvDocumentView";

} // namespace

DocumentArea::DocumentArea(QWidget* parent)
    : QTabWidget(parent)
{
    setDocumentMode(true);
    setTabsClosable(true);
    setMovable(true);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_showing || index < 0)
            return;
        emit activateFileSession(tabBar()->tabData(index).toInt());
    });
    connect(this, &QTabWidget::tabCloseRequested, this,
        [this](int index) { emit requestFileSessionClose(tabBar()->tabData(index).toInt()); });
    connect(tabBar(), &QTabBar::tabMoved, this, [this] { emit tabOrderChanged(); });
}

void DocumentArea::addView(DocumentView& view, int windowId)
{
    QWidget* widget = view.widget();
    // The pointer becomes void* from exactly DocumentView*, so viewAt must cast back to that same
    // type.
    widget->setProperty(viewProperty, QVariant::fromValue(static_cast<void*>(&view)));
    // Adding the first tab makes it current before setTabData has run, so an unguarded signal
    // would carry id 0.
    m_showing = true;
    const int index = addTab(widget, view.title());
    tabBar()->setTabData(index, windowId);
    m_showing = false;
}

void DocumentArea::removeView(DocumentView& view)
{
    const int index = indexOf(view.widget());
    if (index < 0)
        return;
    // Removing the current tab selects another one, which is no choice of the user.
    m_showing = true;
    removeTab(index);
    m_showing = false;
}

bool DocumentArea::showWindow(int windowId)
{
    const int index = indexOfWindow(windowId);
    if (index < 0)
        return false;
    m_showing = true;
    setCurrentIndex(index);
    m_showing = false;
    return true;
}

void DocumentArea::rebuildTabs(bool)
{
    for (int i = 0; i < count(); ++i) {
        if (DocumentView* view = viewAt(i))
            setTabText(i, view->title());
    }
}

std::vector<int> DocumentArea::windowIds() const
{
    std::vector<int> ids;
    for (int i = 0; i < count(); ++i)
        ids.push_back(tabBar()->tabData(i).toInt());
    return ids;
}

DocumentView* DocumentArea::viewAt(int index) const
{
    QWidget* page = widget(index);
    return page ? static_cast<DocumentView*>(page->property(viewProperty).value<void*>()) : nullptr;
}

int DocumentArea::indexOfWindow(int windowId) const
{
    for (int i = 0; i < count(); ++i) {
        if (tabBar()->tabData(i).toInt() == windowId)
            return i;
    }
    return -1;
}
