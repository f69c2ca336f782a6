/*
 * Draws an arrow between two graph nodes and keeps it attached to them. The constructor registers
 * the edge with both nodes and the destructor removes it there, so both nodes must outlive the
 * edge. adjust turns the node positions into end points cut back by the arrow size; boundingRect
 * and paint use these stored points until the next adjust.
 */
#include "Guides/NodeGraph/Edge.h"

#include "Guides/VowelChart/Node.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

uint32_t s_nextSerial = 0;

} // namespace

Edge::Edge(Node* source, Node* destination)
    : m_serial(s_nextSerial++)
    , m_source(source)
    , m_dest(destination)
    , m_arrowSize(10.0 * source->graph()->nodeScale())
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Beneath the nodes (at -1), so that an arrowhead never covers a ring.
    setZValue(-2);
    m_source->addEdge(this);
    m_dest->addEdge(this);
    adjust();
}

Edge::~Edge()
{
    m_source->removeEdge(this);
    m_dest->removeEdge(this);
}

double Edge::penWidth() const
{
    return m_source->graph()->nodeScale();
}

void Edge::adjust()
{
    if (!m_source || !m_dest)
        return;
    const QLineF line(mapFromItem(m_source, 0, 0), mapFromItem(m_dest, 0, 0));
    const double length = line.length();
    // Qt requires this call before the bounding rectangle changes, or the scene's index goes
    // stale.
    prepareGeometryChange();
    // Closer than twice the arrow size the shortened line would turn round: it collapses.
    if (length > 2.0 * m_arrowSize) {
        // On a horizontal line from 0 to 100 with an arrow size of 10, the ends move to 10 and 90.
        const QPointF offset((line.dx() * m_arrowSize) / length, (line.dy() * m_arrowSize) / length);
        m_sourcePoint = line.p1() + offset;
        m_destPoint = line.p2() - offset;
    } else {
        m_sourcePoint = m_destPoint = line.p1();
    }
}

QRectF Edge::boundingRect() const
{
    if (!m_source || !m_dest)
        return {};
    const double extra = (penWidth() + m_arrowSize) / 2.0;
    return QRectF(m_sourcePoint, m_destPoint).normalized().adjusted(-extra, -extra, extra, extra);
}

void Edge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_source || !m_dest)
        return;
    const QLineF line(m_sourcePoint, m_destPoint);
    // A collapsed line has no direction to aim the arrowhead along.
    if (qFuzzyCompare(line.length(), 0.0))
        return;
    painter->setPen(QPen(Qt::lightGray, penWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line);

    constexpr double pi = std::numbers::pi;
    // dy is negated because y grows downwards in the scene.
    const double angle = std::atan2(-line.dy(), line.dx());
    // For an edge pointing right the angle is 0, and an arrow size of 10 puts the two corners
    // about 8.7 behind the tip and 5 to either side.
    const QPointF p1 = m_destPoint
        + QPointF(std::sin(angle - pi / 3) * m_arrowSize, std::cos(angle - pi / 3) * m_arrowSize);
    const QPointF p2 = m_destPoint
        + QPointF(std::sin(angle - pi + pi / 3) * m_arrowSize, std::cos(angle - pi + pi / 3) * m_arrowSize);
    painter->setBrush(Qt::lightGray);
    painter->drawPolygon(QPolygonF({ m_destPoint, p1, p2 }), Qt::OddEvenFill);
}
