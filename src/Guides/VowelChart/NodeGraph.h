#pragma once

// What the draggable chart nodes need of the graph view that holds them (the vowel chart, the
// formant path timeline): the item scale, the count of its resonance nodes, the pressed and
// selected node, the move notification and the painter set-up for node texts; and what they need
// of the edges that join them. The graph view implements both; tests use doubles.
//
// Threads: main thread only.

class Node;
class QPainter;

class NodeGraph {
public:
    virtual ~NodeGraph() = default;

    virtual double nodeScale() const = 0;
    virtual int resonanceNodeCount() const = 0;
    virtual Node* selectedNode() const = 0;
    virtual void setPressedNode(Node* node) = 0;
    virtual void setSelectedNode(Node* node) = 0;
    virtual void nodeMoved(Node* node) = 0;
    // Font and pen for a node's text.
    virtual void prepareNodeLabelPainter(QPainter& painter) = 0;
};

// A line between two nodes. Deleting one removes it from both of its nodes.
class NodeEdge {
public:
    virtual ~NodeEdge() = default;
    // Recomputes the end points from the nodes' positions.
    virtual void adjust() = 0;
};
