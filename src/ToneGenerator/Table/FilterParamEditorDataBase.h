#pragma once

#include "ToneGenerator/Table/FilterParamProxy.h"

#include <vector>

// The model behind the resonance table: the rows it lists, as proxies in one
// list (filter parameters first, then rulers, frequency filters and sliders).
// The table may reorder the list (sorting); the rows' own lists keep their order.
// Threads: main thread only.
class FilterParamEditorDataBase {
public:
    virtual ~FilterParamEditorDataBase() = default;

    // Builds the proxy list afresh from the model's lists.
    virtual void rebuildProxies() = 0;
    // Only these kinds have a bandwidth and a gain: the table then shows five columns.
    virtual bool hasFilterParams() const = 0;
    virtual bool hasFrequencyFilters() const = 0;

    int proxyCount() const { return int(m_proxies.size()); }
    // Callers pass 0 to proxyCount() - 1.
    const FilterParamProxy& proxyAt(int i) const { return m_proxies[size_t(i)]; }
    std::vector<FilterParamProxy>& proxies() { return m_proxies; }

protected:
    std::vector<FilterParamProxy> m_proxies;
};
