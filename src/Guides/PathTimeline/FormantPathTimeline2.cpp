/*
 * Lays the options' nodes along a horizontal time axis and turns pointer drags into new node times
 * or a preview of interpolated resonances. updateLayout sets two maps over the same pixel span,
 * one in seconds for the scale and one in fractions for the nodes, then rebuilds the items and the
 * background image. A left press takes the path from the options and sets m_scrubbing, moves read
 * that path, and the release clears the flag. A node's own movement arrives separately through
 * nodeMoved.
 */
#include "Guides/PathTimeline/FormantPathTimeline2.h"

#include "Guides/VowelChart/Node.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// Index of the "Time (s)" title in the axis title table.
constexpr int kSecondsAxisKind = 0;
constexpr int kMargin = 15;

} // namespace

// m_timeScale receives pointers to m_timeMap and m_timeFormatter, so both must stay declared ahead
// of it in the class.
FormantPathTimeline2::FormantPathTimeline2(
    QWidget* parent, Options::ToneGeneratorOptions* options, std::function<void()> applyOptions)
    : GraphWidget(parent, options)
    , m_applyOptions(std::move(applyOptions))
    , m_duration(options->duration)
    , m_timeFormatter(true, false, options->duration)
    , m_timeScale(&m_timeMap, nullptr, &m_timeFormatter, false)
{
    m_timeFormatter.chooseTypeForDuration(true, m_duration);
    m_timeScale.updateFont();
    m_timeScale.axisKind = kSecondsAxisKind;
    customUIChanged();
    // These positions are provisional: the fraction map gets its span in updateLayout, which the
    // first resize runs.
    rebuildNodes();
}

FormantPathTimeline2::~FormantPathTimeline2() = default;

void FormantPathTimeline2::customUIChanged()
{
    m_cursorPen = QPen(ColorTable::getQColor(ColorTable::PlaybackPositionLine),
        ColorTable::getLineWidth(ColorTable::PlaybackPositionLine), Qt::SolidLine, Qt::SquareCap,
        Qt::BevelJoin);
    m_timeScale.updateFont();
}

void FormantPathTimeline2::updateLayout()
{
    // A rebuild now would delete the item being dragged.
    if (m_scrubbing)
        return;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(2.25 * m_timeScale.fontHeight));
    m_leftMargin = m_rightMargin = kMargin;
    m_duration = toneGeneratorOptions()->duration;
    m_timeFormatter.chooseTypeForDuration(true, m_duration);

    const int w = width();
    const int h = height();
    const double left = m_leftMargin;
    // At a width of 631 the axis runs from 15 to 615, a span of 600 pixels centred on 315; a
    // duration of 2 s then gives 300 pixels per second.
    const double right = (w - 1) - m_rightMargin;
    const double span = right - left;
    const double centre = (left + right) / 2.0;

    m_timeMap.extent = m_duration;
    m_timeMap.centreValue = m_duration / 2.0;
    // A zero duration, or a width of 31 that leaves no span, yields a factor of 0 instead of a
    // division by zero.
    m_timeMap.pixelsPerValue = m_duration != 0.0 ? span / m_duration : 0.0;
    m_timeMap.valuesPerPixel = span != 0.0 ? m_duration / span : 0.0;
    m_timeMap.centrePixel = centre;

    m_fractionMap.extent = 1.0;
    m_fractionMap.centreValue = 0.5;
    m_fractionMap.pixelsPerValue = span;
    m_fractionMap.valuesPerPixel = span != 0.0 ? 1.0 / span : 0.0;
    m_fractionMap.centrePixel = centre;

    rebuildNodes();
    // The view caches its background, so without this the old image would stay on screen.
    resetCachedContent();
    renderBackground();
    scene()->update(0, 0, w, h);
}

