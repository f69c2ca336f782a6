/*
 * Computes the panes of a window by running the pane layout builder over the input of one pass.
 * The scale calculators are members and last between passes, while the two ambitus size sources
 * are made anew for each pass and ask the view factory for their widths. customUIChanged() updates
 * the same calculators that layoutPanes() lends to the builder.
 */
#include "Views/Graph/Layout/BuilderPaneLayout.h"

#include "Settings/Layout/WindowLayout.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Time/Layout/LayoutSizeSource.h"
#include "Views/Time/Layout/PaneLayoutBuilder.h"

namespace {

// The ambitus size of one frequency axis, from the view factory.
class AmbitusWidth : public LayoutSizeSource {
public:
    AmbitusWidth(FileSession* session, int axis, bool vertical)
        : m_session(session)
        , m_axis(axis)
        , m_vertical(vertical)
    {
    }
    int layoutSize() override
    {
        GraphViewFactory* factory = GraphViewFactory::current();
        // The factory is looked up on each request, so a newly installed one takes effect at once.
        // Without a factory or a session the ambitus takes size 0.
        return factory && m_session ? factory->ambitusWidth(*m_session, m_axis, m_vertical) : 0;
    }

private:
    FileSession* m_session;
    int m_axis;
    bool m_vertical;
};

} // namespace

BuilderPaneLayout::BuilderPaneLayout()
{
    m_time.setHorizontal(true);
}

void BuilderPaneLayout::customUIChanged()
{
    // The casts give the amplitude calculators the base pointer type, as a braced list in a range
    // loop needs one common element type.
    for (ScaleWindowSizeCalculator* calculator : { &m_time, &m_intensity, &m_frequency, &m_spectrumFrequency,
             static_cast<ScaleWindowSizeCalculator*>(&m_waveAmplitude),
             static_cast<ScaleWindowSizeCalculator*>(&m_rulerAmplitude) })
        calculator->update();
}

uint32_t BuilderPaneLayout::layoutPanes(const GraphPaneLayoutInput& input, WindowLayoutManager& manager)
{
    // Both pointers are dereferenced below. If either is null, the manager is only reset and the
    // visibility word is returned unchanged.
    if (!input.options || !input.layout) {
        manager.reset(input.viewRect, PaneLayoutBuilder::kItemCount);
        return input.visibility;
    }
    PaneLayoutBuilder::Calculators calculators;
    calculators.time = &m_time;
    calculators.intensity = &m_intensity;
    calculators.frequency = &m_frequency;
    calculators.spectrumFrequency = &m_spectrumFrequency;
    calculators.waveAmplitude = &m_waveAmplitude;
    calculators.rulerAmplitude = &m_rulerAmplitude;
    // Axis 0 takes its direction from the input, axis 1 from the window layout. The builder
    // receives the addresses of both objects, so they must stay alive until build() returns.
    AmbitusWidth ambitus(input.session, 0, input.primaryFrequencyVertical);
    AmbitusWidth spectrumAmbitus(input.session, 1, input.layout->spectrumFrequencyVertical);
    PaneLayoutBuilder builder(*input.options, input.viewRect, *input.layout, manager, input.visibility,
        input.videoHasContent, input.uiScale, input.timeRulerPlacement, input.laneCount, &ambitus,
        &spectrumAmbitus, calculators);
    // Not among the constructor arguments, so it must be set before build() runs.
    builder.hasVideo = input.hasVideo;
    return builder.build();
}
