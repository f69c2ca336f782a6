#pragma once

#include "Core/Listeners/ListenerList.h"

class CustomUIListener;

// The process-wide list of customisation listeners. The engine makes it when it
// is constructed; while it lives it is the current list, and every listener made
// meanwhile registers in it. A customisation page that put new fonts, colours or
// layouts in force calls notifyAll.
//
// Threads: main thread only; listeners are main-thread objects.
class CustomUIListenerList {
public:
    CustomUIListenerList();
    ~CustomUIListenerList();
    CustomUIListenerList(const CustomUIListenerList&) = delete;
    CustomUIListenerList& operator=(const CustomUIListenerList&) = delete;

    // Null while no list exists.
    static CustomUIListenerList* current();

    void add(CustomUIListener* listener) { m_listeners.add(listener); }
    void remove(CustomUIListener* listener) { m_listeners.remove(listener); }
    bool contains(const CustomUIListener* listener) const { return m_listeners.contains(listener); }
    // customUIChanged on every listener, in the order they registered.
    void notifyAll();
    // notifyAll on the current list; nothing while no list exists.
    static void notifyCurrent();

private:
    ListenerList<CustomUIListener> m_listeners;
};
