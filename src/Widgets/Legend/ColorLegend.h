#pragma once

#include "Core/Listeners/CustomUIListener.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"

// The colour legend beside the spectrogram: the analysis gradient from the bottom of the colour
// map to its top in a framed bar, with a decibel scale on its right. Re-reads the gradient, the
// colour-map range and the colours on every repaint.
// Threads: as RhiBitmapChildWindow (paintBitmap on the render thread while the main thread waits).
// Ownership: the view container.
class ColorLegend : public RhiBitmapChildWindow, public CustomUIListener {
public:
    ColorLegend(QObject* container, MultiRhiWindow* pane, int viewId);
    ~ColorLegend() override;

    bool paintBitmap() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Re-measures the labels; called when the interface customisation changes.
    virtual int updateLabelWidth();
    void customUIChanged() override { updateLabelWidth(); }

    const QRect& barRect() const { return m_bar; }
    const AxisMapping& mapping() const { return m_mapping; }
    int labelWidth() const { return m_labelWidth; }

private:
    ColorGradientModel m_gradient { false };
    ColorGradientTable m_table { 4096, 96 };
    QRect m_bounds;
    QRect m_bar;
    AxisMapping m_mapping;
    ScaleTickPainter m_scale;
    int m_labelWidth = 0;
};
