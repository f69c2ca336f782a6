#pragma once

// A draggable item of a node graph: a coloured ring at a pair of frequencies that its graph
// interprets. It tells its graph when it moved and keeps its y on a fixed line when one is set
// (the formant path timeline). Selected, it shows a white and a dotted black ring and a cross.
//
// Threads: main thread only. Ownership: the graph's scene holds the node; the node owns the edges
// that end at it (deleting it deletes them); the graph is not owned.

#include <QColor>
#include <QGraphicsItem>
#include <QList>

class NodeEdge;
class NodeGraph;

class Node : public QGraphicsItem {
public:
    static constexpr int kType = QGraphicsItem::UserType + 1;

    explicit Node(NodeGraph* graph);
    ~Node() override;

    // The colour of the n-th node of a graph: golden-ratio steps of hue.
    static QColor colorForIndex(int index);

    void addEdge(NodeEdge* edge);
    void removeEdge(NodeEdge* edge);
    QList<NodeEdge*> edges() const { return m_edges; }
    // Neither repaints nor moves the node.
    void setFrequencies(float f1, float f2);
    void setColor(uint32_t rgb);
    // 0 or more holds the node's y; -1 frees it.
    void setFixedY(float y) { m_fixedY = y; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Every node item, vowels included, answers this one type; edges answer their own.
    int type() const override { return kType; }

    int index() const { return m_index; }
    float f1() const { return m_f1; }
    float f2() const { return m_f2; }
    float fixedY() const { return m_fixedY; }
    QColor color() const { return m_color; }
    NodeGraph* graph() const { return m_graph; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_index;
    QList<NodeEdge*> m_edges;
    float m_f1 = 0.0f;
    float m_f2 = 0.0f;
    float m_fixedY = -1.0f;
    QColor m_color;
    NodeGraph* m_graph;
};
