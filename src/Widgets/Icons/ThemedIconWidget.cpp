/*
 * Shows an icon at a size measured once in the constructor, which both size hints return.
 * Connecting the watcher there makes a later change of the system colours repaint the widget, and
 * the icon is painted anew each time.
 */
#include "Widgets/Icons/ThemedIconWidget.h"

#include "Widgets/Icons/ThemedIcons.h"

#include <QPainter>

ThemedIconWidget::ThemedIconWidget(const QIcon& icon, const QSize& size, QWidget* parent)
    : QWidget(parent), m_icon(icon)
{
    connectColorSchemeWatcher();
    m_sizeHint = m_icon.actualSize(size, QIcon::Normal, QIcon::Off);
}

ThemedIconWidget::~ThemedIconWidget() = default;

QSize ThemedIconWidget::sizeHint() const
{
    return m_sizeHint;
}

QSize ThemedIconWidget::minimumSizeHint() const
{
    return m_sizeHint;
}

void ThemedIconWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
}
