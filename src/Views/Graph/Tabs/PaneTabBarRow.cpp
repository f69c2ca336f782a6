/*
 * Places two borrowed tab bars beneath side-by-side panes and paints the divider in the gap
 * between them. Activation makes the bars children of the row, and each resize while active asks
 * the model for the edges again. Painting reuses those edges, which are zeroed before every query.
 */
#include "Views/Graph/Tabs/PaneTabBarRow.h"

#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <QPainter>
#include <QTabBar>

#include <array>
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

// A widget's destructor deletes its children, and the row does not own the bars, so they must
// leave first. A bar that has another parent by now is left alone.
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
    m_leftEnd = 0.0;
    m_rightStart = 0.0;
    m_rightWidth = 0.0;
    if (!m_panes
        || !m_panes->sideBySideGeometry(
            width(), devicePixelRatioF(), &m_leftEnd, &m_rightStart, &m_rightWidth))
        return;
    const int h = height();
    // Rounding away from the gap keeps the bars off the divider: edges 400.6 and 402.2 become 400
    // and 403.
    m_bars[0]->setGeometry(0, 0, int(std::floor(m_leftEnd)), h);
    m_bars[1]->setGeometry(int(std::ceil(m_rightStart)), 0, int(std::lround(m_rightWidth)), h);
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
    const double gap = m_rightStart - m_leftEnd;
    if (!m_active || !m_panes || m_leftEnd <= 0.0 || m_rightWidth <= 0.0 || gap <= 0.0)
        return;
    // The divider between the panes above, continued: its edge lines one device pixel wide
    // (the two coincide when the gap is a single device pixel) and its middle between them.
    const std::array<uint32_t, 3> colours = m_panes->borderColors();
    const double pixel = 1.0 / devicePixelRatioF();
    const double h = height();
    QPainter painter(this);
    painter.fillRect(QRectF(m_leftEnd, 0.0, pixel, h), QColor::fromRgb(colours[0]));
    // At ratio 2 a pixel is 0.5, so a gap of 1.5 leaves 0.5 for the middle and a gap of 1 leaves
    // none.
    if (gap - 2.0 * pixel > 0.0)
        painter.fillRect(QRectF(m_leftEnd + pixel, 0.0, gap - 2.0 * pixel, h), QColor::fromRgb(colours[1]));
    painter.fillRect(QRectF(m_rightStart - pixel, 0.0, pixel, h), QColor::fromRgb(colours[2]));
}
