#pragma once

#include <QWidget>

class MdiPaneTilingManager;
class QTabBar;

// Holds the two tab bars side by side, each under its pane, in the side-by-side tiling, and fills
// the gap between them with the divider's colours, so that the divider between the panes goes on
// through the tab row. It never deletes the bars: they are members of the tab area, and its
// destructor releases them.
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
    // Each bar exactly as wide as its pane, at the split the pane model gives; without a
    // side-by-side split the bars stay where they are and no divider is drawn.
    void placeBars();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MdiPaneTilingManager* m_panes;
    QTabBar* m_bars[2];
    bool m_active = false;
    // The split of the last layout, in logical pixels: where the left pane ends, where the right
    // one starts and how wide it is.
    double m_leftEnd = 0.0;
    double m_rightStart = 0.0;
    double m_rightWidth = 0.0;
};
