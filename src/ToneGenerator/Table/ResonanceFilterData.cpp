/*
 * Presents a list of filter settings as table rows. The model makes one proxy per list entry,
 * holding the entry's position, a pointer back to the model and the one shared accessor object. A
 * read or write through a proxy ends in that accessor, which finds the entry in the model's
 * current list, so a set changes the entry at once and nothing is cached.
 */
#include "ToneGenerator/Table/ResonanceFilterData.h"

namespace {

class FilterParameterType final : public FilterParamProxy::ProxyType {
public:
    // Looks the entry up on each call, because a pointer kept while the list grows could dangle.
    // The cast relies on the target being a ResonanceFilterData, as rebuildProxies makes it. The
    // result is null without a target or list and for an index out of range; getters then return a
    // default and setters do nothing.
    static Options::FilterParam* row(const FilterParamEditorDataBase* target, int index)
    {
        const auto* data = static_cast<const ResonanceFilterData*>(target);
        std::vector<Options::FilterParam>* rows = data ? data->rows() : nullptr;
        if (!rows || index < 0 || size_t(index) >= rows->size())
            return nullptr;
        return &(*rows)[size_t(index)];
    }

    double frequency(const FilterParamEditorDataBase* target, int index) const override
    {
        const Options::FilterParam* r = row(target, index);
        return r ? r->frequency : 0.0;
    }
    double bandwidth(const FilterParamEditorDataBase* target, int index) const override
    {
        const Options::FilterParam* r = row(target, index);
        return r ? r->bandwidth : 0.0;
    }
    double gain(const FilterParamEditorDataBase* target, int index) const override
    {
        const Options::FilterParam* r = row(target, index);
        return r ? r->gain : 0.0;
    }
    double intensity(const FilterParamEditorDataBase* target, int index) const override
    {
        const Options::FilterParam* r = row(target, index);
        return r ? r->intensity : Options::FilterParam::kNoIntensity;
    }
    bool isEnabled(const FilterParamEditorDataBase* target, int index) const override
    {
        const Options::FilterParam* r = row(target, index);
        return r && r->enabled;
    }
    void setFrequency(FilterParamEditorDataBase* target, int index, double value) const override
    {
        if (Options::FilterParam* r = row(target, index))
            r->frequency = value;
    }
    void setBandwidth(FilterParamEditorDataBase* target, int index, double value) const override
    {
        if (Options::FilterParam* r = row(target, index))
            r->bandwidth = value;
    }
    void setGain(FilterParamEditorDataBase* target, int index, double value) const override
    {
        if (Options::FilterParam* r = row(target, index))
            r->gain = value;
    }
    // A filter's intensity is shown but not edited: it comes from the settings file only.
    void setIntensity(FilterParamEditorDataBase*, int, double) const override { }
    void setEnabled(FilterParamEditorDataBase* target, int index, bool value) const override
    {
        if (Options::FilterParam* r = row(target, index))
            r->enabled = value;
    }
};

} // namespace

ResonanceFilterData::ResonanceFilterData(std::vector<Options::FilterParam>* rows)
    : m_rows(rows)
{
    rebuildProxies();
}

void ResonanceFilterData::setRows(std::vector<Options::FilterParam>* rows)
{
    m_rows = rows;
    rebuildProxies();
}

const FilterParamProxy::ProxyType& ResonanceFilterData::filterParameterType()
{
    static const FilterParameterType type;
    return type;
}

// Must run again after entries are added or removed, since the proxy count is fixed here. It also
// puts sorted proxies back into list order.
void ResonanceFilterData::rebuildProxies()
{
    m_proxies.clear();
    if (!m_rows)
        return;
    for (size_t i = 0; i < m_rows->size(); ++i)
        m_proxies.push_back({ FilterParamProxy::FilterParameter, int32_t(i), this, &filterParameterType() });
}
