#pragma once

#include <algorithm>
#include <vector>

// An ordered list of listeners without duplicates; not owned. Main thread only.
template <typename Listener>
class ListenerList {
public:
    void add(Listener* listener)
    {
        if (std::find(m_items.begin(), m_items.end(), listener) == m_items.end())
            m_items.push_back(listener);
    }
    void remove(Listener* listener)
    {
        const auto it = std::find(m_items.begin(), m_items.end(), listener);
        if (it != m_items.end())
            m_items.erase(it);
    }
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
