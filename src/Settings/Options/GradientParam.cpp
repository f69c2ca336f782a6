/*
 * Loads, stores and edits a value gradient whose unit depends on isLog and on the tree entry in
 * modifierIndex. isDecibel, unit, minValue and maxValue work from these two fields on each call,
 * so changing either one can change the meaning of the numbers already in from, to and stepSize.
 * modifierIndex is not stored, so it has to be set before readFromElement. After isLog is
 * switched, changeUnit converts the numbers, given the unit that held before.
 */
#include "Settings/Options/GradientParam.h"

#include "Settings/Options/ModifierTree.h"
#include "Settings/Options/ToneGeneratorAttributes.h"

#include <algorithm>
#include <cmath>

namespace Options {

namespace {

int entryTarget(int modifierIndex)
{
    return ModifierTreeEntry::isValidIndex(modifierIndex) ? ModifierTreeEntry::at(modifierIndex).target
                                                          : ModifierTreeEntry::kNoTarget;
}

double percentToDb(double x)
{
    // 100 percent gives 0 dB and 10 percent gives -20 dB. Zero and below have no usable logarithm,
    // so they take -150, the same floor minValue returns for decibels.
    return x > 0.0 ? 20.0 * std::log10(x / 100.0) : -150.0;
}

} // namespace

GradientParam::GradientParam(
    bool returnToStart, bool isLog, int modifierIndex, bool enabled, double from, double to, double stepSize)
    : ModifierParam(enabled)
    , modifierIndex(modifierIndex)
    , returnToStart(returnToStart)
    , isLog(isLog)
    , from(from)
    , to(to)
    , stepSize(stepSize)
{
}

void GradientParam::readFromElement(const XmlElement& element)
{
    ModifierParam::readFromElement(element);
    readGeneratorEnum(type, element.attribute("type"), kTypeCount, StraightLine);
    readGeneratorFlag(returnToStart, element.attribute("returnToStart"));
    readGeneratorFlag(isLog, element.attribute("isLog"));
    getAttributeDouble(from, element.attribute("from"));
    getAttributeDouble(to, element.attribute("to"));
    getAttributeDouble(stepSize, element.attribute("stepSize"));
    int storedUnit = -1;
    getAttributeInt(storedUnit, element.attribute("unit"));
    // A stored unit in this range means the numbers were written in their own unit and need no
    // conversion.
    if (storedUnit >= PercentUnit && storedUnit <= CentsUnit)
        return;
    // Has to follow the reading of isLog, which isDecibel depends on.
    if (isDecibel()) {
        from = percentToDb(from);
        to = percentToDb(to);
    }
}

void GradientParam::writeToElement(XmlElement& element) const
{
    ModifierParam::writeToElement(element);
    setAttributeInt(element.getOrCreateAttribute("type"), type);
    setAttributeBool(element.getOrCreateAttribute("returnToStart"), returnToStart);
    setAttributeBool(element.getOrCreateAttribute("isLog"), isLog);
    setAttributeDouble(element.getOrCreateAttribute("from"), from);
    setAttributeDouble(element.getOrCreateAttribute("to"), to);
    setAttributeDouble(element.getOrCreateAttribute("stepSize"), stepSize);
    setAttributeInt(element.getOrCreateAttribute("unit"), unit());
}

void GradientParam::acceptClient(Client& client, int target) const
{
    client.onGradientParam(target);
}

bool GradientParam::isDecibel() const
{
    return isLog && modifierIndex == ModifierTreeEntry::kVolumeGradient;
}

int GradientParam::unit() const
{
    if (!isLog)
        return PercentUnit;
    if (isDecibel())
        return DecibelUnit;
    if (ModifierTreeEntry::isValidIndex(modifierIndex))
        return unitOfTarget(entryTarget(modifierIndex));
    return PercentUnit;
}

double GradientParam::minValue() const
{
    if (isDecibel())
        return -150.0;
    if (isLog && isFrequencyTarget(entryTarget(modifierIndex)))
        return -2400.0;
    return 0.0;
}

double GradientParam::maxValue() const
{
    if (isDecibel())
        return 0.0;
    if (isLog && isFrequencyTarget(entryTarget(modifierIndex)))
        return 2400.0;
    return 1000.0;
}

double GradientParam::clampFrom(double value) const
{
    return std::clamp(value, minValue(), maxValue());
}

void GradientParam::setRange(double newFrom, double newTo)
{
    from = clampFrom(newFrom);
    to = clampFrom(newTo);
}

void GradientParam::setRangeFromPercent(double newFrom, double newTo)
{
    if (isDecibel()) {
        from = percentToDb(newFrom);
        to = percentToDb(newTo);
    } else {
        from = newFrom;
        to = newTo;
    }
}

void GradientParam::changeUnit(int oldUnit)
{
    const int newUnit = unit();
    if (oldUnit == newUnit)
        return;
    from = clampFrom(convertUnit(oldUnit, newUnit, from));
    to = clampFrom(convertUnit(oldUnit, newUnit, to));
    // The step is a difference, so the point from + step is held in range instead: with from at
    // -10 dB and a converted step of 15, that point is cut from 5 to 0 and the step becomes 10.
    if (stepSize != 0.0)
        stepSize = clampFrom(from + convertUnit(oldUnit, newUnit, stepSize)) - from;
}

int GradientParam::numSteps() const
{
    if (stepSize == 0.0 || to == from)
        return 1;
    const double n = std::fabs(std::round((to - from) / stepSize));
    // Written as a negation so that NaN also gives 1, as does a quotient that rounds to 0.
    if (!(n >= 1.0))
        return 1;
    // Capped before the cast, because converting a double too large for an int is undefined.
    return n > 1e6 ? 1000000 : static_cast<int>(n);
}

void GradientParam::resetValues()
{
    // The assignment below replaces the whole object, base part included, so the index is carried
    // across it.
    const int index = modifierIndex;
    *this = GradientParam();
    modifierIndex = index;
}

} // namespace Options
