#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Options/FilterParam.h"

#include <array>
#include <string>
#include <vector>

// One set of rulers: reference lines at a frequency or an amplitude. Bound
// rulers follow the tone generator's resonance filters by number; free rulers
// are placed by the user and kept sorted by value. The views record where they
// drew each ruler and hit-test the mouse against those positions here.
//
// Threads: main thread only. hotRuler points into one of the two vectors and is
// cleared by every operation that rebuilds a vector.
class RulerData : public LoadableFromXML {
public:
    static constexpr float kNoLevel = -10000.0f;

    struct Ruler {
        float value = 0.0f; // Hz, or an amplitude (linear or dB)
        float level = kNoLevel; // dB of a bound ruler's filter
        int index = -1; // filter number of a bound ruler; -1 for a free one
        std::array<int, 3> coordinates { 0, 0, -1 }; // pixels per axis slot, drawn last
    };

    RulerData() = default;
    RulerData(const RulerData& other);
    RulerData& operator=(const RulerData& other);
    ~RulerData() override;

    // The body of the owner's element: one "Ruler" child per ruler.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "RulerData"; }
    void writeFreeRulers(XmlElement& element) const;

    void clear(bool alsoFree);
    // The enabled filters among the first count become bound rulers.
    void setBoundRulersFromFilters(const std::vector<Options::FilterParam>& filters, int count);
    void addFreeRuler(float value);
    // A ruler in neither vector changes nothing.
    void removeRuler(const Ruler* ruler);
    void sortFreeRulers();
    void setFreeRulers(const std::vector<Ruler>& rulers);
    // The ruler drawn nearest to coordinate on the axis slot (0..2), when it is
    // within the hit tolerance; a later ruler wins a tie.
    Ruler* findNearestRuler(int coordinate, int slot);
    // Converts every value between linear and dB; values whose conversion is
    // not finite stay as they are.
    void setValuesInDecibels(bool toDecibels);

    // 3.5 pixels times the user-interface scale factor.
    static double hitTolerance();

    std::vector<Ruler> boundRulers;
    std::vector<Ruler> freeRulers;
    Ruler* hotRuler = nullptr;
    bool valuesInDecibels = false;
};
