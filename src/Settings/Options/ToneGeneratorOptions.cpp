#include "Settings/Options/ToneGeneratorOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Options {

namespace {

struct TreeNode {
    int parent;
    ToneGeneratorOptions::ModifierKind kind;
    int target;
};

using K = ToneGeneratorOptions::ModifierKind;
constexpr TreeNode kTree[ToneGeneratorOptions::modifierNodeCount] = {
    { -1, K::PitchRoot, -1 },
    { 0, K::NoiseKind, 0 },
    { 0, K::SineWithChildren, 0 },
    { 2, K::FrequencyGroup, -1 },
    { 3, K::GradientKind, 2 },
    { 3, K::NoiseKind, 2 },
    { 3, K::SineKind, 2 },
    { 2, K::AmplitudeGroup, -1 },
    { 7, K::GradientKind, 3 },
    { 7, K::NoiseKind, 3 },
    { 7, K::SineKind, 3 },
    { -1, K::VolumeRoot, -1 },
    { 11, K::GradientKind, 1 },
    { 11, K::NoiseKind, 1 },
    { 11, K::SineWithChildren, 1 },
    { 14, K::FrequencyGroup, -1 },
    { 15, K::GradientKind, 4 },
    { 15, K::NoiseKind, 4 },
    { 15, K::SineKind, 4 },
    { 14, K::AmplitudeGroup, -1 },
    { 19, K::GradientKind, 5 },
    { 19, K::NoiseKind, 5 },
    { 19, K::SineKind, 5 },
};

constexpr int kGradientNodeOfTarget[6] = { -1, 12, 4, 8, 16, 20 };
constexpr double kCentsPerDb = 199.31568569324173;
constexpr double kSilentCents = -120000.0;

bool validNode(int node)
{
    return node >= 0 && node < ToneGeneratorOptions::modifierNodeCount;
}

} // namespace

int GradientParam::numSteps() const
{
    if (stepSize == 0.0 || to == from)
        return 1;
    const double n = std::fabs(std::round((to - from) / stepSize));
    if (!(n >= 1.0))
        return 1;
    return n > 1e6 ? 1000000 : static_cast<int>(n);
}

ToneGeneratorOptions::ToneGeneratorOptions()
{
    for (int target = 1; target <= 5; ++target)
        gradientParams[target].node = kGradientNodeOfTarget[target];
}

int ToneGeneratorOptions::modifierParent(int node)
{
    return validNode(node) ? kTree[node].parent : -1;
}

ToneGeneratorOptions::ModifierKind ToneGeneratorOptions::modifierKind(int node)
{
    return validNode(node) ? kTree[node].kind : PitchRoot;
}

int ToneGeneratorOptions::modifierTarget(int node)
{
    return validNode(node) ? kTree[node].target : -1;
}

bool ToneGeneratorOptions::isModifierEnabled(int node) const
{
    const int target = modifierTarget(node);
    switch (modifierKind(node)) {
    case NoiseKind: {
        const auto it = noiseParams.find(target);
        return it != noiseParams.end() && it->second.enabled;
    }
    case SineKind:
    case SineWithChildren: {
        const auto it = sineWaveParams.find(target);
        return it != sineWaveParams.end() && it->second.enabled;
    }
    case GradientKind: {
        const auto it = gradientParams.find(target);
        return it != gradientParams.end() && it->second.enabled;
    }
    default:
        return false;
    }
}

namespace {

bool groupHasEnabledChild(const ToneGeneratorOptions& options, int group)
{
    for (int node = group + 1; node < ToneGeneratorOptions::modifierNodeCount
         && ToneGeneratorOptions::modifierParent(node) == group;
         ++node) {
        if (options.isModifierEnabled(node))
            return true;
    }
    return false;
}

} // namespace

bool ToneGeneratorOptions::hasEnabledFrequencyModifiers(int node) const
{
    return groupHasEnabledChild(*this, node + 1);
}

bool ToneGeneratorOptions::hasEnabledAmplitudeModifiers(int node) const
{
    return groupHasEnabledChild(*this, node + 5);
}

