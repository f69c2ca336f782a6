/*
 * Sounds the slider harmonic under the pressed button and follows the pointer to others. m_slider
 * and m_harmonic record the last one requested: entry sets them from the press target, moves
 * compare against them, and exit stops the tone.
 */
#include "Views/Frequency/States/PlayFocusFrequency.h"

#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/States/FreqViewTonePlayer.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"

namespace FreqViewStates {

void PlayFocusFrequency::enterState()
{
    const PointerTarget& target = view().pointerTarget();
    m_slider = target.index;
    m_harmonic = target.subKind;
    // The held press takes the tone over from a stepped one; its release ends it.
    view().cancelToneRelease();
    if (FreqViewTonePlayer* player = FreqViewTonePlayer::current(); player && m_slider >= 0)
        player->playHarmonic(view(), m_slider, m_harmonic);
    view().requestRedraw();
}

void PlayFocusFrequency::exitState()
{
    if (FreqViewTonePlayer* player = FreqViewTonePlayer::current(); player && m_slider >= 0)
        player->stopPlaying(view());
    m_slider = -1;
    view().requestRedraw();
}

bool PlayFocusFrequency::onMouseMove(int, QPoint p)
{
    FreqViewSliderEditor* sliders = FreqViewSliderEditor::current();
    FreqViewTonePlayer* player = FreqViewTonePlayer::current();
    if (!sliders || !player)
        return true;
    PointerTarget hit;
    // Off the slider bodies the last harmonic simply keeps sounding.
    if (!sliders->hitTest(view(), p, hit) || hit.kind != PointerTarget::kSliderBody)
        return true;
    // Without this check every small movement within one harmonic would start its tone again.
    if (hit.index == m_slider && hit.subKind == m_harmonic)
        return true;
    // Written through the returned reference, so the view's target stays in step with the harmonic
    // being played.
    view().pointerTarget() = hit;
    m_slider = hit.index;
    m_harmonic = hit.subKind;
    player->playHarmonic(view(), m_slider, m_harmonic);
    view().requestRedraw();
    return true;
}

}
