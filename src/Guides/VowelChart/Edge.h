#pragma once

// The line between two neighbouring resonance nodes of a node graph. Deleting it takes it out of
// both nodes' lists.
//
// Threads: main thread only. Ownership: the source and destination nodes own their edges (a node
// deletes its edges when it goes); the scene holds the item.

#include "Guides/VowelChart/NodeGraph.h"

#include <QGraphicsItem>
#include <QPointF>

class Node;

class Edge : public QGraphicsItem, public NodeEdge {
public:
    Edge(Node* source, Node* destination);
    ~Edge() override;

    void adjust() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    Node* source() const { return m_source; }
    Node* destination() const { return m_destination; }

private:
    Node* m_source;
    Node* m_destination;
    QPointF m_sourcePoint;
    QPointF m_destinationPoint;
};
