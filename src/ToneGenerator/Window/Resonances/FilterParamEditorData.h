#pragma once

#include "Analysis/Filters/FrequencyFilter.h"
#include "Guides/Sliders/Model/SliderLine.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/FilterParam.h"
#include "Settings/Options/ToneGeneratorNode.h"
#include "ToneGenerator/Table/FilterParamEditorDataBase.h"

#include <vector>

// The filter table's model over copies of four kinds of frequency rows: the
// generator's resonance filters, rulers, band filters and note sliders. The
// proxies list them in that order (resonance filters, rulers, band filters,
// sliders) and are rebuilt after every change of a list; the resonances page
// fills only the resonance filters.
//
// Threads: main thread only. The model owns its copies; the four row kinds'
// accessors are process-wide singletons.
class FilterParamEditorData : public FilterParamEditorDataBase {
public:
    FilterParamEditorData() = default;
    FilterParamEditorData(const FilterParamEditorData&) = delete;
    FilterParamEditorData& operator=(const FilterParamEditorData&) = delete;
    ~FilterParamEditorData() override;

    // The accessor of a row kind; kinds outside 1..3 read and write resonance filters.
    static const FilterParamProxy::ProxyType* proxyTypeForType(int kind);

    void clear();
    // Replaces the whole content by copies of the node's filters and lip diameter.
    void setFilterParams(const Options::ToneGeneratorNode& node);
    // Writes the edited filters back. A node with more filters than the model
    // keeps its length (and lip diameter) and disables the rows beyond the model's.
    void writeFilterParams(Options::ToneGeneratorNode& node) const;

    void rebuildProxies() override;
    bool hasFilterParams() const override { return !filterParams.empty(); }
    bool hasFrequencyFilters() const override { return !frequencyFilters.empty(); }

    std::vector<Options::FilterParam> filterParams;
    double lipdiameter = 0.0;
    std::vector<RulerData::Ruler> rulers;
    std::vector<SliderLine> sliders;
    std::vector<FrequencyFilter> frequencyFilters;
};
