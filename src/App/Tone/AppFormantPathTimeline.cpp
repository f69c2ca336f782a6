/*
 * Passes the graph widget's selection signal to one replaceable handler and renews the layout
 * after custom UI changes.
 */
#include "App/Tone/AppFormantPathTimeline.h"

AppFormantPathTimeline::AppFormantPathTimeline(
    QWidget* parent, Options::ToneGeneratorOptions* options, std::function<void()> applyOptions)
    : FormantPathTimeline2(parent, options, std::move(applyOptions))
{
    connect(this, &GraphWidget::selectedNodeChanged, this, [this] {
        // Read at each signal, so a handler set later counts, and an empty one is skipped.
        if (m_selectionHandler)
            m_selectionHandler();
    });
}

void AppFormantPathTimeline::setSelectionHandler(std::function<void()> handler)
{
    m_selectionHandler = std::move(handler);
}

void AppFormantPathTimeline::customUIChanged()
{
    FormantPathTimeline2::customUIChanged();
    updateLayout();
}
