/*
 * Keeps two lists in step: the node items in the scene and the node entries of the tone options.
 * User edits run from the items to the options through addNodeAt, onDeleteItem and
 * writeNodesToOptions; rebuildFromOptions runs the other way and blocks the widget's signals,
 * which the shared methods take as the order to write nothing back. Selection follows the same
 * rule, so the options hold the selected index while m_selectedNode holds the item.
 */
#include "Guides/NodeGraph/GraphWidget.h"

#include "Guides/NodeGraph/Edge.h"
#include "Guides/NodeGraph/GraphicsScene.h"
#include "Guides/VowelChart/Node.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

GraphWidget::GraphWidget(QWidget* parent, Options::ToneGeneratorOptions* options)
    : QGraphicsView(parent)
    , m_options(options)
{
    auto* scene = new GraphicsScene(this);
    // Without an index the scene has no search tree to update each time a node is dragged.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene->setSceneRect(0, 0, 600, 600);
    setScene(scene);
    // Scene and viewport coincide: no frame, no scroll bars.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The background is painted once into a cache; a subclass that changes it must call
    // resetCachedContent.
    setCacheMode(CacheBackground);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    scale(1.0, 1.0);
}

// Left to the QObject base, the scene would be deleted only after m_nodes and the NodeGraph part
// are gone.
GraphWidget::~GraphWidget()
{
    // The items reach this graph while they go.
    clearItems();
}

void GraphWidget::clearItems()
{
    // Pointers and lists are emptied before the scene deletes the items, so nothing that runs
    // during the deletion can find a dying node here.
    m_selectedNode = nullptr;
    m_pressedNode = nullptr;
    m_nodes.clear();
    m_fixedNodes.clear();
    scene()->clear();
}

// The plain graph has no frequency plane: every node stands at the origin until a subclass
// places it.
QPointF GraphWidget::nodePositionFor(float, float) const
{
    return {};
}

void GraphWidget::setSelectedNode(Node* node)
{
    if (node == m_selectedNode)
        return;
    if (m_selectedNode)
        m_selectedNode->update();
    m_selectedNode = node;
    if (node)
        node->update();
    if (signalsBlocked())
        return;
    // The index is stored before the signal, so a slot that reads the options already finds the
    // new selection.
    storeSelectedIndex();
    emit selectedNodeChanged();
}

void GraphWidget::storeSelectedIndex()
{
    m_options->currentNodeIndex = m_selectedNode ? int(m_nodes.indexOf(m_selectedNode)) : -1;
}

void GraphWidget::clearSelectionFromPress()
{
    Node* old = m_selectedNode;
    if (old) {
        old->update();
        m_selectedNode = nullptr;
    }
    if (signalsBlocked())
        return;
    // Unlike setSelectedNode(nullptr), this writes -1 even when no node was selected.
    m_options->currentNodeIndex = -1;
    if (old)
        emit selectedNodeChanged();
}

Node* GraphWidget::addNodeAt(QPointF point)
{
    auto* node = new Node(this);
    scene()->addItem(node);
    node->setPos(node->mapToScene(point));
    m_nodes.append(node);
    // The node is already in the list, so its predecessor is at size - 2: with three nodes the
    // edge runs from item 1 to item 2.
    if (m_nodes.size() >= 2)
        scene()->addItem(new Edge(m_nodes[m_nodes.size() - 2], node));
    if (signalsBlocked()) {
        m_selectedNode = node;
        return node;
    }
    setSelectedNode(node);
    if (!signalsBlocked())
        writeNodesToOptions();
    return node;
}

void GraphWidget::writeNodesToOptions()
{
    // A shrinking resize drops entries from the end, which is why onDeleteItem erases the right
    // entry before it calls this.
    const size_t n = size_t(m_nodes.size());
    // A new resonance node starts from the resonances the generator uses now.
    m_options->nodes.resize(n, m_options->defaultNode);
    for (size_t i = 0; i < n; ++i) {
        Options::ToneGeneratorOptions::Node& resonance = m_options->nodes[i];
        resonance.color = m_nodes[qsizetype(i)]->color().rgba();
        // Four nodes get 0, 0.25, 0.5 and 0.75. Times set earlier by dragging are overwritten.
        resonance.setTimeFraction(n == 1 ? 0.0 : double(i) / double(n));
    }
    storeSelectedIndex();
}

