/*
 * Turns mouse input on the chart into formant pairs and runs the editing mode with its draggable
 * vowel nodes. Press and drag positions are first held to F1 not above F2, then optionally snapped
 * to harmonics or an interval line, and end in applyPosition, which passes the pair to the host.
 * The press may start a tone, which the release stops. Dragged nodes report through nodeMoved,
 * which announces the change for storing. Moves made by the code itself are shielded by
 * m_repositioning.
 */
#include "Guides/VowelChart/IPAChartView.h"

#include "Guides/VowelChart/IPAChartData.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "Guides/VowelChart/VowelNode.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace {

constexpr int kVowelMode = 1;
constexpr double kSnapDistance = 16.0;

// The event at another position, for the base handling.
std::unique_ptr<QMouseEvent> movedEvent(const QMouseEvent& event, QPointF position, QWidget* viewport)
{
    // The global position is worked out again from the new local one, so that the two agree.
    return std::make_unique<QMouseEvent>(event.type(), position, viewport->mapToGlobal(position), event.button(),
        event.buttons(), event.modifiers(), QPointingDevice::primaryPointingDevice());
}

} // namespace

// Where F1 would exceed F2, F1 is lowered to F2: a point at 900 / 700 Hz becomes the position of
// 700 / 700. Other points come back unchanged, which callers use to see whether a replacement
// event is needed.
QPointF IPAChartView::constrainedPoint(QPointF position) const
{
    const double a = f1AtX(position.x());
    const double b = f2AtY(position.y());
    if (a > b)
        return nodePositionFor(float(b), float(b));
    return position;
}

void IPAChartView::mousePressEvent(QMouseEvent* event)
{
    m_lastMousePoint = event->position().toPoint();
    m_lastPanPoint = event->position();
    // Panning returns before the base handling, so it selects no node and starts no tone.
    if (event->button() == Qt::MiddleButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier))) {
        m_panning = true;
        m_cursorPoint = QPointF(-1, -1);
        return;
    }
    QPointF point = constrainedPoint(event->position());
    if (point != event->position()) {
        const std::unique_ptr<QMouseEvent> replacement = movedEvent(*event, point, viewport());
        // The base handling runs before applyPosition, which reads selectedNode() and should see
        // the outcome of this press.
        GraphWidget::mousePressEvent(replacement.get());
    } else {
        GraphWidget::mousePressEvent(event);
    }
    if (event->button() == Qt::LeftButton
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        m_pressed = true;
        m_activeIntervalLine = -1;
        const Options::KalventGraphOptions& options = host().options();
        if (options.vowelChartHarmonicVowels) {
            // The line hit by the press stays the active one for the whole drag; moves test for a
            // new line only while no button is held.
            m_activeIntervalLine = m_intervalLines.hitTest(int(point.x()), int(point.y()));
            if (m_activeIntervalLine >= 0) {
                int x = int(point.x());
                int y = int(point.y());
                m_intervalLines.projectOntoLine(m_activeIntervalLine, x, y);
                point = QPointF(x, y);
            }
        }
        // Resonances are set before the tone starts, so that it begins on the clicked vowel.
        applyPosition(point);
        if (options.vowelChartPlayVowels) {
            m_toneStarted = host().startToneGenerator(kVowelMode);
            emit toolbarStatusChanged();
        } else {
            m_toneStarted = false;
        }
    }
    emit toolbarStatusChanged();
}

void IPAChartView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint rounded = event->position().toPoint();
    // Moves within the same pixel are dropped without updating m_lastPanPoint, so no panning is
    // lost: 10.1 to 10.4 is skipped, and a following 10.6 pans by 0.5.
    if (rounded == m_lastMousePoint)
        return;
    m_lastMousePoint = rounded;
    if (m_panning) {
        const QPointF delta(event->position().x() - m_lastPanPoint.x(), m_lastPanPoint.y() - event->position().y());
        m_lastPanPoint = event->position();
        panBy(delta.x(), delta.y());
        return;
    }
    QPointF point = constrainedPoint(event->position());
    if (point != event->position()) {
        const std::unique_ptr<QMouseEvent> replacement = movedEvent(*event, point, viewport());
        GraphWidget::mouseMoveEvent(replacement.get());
    } else {
        GraphWidget::mouseMoveEvent(event);
    }
    m_cursorPoint = point;
    const Options::KalventGraphOptions& options = host().options();
    if (m_pressed) {
        // Harmonic snapping goes first and Alt suspends it. When it finds nothing it leaves the
        // point untouched, and the interval line gets its turn.
        const bool snapped
            = options.vowelChartShowResonanceMatrix && !(event->modifiers() & Qt::AltModifier) && snapToHarmonic(point);
        if (!snapped && options.vowelChartHarmonicVowels && m_activeIntervalLine >= 0) {
            int x = int(point.x());
            int y = int(point.y());
            m_intervalLines.projectOntoLine(m_activeIntervalLine, x, y);
            point = QPointF(x, y);
        }
        applyPosition(point);
        return;
    }
    m_activeIntervalLine
        = options.vowelChartHarmonicVowels ? m_intervalLines.hitTest(int(point.x()), int(point.y())) : -1;
    // Hovering changes the displayed values but sends nothing to the host. F2 is cut to whole
    // hertz: 1234.7 becomes 1234.
    m_currentF1 = float(f1AtX(point.x()));
    m_currentF2 = float(int(f2AtY(point.y())));
    updateGraphicsScene();
}

