#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>

namespace Options {

// What the short-term EGG view and the EGG history view draw. Main thread only.
class EggDisplaySettings : public LoadableFromXML {
public:
    EggDisplaySettings() = default;

    // Attributes that are absent or empty leave their fields.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    void setDefaults();

    bool displayShortTermAudio = false;
    bool displayShortTermDAudio = false;
    bool displayShortTermEgg = true;
    bool displayShortTermDEgg = true;
    bool displayShortTermEggTangent = false;
    double numPeriodsToDisplay = 1.0;
    double eggAudioDelay = 1.0;
    bool eggHistoryShowCQ = false;
    bool eggHistoryShowMax = false;
    bool eggHistoryShowMin = true;
    bool eggHistoryShowWavegram = true;
    bool eggHistoryShowDEggWavegram = true;
    bool showSecondaryShortTermEgg = true;
    bool shortTermEggOnTop = true;
    std::string EggColorMap2 = "Dark Orange"; // names of colour gradients
    std::string DEggColorMap = "Blue-Orange";
    bool invertRecordingAudio = false;
    bool invertRecordingEGG = false;
    bool invertDisplayAudio = false;
    bool invertDisplayEGG = false;
};

} // namespace Options
