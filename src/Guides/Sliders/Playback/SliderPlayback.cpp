/*
 * Picks the tones that follow the playback cursor and passes on the differences to the tone
 * target. Each tick builds a fresh pair of tones, compares it with the pair held since the last
 * change, and touches the target's channel when an id differs. The same pass stamps the sounding
 * lines with a generation number. Stopping takes out the held pair and resets the marks, and the
 * destructor relies on it.
 */
#include "Guides/Sliders/Playback/SliderPlayback.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Playback/SliderToneTarget.h"

SliderPlayback::SliderPlayback(SliderToneTarget& owner, SliderData& sliders)
    : m_owner(owner)
    , m_sliders(sliders)
    , m_fundamental(clearedTone())
    , m_top(clearedTone())
{
    m_sliders.resetPlaybackMarks();
}

SliderPlayback::~SliderPlayback()
{
    stop();
}

void SliderPlayback::tick(double t)
{
    if (!m_sliders.temporal)
        return;
    // Raised before any line is stamped, so marks left by earlier ticks hold an older number and
    // need no clearing here.
    const int generation = ++Line::s_playGeneration;
    ToneSelection fundamental = clearedTone();
    ToneSelection top = clearedTone();
    for (size_t i = 0; i < m_sliders.sliders.size(); ++i) {
        SliderLine& slider = m_sliders.sliders[i];
        // Both ends count as inside. With sliders over 0–1 and 1–2, t = 1 matches both, and the
        // break below lets the one earlier in the list win.
        if (!(double(slider.begin) <= t && t <= double(slider.end)))
            continue;
        const int index = static_cast<int>(i);
        if (slider.linesDirty)
            m_sliders.rebuildLines(slider);
        if (m_sliders.options.playBottomLabels) {
            SliderHarmonicRef ref(index, &slider, 0);
            fundamental = ref.toneSelection();
            fundamental.kind = 1;
            if (ref.line)
                ref.line->playMark = generation;
        }
        if (m_sliders.options.playTopLabels && slider.numOvertones > 0) {
            SliderHarmonicRef ref(index, &slider, slider.numOvertones);
            top = ref.toneSelection();
            if (ref.line)
                ref.line->playMark = generation;
        }
        break;
    }
    // Ids alone decide. If either differs, both tones are taken out and put back, the unchanged
    // one included.
    if (fundamental.id == m_fundamental.id && top.id == m_top.id)
        return;
    for (const ToneSelection* tone : { &m_fundamental, &m_top }) {
        if (tone->id >= 0)
            m_owner.removeTone(kChannel, *tone, false);
    }
    m_fundamental = fundamental;
    m_top = top;
    for (const ToneSelection* tone : { &m_fundamental, &m_top }) {
        if (tone->id >= 0)
            m_owner.setTone(kChannel, *tone, true);
    }
    // The removals above were silent, and with both ids negative no setTone follows to notify, so
    // this call is what tells the player to fall silent.
    if (m_fundamental.id < 0 && m_top.id < 0)
        m_owner.clearChannel(kChannel, true);
}

void SliderPlayback::stop()
{
    m_sliders.resetPlaybackMarks();
    for (const ToneSelection* tone : { &m_fundamental, &m_top }) {
        if (tone->id >= 0)
            m_owner.removeTone(kChannel, *tone, true);
    }
    m_fundamental = clearedTone();
    m_top = clearedTone();
}
