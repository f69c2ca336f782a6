#pragma once

#include "Settings/Options/ModifierParam.h"

namespace Options {

// A gradient modifier: from one value to another over the sound's duration,
// stored as "GradientParam". Its tree entry (modifierIndex) decides its unit
// and range: the volume's gradient (entry 12) in dB when logarithmic, other
// logarithmic gradients of a frequency in cents, everything else in percent.
class GradientParam : public ModifierParam {
public:
    enum Type { StraightLine = 0, BellCurve = 1, Steps = 2 };
    static constexpr int kTypeCount = 3;

    GradientParam() = default;
    GradientParam(bool returnToStart, bool isLog, int modifierIndex, bool enabled, double from, double to,
        double stepSize);

    // Older files without a valid "unit" stored the volume's dB gradient in percent.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    void acceptClient(Client& client, int target) const override;

    // 0 percent, 1 dB, 2 cents.
    int unit() const;
    bool isDecibel() const;
    double minValue() const;
    double maxValue() const;
    double clampFrom(double value) const;
    void setRange(double from, double to);
    // For a dB gradient the values are taken as percent and converted.
    void setRangeFromPercent(double from, double to);
    // After isLog changed: from, to and a step size converted from oldUnit and held in range.
    void changeUnit(int oldUnit);
    // |round((to - from) / stepSize)|, at least 1; 1 when stepSize is 0 or to equals from.
    int numSteps() const;
    // The defaults; modifierIndex stays.
    void resetValues();

    int modifierIndex = -1; // the tree entry; not stored
    int type = StraightLine;
    bool returnToStart = false;
    bool isLog = false;
    double from = 0.1;
    double to = 100.0;
    double stepSize = 10.0;
};

} // namespace Options
