/*
 * Runs several real FFT back ends through one set of checks against spectra known in closed form,
 * then checks how FFT_s sets itself up and which types its factories build. A back end is wrapped
 * as functions over vectors of doubles, so the same test body serves float and double code and
 * both output layouts. Its init has to run first, because it creates the transform and records the
 * size that the other functions share. The re and im helpers hide where a layout keeps a bin.
 */
#include "Analysis/Fft/FFT_d.h"
#include "Analysis/Fft/FFT_s.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// One real back end seen through doubles, whatever its precision.
struct RealBackEnd {
    const char* name;
    bool unpacked; // N + 2 values instead of the packed N
    // Base error for the precision of the back end; the tests scale it with the size or the
    // amplitude they expect.
    double tolerance;
    // Must be called before forward, inverse or power: until then the shared transform pointer is
    // null and the recorded size is 0.
    std::function<void(int n, bool normalize)> init;
    std::function<std::vector<double>(const std::vector<double>&)> forward;
    std::function<std::vector<double>(const std::vector<double>&)> inverse;
    std::function<std::vector<double>(const std::vector<double>&)> power;
};

// The lambdas hold the transform and the size through shared pointers captured by value. Copies of
// a RealBackEnd therefore still work on one transform, and a later init replaces it for all of
// them.
template <typename Fft, typename T> RealBackEnd makeBackEnd(const char* name, int type, bool unpacked,
                                                            double tolerance)
{
    auto fft = std::make_shared<std::unique_ptr<Fft>>();
    auto size = std::make_shared<int>(0);
    // Narrows the input to T, calls the given member on raw pointers and widens the result. The
    // output size has to come from the caller, since the members receive no lengths.
    const auto run = [fft](auto member, const std::vector<double>& in, std::size_t outSize) {
        std::vector<T> a(in.begin(), in.end());
        std::vector<T> b(outSize, T(-7)); // a sentinel that an untouched output keeps
        ((**fft).*member)(a.data(), b.data());
        return std::vector<double>(b.begin(), b.end());
    };
    return RealBackEnd {
        name,
        unpacked,
        tolerance,
        [fft, size, type](int n, bool normalize) {
            *fft = Fft::create(n, static_cast<typename Fft::Implementation>(type), Fft::kBoth, normalize);
            *size = n;
        },
        [run, size, unpacked](const std::vector<double>& in) {
            // For 16 points this is 16 values when packed and 18 when unpacked, the two extra ones
            // being the Nyquist bin's own pair.
            return run(&Fft::forward, in, static_cast<std::size_t>(*size + (unpacked ? 2 : 0)));
        },
        [run, size](const std::vector<double>& in) { return run(&Fft::inverse, in, static_cast<std::size_t>(*size)); },
        [run, size](const std::vector<double>& in) {
            // Power has N/2 values, so 16 points give bins 0 to 7 and no entry for Nyquist.
            return run(&Fft::powerSpectrum, in, static_cast<std::size_t>(*size / 2));
        },
    };
}

std::vector<RealBackEnd> backEnds()
{
    return {
        makeBackEnd<FFT_s, float>("FFT_s default", FFT_s::kDefault, false, 1e-4),
        makeBackEnd<FFT_s, float>("FFT_s_Accelerate", FFT_s::kAccelerate, false, 1e-4),
        makeBackEnd<FFT_s, float>("FFT_s_Accelerate2", FFT_s::kAccelerate2, true, 1e-4),
        makeBackEnd<FFT_d, double>("FFT_d_Accelerate", FFT_d::kAccelerate, false, 1e-10),
    };
}

// Re X[k] and Im X[k] of the back end's layout.
double re(const RealBackEnd& b, const std::vector<double>& s, int k, int n)
{
    if (b.unpacked)
        return s[2 * k];
    if (k == 0)
        return s[0];
    // The packed layout keeps the real Nyquist value in slot 1, which is free because Im X[0] is
    // zero for real input. With n = 16, bin 8 is read from s[1] and bin 3 from s[6] and s[7].
    if (k == n / 2)
        return s[1];
    return s[2 * k];
}

double im(const RealBackEnd& b, const std::vector<double>& s, int k, int n)
{
    if (b.unpacked)
        return s[2 * k + 1];
    // DC and Nyquist are purely real. Reading the packed array for them would return the Nyquist
    // value for k = 0 and run past the end for k = n / 2, for example s[17] of 16 values.
    return (k == 0 || k == n / 2) ? 0.0 : s[2 * k + 1];
}

