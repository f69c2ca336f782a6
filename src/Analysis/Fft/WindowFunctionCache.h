#pragma once

#include "Analysis/Fft/WindowWorkspace.h"
#include "Settings/Analyzer/WindowFunction.h"

#include <mutex>
#include <utility>
#include <vector>

// The generated analysis windows by length: a least-recently-used table for
// the primary type and one for the last other type asked for (emptied when
// another type comes). Any thread may ask; one mutex serialises the
// requests, the generation of a missing window included.
class WindowFunctionCache {
public:
    struct Table {
        explicit Table(int capacity);
        std::vector<std::vector<float>> windows;
        std::vector<std::pair<int, int>> order; // (length, slot), most recently used last
    };

    WindowFunctionCache(Options::WindowFunction primaryType, int primaryCapacity, int secondaryCapacity);

    // The process's cache: Dolph-Chebyshev primary, 20 and 50 lengths.
    static WindowFunctionCache& instance();

    // Fills buffer with the window of that type and of the buffer's length.
    void getWindow(int type, std::vector<float>& buffer);

    // The slot of length in table, made most recently used; when missing
    // (found false), a free slot or the least recently used one.
    static std::vector<float>& lookup(Table& table, int length, bool& found);

    const Table& primaryTable() const { return m_primary; }
    const Table& secondaryTable() const { return m_secondary; }
    int secondaryType() const { return m_secondaryType; }

private:
    std::mutex m_mutex;
    WindowWorkspace m_workspace;
    int m_primaryType;
    Table m_primary;
    int m_secondaryType = static_cast<int>(Options::WindowFunction::None);
    Table m_secondary;
};
