#pragma once

#include "Settings/Options/FilterParam.h"
#include "ToneGenerator/Table/FilterParamEditorDataBase.h"

#include <vector>

// The resonance table's model over a list of generator filter rows (a node's
// filters): one filter-parameter proxy per row. Intensities are shown, not set.
// The list is not owned and must outlive the model.
// Threads: main thread only.
class ResonanceFilterData : public FilterParamEditorDataBase {
public:
    explicit ResonanceFilterData(std::vector<Options::FilterParam>* rows);

    // Points the model at another list and rebuilds the proxies.
    void setRows(std::vector<Options::FilterParam>* rows);
    std::vector<Options::FilterParam>* rows() const { return m_rows; }

    void rebuildProxies() override;
    bool hasFilterParams() const override { return m_rows && !m_rows->empty(); }
    // The resonance table lists filter parameters alone.
    bool hasFrequencyFilters() const override { return false; }

    // The shared accessor of filter-parameter rows.
    static const FilterParamProxy::ProxyType& filterParameterType();

private:
    std::vector<Options::FilterParam>* m_rows;
};
