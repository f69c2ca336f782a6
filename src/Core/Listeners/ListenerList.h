#pragma once

#include <algorithm>
#include <vector>

// Registries of listeners: ordered lists of non-owning pointers without
// duplicates. Adding one already there (or a null one) does nothing; removing
// keeps the order of the others. Main thread only.

template <typename Listener> void addListenerOnce(std::vector<Listener*>& list, Listener* listener)
{
    if (listener && std::find(list.begin(), list.end(), listener) == list.end())
        list.push_back(listener);
}

template <typename Listener> void removeListener(std::vector<Listener*>& list, Listener* listener)
{
    const auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end())
        list.erase(it);
}

template <typename Listener>
class ListenerList {
public:
    void add(Listener* listener) { addListenerOnce(m_items, listener); }
    void remove(Listener* listener) { removeListener(m_items, listener); }
    // Calls f on each listener in order, over a copy, so that a listener may remove itself.
    template <typename F>
    void forEach(F&& f) const
    {
        const std::vector<Listener*> items = m_items;
        for (Listener* listener : items)
            f(*listener);
    }
    bool contains(const Listener* listener) const
    {
        return std::find(m_items.begin(), m_items.end(), listener) != m_items.end();
    }
    const std::vector<Listener*>& items() const { return m_items; }

private:
    std::vector<Listener*> m_items;
};