// The parameter is the number of points.
class RealFFTBackEnds : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(RealFFTBackEnds, ImpulseConstantAndSinesHaveTheirExactSpectra)
{
    const int n = GetParam();
    for (RealBackEnd& b : backEnds()) {
        SCOPED_TRACE(b.name);
        b.init(n, false);
        // Grows with n squared because the largest values compared, the powers, do too: 16 points
        // at 1e-4 give 0.0256.
        const double tol = b.tolerance * n * n;

        std::vector<double> impulse(n, 0.0);
        // A unit impulse at sample 0 has the value 1 in every bin, with no phase.
        impulse[0] = 1.0;
        const auto flat = b.forward(impulse);
        for (int k = 0; k <= n / 2; ++k) {
            EXPECT_NEAR(re(b, flat, k, n), 1.0, tol);
            EXPECT_NEAR(im(b, flat, k, n), 0.0, tol);
        }
        for (double p : b.power(impulse))
            EXPECT_NEAR(p, 1.0, tol);

        const std::vector<double> constant(n, 1.0);
        const auto dc = b.forward(constant);
        EXPECT_NEAR(re(b, dc, 0, n), n, tol);
        for (int k = 1; k <= n / 2; ++k)
            EXPECT_NEAR(std::hypot(re(b, dc, k, n), im(b, dc, k, n)), 0.0, tol);
        const auto dcPower = b.power(constant);
        // Power is the squared magnitude without scaling: 16 ones sum to 16, so bin 0 holds 256.
        EXPECT_NEAR(dcPower[0], double(n) * n, tol * n);
        for (int k = 1; k < n / 2; ++k)
            EXPECT_NEAR(dcPower[k], 0.0, tol);

        // cos at bin m gives N/2 in Re X[m]; sin gives -N/2 in Im X[m].
        const int m = n / 4;
        // With m = n / 4 the waves complete a whole number of periods, so their energy stays in
        // one bin. For n = 16 that is bin 4, and the sine repeats 0, 1, 0, -1.
        std::vector<double> cosine(n), sine(n);
        for (int i = 0; i < n; ++i) {
            cosine[i] = std::cos(2 * std::numbers::pi * m * i / n);
            sine[i] = std::sin(2 * std::numbers::pi * m * i / n);
        }
        const auto cs = b.forward(cosine);
        const auto ss = b.forward(sine);
        for (int k = 0; k <= n / 2; ++k) {
            EXPECT_NEAR(re(b, cs, k, n), k == m ? n / 2.0 : 0.0, tol);
            EXPECT_NEAR(im(b, cs, k, n), 0.0, tol);
            EXPECT_NEAR(re(b, ss, k, n), 0.0, tol);
            EXPECT_NEAR(im(b, ss, k, n), k == m ? -n / 2.0 : 0.0, tol);
        }
        if (b.unpacked) { // the imaginary slots of DC and Nyquist are exactly 0
            EXPECT_EQ(cs[1], 0.0);
            EXPECT_EQ(cs[n + 1], 0.0);
        }
        const auto sinePower = b.power(sine);
        // The sine's bin has magnitude n / 2, so its power is n * n / 4, or 64 for 16 points.
        EXPECT_NEAR(sinePower[m], n * n / 4.0, tol * n);
    }
}

// Feeds the output of forward straight into inverse, so the two must agree on the layout,
// whichever one the back end uses.
TEST_P(RealFFTBackEnds, InverseOfForwardIsTheSignalNormalizedOrNTimesIt)
{
    const int n = GetParam();
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = std::sin(0.41 * i) + 0.3 * ((i * 7) % 5) - 0.5;
    for (RealBackEnd& b : backEnds()) {
        SCOPED_TRACE(b.name);
        for (bool normalize : { true, false }) {
            // Normalization is fixed when the transform is created, so each setting needs a new
            // init.
            b.init(n, normalize);
            const auto back = b.inverse(b.forward(x));
            // Without normalization the round trip multiplies the signal by n, and the allowed
            // error grows by the same factor.
            const double scale = normalize ? 1.0 : n;
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(back[i], scale * x[i], b.tolerance * 10 * scale) << i;
        }
    }
}

// 16 is the smallest size here because 8 points are refused, as the table of refused set-ups
// further down shows.
INSTANTIATE_TEST_SUITE_P(Sizes, RealFFTBackEnds, ::testing::Values(16, 64, 1024));

TEST(FFT_s, PointsRoundUpToAPowerOfTwo)
{
    auto fft = FFT_s::create(1000, FFT_s::kDefault, FFT_s::kForward, false);
    ASSERT_TRUE(fft);
    // The buffers need 1024 elements, not 1000, since the transform works on the rounded size.
    std::vector<float> in(1024, 1.0f), out(1024, 0.0f);
    fft->forward(in.data(), out.data());
    // Slot 0 is the sum of the samples, so 1024 ones show that the rounded size was used; 1000
    // points would give 1000.
    EXPECT_FLOAT_EQ(out[0], 1024.0f);
}

