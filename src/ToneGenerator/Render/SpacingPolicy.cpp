/*
 * Chooses an overtone spacing from the options and supplies the counting rule the spacings share.
 * A type without a usable setting falls back to the base policy, which has one partial.
 */
#include "ToneGenerator/Render/SpacingPolicy.h"

#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Render/SpacingPolicyDelta.h"
#include "ToneGenerator/Render/SpacingPolicyLacunarity.h"

#include <cmath>

namespace SoundGeneratorPolicies {

std::unique_ptr<SpacingPolicy> SpacingPolicy::create(const Options::ToneGeneratorOptions& options)
{
    switch (options.overtoneSpacingType) {
    case 0:
        return std::make_unique<SpacingPolicyDelta>(1.0);
    case 1:
        return std::make_unique<SpacingPolicyLacunarity>(2.0);
    case 2:
        // A lacunarity of 1 has logarithm 0, which the policy would divide by.
        if (options.lacunarity > 1.0)
            return std::make_unique<SpacingPolicyLacunarity>(options.lacunarity);
        break;
    case 3:
        if (options.addFactor > 0.0)
            return std::make_unique<SpacingPolicyDelta>(options.addFactor);
        break;
    default:
        break;
    }
    return std::make_unique<SpacingPolicy>();
}

// The base spacing renders the fundamental alone.
uint32_t SpacingPolicy::countBelow(double /*fundamental*/, double /*limit*/) const
{
    return 1;
}

uint32_t SpacingPolicy::countFrom(double x)
{
    // A fundamental of 0 or below (only from a damaged file) gives no partial.
    if (!(x >= 0.0))
        return 0;
    // Capped before the cast, because converting a double beyond the range of uint32_t is
    // undefined.
    if (x > 2147483647.0)
        return 2147483647u;
    const double whole = std::floor(x);
    auto n = static_cast<uint32_t>(whole);
    // A whole x means a partial exactly on the limit, which does not count: 4.0 gives 3, while 4.3
    // gives 4.
    if (whole == x && n != 0)
        --n;
    return n;
}

} // namespace SoundGeneratorPolicies