void IPAChartView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = constrainedPoint(event->position());
    if (point != event->position()) {
        const std::unique_ptr<QMouseEvent> replacement = movedEvent(*event, point, viewport());
        GraphWidget::mouseReleaseEvent(replacement.get());
    } else {
        GraphWidget::mouseReleaseEvent(event);
    }
    updateGraphicsScene();
    if (event->type() == QEvent::MouseButtonRelease) {
        // A tone that was not started by the press is left running.
        if (m_toneStarted) {
            host().stopToneGenerator();
            m_toneStarted = false;
            emit toolbarStatusChanged();
        }
        m_cursorPoint = QPointF(-1, -1);
        m_pressed = false;
        m_panning = false;
    }
    emit toolbarStatusChanged();
}

void IPAChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // An active tool gets the double click itself; otherwise it acts as a second press, so quick
    // clicking keeps playing vowels.
    if (toolActive()) {
        GraphWidget::mouseDoubleClickEvent(event);
        return;
    }
    mousePressEvent(event);
}

void IPAChartView::leaveEvent(QEvent* event)
{
    GraphWidget::leaveEvent(event);
    m_cursorPoint = QPointF(-1, -1);
    updateGraphicsScene();
}

void IPAChartView::applyPosition(QPointF point)
{
    // A selected node wins over the mouse position, so that the sound follows the node and not the
    // pointer's offset within it.
    if (Node* node = selectedNode())
        point = node->pos();
    if (!host().hasActiveSession())
        return;
    const double a = f1AtX(point.x());
    const double b = f2AtY(point.y());
    // Snapping or projecting can carry the point across the F1 = F2 limit again. Sorting restores
    // the order: 810 / 800 is applied as 800 / 810.
    m_currentF1 = float(std::min(a, b));
    m_currentF2 = float(std::max(a, b));
    if (Node* node = selectedNode())
        node->setFrequencies(m_currentF1, m_currentF2);
    m_appliedPoint = point;
    host().setVowelResonances(static_cast<AppEngineListener*>(this), m_currentF1, m_currentF2);
    updateGraphicsScene();
}

// Tries the harmonics of the tone just below and above each formant, four pairs in total, and
// takes the nearest one on screen if it is closer than 16 pixels. With a fundamental of 100, the
// point 430 / 1270 is tested against 400 or 500 with 1200 or 1300.
bool IPAChartView::snapToHarmonic(QPointF& point) const
{
    const double f0 = host().toneFundamental();
    // Written so that NaN fails too; without a usable fundamental there are no harmonics to divide
    // by.
    if (!(f0 > 0.0) || !std::isfinite(f0))
        return false;
    const double a = f1AtX(point.x());
    const double b = f2AtY(point.y());
    // The F1 axis counts pixels from the plot's left edge, behind the axis strip, and the F2 axis
    // from the bottom, so x is shifted and y flipped before comparing.
    const double px = point.x() - m_axisWidth;
    const double f1Candidates[2] = { std::floor(a / f0) * f0, std::ceil(a / f0) * f0 };
    const double f2Candidates[2] = { std::floor(b / f0) * f0, std::ceil(b / f0) * f0 };
    double best = kSnapDistance;
    QPointF snapped;
    bool found = false;
    for (const double c1 : f1Candidates) {
        const double x = m_f1Axis.frequencyToPixel(c1);
        for (const double c2 : f2Candidates) {
            const double y = (m_f2Axis.pixelLength() - 1) - m_f2Axis.frequencyToPixel(c2);
            const double distance = std::hypot(x - px, y - point.y());
            if (distance < best) {
                best = distance;
                snapped = QPointF(x + m_axisWidth, y);
                found = true;
            }
        }
    }
    if (found)
        point = snapped;
    return found;
}

void IPAChartView::nodeMoved(Node* node)
{
    // The node is being placed by addVowelNode. Reading frequencies back from its pixel position
    // would replace the exact values with rounded ones.
    if (m_repositioning)
        return;
    node->setFrequencies(float(f1AtX(node->pos().x())), float(int(f2AtY(node->pos().y()))));
    if (m_pressed && dynamic_cast<VowelNode*>(node)) {
        resetCachedContent();
        renderChartLayer();
        // Comes after setFrequencies, since the receiver reads F1 and F2 from the nodes.
        emit modifiedVowelPositionByMouse();
    }
}

void IPAChartView::startEditingVowels()
{
    // A second call would add every vowel's node twice.
    if (m_editing)
        return;
    m_editing = true;
    if (m_stopButton) {
        m_stopButton->show();
        placeStopButton();
    }
    for (const IPAChartData::Vowel& vowel : host().chartData().vowels)
        addVowelNode(vowel.symbol, vowel.f1, vowel.f2);
    redrawChartLayer();
}

void IPAChartView::addVowelNode(const QString& symbol, float f1, float f2)
{
    auto* node = new VowelNode(this, symbol);
    // From here the scene owns the node; m_fixedNodes merely lists it for stopEditingVowels.
    scene()->addItem(node);
    m_repositioning = true;
    node->setPos(m_axisWidth + roundedX(f1), flippedY(f2));
    m_repositioning = false;
    // Exact values are set last, because the position holds them just to the pixel.
    node->setFrequencies(f1, f2);
    m_fixedNodes.append(node);
}

void IPAChartView::stopEditingVowels()
{
    if (!m_editing)
        return;
    if (m_stopButton)
        m_stopButton->hide();
    // Selection and press are cleared first, or they would point to deleted nodes.
    setSelectedNode(nullptr);
    setPressedNode(nullptr);
    // The member list is emptied before the deletion, so that code running meanwhile finds no
    // dying nodes in it. Deleting an item also takes it out of its scene.
    const QList<Node*> nodes = m_fixedNodes;
    m_fixedNodes.clear();
    qDeleteAll(nodes);
    m_editing = false;
    redrawChartLayer();
}