GradientParam ToneGeneratorOptions::gradientInGeneratorUnits(int node, double rate) const
{
    const int target = modifierTarget(node);
    GradientParam result;
    result.node = node;
    const auto it = gradientParams.find(target);
    if (modifierKind(node) != GradientKind || it == gradientParams.end())
        return result;
    result = it->second;
    result.node = node;
    auto convert = [&](double value) {
        switch (target) {
        case 2:
        case 4: {
            if (result.isLog)
                return value;
            const auto sine = sineWaveParams.find(target == 2 ? 0 : 1);
            const double hz = sine == sineWaveParams.end() ? 5.0 : sine->second.frequency;
            return rate > 0.0 ? 2.0 * std::numbers::pi * (value / 100.0) * hz / rate : 0.0;
        }
        case 1:
            if (result.isLog)
                return value <= -150.0 ? kSilentCents : value * kCentsPerDb;
            return value / 100.0;
        default:
            if (result.isLog)
                return value <= 0.0 ? kSilentCents : 1200.0 * std::log2(value / 100.0);
            return value / 100.0;
        }
    };
    result.from = convert(result.from);
    result.to = convert(result.to);
    return result;
}

void ToneGeneratorOptions::normalizeCustomSteps()
{
    if (fundamentalType != NoteSliders)
        return;
    if (!customSteps.empty())
        fundamentalFrom = customSteps.front();
    if (customSteps.size() < 2)
        fundamentalType = ConstantPitch;
}

bool ToneGeneratorOptions::isStepwiseFundamental() const
{
    return (fundamentalType >= SingleStep && fundamentalType <= MinorTriad)
        || (fundamentalType >= FifthFourth && fundamentalType <= NoteSliders);
}

void ToneGeneratorOptions::Node::reset()
{
    *this = Node();
}

void ToneGeneratorOptions::Node::readElement(const XmlElement& element)
{
    getAttributeDouble(timeFraction, element.attribute("timeFraction"));
    getAttributeDouble(smoothness, element.attribute("smoothness"));
    getAttributeDouble(duration, element.attribute("duration"));
    getAttributeUInt(color, element.attribute("color"));
    lipdiameter = 0.0;
    getAttributeDouble(lipdiameter, element.attribute("lipdiameter"));

    filters.clear();
    for (const XmlElement& row : element.firstChild("Filters").children("Filter")) {
        FilterParam filter;
        filter.readFromElement(row);
        filters.push_back(filter);
    }
    sortFilters(false);
}

void ToneGeneratorOptions::Node::writeElement(XmlElement& element) const
{
    setAttributeDouble(element.getOrCreateAttribute("timeFraction"), timeFraction);
    setAttributeDouble(element.getOrCreateAttribute("smoothness"), smoothness);
    setAttributeDouble(element.getOrCreateAttribute("duration"), duration);
    setAttributeUInt(element.getOrCreateAttribute("color"), color);
    if (lipdiameter > 0.0)
        setAttributeDouble(element.getOrCreateAttribute("lipdiameter"), lipdiameter);
    else
        element.removeAttribute("lipdiameter");

    // Writing over an earlier node must not leave its rows behind.
    while (XmlElement old = element.firstChild("Filters"))
        element.removeChild(old);
    if (filters.empty())
        return;
    XmlElement list = element.appendChild("Filters");
    for (const FilterParam& filter : filters) {
        XmlElement row = list.appendChild("Filter");
        filter.writeToElement(row);
    }
}

void ToneGeneratorOptions::Node::sortFilters(bool keepFirstTwo)
{
    if (filters.size() < 2)
        return;
    const auto first = keepFirstTwo ? filters.begin() + 2 : filters.begin();
    // A NaN frequency from a damaged file sorts as the highest, so that the
    // comparison stays a strict weak order.
    auto key = [](double hz) { return std::isnan(hz) ? std::numeric_limits<double>::infinity() : hz; };
    std::sort(first, filters.end(), [&key](const FilterParam& a, const FilterParam& b) {
        if (a.enabled != b.enabled)
            return a.enabled;
        return key(a.frequency) < key(b.frequency);
    });
}

} // namespace Options
