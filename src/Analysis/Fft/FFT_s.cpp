/*
 * Chooses the single-precision back end for a type and optionally sets it up. The two back ends
 * differ in spectrum layout, N packed values against N + 2 unpacked ones, so the type chosen
 * decides how large the caller's spectrum buffers must be. A failed init still returns the object,
 * so non-null does not mean ready to transform.
 */
#include "Analysis/Fft/FFT_s.h"

#include "Analysis/Fft/FFT_s_Accelerate.h"
#include "Analysis/Fft/FFT_s_Accelerate2.h"

std::unique_ptr<FFT_s> FFT_s::create(int points, Implementation type, Direction direction, bool normalize)
{
    std::unique_ptr<FFT_s> fft;
    switch (type) {
    case kDefault:
    case kDefaultAlias:
    case kAccelerate: fft = std::make_unique<FFT_s_Accelerate>(); break;
    case kAccelerate2: fft = std::make_unique<FFT_s_Accelerate2>(); break;
    default: return nullptr;
    }
    if (points != 0)
        fft->init(points, direction, normalize);
    return fft;
}

const char* FFT_s::fftTypeName(int type)
{
    // Indexed by the Implementation value, so the order must follow the enum: type 7 gives "a1".
    static const char* const names[] = { "(default = 7)", "(default = 7)", "iA", "iF", "kR", "kH",
                                         "kF", "a1", "a2", "pF", "i2A", "i2F" };
    if (type < 0 || type >= static_cast<int>(std::size(names)))
        return "unknown fft type";
    return names[type];
}
