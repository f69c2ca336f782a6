/*
 * Draws a line that ends at the rings of its two nodes instead of their centres. adjust computes
 * the end points from the node positions, and boundingRect and paint only read them, so it has to
 * run again whenever a node moves. Both nodes must still exist when the edge is destroyed, because
 * the destructor calls them.
 */
#include "Guides/VowelChart/Edge.h"

#include "Guides/VowelChart/Node.h"

#include <QLineF>
#include <QPainter>

namespace {
// The edge stops at the nodes' rings.
constexpr double kRingRadius = 10.0;
}

Edge::Edge(Node* source, Node* destination)
    : m_source(source)
    , m_destination(destination)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(-2);
    m_source->addEdge(this);
    m_destination->addEdge(this);
}

Edge::~Edge()
{
    m_source->removeEdge(this);
    m_destination->removeEdge(this);
}

void Edge::adjust()
{
    const QLineF line(mapFromItem(m_source, 0, 0), mapFromItem(m_destination, 0, 0));
    // Must come before the end points change, as the scene still needs the old bounds.
    prepareGeometryChange();
    const double length = line.length();
    const double radius = kRingRadius * m_source->graph()->itemScale();
    // At scale 1, nodes 50 apart get a line from 10 to 40; at 20 or less the points coincide and
    // paint draws nothing. The test also rules out a division by zero length.
    if (length > 2 * radius) {
        const QPointF offset((line.dx() * radius) / length, (line.dy() * radius) / length);
        m_sourcePoint = line.p1() + offset;
        m_destinationPoint = line.p2() - offset;
    } else {
        m_sourcePoint = m_destinationPoint = line.p1();
    }
}

QRectF Edge::boundingRect() const
{
    return QRectF(m_sourcePoint, m_destinationPoint).normalized().adjusted(-2, -2, 2, 2);
}

void Edge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_sourcePoint == m_destinationPoint)
        return;
    painter->setPen(QPen(m_source->color(), 1.5 * m_source->graph()->itemScale(), Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(m_sourcePoint, m_destinationPoint);
}
