#pragma once

#include <cstdint>

class FilterParamEditorDataBase;

// The accessor of one row of the resonance table: which list of the model the
// row stands for, its position there, and the shared operations of its kind.
// A plain value. Threads: main thread only.
struct FilterParamProxy {
    enum Type : int32_t { FilterParameter = 0, FrequencyFilter = 1, Ruler = 2, Slider = 3 };

    // What a kind of row can read and write; one shared instance per kind.
    class ProxyType {
    public:
        virtual ~ProxyType() = default;
        virtual double frequency(const FilterParamEditorDataBase* target, int index) const = 0;
        virtual double bandwidth(const FilterParamEditorDataBase* target, int index) const = 0;
        virtual double gain(const FilterParamEditorDataBase* target, int index) const = 0;
        virtual double intensity(const FilterParamEditorDataBase* target, int index) const = 0;
        virtual bool isEnabled(const FilterParamEditorDataBase* target, int index) const = 0;
        virtual void setFrequency(FilterParamEditorDataBase* target, int index, double value) const = 0;
        virtual void setBandwidth(FilterParamEditorDataBase* target, int index, double value) const = 0;
        virtual void setGain(FilterParamEditorDataBase* target, int index, double value) const = 0;
        virtual void setIntensity(FilterParamEditorDataBase* target, int index, double value) const = 0;
        virtual void setEnabled(FilterParamEditorDataBase* target, int index, bool value) const = 0;
    };

    double frequency() const { return type->frequency(target, index); }
    double bandwidth() const { return type->bandwidth(target, index); }
    double gain() const { return type->gain(target, index); }
    double intensity() const { return type->intensity(target, index); }
    bool isEnabled() const { return type->isEnabled(target, index); }
    void setFrequency(double value) const { type->setFrequency(target, index, value); }
    void setBandwidth(double value) const { type->setBandwidth(target, index, value); }
    void setGain(double value) const { type->setGain(target, index, value); }
    void setIntensity(double value) const { type->setIntensity(target, index, value); }
    void setEnabled(bool value) const { type->setEnabled(target, index, value); }

    int32_t kind = FilterParameter;
    int32_t index = 0;
    FilterParamEditorDataBase* target = nullptr;
    const ProxyType* type = nullptr;
};
