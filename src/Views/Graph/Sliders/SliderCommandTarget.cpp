/*
 * Keeps the one installed target in a file-level pointer, null until install sets it, which the
 * installation point's check also tests.
 */
#include "Views/Graph/Sliders/SliderCommandTarget.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

SliderCommandTarget* g_target = nullptr;
const InstallationPoint installationPoint("SliderCommandTarget", [] { return g_target != nullptr; });

} // namespace

SliderCommandTarget* SliderCommandTarget::current()
{
    return g_target;
}

void SliderCommandTarget::install(SliderCommandTarget* target)
{
    g_target = target;
}
