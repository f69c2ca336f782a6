/*
 * Serves windows by copying them from one of two tables and generates a window only when its
 * length is not there. getWindow picks the table by type, lookup finds or assigns a slot, and a
 * missing window is written into that slot before the copy. Both tables and the workspace are
 * covered by the mutex in getWindow; lookup takes no lock itself.
 */
#include "Analysis/Fft/WindowFunctionCache.h"

#include "Analysis/Fft/WindowFunctions.h"

#include <algorithm>

// At least one slot, so that a full table has an entry to evict.
WindowFunctionCache::Table::Table(int capacity)
    : windows(static_cast<std::size_t>(std::max(capacity, 1)))
{
}

WindowFunctionCache::WindowFunctionCache(Options::WindowFunction primaryType, int primaryCapacity,
                                         int secondaryCapacity)
    : m_primaryType(static_cast<int>(primaryType))
    , m_primary(primaryCapacity)
    , m_secondary(secondaryCapacity)
{
}

WindowFunctionCache& WindowFunctionCache::instance()
{
    static WindowFunctionCache cache(Options::WindowFunction::DolphChebyshev, 20, 50);
    return cache;
}

std::vector<float>& WindowFunctionCache::lookup(Table& table, int length, bool& found)
{
    auto& order = table.order;
    const auto it = std::find_if(order.begin(), order.end(), [length](const auto& entry) {
        return entry.first == length;
    });
    if (it != order.end()) {
        // Copied before the erase, which invalidates the iterator. Moving the entry to the end
        // marks it as most recently used.
        const auto entry = *it;
        order.erase(it);
        order.push_back(entry);
        found = true;
        return table.windows[static_cast<std::size_t>(entry.second)];
    }
    found = false;
    // Entries leave one by one only when the table is full, so otherwise the used slots are
    // exactly 0 to size - 1 and the next number is free.
    int slot = static_cast<int>(order.size());
    if (order.size() >= table.windows.size()) {
        // The front entry is the least recently used. Its slot passes to the new length, and the
        // caller must overwrite the old window still in it.
        slot = order.front().second;
        order.erase(order.begin());
    }
    order.emplace_back(length, slot);
    return table.windows[static_cast<std::size_t>(slot)];
}

void WindowFunctionCache::getWindow(int type, std::vector<float>& buffer)
{
    std::lock_guard lock(m_mutex);
    Table* table = &m_primary;
    if (type != m_primaryType) {
        if (type != m_secondaryType) {
            // Entries are keyed by length alone, so those of the former type must go or they would
            // be returned for the new one. The window storage stays and is reused from slot 0.
            m_secondary.order.clear();
            m_secondaryType = type;
        }
        table = &m_secondary;
    }
    const int length = static_cast<int>(buffer.size());
    bool found = false;
    std::vector<float>& window = lookup(*table, length, found);
    if (!found) {
        // A reused slot may have another length, and the generator takes the length from the
        // vector.
        window.resize(buffer.size());
        WindowFunctions::generateWindowFunction(m_workspace, type, window);
    }
    std::copy(window.begin(), window.end(), buffer.begin());
}
