#pragma once

// The program's pane layout of a document window: the pane layout builder of the time views,
// given the scale size calculators (time, intensity, two frequency axes and the two amplitude
// scales) and the ambitus widths of the view factory.
//
// Threads: main thread only. Installed once by the program (GraphPaneLayout::install); it owns
// its calculators.

#include "Core/Listeners/CustomUIListener.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

class BuilderPaneLayout : public GraphPaneLayout, public CustomUIListener {
public:
    BuilderPaneLayout();

    uint32_t layoutPanes(const GraphPaneLayoutInput& input, WindowLayoutManager& manager) override;
    // Calculators follow a changed scale font or user-interface scale.
    void customUIChanged() override;

private:
    ScaleWindowSizeCalculator m_time { 0 };
    ScaleWindowSizeCalculator m_intensity { 4 };
    ScaleWindowSizeCalculator m_frequency { 3 };
    ScaleWindowSizeCalculator m_spectrumFrequency { 3 };
    AmplitudeScaleWindowSizeCalculator m_waveAmplitude;
    AmplitudeScaleWindowSizeCalculator m_rulerAmplitude;
};