void FormantPathTimeline2::rebuildNodes()
{
    {
        // Blocked signals also make nodeMoved ignore the position changes made while the items are
        // placed.
        const QSignalBlocker blocker(this);
        clearItems();
        const double y = std::trunc(height() / 3.0);
        for (const Options::ToneGeneratorOptions::Node& resonance : toneGeneratorOptions()->nodes) {
            const double x = m_fractionMap.valueToPixel(resonance.timeFraction);
            Node* node = addNodeAt(QPointF(x, y));
            node->setFixedY(float(y));
            node->setColor(resonance.color);
        }
        const QList<Node*>& nodes = resonanceNodes();
        // Of four nodes, items 1 and 2 are made movable here and item 0 is pinned below; the last
        // keeps the flag Node gave it.
        for (qsizetype i = 1; i + 1 < nodes.size(); ++i)
            nodes[i]->setFlag(QGraphicsItem::ItemIsMovable, true);
        if (!nodes.isEmpty())
            nodes.first()->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
    selectNodeFromOptions();
}

void FormantPathTimeline2::renderBackground()
{
    const double dpr = devicePixelRatioF();
    const int w = width();
    const int h = height();
    // The image has device pixels but is painted in widget coordinates: at a ratio of 2, a 600 by
    // 40 widget gets 1200 by 80 pixels.
    m_background = QImage(int(dpr * w), int(dpr * h), QImage::Format_RGB32);
    m_background.setDevicePixelRatio(dpr);
    QPainter painter(&m_background);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    painter.fillRect(
        QRect(0, 0, w, h), QColor(QRgb(ColorTable::getColorRgb(ColorTable::VowelChartBackground))));
    m_timeScale.drawAxis(painter, m_leftMargin, (w - 1) - m_rightMargin, h - 1, false, 0.0, m_duration);
}

void FormantPathTimeline2::repaintAll()
{
    scene()->update(0, 0, width(), height());
}

void FormantPathTimeline2::drawBackground(QPainter* painter, const QRectF&)
{
    painter->drawImage(QPointF(0, 0), m_background);
}

void FormantPathTimeline2::drawForeground(QPainter* painter, const QRectF&)
{
    // A negative x means no cursor. Drawn in the foreground, the line can move without the cached
    // background being rendered again.
    if (m_cursorX < 0)
        return;
    painter->setPen(m_cursorPen);
    painter->drawLine(QPointF(m_cursorX, 0), QPointF(m_cursorX, height()));
}

void FormantPathTimeline2::resizeEvent(QResizeEvent* event)
{
    // Scene and widget coordinates must coincide, because node positions, cursor and background
    // all use widget pixels.
    scene()->setSceneRect(0, 0, event->size().width(), event->size().height());
    updateLayout();
    repaintAll();
}

// position is filled in even when null is returned. At a width of 631, x = 5 becomes 15 and x =
// 700 becomes 616; that is one pixel past the axis end, which fractionAt limits to 1.0.
std::unique_ptr<QMouseEvent> FormantPathTimeline2::clampMouseEvent(
    QMouseEvent* event, QPointF& position) const
{
    position = event->position();
    const int x = int(std::trunc(position.x()));
    if (x < m_leftMargin)
        position.setX(m_leftMargin);
    else if (x > width() - m_rightMargin)
        position.setX(width() - m_rightMargin);
    else
        return nullptr;
    return std::make_unique<QMouseEvent>(event->type(), position, mapToGlobal(position), event->button(),
        event->buttons(), event->modifiers(), QPointingDevice::primaryPointingDevice());
}

double FormantPathTimeline2::fractionAt(double x) const
{
    return std::clamp(m_fractionMap.pixelToValue(x), 0.0, 1.0);
}

void FormantPathTimeline2::previewAtCursor()
{
    // A path without nodes has no resonances of its own: the default ones stay.
    if (m_formantPath.segments().empty())
        return;
    const Options::ToneGeneratorOptions::Node& state = m_formantPath.getNodeAtTime(fractionAt(m_cursorX));
    Options::ToneGeneratorOptions& options = *toneGeneratorOptions();
    // Just these two fields are taken over; the rest of the default node keeps its values.
    options.defaultNode.filters = state.filters;
    options.defaultNode.lipdiameter = state.lipdiameter;
    if (m_applyOptions)
        m_applyOptions();
}

void FormantPathTimeline2::mousePressEvent(QMouseEvent* event)
{
    QPointF position;
    const std::unique_ptr<QMouseEvent> clamped = clampMouseEvent(event, position);
    // The base class goes first because the press may select, clear or add a node, and the code
    // below depends on the result.
    GraphWidget::mousePressEvent(clamped ? clamped.get() : event);
    if (event->type() != QEvent::MouseButtonPress || event->button() != Qt::LeftButton)
        return;
    Node* selected = selectedNode();
    m_cursorX = selected ? selected->x() : position.x();
    Options::ToneGeneratorOptions& options = *toneGeneratorOptions();
    options.syncNodeFilters();
    // The path is taken from the nodes as they stand at the press, and every preview of this scrub
    // reads it.
    m_formantPath.startJob(options.defaultNode, options.nodes);
    m_scrubbing = true;
    // A click without any movement already previews its moment.
    if (!selected)
        previewAtCursor();
    repaintAll();
}

void FormantPathTimeline2::mouseMoveEvent(QMouseEvent* event)
{
    QPointF position;
    const std::unique_ptr<QMouseEvent> clamped = clampMouseEvent(event, position);
    // The view moves the dragged node first, so selected->x() below is its new position.
    QGraphicsView::mouseMoveEvent(clamped ? clamped.get() : event);
    if (!m_scrubbing)
        return;
    if (Node* selected = selectedNode()) {
        m_cursorX = selected->x();
    } else {
        m_cursorX = position.x();
        previewAtCursor();
    }
    repaintAll();
}

void FormantPathTimeline2::mouseReleaseEvent(QMouseEvent* event)
{
    QPointF position;
    const std::unique_ptr<QMouseEvent> clamped = clampMouseEvent(event, position);
    QGraphicsView::mouseReleaseEvent(clamped ? clamped.get() : event);
    // Other buttons reach the scene but don't end the scrub.
    if (event->type() != QEvent::MouseButtonRelease || event->button() != Qt::LeftButton)
        return;
    m_cursorX = -1.0;
    m_scrubbing = false;
    repaintAll();
}

void FormantPathTimeline2::leaveEvent(QEvent* event)
{
    GraphWidget::leaveEvent(event);
    // Only the line is hidden. m_scrubbing stays set, so a move with the button still held brings
    // the line back.
    m_cursorX = -1.0;
    repaintAll();
}

void FormantPathTimeline2::nodeMoved(Node* node)
{
    if (signalsBlocked())
        return;
    // The entry is the options' selected one, not one looked up from the item, so the moving item
    // must be the selected node.
    Options::ToneGeneratorOptions::Node* resonance = toneGeneratorOptions()->selectedNode();
    if (!resonance)
        return;
    resonance->setTimeFraction(fractionAt(node->x()));
    // The selection is unchanged; the signal tells listeners that the selected node has a new
    // time.
    emit selectedNodeChanged();
}
