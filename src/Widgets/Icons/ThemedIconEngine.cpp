/*
 * Holds one cell icon and hands every drawing or size request on to it through currentIcon. That
 * call compares the appearance with the one the icon was cut for, so a repaint is enough to switch
 * variants and no engine has to be told of a change.
 */
#include "Widgets/Icons/ThemedIconEngine.h"

#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QPainter>

ThemedIconEngine::ThemedIconEngine(IconTile* tile, int cell) : m_tile(tile), m_cell(cell) {}

ThemedIconEngine::~ThemedIconEngine() = default;

const QIcon& ThemedIconEngine::currentIcon()
{
    const bool dark = isDarkAppearance();
    // The flag is needed beside the comparison because m_dark starts as false, which would
    // otherwise pass for a light icon already cut.
    if (!m_valid || m_dark != dark) {
        m_icon = m_tile->cellIcon(m_cell, dark);
        m_dark = dark;
        m_valid = true;
    }
    return m_icon;
}

void ThemedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    currentIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ThemedIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return currentIcon().actualSize(size, mode, state);
}

QPixmap ThemedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return currentIcon().pixmap(size, mode, state);
}

QString ThemedIconEngine::key() const
{
    return QStringLiteral("ThemedIconEngine");
}

QIconEngine* ThemedIconEngine::clone() const
{
    // The copy points to the same tile record but refreshes its own icon from then on.
    return new ThemedIconEngine(*this);
}

QPixmap ThemedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return currentIcon().pixmap(size, scale, mode, state);
}
