/*
 * Supplies the two things an FFT analyzer needs for a window type: its samples, taken from the
 * shared cache, and the dB offset that normalises its spectrum. The offset comes from a fitted
 * formula instead of a trial transform, and 0 tells the caller that it must find the offset
 * another way.
 */
#include "Analysis/Spectrum/FrequencyAnalyzerBase.h"

#include "Analysis/Fft/WindowFunctionCache.h"

#include <algorithm>
#include <cmath>

namespace {

// The c terms build the intercept and the d terms the slope over ln L. The slope stays near -20 /
// ln 10 = -8.686, because halving the window halves a tone's peak magnitude and so raises the
// offset by about 6 dB.
struct LogAddFit {
    double c0, c1, c2, d0, d1, d2;
};

// Per window type 0 .. 11: factor = a + b ln L with a = c0 + c1 n + c2 n^2, b = d0 + d1 n + d2 n^2, n = ln N.
constexpr LogAddFit kLogAddFits[] = {
    { 6.075487991369675, -0.02704600555172034, 0.001963791151953317, -8.689958131522864, 0.002798811276485382,
        -0.0002179837397677115 },
    { 11.81286294551258, -0.07705776725300779, 0.003459887155096697, -8.751330179389715, 0.01186553691705216,
        -0.000547080131132131 },
    { 12.54556458202601, -0.08523628416280257, 0.003695427667052054, -8.761602082111905, 0.01336650253470034,
        -0.0006006985176070538 },
    { 15.05331078018275, -0.08701322162511743, 0.003783436254883362, -8.762926886575471, 0.01363105888308764,
        -0.0006138786013229211 },
    { 15.5035877572508, -0.08566289467630504, 0.00371812840328986, -8.761884158108305, 0.01342768325323563,
        -0.0006039481932476875 },
    { 12.55828605521061, -0.08544663607012547, 0.003610698625353273, -8.763481746482261, 0.01344580614562815,
        -0.0005923056366917757 },
    { 15.31441938175254, -0.08560112472866382, 0.003716163268696927, -8.761811143867851, 0.0134166767689732,
        -0.0006035364857100256 },
    { 15.43104007606444, -0.08565883734293271, 0.003718126820681626, -8.761876796914443, 0.01342686291052629,
        -0.0006039325923578691 },
    { 15.29985555237969, -0.07298159465172241, 0.003107618373752967, -8.752037052823985, 0.01151529101532688,
        -0.0005109297211846343 },
    { 19.97605054668113, -0.1137558094402951, 0.00519420877032124, -8.777513950903815, 0.01713145195326421,
        -0.0008049973500933526 },
    { 16.33561403587623, 0.06414624290528263, -0.004112387042252932, -8.657652952373708,
        -0.008663072040101772, 0.0005500777256654428 },
    { 24.56587418820083, -0.08569574851527186, 0.003719906782703746, -8.761904889895167, 0.01343227990239107,
        -0.0006041965339848752 },
};

} // namespace

void FrequencyAnalyzerBase::calculateWindowFunctionOptimized(
    int32_t windowType, int32_t length, std::vector<float>& window)
{
    // A negative length yields an empty window, and the cache is then not asked at all.
    window.resize(static_cast<std::size_t>(std::max(length, 0)));
    if (!window.empty())
        WindowFunctionCache::instance().getWindow(windowType, window);
}

double FrequencyAnalyzerBase::calculateLogAddFactor(int32_t windowType, int32_t points, int32_t length)
{
    constexpr int32_t kFits = static_cast<int32_t>(std::size(kLogAddFits));
    // Guards the table index and keeps both logarithms finite and non-negative.
    if (windowType < 0 || windowType >= kFits || points < 1 || length < 1)
        return 0.0;
    const LogAddFit& fit = kLogAddFits[windowType];
    const double n = std::log(static_cast<double>(points));
    const double l = std::log(static_cast<double>(length));
    // For type 0 with N = L = 1024, n and l are 6.931, a is 5.982 and b is -8.681, giving about
    // -54.19 dB, close to -20 log10(512). With L = 512 the result is about -48.17 dB.
    const double a = fit.c0 + fit.c1 * n + fit.c2 * n * n;
    const double b = fit.d0 + fit.d1 * n + fit.d2 * n * n;
    if (a == 0.0 || b == 0.0)
        return 0.0;
    return a + b * l;
}
