/*
 * Fills each requested block with one fixed value, held until setValue replaces it.
 */
#include "ToneGenerator/Render/GenerateConstant.h"

#include <algorithm>

namespace SoundGeneratorPolicies {

void GenerateConstant::render(double* out, uint32_t frames)
{
    std::fill_n(out, frames, m_value);
}

} // namespace SoundGeneratorPolicies
