/*
 * Creates the double-precision complex FFT for a requested type and names the types for display.
 * An unlisted type gives null.
 */
#include "Analysis/Fft/ComplexFFT_d.h"

#include "Analysis/Fft/ComplexFFT_d_Accelerate.h"
#include "Analysis/Fft/ComplexFFT_d_kiss.h"

std::unique_ptr<ComplexFFT_d> ComplexFFT_d::create(int points, Implementation type, bool normalize)
{
    std::unique_ptr<ComplexFFT_d> fft;
    switch (type) {
    case kDefault:
    case kDefaultAlias:
    case kAccelerate: fft = std::make_unique<ComplexFFT_d_Accelerate>(); break;
    case kKiss: fft = std::make_unique<ComplexFFT_d_kiss>(); break;
    default: return nullptr;
    }
    // With 0 points the object comes back without init, which is then left to the caller.
    if (points != 0)
        fft->init(points, normalize);
    return fft;
}

const char* ComplexFFT_d::fftTypeName(int type)
{
    static const char* const names[] = { "(default = 4)", "(default = 4)", "iA_c", "iF_c", "a1_c", "kH_c" };
    // Checked first, since the number indexes the table directly.
    if (type < 0 || type >= static_cast<int>(std::size(names)))
        return "unknown complex fft type";
    return names[type];
}
