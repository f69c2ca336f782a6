/*
 * Stores an item's links; the browser that makes it fills the child list.
 */
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"

QtBrowserItem::QtBrowserItem(QtAbstractPropertyBrowser* browser, QtProperty* property, QtBrowserItem* parent)
    : m_browser(browser)
    , m_property(property)
    , m_parent(parent)
{
}

QtBrowserItem::~QtBrowserItem() = default;
