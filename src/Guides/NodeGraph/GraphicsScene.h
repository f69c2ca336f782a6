#pragma once

// The scene of a node graph. A press that no node takes (empty space or an edge) clears the
// graph's selection; the press is then left unaccepted.
//
// Threads: main thread only. Ownership: the graph widget is the scene's Qt parent.

#include <QGraphicsScene>

class GraphWidget;

class GraphicsScene : public QGraphicsScene {
    Q_OBJECT

public:
    explicit GraphicsScene(GraphWidget* graph);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    GraphWidget* m_graph;
};
