#pragma once

// A view of the tone generator's resonance path as draggable nodes joined by edges, over a scene
// of its own; the vowel chart and the formant path timeline derive from it and place the nodes by
// overriding frequenciesToScene. Insert turns the insert mode on (a click then adds a node),
// Escape or a double click turns it off, Backspace and Delete remove the selected node. A second
// node list holds the vowel nodes of a deriving view; rebuildNodes clears the whole scene and
// with it that list, then tells nodesRebuilt.
//
// Threads: main thread only. Ownership: the scene owns the nodes and edges; the tone generator
// options are not owned and outlive the view.

#include "Guides/VowelChart/NodeGraph.h"

#include <QGraphicsView>
#include <QList>
#include <QPointF>

namespace Options {
class ToneGeneratorOptions;
}

class GraphWidget : public QGraphicsView, public NodeGraph {
    Q_OBJECT

public:
    GraphWidget(QWidget* parent, Options::ToneGeneratorOptions* options);
    ~GraphWidget() override;

    double itemScale() const override { return m_itemScale; }
    int resonanceNodeCount() const override { return int(m_nodes.size()); }
    Node* selectedNode() const override { return m_selectedNode; }
    void setPressedNode(Node* node) override { m_pressedNode = node; }
    // Repaints the old and the new node; unless signals are blocked, stores the node's index in
    // the resonance node list (-1 for none or a vowel node) as the tone generator's current node.
    void selectNode(Node* node) override;
    void itemMoved(Node*) override { }
    void prepareNodePainter(QPainter&) override { }
    // The scene point of a frequency pair.
    virtual QPointF frequenciesToScene(float f1, float f2) const;

    // A new node at the point, joined to the previous one and selected.
    Node* addNode(QPointF point);
    void rebuildNodes();
    // Selects the node of the tone generator's current node, or none.
    void syncSelection();
    // Removes the selected resonance node and its resonance from the tone generator options.
    void deleteSelectedNode();

    const QList<Node*>& resonanceNodes() const { return m_nodes; }
    Node* pressedNode() const { return m_pressedNode; }
    bool insertMode() const { return m_insertMode; }
    void setInsertMode(bool on);
    Options::ToneGeneratorOptions* toneGeneratorOptions() const { return m_options; }

signals:
    void selectedNodeChanged();

protected:
    // Called after rebuildNodes cleared and refilled the scene.
    virtual void nodesRebuilt() { }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QList<Node*> m_vowelNodes;

private:
    Options::ToneGeneratorOptions* m_options;
    double m_itemScale = 1.0;
    QList<Node*> m_nodes;
    Node* m_selectedNode = nullptr;
    Node* m_pressedNode = nullptr;
    bool m_insertMode = false;
};
