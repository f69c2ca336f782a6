#include "Views/Graph/Sliders/SliderCommandTarget.h"

namespace {

SliderCommandTarget* g_target = nullptr;

} // namespace

SliderCommandTarget* SliderCommandTarget::current()
{
    return g_target;
}

void SliderCommandTarget::install(SliderCommandTarget* target)
{
    g_target = target;
}
