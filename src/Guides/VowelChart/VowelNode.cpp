/*
 * Paints a node as its text symbol instead of a ring, with the font and pen its graph prepares.
 */
#include "Guides/VowelChart/VowelNode.h"

#include "Guides/VowelChart/NodeGraph.h"

#include <QFontMetrics>
#include <QPainter>

VowelNode::VowelNode(NodeGraph* graph, const QString& symbol)
    : Node(graph)
    , m_symbol(symbol)
{
}

void VowelNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    graph()->prepareNodeLabelPainter(*painter);
    const QFontMetrics metrics(painter->font());
    const QRect r = metrics.boundingRect(m_symbol);
    // The point is the left end of the baseline, so half the width goes to the left and half the
    // descent downwards.
    painter->drawText(QPoint(-(r.width() / 2), metrics.descent() / 2), m_symbol);
}
