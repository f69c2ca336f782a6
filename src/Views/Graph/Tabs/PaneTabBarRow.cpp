#include "Views/Graph/Tabs/PaneTabBarRow.h"

#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <QPainter>
#include <QTabBar>

#include <cmath>

PaneTabBarRow::PaneTabBarRow(MdiPaneTilingManager* panes, QTabBar* bar0, QTabBar* bar1)
    : m_panes(panes)
    , m_bars { bar0, bar1 }
{
}

PaneTabBarRow::~PaneTabBarRow()
{
    releaseBars();
}

void PaneTabBarRow::releaseBars()
{
    for (QTabBar* bar : m_bars)
        if (bar && bar->parentWidget() == this)
            bar->setParent(nullptr);
}

void PaneTabBarRow::setActive(bool on)
{
    m_active = on;
    if (!on)
        return;
    for (QTabBar* bar : m_bars)
        bar->setParent(this);
    setFixedHeight(m_bars[0]->sizeHint().height());
    placeBars();
}

void PaneTabBarRow::placeBars()
{
    if (!m_active)
        return;
    double firstWidth = width() / 2.0;
    double secondX = firstWidth;
    double secondWidth = width() - firstWidth;
    if (m_panes)
        m_panes->sideBySideGeometry(width(), devicePixelRatioF(), &firstWidth, &secondX, &secondWidth);
    const int h = height();
    m_bars[0]->setGeometry(0, 0, int(std::lround(firstWidth)), h);
    m_bars[1]->setGeometry(int(std::lround(secondX)), 0, int(std::lround(secondWidth)), h);
    m_divider = int(std::lround((firstWidth + secondX) / 2.0));
    for (QTabBar* bar : m_bars)
        bar->show();
    update();
}

void PaneTabBarRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBars();
}

void PaneTabBarRow::paintEvent(QPaintEvent*)
{
    if (!m_active || m_divider < 0)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(m_divider, 0, m_divider, height());
}
