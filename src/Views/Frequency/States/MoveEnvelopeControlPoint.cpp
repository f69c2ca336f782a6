/*
 * Shapes the tone filter of a bound ruler from the distance dragged since the press. Entry reads
 * the starting bandwidth and gain and opens the undo frame; each move recomputes one of the two
 * from its entry value and sends both. The other keeps its last value, so pressing or releasing
 * Shift or Control in mid-drag loses neither. If entry finds no filter, moves have no effect.
 */
#include "Views/Frequency/States/MoveEnvelopeControlPoint.h"

#include "Settings/Guides/RulerData.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Input/TimeAxisOps.h"
#include "Views/Frequency/States/FreqViewMoveRulerState.h"
#include "Views/Frequency/States/FreqViewRulerEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"

#include <algorithm>
#include <cmath>

namespace FreqViewStates {

double MoveEnvelopeControlPoint::bandwidthAfter(double entry, int delta)
{
    // From 200 Hz, a delta of 50 gives 150, and a delta of 195 stops at 10 instead of 5.
    return std::clamp(entry - delta, 10.0, 1000.0);
}

double MoveEnvelopeControlPoint::gainAfter(double entry, int delta)
{
    // Equal distances scale by equal factors: 100 pixels multiply the gain by about 2.72, and -100
    // divide it by the same.
    return std::clamp(entry * std::exp(delta / 100.0), 0.01, 10.0);
}

void MoveEnvelopeControlPoint::enterState()
{
    m_editing = false;
    FreqViewRulerEditor* editor = FreqViewRulerEditor::current();
    const PointerTarget& target = view().pointerTarget();
    if (!editor || target.kind != PointerTarget::kRulerFilterPoint
        || !editor->toneFilter(view(), target.index, m_entryBandwidth, m_entryGain))
        return;
    m_bandwidth = m_entryBandwidth;
    m_gain = m_entryGain;
    editor->beginEdit(view());
    m_editing = true;
}

void MoveEnvelopeControlPoint::exitState()
{
    if (m_editing)
        if (FreqViewRulerEditor* editor = FreqViewRulerEditor::current())
            editor->endEdit(view());
    m_editing = false;
}

bool MoveEnvelopeControlPoint::onMouseMove(int modifiers, QPoint p)
{
    FreqViewRulerEditor* editor = FreqViewRulerEditor::current();
    RulerData* rulers = editor && m_editing ? editor->rulers(view()) : nullptr;
    const int index = view().pointerTarget().index;
    if (!rulers || index < 0 || index >= int(rulers->boundRulers.size()))
        return true;
    FrequencyView& v = view();
    const QPoint press = controller().pressPosition();
    const bool vertical = v.isFrequencyVertical();
    // Positive to the right or upwards; y grows downwards, hence the reversed subtraction.
    const int delta = vertical ? p.x() - press.x() : press.y() - p.y();
    if ((modifiers & Qt::ShiftModifier) || TimeAxisOps::controlHeld(modifiers)) {
        // The ruler must change before setToneFilter, which also takes over the ruler's frequency.
        RulerData::Ruler& ruler = rulers->boundRulers[size_t(index)];
        ruler.value = float(v.frequencyAt(p));
        ruler.coordinates[size_t(FreqViewMoveRulerState::rulerSlot(v))] = vertical ? p.y() : p.x();
        m_gain = gainAfter(m_entryGain, delta);
    } else {
        m_bandwidth = bandwidthAfter(m_entryBandwidth, delta);
    }
    editor->setToneFilter(v, index, m_bandwidth, m_gain);
    v.requestRedraw();
    return true;
}

}
