#pragma once

#include <QWidget>

class MdiPaneTilingManager;
class QTabBar;

// Holds the two tab bars side by side, each under its pane, in the side-by-side tiling. It never
// deletes the bars: they are members of the tab area, and its destructor releases them.
// Threads: GUI thread only. The pane model and the bars are not owned.
class PaneTabBarRow : public QWidget {
public:
    PaneTabBarRow(MdiPaneTilingManager* panes, QTabBar* bar0, QTabBar* bar1);
    ~PaneTabBarRow() override;

    // On: takes both bars as children, fixes its height to bar 0's and places them on every
    // layout; off: only clears the flag.
    void setActive(bool on);
    bool isActive() const { return m_active; }
    // Releases both bars (no parent).
    void releaseBars();
    void placeBars();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MdiPaneTilingManager* m_panes;
    QTabBar* m_bars[2];
    bool m_active = false;
    int m_divider = -1;
};
