/*
 * Sets up and solves a least squares problem with Ceres. Every measured point contributes one
 * residual that depends on all widths and amplitudes, and each of those parameters also gets a
 * weak pull toward a typical value. The solver works directly in the local width and amplitude
 * vectors, so these must not be resized between collecting their addresses and copying the
 * solution back.
 */
#include "Analysis/Formants/FormantMatcher.h"

#include <ceres/ceres.h>

#include <algorithm>

namespace {

constexpr double kWidthTarget = 200.0;
constexpr double kWidthWeight = 0.01;
constexpr double kAmplitudeTarget = 0.1;
constexpr double kAmplitudeWeight = 0.005;

// The summed Lorentzians at one measured point minus the measured value. The
// parameter blocks run W0, A0, W1, A1, ...
class FixedFrequencyFormantResidual {
public:
    // Keeps a reference to the centres, so the vector has to outlive the problem that owns this
    // functor.
    FixedFrequencyFormantResidual(double frequency, double value, const std::vector<float>& centres)
        : m_frequency(frequency)
        , m_value(value)
        , m_centres(centres)
    {
    }

    bool operator()(double const* const* parameters, double* residual) const
    {
        double sum = 0.0;
        for (size_t i = 0; i < m_centres.size(); ++i) {
            const double width = parameters[2 * i][0];
            const double amplitude = parameters[2 * i + 1][0];
            // An offset of one width halves the peak: amplitude 2 and width 100 at 500 Hz add 1 at
            // 600 Hz. The lower width bound keeps the divisor away from zero.
            const double x = (m_frequency - m_centres[i]) / width;
            sum += amplitude / (1.0 + x * x);
        }
        residual[0] = sum - m_value;
        return true;
    }

private:
    double m_frequency;
    double m_value;
    const std::vector<float>& m_centres;
};

// A weak pull of one parameter toward a target, relative to the target.
class TargetRegularizer {
public:
    TargetRegularizer(double target, double weight)
        : m_target(target)
        , m_weight(weight)
    {
    }

    template <typename T> bool operator()(const T* x, T* residual) const
    {
        // Dividing by the target removes the unit, so the weights of widths and amplitudes are
        // comparable. A width of 400 leaves a residual of 0.01, as does an amplitude of 0.3. The
        // type is a template parameter because automatic differentiation calls this with its own
        // number type.
        residual[0] = T(m_weight) * (x[0] - T(m_target)) / T(m_target);
        return true;
    }

private:
    double m_target;
    double m_weight;
};

class WidthRegularizer : public TargetRegularizer {
public:
    WidthRegularizer()
        : TargetRegularizer(kWidthTarget, kWidthWeight)
    {
    }
};

class AmplitudeRegularizer : public TargetRegularizer {
public:
    AmplitudeRegularizer()
        : TargetRegularizer(kAmplitudeTarget, kAmplitudeWeight)
    {
    }
};

} // namespace

void FormantMatcher::optimizeParameters(std::vector<Options::FilterParamBase>& formants,
    const std::vector<float>& frequencies, const std::vector<float>& values)
{
    if (formants.empty())
        return;
    const size_t n = formants.size();
    std::vector<float> centres(n);
    std::vector<double> widths(n);
    std::vector<double> amplitudes(n);
    for (size_t i = 0; i < n; ++i) {
        centres[i] = static_cast<float>(formants[i].frequency);
        widths[i] = formants[i].bandwidth;
        amplitudes[i] = formants[i].gain;
    }

    ceres::Problem problem;
    std::vector<double*> blocks;
    blocks.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        // Width before amplitude is the order in which the residual indexes its blocks as 2i and
        // 2i + 1.
        blocks.push_back(&widths[i]);
        blocks.push_back(&amplitudes[i]);
    }
    const size_t points = std::min(frequencies.size(), values.size());
    for (size_t j = 0; j < points; ++j) {
        using Cost = ceres::DynamicNumericDiffCostFunction<FixedFrequencyFormantResidual, ceres::CENTRAL>;
        // By default the problem owns the cost function, which in turn owns the functor, so
        // neither is deleted here.
        auto* cost = new Cost(new FixedFrequencyFormantResidual(frequencies[j], values[j], centres));
        // A dynamic cost function does not know its layout; it needs one block of size 1 per
        // pointer in blocks, declared before it joins the problem.
        for (size_t b = 0; b < blocks.size(); ++b)
            cost->AddParameterBlock(1);
        cost->SetNumResiduals(1);
        problem.AddResidualBlock(cost, nullptr, blocks);
    }
    for (size_t i = 0; i < n; ++i) {
        // Bounds can only be set on a block the problem knows. Without measured points nothing has
        // registered it yet; otherwise the repeated call has no effect.
        problem.AddParameterBlock(&widths[i], 1);
        problem.AddParameterBlock(&amplitudes[i], 1);
        problem.SetParameterLowerBound(&widths[i], 0, kMinWidth);
        problem.SetParameterUpperBound(&widths[i], 0, kMaxWidth);
        problem.SetParameterLowerBound(&amplitudes[i], 0, kMinAmplitude);
        problem.SetParameterUpperBound(&amplitudes[i], 0, kMaxAmplitude);
        problem.AddResidualBlock(
            new ceres::AutoDiffCostFunction<WidthRegularizer, 1, 1>(new WidthRegularizer), nullptr,
            &widths[i]);
        problem.AddResidualBlock(
            new ceres::AutoDiffCostFunction<AmplitudeRegularizer, 1, 1>(new AmplitudeRegularizer), nullptr,
            &amplitudes[i]);
    }

    ceres::Solver::Options options;
    options.max_num_iterations = 100;
    options.function_tolerance = 1e-8;
    options.parameter_tolerance = 1e-10;
    // Each measured point depends on every parameter, so those rows of the Jacobian are dense.
    options.linear_solver_type = ceres::DENSE_QR;
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);

    for (size_t i = 0; i < n; ++i) {
        formants[i].bandwidth = widths[i];
        formants[i].gain = amplitudes[i];
    }
}
