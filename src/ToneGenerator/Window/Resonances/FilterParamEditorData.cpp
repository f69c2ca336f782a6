/*
 * Gives the filter table one common way to read and write four different kinds of frequency rows.
 * One stateless accessor class per kind translates the table's frequency, bandwidth, gain,
 * intensity and switch into the fields its row really has. A proxy carries a kind, a row index,
 * its model and the matching accessor, so an edit goes from the proxy through the accessor into
 * the model's own copy. setFilterParams() loads those copies from a node and rebuilds the proxies;
 * writeFilterParams() carries the edits back. Until that second call the node is unchanged.
 */
#include "ToneGenerator/Window/Resonances/FilterParamEditorData.h"

#include <array>

namespace {

// Every accessor checks the row index: the table may hold a proxy from before
// a list shrank until its next rebuild.
template <class Row> Row* rowOf(std::vector<Row>& rows, int index)
{
    // The sign is tested first because a negative index cast to size_t would become a huge number.
    // The returned pointer refers into the vector, so it must not be kept across a change of the
    // list.
    return index >= 0 && size_t(index) < rows.size() ? &rows[size_t(index)] : nullptr;
}

// Getters receive a const target and setters a mutable one; dropping const here lets a single
// row() lookup serve both. The downcast is not checked at run time, so the target has to be a
// FilterParamEditorData.
FilterParamEditorData& dataOf(const FilterParamEditorDataBase* target)
{
    // The proxies of a FilterParamEditorData name it as their target.
    return *const_cast<FilterParamEditorData*>(static_cast<const FilterParamEditorData*>(target));
}

// Passes values straight through, as the table's columns match the fields of a resonance filter.
// For a row that is gone, numbers read 0, the switch reads off and a write does nothing.
class ProxyTypeFilterParam final : public FilterParamProxy::ProxyType {
    static Options::FilterParam* row(const FilterParamEditorDataBase* t, int i)
    {
        return rowOf(dataOf(t).filterParams, i);
    }

public:
    double frequency(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->frequency : 0.0;
    }
    double bandwidth(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->bandwidth : 0.0;
    }
    double gain(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->gain : 0.0;
    }
    double intensity(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        // A missing row reports kNoIntensity, not a plain 0 as the other columns do.
        return r ? r->intensity : Options::FilterParam::kNoIntensity;
    }
    bool isEnabled(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r && r->enabled;
    }
    void setFrequency(FilterParamEditorDataBase* t, int i, double v) const override
    {
        if (auto* r = row(t, i))
            r->frequency = v;
    }
    void setBandwidth(FilterParamEditorDataBase* t, int i, double v) const override
    {
        if (auto* r = row(t, i))
            r->bandwidth = v;
    }
    void setGain(FilterParamEditorDataBase* t, int i, double v) const override
    {
        if (auto* r = row(t, i))
            r->gain = v;
    }
    // Intensities come from the settings file only.
    void setIntensity(FilterParamEditorDataBase*, int, double) const override { }
    void setEnabled(FilterParamEditorDataBase* t, int i, bool v) const override
    {
        if (auto* r = row(t, i))
            r->enabled = v;
    }
};

// Presents a band stored by its two edges as a centre and a width. A band from 400 to 600 reads as
// frequency 500 and bandwidth 200. Both are computed on every read, so the edges remain the only
// stored state.
class ProxyTypeFrequencyFilter final : public FilterParamProxy::ProxyType {
    static FrequencyFilter* row(const FilterParamEditorDataBase* t, int i)
    {
        return rowOf(dataOf(t).frequencyFilters, i);
    }
    static double centre(const FrequencyFilter& r)
    {
        // The edges are widened to double before the addition, so the sum is not rounded to float
        // first.
        return (double(r.lowerFrequency) + double(r.upperFrequency)) / 2.0;
    }
    static double width(const FrequencyFilter& r)
    {
        return double(r.upperFrequency) - double(r.lowerFrequency);
    }

public:
    double frequency(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? centre(*r) : 0.0;
    }
    double bandwidth(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? width(*r) : 0.0;
    }
    double gain(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->strength : 0.0;
    }
    // A band filter has no intensity: it reads 0 and ignores a new one.
    double intensity(const FilterParamEditorDataBase*, int) const override { return 0.0; }
    bool isEnabled(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r && r->enabled;
    }
    void setFrequency(FilterParamEditorDataBase* t, int i, double f) const override
    {
        if (auto* r = row(t, i)) {
            // The width has to be taken before either edge is written, since it is derived from
            // both. Moving the band 400 to 600 to frequency 1000 keeps the width of 200 and gives
            // 900 to 1100.
            const double w = width(*r);
            r->lowerFrequency = float(f - w / 2.0);
            r->upperFrequency = float(f + w / 2.0);
        }
    }
    void setBandwidth(FilterParamEditorDataBase* t, int i, double b) const override
    {
        if (auto* r = row(t, i)) {
            // The centre is likewise read first and stays put while the edges move evenly. Setting
            // bandwidth 100 on the band 400 to 600 gives 450 to 550.
            const double c = centre(*r);
            r->lowerFrequency = float(c - b / 2.0);
            r->upperFrequency = float(c + b / 2.0);
        }
    }
    void setGain(FilterParamEditorDataBase* t, int i, double v) const override
    {
        if (auto* r = row(t, i))
            r->strength = float(v);
    }
    void setIntensity(FilterParamEditorDataBase*, int, double) const override { }
    void setEnabled(FilterParamEditorDataBase* t, int i, bool v) const override
    {
        if (auto* r = row(t, i))
            r->enabled = v;
    }
};

// Maps a ruler's value to the frequency column and its level to the intensity column. New numbers
// are narrowed to float when stored, so a value read back may differ slightly from the one
// entered.
class ProxyTypeRuler final : public FilterParamProxy::ProxyType {
    static RulerData::Ruler* row(const FilterParamEditorDataBase* t, int i)
    {
        return rowOf(dataOf(t).rulers, i);
    }

public:
    double frequency(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->value : 0.0;
    }
    // A ruler has no bandwidth, gain or switch: they read 0 (always on) and ignore changes.
    double bandwidth(const FilterParamEditorDataBase*, int) const override { return 0.0; }
    double gain(const FilterParamEditorDataBase*, int) const override { return 0.0; }
    double intensity(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->level : 0.0;
    }
    bool isEnabled(const FilterParamEditorDataBase*, int) const override { return true; }
    void setFrequency(FilterParamEditorDataBase* t, int i, double v) const override
    {
        if (auto* r = row(t, i))
            r->value = float(v);
    }
    void setBandwidth(FilterParamEditorDataBase*, int, double) const override { }
    void setGain(FilterParamEditorDataBase*, int, double) const override { }
    void setIntensity(FilterParamEditorDataBase* t, int i, double v) const override
    {
        if (auto* r = row(t, i))
            r->level = float(v);
    }
    void setEnabled(FilterParamEditorDataBase*, int, bool) const override { }
};

// Uses the slider's isSelected flag as the table's switch.
class ProxyTypeSlider final : public FilterParamProxy::ProxyType {
    static SliderLine* row(const FilterParamEditorDataBase* t, int i) { return rowOf(dataOf(t).sliders, i); }

public:
    double frequency(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r ? r->frequency : 0.0;
    }
    // A slider has a frequency and a switch only: the rest reads 0 and ignores changes.
    double bandwidth(const FilterParamEditorDataBase*, int) const override { return 0.0; }
    double gain(const FilterParamEditorDataBase*, int) const override { return 0.0; }
    double intensity(const FilterParamEditorDataBase*, int) const override { return 0.0; }
    bool isEnabled(const FilterParamEditorDataBase* t, int i) const override
    {
        auto* r = row(t, i);
        return r && r->isSelected;
    }
    void setFrequency(FilterParamEditorDataBase* t, int i, double v) const override
    {
        // The new frequency goes through the slider's own setter, whereas the other row kinds have
        // their fields written directly.
        if (auto* r = row(t, i))
            r->setFrequency(false, float(v));
    }
    void setBandwidth(FilterParamEditorDataBase*, int, double) const override { }
    void setGain(FilterParamEditorDataBase*, int, double) const override { }
    void setIntensity(FilterParamEditorDataBase*, int, double) const override { }
    void setEnabled(FilterParamEditorDataBase* t, int i, bool v) const override
    {
        if (auto* r = row(t, i))
            r->isSelected = v;
    }
};

} // namespace

