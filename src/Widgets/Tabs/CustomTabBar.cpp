/*
 * Narrows only the size hint of index 3, keeping smaller widths.
 */
#include "Widgets/Tabs/CustomTabBar.h"

#include <algorithm>

QSize CustomTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (index == 3)
        size.setWidth(std::min(size.width(), 40));
    return size;
}
