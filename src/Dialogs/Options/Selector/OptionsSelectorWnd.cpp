/*
 * Sets up a list without scroll bars whose rows are drawn by its own delegate, and sizes itself
 * from the items it is given. The delegate gets the items before the width is asked for, because
 * it measures its own copy.
 */
#include "Dialogs/Options/Selector/OptionsSelectorWnd.h"

#include "Dialogs/Options/Selector/OptionsSelectorDelegate.h"

OptionsSelectorWnd::OptionsSelectorWnd(QWidget* parent)
    : QListWidget(parent)
    , m_delegate(new OptionsSelectorDelegate(this))
{
    setItemDelegate(m_delegate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, OptionsSelectorDelegate::colorsFor(pal.color(QPalette::Window)).background);
    setPalette(pal);
}

void OptionsSelectorWnd::setItems(const std::vector<OptionsSelectorItem>& items)
{
    m_items = items;
    m_delegate->setItems(items);
    for (const OptionsSelectorItem& item : items)
        addItem(item.title);
    const QMargins margins = contentsMargins();
    // The 37 must match the delegate's row height: ten items need 370 pixels plus the margins and
    // 2, and with no scroll bars a shorter list would hide rows.
    setMinimumHeight(margins.top() + 37 * static_cast<int>(items.size()) + margins.bottom() + 2);
    setFixedWidth(m_delegate->preferredWidth(this));
}
