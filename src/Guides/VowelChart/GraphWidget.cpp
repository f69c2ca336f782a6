/*
 * Keeps the scene's nodes in step with the tone generator's resonances: a node's index in m_nodes
 * is the index of its resonance in the options. Insertion adds to both lists, while deletion
 * changes the options and rebuilds the scene from them. Selection runs through selectNode, which
 * writes the index back and emits the signal unless signals are blocked; rebuildNodes and
 * syncSelection use that block to read the options without overwriting them.
 */
#include "Guides/VowelChart/GraphWidget.h"

#include "Guides/VowelChart/Edge.h"
#include "Guides/VowelChart/Node.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

GraphWidget::GraphWidget(QWidget* parent, Options::ToneGeneratorOptions* options)
    : QGraphicsView(parent)
    , m_options(options)
{
    auto* scene = new QGraphicsScene(this);
    // No index is kept because nodes and edges move often, which would make it costly to maintain.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene->setSceneRect(0, 0, 600, 600);
    setScene(scene);
    // Scene and viewport coincide: no frame, no scroll bars.
    setFrameShape(QFrame::NoFrame);
    setCacheMode(CacheBackground);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

GraphWidget::~GraphWidget()
{
    // The nodes reach this graph while they go.
    m_selectedNode = nullptr;
    m_pressedNode = nullptr;
    m_nodes.clear();
    m_vowelNodes.clear();
    // Clearing here, not leaving it to the QObject parent, destroys the items while this object is
    // still a complete GraphWidget.
    scene()->clear();
}

QPointF GraphWidget::frequenciesToScene(float, float) const
{
    // Without an override all rebuilt nodes land on the scene origin.
    return {};
}

void GraphWidget::selectNode(Node* node)
{
    if (node == m_selectedNode)
        return;
    Node* old = m_selectedNode;
    m_selectedNode = node;
    if (old)
        old->update();
    if (node)
        node->update();
    // Blocked signals also suppress the write to the options, not just the notification.
    if (signalsBlocked())
        return;
    m_options->currentNodeIndex = node ? int(m_nodes.indexOf(node)) : -1;
    emit selectedNodeChanged();
}

Node* GraphWidget::addNode(QPointF point)
{
    auto* node = new Node(this);
    scene()->addItem(node);
    node->setPos(point);
    // The edge is made before the append, while last() is still the previous node; afterwards it
    // would join the node to itself. The append in turn precedes selectNode, which looks up the
    // index.
    if (!m_nodes.isEmpty())
        scene()->addItem(new Edge(m_nodes.last(), node));
    m_nodes.append(node);
    selectNode(node);
    return node;
}

void GraphWidget::rebuildNodes()
{
    {
        const QSignalBlocker blocker(this);
        // Runs before the scene is cleared, since it repaints the old node. The lists are emptied
        // too, so no pointer to a deleted item remains.
        selectNode(nullptr);
        m_pressedNode = nullptr;
        m_nodes.clear();
        m_vowelNodes.clear();
        scene()->clear();
        for (const Options::ToneGeneratorOptions::Node& resonance : m_options->nodes) {
            const bool hasPair = resonance.filters.size() >= 2;
            const float f1 = hasPair ? float(resonance.filters[0].frequency) : 0.0f;
            const float f2 = hasPair ? float(resonance.filters[1].frequency) : 0.0f;
            // addNode selects each node in turn; the blocker keeps this from replacing the stored
            // current index. A resonance with fewer than two filters gets zero frequencies and the
            // origin.
            Node* node = addNode(hasPair ? frequenciesToScene(f1, f2) : QPointF());
            node->setColor(resonance.color);
            node->setFrequencies(f1, f2);
        }
    }
    syncSelection();
    nodesRebuilt();
}

void GraphWidget::syncSelection()
{
    const QSignalBlocker blocker(this);
    const int index = m_options->currentNodeIndex;
    selectNode(index >= 0 && index < m_nodes.size() ? m_nodes[index] : nullptr);
}

void GraphWidget::deleteSelectedNode()
{
    // -1 for no selection and for a vowel node, so neither can be deleted here.
    const int index = int(m_nodes.indexOf(m_selectedNode));
    if (index < 0)
        return;
    if (index < int(m_options->nodes.size()))
        m_options->nodes.erase(m_options->nodes.begin() + index);
    // Reset before the rebuild, which would otherwise select whichever node moved into the freed
    // index.
    m_options->currentNodeIndex = -1;
    rebuildNodes();
}

void GraphWidget::setInsertMode(bool on)
{
    m_insertMode = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void GraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_insertMode && event->button() == Qt::LeftButton) {
        Options::ToneGeneratorOptions::Node resonance = m_options->defaultNode;
        resonance.color = uint32_t(Node::colorForIndex(int(m_nodes.size())).rgb() & 0xFFFFFF);
        // Stored before addNode, whose selection writes the new index to the options. With three
        // nodes present, the new one gets colour and list index 3.
        m_options->nodes.push_back(resonance);
        addNode(mapToScene(event->position().toPoint()));
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void GraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_insertMode) {
        // The first press of the double click has already added a node; the second only ends the
        // mode.
        setInsertMode(false);
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void GraphWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        setInsertMode(true);
        return;
    case Qt::Key_Escape:
        setInsertMode(false);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteSelectedNode();
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}