FilterParamEditorData::~FilterParamEditorData() = default;

const FilterParamProxy::ProxyType* FilterParamEditorData::proxyTypeForType(int kind)
{
    // These are built on the first call and last until the program ends, so the raw pointers held
    // by proxies stay valid. They hold no data of their own, which lets all models share them.
    static const ProxyTypeFilterParam filterParam;
    static const ProxyTypeFrequencyFilter frequencyFilter;
    static const ProxyTypeRuler ruler;
    static const ProxyTypeSlider slider;
    static const std::array<const FilterParamProxy::ProxyType*, 3> others { &frequencyFilter, &ruler,
        &slider };
    // Kind 1 picks entry 0 and kind 3 picks entry 2, so the array must keep the order of the enum
    // values. A new kind needs both a new entry and a wider range here.
    if (kind >= FilterParamProxy::FrequencyFilter && kind <= FilterParamProxy::Slider)
        return others[size_t(kind - 1)];
    return &filterParam;
}

// The proxies go together with the rows they index. The lip diameter is left as it was.
void FilterParamEditorData::clear()
{
    filterParams.clear();
    rulers.clear();
    sliders.clear();
    frequencyFilters.clear();
    m_proxies.clear();
}

// Rulers, sliders and band filters are dropped too, so afterwards the proxies list resonance
// filters only.
void FilterParamEditorData::setFilterParams(const Options::ToneGeneratorNode& node)
{
    clear();
    filterParams = node.filters;
    lipdiameter = node.lipdiameter;
    rebuildProxies();
}

