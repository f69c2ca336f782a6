#pragma once

#include <QTabWidget>

#include <vector>

class DocumentView;

// The central document area while the graph view container's tabbed panes are not in the
// window: one closable, movable tab per document window, in one pane. The tab data is the
// window id. Signals as the container's: a tab chosen by the user, a tab's close button, and a
// changed tab order.
// Threads: main thread only. The tabs do not own the views' widgets' lifetime; the main
// window deletes a view, which takes its tab away.
class DocumentArea : public QTabWidget {
    Q_OBJECT

public:
    explicit DocumentArea(QWidget* parent);

    void addView(DocumentView& view, int windowId);
    void removeView(DocumentView& view);
    // Shows the window's tab without telling anyone; false when it has none.
    bool showWindow(int windowId);
    // Retitles every tab from its view.
    void rebuildTabs(bool force);
    // The window ids in tab order.
    std::vector<int> windowIds() const;
    DocumentView* viewAt(int index) const;

signals:
    void activateFileSession(int fileSessionId);
    void requestFileSessionClose(int fileSessionId);
    void tabOrderChanged();

private:
    int indexOfWindow(int windowId) const;

    bool m_showing = false;
};
