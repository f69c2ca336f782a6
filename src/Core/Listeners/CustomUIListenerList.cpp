/*
 * Keeps the pointer to the current list, through which listeners find where to register and
 * notifyCurrent finds whom to tell.
 */
#include "Core/Listeners/CustomUIListenerList.h"

#include "Core/Listeners/CustomUIListener.h"

namespace {

CustomUIListenerList* s_current = nullptr;

} // namespace

CustomUIListenerList::CustomUIListenerList()
{
    s_current = this;
}

CustomUIListenerList::~CustomUIListenerList()
{
    // A newer list may have replaced this one and must then stay current.
    if (s_current == this)
        s_current = nullptr;
}

CustomUIListenerList* CustomUIListenerList::current()
{
    return s_current;
}

void CustomUIListenerList::notifyAll()
{
    m_listeners.forEach([](CustomUIListener& listener) { listener.customUIChanged(); });
}

void CustomUIListenerList::notifyCurrent()
{
    if (CustomUIListenerList* list = current())
        list->notifyAll();
}