void FilterParamEditorData::writeFilterParams(Options::ToneGeneratorNode& node) const
{
    std::vector<Options::FilterParam>& target = node.filters;
    // With 3 filters in the node and 5 in the model, the node grows to 5 whole rows and takes over
    // the lip diameter. Equal lengths take this path too.
    if (target.size() <= filterParams.size()) {
        target = filterParams;
        node.lipdiameter = lipdiameter;
        return;
    }
    // With 5 filters in the node and 3 in the model, rows 0 to 2 take the edited values, while
    // rows 3 and 4 are switched off but keep their numbers.
    for (size_t i = 0; i < target.size(); ++i) {
        Options::FilterParam& row = target[i];
        if (i >= filterParams.size()) {
            row.enabled = false;
            continue;
        }
        const Options::FilterParam& edited = filterParams[i];
        // Only the fields listed here are overwritten; anything else in the row stays the node's.
        row.frequency = edited.frequency;
        row.bandwidth = edited.bandwidth;
        row.gain = edited.gain;
        row.enabled = edited.enabled;
        row.intensity = edited.intensity;
        row.hasIntensity = edited.hasIntensity;
    }
}

void FilterParamEditorData::rebuildProxies()
{
    m_proxies.clear();
    m_proxies.reserve(filterParams.size() + rulers.size() + frequencyFilters.size() + sliders.size());
    // The row index restarts at 0 for each kind and is not the position in the proxy list. With 4
    // filters and 2 rulers, proxy 5 is ruler 1. Each proxy also stores this model's address, so it
    // is valid only while the model lives.
    const auto add = [this](FilterParamProxy::Type kind, size_t count) {
        for (size_t i = 0; i < count; ++i)
            m_proxies.push_back({ kind, int32_t(i), this, proxyTypeForType(kind) });
    };
    // Resonance filters come first, so a filter's index is also its proxy position. The resonances
    // page relies on this when it scrolls to the selected filter.
    add(FilterParamProxy::FilterParameter, filterParams.size());
    add(FilterParamProxy::Ruler, rulers.size());
    add(FilterParamProxy::FrequencyFilter, frequencyFilters.size());
    add(FilterParamProxy::Slider, sliders.size());
}
