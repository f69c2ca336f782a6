#pragma once

// The tone generator's resonance path as a graph: one draggable Node per resonance node of the
// options, joined in path order by arrowed edges. Item i stands for resonance node i, and the
// options' current node index follows the selected item. Insertion (the insertion tool, the
// Insert key) and deletion (Backspace, Delete) write straight into the options and space the
// path evenly in time. Subclasses place the nodes (nodePositionFor) and hear their moves
// (nodeMoved); the vowel chart keeps its vowel symbols in m_fixedNodes, which a rebuild empties
// together with the scene.
//
// Threads: main thread only. Ownership: the widget owns its scene, the scene every node and
// edge; the options are not owned and outlive the widget.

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

    // NodeGraph: what the node items ask of their graph.
    double nodeScale() const override { return m_nodeScale; }
    int resonanceNodeCount() const override { return int(m_nodes.size()); }
    Node* selectedNode() const override { return m_selectedNode; }
    void setPressedNode(Node* node) override { m_pressedNode = node; }
    // Repaints the old and the new item; unless signals are blocked, writes the item's index
    // (-1 for none or an item not in the path) into the options and emits selectedNodeChanged.
    void setSelectedNode(Node* node) override;
    // Called on every position change of a node item. The plain graph keeps no frequencies of its
    // own to follow a move: the vowel chart and the path timeline hear it.
    void nodeMoved(Node*) override { }
    // Font and pen before a node item draws its label. The plain graph draws no labels: the
    // vowel chart sets its vowel font here.
    void prepareNodeLabelPainter(QPainter&) override { }
    // The scene position of a resonance node with these first two filter frequencies.
    virtual QPointF nodePositionFor(float f1, float f2) const;

    // A new node item at the scene point, joined to the previous last one; selected and written
    // into the options unless signals are blocked.
    Node* addNodeAt(QPointF point);
    // The options' node list takes the items' count (new entries copy the default node), colours
    // and even time fractions i / n.
    void writeNodesToOptions();
    // Items made again from the options, with signals blocked: nothing written, nothing emitted.
    void rebuildFromOptions();
    // Selects the item of the options' current node index, or none; nothing written or emitted.
    void selectNodeFromOptions();
    // Writes the selected item's index (-1 when none) into the options; no signal.
    void storeSelectedIndex();
    // The press on empty space: no selection; unless signals are blocked, -1 is written and,
    // when a node was selected, selectedNodeChanged emitted.
    void clearSelectionFromPress();

    // The add-nodes mode: a press adds a node. Emits toolActiveChanged when it changes.
    void setToolActive(bool on);
    bool toolActive() const { return m_toolActive; }
    // Scales the view unless the unit square would become narrower than 0.07 or wider than 100.
    void scaleView(double factor);

    Node* pressedNode() const { return m_pressedNode; }
    const QList<Node*>& resonanceNodes() const { return m_nodes; }
    Options::ToneGeneratorOptions* toneGeneratorOptions() const { return m_options; }

public slots:
    void zoomIn();
    void zoomOut();
    void onActivateTool();
    // Deletes the selected node (the last one when none is selected) from the items and the
    // options, joining its neighbours; nothing when the items and the options disagree.
    void onDeleteItem();

signals:
    void selectedNodeChanged();
    void toolActiveChanged(bool on);

protected:
    // After rebuildFromOptions refilled the scene (m_fixedNodes is empty then).
    virtual void nodesRebuilt() { }
    // No selection, no pressed item; the scene cleared and both item lists emptied with it.
    void clearItems();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Items of a subclass that are not resonance nodes (the vowel chart's symbols).
    QList<Node*> m_fixedNodes;

private:
    Node* m_pressedNode = nullptr;
    QList<Node*> m_nodes;
    double m_nodeScale = 1.0;
    bool m_toolActive = false;
    Node* m_selectedNode = nullptr;
    Options::ToneGeneratorOptions* m_options;
};
