/*
 * Reads and writes the engine's frequency axis as XML, and does nothing without an engine
 * implementation.
 */
#include "App/Profiles/AppFrequencyScalePart.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"

void AppFrequencyScalePart::readFromElement(const XmlElement& element)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    // A copy keeps the axis's pixel length and orientation.
    LinLogConverter next(engine->implementation()->frequencyScale());
    next.readFromElement(element);
    // The element was read into the copy, so the engine's axis stays as it was until this one call
    // hands over the complete new range.
    engine->commitFrequencyRangeChange(next);
}

void AppFrequencyScalePart::writeToElement(XmlElement& element) const
{
    AppEngine* engine = AppEngine::current();
    if (engine && engine->implementation())
        engine->implementation()->frequencyScale().writeToElement(element);
}
