/*
 * Flows widgets into lines like words in a paragraph. One routine, doLayout, both measures and
 * places: heightForWidth runs it without moving anything, and setGeometry runs it on the real
 * rectangle, so both break lines by the same rule. Empty items, such as hidden widgets, take up
 * neither room nor a gap.
 */
#include "Online/Samples/Library/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacingFactor)
    : QLayout(parent)
    , m_spacingFactor(spacingFactor)
{
}

FlowLayout::~FlowLayout()
{
    // The list holds plain pointers, so the items must be deleted here; takeAt returns null once
    // the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

QSize FlowLayout::minimumSize() const
{
    // The widest and the tallest item set the minimum, and they may be two different items.
    QSize size(-1, -1);
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

int FlowLayout::styleSpacing(QStyle::PixelMetric metric, Qt::Orientation orientation) const
{
    const QWidget* widget = parentWidget();
    if (!widget)
        return 0;
    int value = widget->style()->pixelMetric(metric, nullptr, widget);
    // A negative metric means the style has no single value and wants layoutSpacing asked instead.
    if (value < 0)
        value = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation, nullptr, widget);
    return std::max(value, 0);
}

int FlowLayout::doLayout(const QRect& rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const int gap = m_spacingFactor * styleSpacing(QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
    const int lineSpacing = styleSpacing(QStyle::PM_LayoutVerticalSpacing, Qt::Vertical);
    const int left = rect.x() + margins.left();
    const int right = rect.x() + rect.width() - margins.right();
    int x = left;
    int y = rect.y() + margins.top();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // With width 100, gap 10 and items 40, 40 and 30 wide, the second ends at 90 and stays;
        // the third would start at 100, so it wraps. The first item in a line is exempt, or one
        // too wide would leave a blank line above it.
        if (x != left && x + hint.width() > right) {
            x = left;
            y += lineHeight + lineSpacing;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + gap;
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + margins.bottom();
}
