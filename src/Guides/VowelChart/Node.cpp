/*
 * Implements a movable scene item that paints itself as a ring and passes its mouse presses and
 * moves on to its graph. Position changes arrive in itemChange, which holds the fixed y, has the
 * attached edges recompute their ends and then notifies the graph. The sizes are multiples of the
 * graph's nodeScale.
 */
#include "Guides/VowelChart/Node.h"

#include "Guides/VowelChart/NodeGraph.h"

#include <QPainter>

#include <cmath>

Node::Node(NodeGraph* graph)
    : m_index(graph->resonanceNodeCount())
    , m_color(colorForIndex(m_index))
    , m_graph(graph)
{
    setFlag(ItemIsMovable);
    // Without this flag Qt does not report position changes to itemChange, and edges and graph
    // would miss each move.
    setFlag(ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    setZValue(-1);
}

Node::~Node()
{
    // An edge takes itself out of both nodes' lists as it goes.
    const QList<NodeEdge*> edges = m_edges;
    // Each deletion shrinks m_edges, so the loop runs over the copy.
    for (NodeEdge* edge : edges)
        delete edge;
}

QColor Node::colorForIndex(int index)
{
    double whole = 0.0;
    // Only the fraction counts as hue: index 2 gives 1.236 and so 0.236, index 3 gives 1.854 and
    // so 0.854.
    const double hue = std::modf(index * 0.618033988749895, &whole);
    return QColor::fromHslF(float(hue), 0.5f, 0.6f, 1.0f);
}

void Node::addEdge(NodeEdge* edge)
{
    m_edges.append(edge);
    edge->adjust();
}

void Node::removeEdge(NodeEdge* edge)
{
    m_edges.removeAll(edge);
}

void Node::setFrequencies(float f1, float f2)
{
    m_f1 = f1;
    m_f2 = f2;
}

void Node::setColor(uint32_t rgb)
{
    m_color = QColor(int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255));
}

QRectF Node::boundingRect() const
{
    const double s = m_graph->nodeScale();
    // Must enclose all that paint draws: the selection ring reaches 12 plus half its pen, about
    // 12.67 units.
    return QRectF(-15 * s, -15 * s, 30 * s, 30 * s);
}

QPainterPath Node::shape() const
{
    const double s = m_graph->nodeScale();
    QPainterPath path;
    path.addEllipse(QRectF(-10 * s, -10 * s, 20 * s, 20 * s));
    return path;
}

void Node::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = m_graph->nodeScale();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_color, 2.5 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawEllipse(QRectF(-10 * s, -10 * s, 20 * s, 20 * s));
    if (m_graph->selectedNode() != this)
        return;
    const QRectF outer(-12 * s, -12 * s, 24 * s, 24 * s);
    painter->setPen(QPen(Qt::white, 4 * s / 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawEllipse(outer);
    painter->setPen(QPen(Qt::lightGray, s / 3));
    painter->drawLine(QPointF(-s, 0), QPointF(s, 0));
    painter->drawLine(QPointF(0, -s), QPointF(0, s));
    painter->setPen(QPen(Qt::black, 2 * s / 3, Qt::DotLine));
    painter->drawEllipse(outer);
}

void Node::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_graph->setPressedNode(this);
    m_graph->setSelectedNode(this);
    update();
    QGraphicsItem::mousePressEvent(event);
}

void Node::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    update();
    QGraphicsItem::mouseReleaseEvent(event);
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged) {
        // setPos enters this method again, but y then matches and the recursion ends there. A
        // corrected move therefore reaches the edges and the graph twice.
        if (m_fixedY >= 0 && pos().y() != m_fixedY)
            setPos(pos().x(), m_fixedY);
        for (NodeEdge* edge : m_edges)
            edge->adjust();
        m_graph->nodeMoved(this);
    }
    return QGraphicsItem::itemChange(change, value);
}
