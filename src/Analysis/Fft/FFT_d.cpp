/*
 * Makes the packed double-precision FFT and names the implementation types. The result of init is
 * not passed on: a refused size still yields an object, whose transforms then leave their output
 * unchanged. With points = 0 the caller must run init before use.
 */
#include "Analysis/Fft/FFT_d.h"

#include "Analysis/Fft/FFT_d_Accelerate.h"

std::unique_ptr<FFT_d> FFT_d::create(int points, Implementation type, Direction direction, bool normalize)
{
    if (type != kDefault && type != kDefaultAlias && type != kAccelerate)
        return nullptr;
    std::unique_ptr<FFT_d> fft = std::make_unique<FFT_d_Accelerate>();
    if (points != 0)
        fft->init(points, direction, normalize);
    return fft;
}

const char* FFT_d::fftTypeName(int type)
{
    // Type 6 is made by create but has no entry here.
    static const char* const names[] = { "(default = 6)", "(default = 6)", "iA_d", "iF_d", "pF_d", "W_d" };
    // The table covers types 0 to 5; the test comes before the lookup because type is a plain int.
    if (type < 0 || type >= static_cast<int>(std::size(names)))
        return "unknown fft type";
    return names[type];
}
