/*
 * Relays each scene press to the items, then settles the graph's selection.
 */
#include "Guides/NodeGraph/GraphicsScene.h"

#include "Guides/NodeGraph/GraphWidget.h"

#include <QGraphicsSceneMouseEvent>

GraphicsScene::GraphicsScene(GraphWidget* graph)
    : QGraphicsScene(graph)
    , m_graph(graph)
{
}

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A node kept from an earlier press would mask a press on empty space.
    m_graph->setPressedNode(nullptr);
    QGraphicsScene::mousePressEvent(event);
    if (!m_graph->pressedNode())
        m_graph->clearSelectionFromPress();
    event->setAccepted(false);
}
