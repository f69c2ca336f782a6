#pragma once

// The arrowed line from one resonance node of a node graph to the next in path order. The line
// stops short of both node centres by the arrow size; only the destination end has an arrowhead.
//
// Threads: main thread only. Ownership: the scene holds the item; the source and destination
// nodes delete their edges when they go, and an edge takes itself out of both nodes' lists.

#include "Guides/VowelChart/NodeGraph.h"

#include <QGraphicsItem>
#include <QPointF>

#include <cstdint>

class Node;

class Edge : public QGraphicsItem, public NodeEdge {
public:
    static constexpr int kType = QGraphicsItem::UserType + 2;

    Edge(Node* source, Node* destination);
    ~Edge() override;

    void adjust() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The edges' own item type, one above the nodes'.
    int type() const override { return kType; }

    Node* sourceNode() const { return m_source; }
    Node* destNode() const { return m_dest; }
    uint32_t serial() const { return m_serial; }
    QPointF sourcePoint() const { return m_sourcePoint; }
    QPointF destPoint() const { return m_destPoint; }
    double arrowSize() const { return m_arrowSize; }

private:
    double penWidth() const;

    uint32_t m_serial;
    Node* m_source;
    Node* m_dest;
    QPointF m_sourcePoint;
    QPointF m_destPoint;
    double m_arrowSize;
};
