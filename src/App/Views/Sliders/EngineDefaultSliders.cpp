/*
 * Fetches the engine's default sliders as SliderData and creates them on demand.
 */
#include "App/Views/Sliders/EngineDefaultSliders.h"

#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"

#include <memory>

SliderData& EngineDefaultSliders::of(AppEngine& engine)
{
    // Default data of another type fails the cast and is replaced just as missing data is.
    if (auto* sliders = dynamic_cast<SliderData*>(engine.getDefaultSliderData()))
        return *sliders;
    auto made = std::make_unique<SliderData>();
    // The reference is taken before the move, since the local pointer no longer holds the sliders
    // afterwards.
    SliderData& sliders = *made;
    engine.setDefaultSliderData(std::move(made));
    return sliders;
}

SliderData* EngineDefaultSliders::current()
{
    AppEngine* engine = AppEngine::current();
    return engine ? &of(*engine) : nullptr;
}