void GraphWidget::rebuildFromOptions()
{
    {
        // The blocker's scope closes before nodesRebuilt, so the hook runs with the signal state
        // the caller had.
        const QSignalBlocker blocker(this);
        clearItems();
        for (const Options::ToneGeneratorOptions::Node& resonance : m_options->nodes) {
            const auto [a, b] = resonance.firstTwoFrequencies();
            const float f1 = float(a);
            const float f2 = float(b);
            // A node without a frequency pair has no place on a frequency plane (a logarithmic
            // axis has no pixel for 0 Hz): it stands at the origin.
            const bool hasPair = resonance.filters.size() >= 2;
            Node* node = addNodeAt(hasPair ? nodePositionFor(f1, f2) : QPointF());
            node->setColor(resonance.color);
            node->setFrequencies(f1, f2);
        }
        // addNodeAt left the last item selected; this puts the stored selection in its place.
        selectNodeFromOptions();
    }
    nodesRebuilt();
}

void GraphWidget::selectNodeFromOptions()
{
    const QSignalBlocker blocker(this);
    const int index = m_options->currentNodeIndex;
    // The index must fit both lists, since they can differ in length.
    if (index >= 0 && size_t(index) < m_options->nodes.size() && index < m_nodes.size()) {
        setSelectedNode(m_nodes[index]);
    } else if (m_selectedNode) {
        m_selectedNode->update();
        m_selectedNode = nullptr;
    }
}

void GraphWidget::setToolActive(bool on)
{
    const bool changed = on != m_toolActive;
    m_toolActive = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (changed)
        emit toolActiveChanged(on);
}

void GraphWidget::scaleView(double factor)
{
    // The scale is tried on a copy of the transform. From 1.0, 25 steps of 1.2 reach about 95.4
    // and the next, about 114, is refused; zooming out stops after 14 steps at about 0.078.
    const double width = transform().scale(factor, factor).mapRect(QRectF(0, 0, 1, 1)).width();
    if (width < 0.07 || width > 100)
        return;
    scale(factor, factor);
}

void GraphWidget::zoomIn()
{
    scaleView(1.2);
}

void GraphWidget::zoomOut()
{
    scaleView(1 / 1.2);
}

void GraphWidget::onActivateTool()
{
    setToolActive(!m_toolActive);
}

void GraphWidget::onDeleteItem()
{
    setToolActive(false);
    if (!m_selectedNode) {
        if (m_nodes.isEmpty())
            return;
        setSelectedNode(m_nodes.last());
    }
    // With unequal lengths an item's index could address another node's entry.
    if (size_t(m_nodes.size()) != m_options->nodes.size())
        return;
    // A selected item outside the path, such as a fixed one, has no entry to erase.
    const qsizetype i = m_nodes.indexOf(m_selectedNode);
    if (i < 0) {
        writeNodesToOptions();
        return;
    }
    Node* previous = i > 0 ? m_nodes[i - 1] : nullptr;
    Node* next = i + 1 < m_nodes.size() ? m_nodes[i + 1] : nullptr;

    m_options->nodes.erase(m_options->nodes.begin() + i);
    Node* doomed = m_nodes.takeAt(i);
    // Cleared directly, because setSelectedNode would later call update() on the deleted node.
    m_selectedNode = nullptr;
    if (m_pressedNode == doomed)
        m_pressedNode = nullptr;
    delete doomed;

    // The deleted node took its edges with it. Deleting B from A, B, C draws A to C, selects C at
    // index 1 and leaves the fractions 0 and 0.5.
    if (previous && next)
        scene()->addItem(new Edge(previous, next));
    if (Node* successor = next ? next : previous)
        setSelectedNode(successor);
    writeNodesToOptions();
}

void GraphWidget::mousePressEvent(QMouseEvent* event)
{
    // In insertion mode the scene never sees the press, so it can't clear the selection.
    if (m_toolActive) {
        // The scene point under the press, so that the node lands under the pointer however the
        // view is scrolled or zoomed.
        addNodeAt(mapToScene(event->position().toPoint()));
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so it ends
// insertion without adding another node.
void GraphWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    setToolActive(false);
}

void GraphWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        setToolActive(true);
        return;
    case Qt::Key_Escape:
        setToolActive(false);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        onDeleteItem();
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}
