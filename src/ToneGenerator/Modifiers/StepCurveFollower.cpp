/*
 * Turns a curve's steps and timings into one value per call. restart loads step 0, next spends its
 * hold frames and then its transition frames, and enterNextStep loads the step after. The step's
 * value, its distance to the next and both lengths are cached in members, so restart has to follow
 * setCurve; a fresh follower without it would skip step 0.
 */
#include "ToneGenerator/Modifiers/StepCurveFollower.h"

#include "ToneGenerator/Modifiers/StepCurve.h"

namespace SoundGeneratorPolicies {

void StepCurveFollower::restart()
{
    m_index = 0;
    m_holdCount = 0;
    m_transitionCount = 0;
    m_value = 0.0;
    m_distance = 0.0;
    m_holdLength = 0;
    m_transitionLength = 0;
    if (!m_curve || m_curve->steps.empty())
        return;
    m_value = m_curve->steps[0];
    if (m_curve->steps.size() >= 2) {
        m_distance = m_curve->steps[1] - m_value;
        m_holdLength = m_curve->firstHold;
        m_transitionLength = m_curve->transitionFrames;
    }
}

void StepCurveFollower::enterNextStep()
{
    const auto count = static_cast<int32_t>(m_curve->steps.size());
    ++m_index;
    m_holdCount = 0;
    m_transitionCount = 0;
    // Past the end m_value is left as it is, so next goes on returning the last step's value.
    if (m_index >= count)
        return;
    m_value = m_curve->steps[m_index];
    if (m_index + 1 < count) {
        m_distance = m_curve->steps[m_index + 1] - m_value;
        m_holdLength = m_curve->holdFrames;
        m_transitionLength = m_curve->transitionFrames;
    } else {
        m_distance = 0.0;
        m_holdLength = 0;
        m_transitionLength = 0;
    }
}

double StepCurveFollower::next()
{
    if (!m_curve)
        return m_value;
    const auto count = static_cast<int32_t>(m_curve->steps.size());
    if (m_index >= count)
        return m_value;
    if (m_holdCount < m_holdLength) {
        ++m_holdCount;
        return m_value;
    }
    if (m_transitionCount < m_transitionLength)
        return m_value + m_curve->transitionShape[m_transitionCount++] * m_distance;
    for (;;) {
        enterNextStep();
        if (m_index >= count || m_index == count - 1)
            return m_value;
        if (m_holdLength > 0) {
            // The frame returned here is already the first of the hold, so a hold of 3 leaves 2
            // for later calls.
            m_holdCount = 1;
            return m_value;
        }
        if (m_transitionLength > 0) {
            m_transitionCount = 1;
            return m_value + m_curve->transitionShape[0] * m_distance;
        }
        // Neither hold nor transition: passed over in the same frame.
    }
}

} // namespace SoundGeneratorPolicies
