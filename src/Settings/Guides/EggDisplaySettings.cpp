/*
 * Moves the display choices of the EGG views between their fields and the attributes of one XML
 * element. Each field has one attribute of the same name, and reading and writing are two separate
 * lists that have to agree. Reading changes only what the element supplies, so the result also
 * depends on what the object held before. The initial values in the class are the defaults, for a
 * new object as well as for setDefaults.
 */
#include "Settings/Guides/EggDisplaySettings.h"

namespace Options {

// Assigning a fresh object resets every field, including ones added later, without a second list
// of defaults to maintain.
void EggDisplaySettings::setDefaults()
{
    *this = EggDisplaySettings();
}

// To get a file's choices on top of the defaults, use a new object or call setDefaults first;
// otherwise earlier choices remain where the element has no value.
void EggDisplaySettings::readFromElement(const XmlElement& e)
{
    getAttributeBool(displayShortTermAudio, e.attribute("displayShortTermAudio"));
    getAttributeBool(displayShortTermDAudio, e.attribute("displayShortTermDAudio"));
    getAttributeBool(displayShortTermEgg, e.attribute("displayShortTermEgg"));
    getAttributeBool(displayShortTermDEgg, e.attribute("displayShortTermDEgg"));
    getAttributeBool(displayShortTermEggTangent, e.attribute("displayShortTermEggTangent"));
    getAttributeDouble(numPeriodsToDisplay, e.attribute("numPeriodsToDisplay"));
    getAttributeDouble(eggAudioDelay, e.attribute("eggAudioDelay"));
    getAttributeBool(eggHistoryShowCQ, e.attribute("eggHistoryShowCQ"));
    getAttributeBool(eggHistoryShowMax, e.attribute("eggHistoryShowMax"));
    getAttributeBool(eggHistoryShowMin, e.attribute("eggHistoryShowMin"));
    getAttributeBool(eggHistoryShowWavegram, e.attribute("eggHistoryShowWavegram"));
    getAttributeBool(eggHistoryShowDEggWavegram, e.attribute("eggHistoryShowDEggWavegram"));
    getAttributeBool(showSecondaryShortTermEgg, e.attribute("showSecondaryShortTermEgg"));
    getAttributeBool(shortTermEggOnTop, e.attribute("shortTermEggOnTop"));
    // The gradients are kept by name, and the name is taken as it stands; whether such a gradient
    // exists is not checked here.
    getAttributeString(EggColorMap2, e.attribute("EggColorMap2"));
    getAttributeString(DEggColorMap, e.attribute("DEggColorMap"));
    getAttributeBool(invertRecordingAudio, e.attribute("invertRecordingAudio"));
    getAttributeBool(invertRecordingEGG, e.attribute("invertRecordingEGG"));
    getAttributeBool(invertDisplayAudio, e.attribute("invertDisplayAudio"));
    getAttributeBool(invertDisplayEGG, e.attribute("invertDisplayEGG"));
}

// Writes every field, also those at their default, so a saved element keeps its meaning if a
// default changes later. A new field needs a line here and one in readFromElement with the same
// spelling, or its value will not survive a save and load.
void EggDisplaySettings::writeToElement(XmlElement& e) const
{
    setAttributeBool(e.getOrCreateAttribute("displayShortTermAudio"), displayShortTermAudio);
    setAttributeBool(e.getOrCreateAttribute("displayShortTermDAudio"), displayShortTermDAudio);
    setAttributeBool(e.getOrCreateAttribute("displayShortTermEgg"), displayShortTermEgg);
    setAttributeBool(e.getOrCreateAttribute("displayShortTermDEgg"), displayShortTermDEgg);
    setAttributeBool(e.getOrCreateAttribute("displayShortTermEggTangent"), displayShortTermEggTangent);
    setAttributeDouble(e.getOrCreateAttribute("numPeriodsToDisplay"), numPeriodsToDisplay);
    setAttributeDouble(e.getOrCreateAttribute("eggAudioDelay"), eggAudioDelay);
    setAttributeBool(e.getOrCreateAttribute("eggHistoryShowCQ"), eggHistoryShowCQ);
    setAttributeBool(e.getOrCreateAttribute("eggHistoryShowMax"), eggHistoryShowMax);
    setAttributeBool(e.getOrCreateAttribute("eggHistoryShowMin"), eggHistoryShowMin);
    setAttributeBool(e.getOrCreateAttribute("eggHistoryShowWavegram"), eggHistoryShowWavegram);
    setAttributeBool(e.getOrCreateAttribute("eggHistoryShowDEggWavegram"), eggHistoryShowDEggWavegram);
    setAttributeBool(e.getOrCreateAttribute("showSecondaryShortTermEgg"), showSecondaryShortTermEgg);
    setAttributeBool(e.getOrCreateAttribute("shortTermEggOnTop"), shortTermEggOnTop);
    setAttributeBool(e.getOrCreateAttribute("invertRecordingAudio"), invertRecordingAudio);
    setAttributeBool(e.getOrCreateAttribute("invertRecordingEGG"), invertRecordingEGG);
    setAttributeBool(e.getOrCreateAttribute("invertDisplayAudio"), invertDisplayAudio);
    setAttributeBool(e.getOrCreateAttribute("invertDisplayEGG"), invertDisplayEGG);
    e.setAttribute("EggColorMap2", EggColorMap2);
    e.setAttribute("DEggColorMap", DEggColorMap);
}

std::string EggDisplaySettings::elementName() const
{
    return "EggDisplaySettings";
}

} // namespace Options