TEST(FFT_s, RefusedOrMissingSetUpsLeaveTheOutputUnchanged)
{
    struct Case {
        const char* what;
        int points;
        int type;
        FFT_s::Direction direction;
        // What init returns. It is true for a set-up with one direction as well, so the two flags
        // below tell which calls then write output.
        bool initOk;
        bool forwardWorks;
        bool inverseWorks;
    };
    const Case cases[] = {
        { "zero points", 0, FFT_s::kDefault, FFT_s::kBoth, false, false, false },
        { "negative points", -5, FFT_s::kDefault, FFT_s::kBoth, false, false, false },
        { "too many points", (1 << 30) + 1, FFT_s::kDefault, FFT_s::kBoth, false, false, false },
        { "below the platform's smallest size", 8, FFT_s::kDefault, FFT_s::kBoth, false, false, false },
        { "forward only", 64, FFT_s::kDefault, FFT_s::kForward, true, true, false },
        { "inverse only", 64, FFT_s::kDefault, FFT_s::kInverse, true, false, true },
        { "unpacked: zero points", 0, FFT_s::kAccelerate2, FFT_s::kBoth, false, false, false },
        { "unpacked: 16384 points", 16384, FFT_s::kAccelerate2, FFT_s::kBoth, false, false, false },
        { "unpacked: inverse only", 64, FFT_s::kAccelerate2, FFT_s::kInverse, true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero points still yield an object, just one without a set-up; the init below is what may
        // succeed or fail.
        auto fft = FFT_s::create(0, static_cast<FFT_s::Implementation>(c.type));
        ASSERT_TRUE(fft);
        EXPECT_EQ(fft->init(c.points, c.direction, false), c.initOk);
        // Room for the unpacked layout of 64 points, the size used by the cases whose init
        // succeeds.
        const std::size_t size = 64 + 2;
        std::vector<float> in(size, 1.0f), out(size, -3.0f);
        fft->forward(in.data(), out.data());
        EXPECT_EQ(out[0] != -3.0f, c.forwardWorks);
        // The sentinel is restored before each call, or output left by the previous one would
        // count as written.
        std::fill(out.begin(), out.end(), -3.0f);
        fft->powerSpectrum(in.data(), out.data());
        // The power spectrum depends on the forward set-up, so an inverse-only object leaves it
        // unwritten.
        EXPECT_EQ(out[0] != -3.0f, c.forwardWorks);
        std::fill(out.begin(), out.end(), -3.0f);
        fft->inverse(in.data(), out.data());
        EXPECT_EQ(out[0] != -3.0f, c.inverseWorks);
    }
}

TEST(FFT_s, AnObjectMadeWithoutPointsWorksAfterInit)
{
    auto fft = FFT_s::create(0);
    std::vector<float> in(32, 1.0f), out(32, -3.0f);
    fft->forward(in.data(), out.data());
    // Calling forward before any init is allowed and writes nothing.
    EXPECT_EQ(out[0], -3.0f);
    ASSERT_TRUE(fft->init(32, FFT_s::kForward, false));
    fft->forward(in.data(), out.data());
    EXPECT_FLOAT_EQ(out[0], 32.0f);
}

TEST(FFT_s, FactoriesAndNames)
{
    struct Case {
        int type;
        // Whether create returns an object. This is independent of the name: type 2 is called "iA"
        // but yields null.
        bool built;
        const char* name;
    };
    const Case single[] = { { 0, true, "(default = 7)" }, { 1, true, "(default = 7)" }, { 2, false, "iA" },
                            { 4, false, "kR" },           { 7, true, "a1" },            { 8, true, "a2" },
                            { 11, false, "i2F" },         { 12, false, "unknown fft type" },
                            { -1, false, "unknown fft type" } };
    for (const Case& c : single) {
        EXPECT_EQ(FFT_s::create(64, static_cast<FFT_s::Implementation>(c.type)) != nullptr, c.built) << c.type;
        EXPECT_STREQ(FFT_s::fftTypeName(c.type), c.name);
    }
    // The double-precision class numbers its types differently, so 7 builds for FFT_s and not
    // here.
    const Case dbl[] = { { 0, true, "(default = 6)" }, { 1, true, "(default = 6)" }, { 5, false, "W_d" },
                         { 6, true, "unknown fft type" }, { 7, false, "unknown fft type" } };
    for (const Case& c : dbl) {
        EXPECT_EQ(FFT_d::create(64, static_cast<FFT_d::Implementation>(c.type)) != nullptr, c.built) << c.type;
        EXPECT_STREQ(FFT_d::fftTypeName(c.type), c.name);
    }
}
