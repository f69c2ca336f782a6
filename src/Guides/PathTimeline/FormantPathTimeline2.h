#pragma once

// The tone generator's resonance path along the tone's duration: one node per resonance node on
// a row, at the x of its time fraction, over a time scale from 0 to the duration. Every node but
// the first drags sideways to a new moment (the selected node's fraction follows). A left press
// elsewhere starts a scrub: a cursor line follows the pointer and, while no node is selected,
// the generator's default resonances become the path's interpolated resonances at that moment.
// Insertion and deletion are the node graph's; they space the options' fractions evenly and
// show at the next updateLayout.
//
// Threads: main thread only. Ownership: the options and the apply function belong to the
// caller and outlive the widget; the widget owns its scene, items and path.

#include "Analysis/Formants/FormantInterpolator.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Listeners/CustomUIListener.h"
#include "Guides/NodeGraph/GraphWidget.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"

#include <QImage>
#include <QPen>

#include <functional>
#include <memory>

class FormantPathTimeline2 : public GraphWidget, public CustomUIListener {
    Q_OBJECT

public:
    // applyOptions hands the edited options to the generator and its listeners.
    FormantPathTimeline2(
        QWidget* parent, Options::ToneGeneratorOptions* options, std::function<void()> applyOptions);
    ~FormantPathTimeline2() override;

    // Re-reads the duration, lays out the maps and rebuilds the nodes and the background;
    // nothing while a scrub runs.
    void updateLayout();
    void rebuildNodes();
    void renderBackground();
    void repaintAll();
    // New cursor pen and scale font from the customised colours and fonts.
    void customUIChanged() override;

    void nodeMoved(Node* node) override;

    double duration() const { return m_duration; }
    const AxisMapping& timeMap() const { return m_timeMap; }
    const AxisMapping& fractionMap() const { return m_fractionMap; }
    double cursorX() const { return m_cursorX; }
    bool isScrubbing() const { return m_scrubbing; }
    const QImage& background() const { return m_background; }
    const QPen& cursorPen() const { return m_cursorPen; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // The event with its x held between the margins: a replacement when it moved, else null.
    std::unique_ptr<QMouseEvent> clampMouseEvent(QMouseEvent* event, QPointF& position) const;
    double fractionAt(double x) const;
    void previewAtCursor();

    std::function<void()> m_applyOptions;
    double m_duration;
    AxisMapping m_timeMap;
    AxisMapping m_fractionMap;
    FrameNumberFormatter m_timeFormatter;
    ScaleTickPainter m_timeScale;
    int m_leftMargin = 15;
    int m_rightMargin = 15;
    double m_cursorX = -1.0;
    QImage m_background;
    QPen m_cursorPen;
    bool m_scrubbing = false;
    FormantInterpolator m_formantPath;
};
