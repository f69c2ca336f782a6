/*
 * Computes bounding boxes of layout rectangles and sets the orientation and mark bits of a layout
 * slot.
 */
#include "Views/Time/Layout/LayoutItem.h"

#include <algorithm>

LayoutRect LayoutRect::boundingWith(const LayoutRect& other) const
{
    return { std::min(x1, other.x1), std::min(y1, other.y1), std::max(x2, other.x2), std::max(y2, other.y2) };
}

void LayoutItem::setHorizontal(bool horizontal)
{
    // Both bits are cleared first, so a slot can turn from horizontal to vertical.
    flags = (flags & ~(orientationGiven | horizontalFlag)) | orientationGiven | (horizontal ? horizontalFlag : 0);
}

void LayoutItem::setMarks(bool first, bool second)
{
    // Marks are added here; false leaves an earlier mark set.
    if (first)
        flags |= firstMark;
    if (second)
        flags |= secondMark;
}
