// The node graph in a real window: nodes inserted, selected, dragged and deleted with the mouse
// and keys, the options kept one-to-one with the items, edges with their arrowheads, zoom limits
// and rebuilds from the options.
#include "Guides/NodeGraph/GraphWidget.h"
#include "Guides/NodeGraph/Edge.h"
#include "Guides/VowelChart/Node.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Places a node at its two frequencies taken as scene coordinates.
class PlaneGraph : public GraphWidget {
public:
    explicit PlaneGraph(Options::ToneGeneratorOptions* options)
        : GraphWidget(nullptr, options)
    {
    }
    QPointF nodePositionFor(float f1, float f2) const override { return { f1, f2 }; }
    // Notes each report in order, so the same node appears repeatedly during a drag and back() is
    // the latest one.
    void nodeMoved(Node* node) override { moved.push_back(node); }
    void addFixedNode(Node* node) { m_fixedNodes.append(node); }
    const QList<Node*>& fixedNodes() const { return m_fixedNodes; }
    void nodesRebuilt() override { ++rebuilt; }

    std::vector<Node*> moved;
    int rebuilt = 0;
};

// In PlaneGraph the first two arguments double as x and y, so the tests choose them as coordinates
// and not as plausible resonances.
Options::ToneGeneratorOptions::Node resonanceAt(double f1, double f2, double fraction)
{
    Options::ToneGeneratorOptions::Node node;
    node.filters.resize(2);
    node.filters[0].frequency = f1;
    node.filters[1].frequency = f2;
    node.timeFraction = fraction;
    return node;
}

// The scene keeps nodes and edges in one list, so the type tag must be checked before the
// static_cast. items() returns stacking order, not path order: index the result only when a single
// edge is expected, otherwise search it by its end nodes.
QList<Edge*> edgesOf(QGraphicsScene* scene)
{
    QList<Edge*> edges;
    for (QGraphicsItem* item : scene->items())
        if (item->type() == Edge::kType)
            edges.append(static_cast<Edge*>(item));
    return edges;
}

class GraphWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph = std::make_unique<PlaneGraph>(&options);
        graph->resize(600, 600);
        graph->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    }

    // Three resonance nodes from the options, at (100, 100), (300, 100) and (500, 100).
    void withThreeNodes(int selected)
    {
        // The fractions are deliberately uneven, so that a later even spacing shows up as changed
        // values.
        options.nodes
            = { resonanceAt(100, 100, 0.0), resonanceAt(300, 100, 0.5), resonanceAt(500, 100, 0.9) };
        // Must be set before the rebuild, which takes the selection from it; -1 selects nothing.
        options.currentNodeIndex = selected;
        graph->rebuildFromOptions();
    }

    // The event goes to the viewport, where a scroll area takes its mouse input. While the view is
    // unscaled, viewport pixels and scene units coincide here, so a test can pass a node's
    // position as the place to click.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(graph->viewport(), button, {}, at);
    }

    // Declared before graph and therefore destroyed after it: the graph works on this object
    // through a pointer.
    Options::ToneGeneratorOptions options;
    std::unique_ptr<PlaneGraph> graph;
};

TEST_F(GraphWidgetTest, TheInsertionToolAddsNodesJoinedInPathOrderAndSpacesThemEvenly)
{
    // These frequencies lie far from every click below, so values copied from the default cannot
    // be mistaken for values taken from the pointer.
    options.defaultNode = resonanceAt(450, 1650, 0.0);
    QSignalSpy selections(graph.get(), &GraphWidget::selectedNodeChanged);
    graph->onActivateTool();
    ASSERT_TRUE(graph->toolActive());

    click({ 100, 200 });
    ASSERT_EQ(graph->resonanceNodes().size(), 1);
    EXPECT_TRUE(edgesOf(graph->scene()).isEmpty());
    ASSERT_EQ(options.nodes.size(), 1u);
    EXPECT_EQ(options.nodes[0].timeFraction, 0.0);
    // The click decides the place: nodePositionFor would have put the default resonances at (450,
    // 1650).
    EXPECT_EQ(graph->resonanceNodes()[0]->pos(), QPointF(100, 200));
    // A new resonance node starts from the default resonances.
    ASSERT_EQ(options.nodes[0].filters.size(), 2u);
    EXPECT_EQ(options.nodes[0].filters[1].frequency, 1650.0);

    click({ 300, 200 });
    const QList<Edge*> edges = edgesOf(graph->scene());
    ASSERT_EQ(edges.size(), 1);
    EXPECT_EQ(edges[0]->sourceNode(), graph->resonanceNodes()[0]);
    EXPECT_EQ(edges[0]->destNode(), graph->resonanceNodes()[1]);

    click({ 400, 300 });
    click({ 500, 300 });
    ASSERT_EQ(options.nodes.size(), 4u);
    // Node i of n gets i / n, so four nodes stand at 0/4, 1/4, 2/4 and 3/4, and the last one stays
    // short of 1.
    const double expected[] = { 0.0, 0.25, 0.5, 0.75 };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(options.nodes[i].timeFraction, expected[i]) << i;
        EXPECT_EQ(options.nodes[i].color, graph->resonanceNodes()[qsizetype(i)]->color().rgba()) << i;
    }
    EXPECT_EQ(options.currentNodeIndex, 3);
    EXPECT_EQ(graph->selectedNode(), graph->resonanceNodes()[3]);
    // One emission for each insertion, as every new node becomes the selected one.
    EXPECT_EQ(selections.count(), 4);
    EXPECT_TRUE(graph->toolActive()); // several clicks insert several nodes

    QTest::mouseDClick(graph->viewport(), Qt::LeftButton, {}, { 50, 50 });
    EXPECT_FALSE(graph->toolActive());
}

TEST_F(GraphWidgetTest, KeysTurnTheToolOnAndOffAndDelete)
{
    withThreeNodes(1);
    QTest::keyClick(graph.get(), Qt::Key_Insert);
    EXPECT_TRUE(graph->toolActive());
    EXPECT_EQ(graph->cursor().shape(), Qt::PointingHandCursor);
    QTest::keyClick(graph.get(), Qt::Key_Escape);
    EXPECT_FALSE(graph->toolActive());
    EXPECT_EQ(graph->cursor().shape(), Qt::ArrowCursor);

    // Both keys delete: the count goes from three to two with Delete and to one with Backspace. No
    // click is needed in between, since a deletion works with or without a selection.
    QTest::keyClick(graph.get(), Qt::Key_Delete);
    EXPECT_EQ(options.nodes.size(), 2u);
    QTest::keyClick(graph.get(), Qt::Key_Backspace);
    EXPECT_EQ(options.nodes.size(), 1u);
}

TEST_F(GraphWidgetTest, DeletingANodeKeepsThePathJoinedAndSelectsANeighbour)
{
    // The selection keeps its index unless that now lies past the end. Deleting index 1 of three
    // leaves index 1, which then names the node at 500; deleting index 2 leaves only 0 and 1, so
    // it falls back to 1.
    struct Case {
        int selected;
        int expectedSelection; // index after the deletion
        std::vector<double> f1Left;
    };
    const Case cases[] = {
        { 1, 1, { 100, 500 } }, // the middle node: its successor is selected
        { 2, 1, { 100, 300 } }, // the last node: its predecessor
        { -1, 1, { 100, 300 } }, // nothing selected: the last node goes
        { 0, 0, { 300, 500 } },
    };
    for (const Case& c : cases) {
        withThreeNodes(c.selected);
        QSignalSpy selections(graph.get(), &GraphWidget::selectedNodeChanged);
        // Switched on first, so that the check after the deletion shows that deleting also turns
        // the tool off.
        graph->setToolActive(true);
        graph->onDeleteItem();
        EXPECT_FALSE(graph->toolActive());
        ASSERT_EQ(options.nodes.size(), 2u) << c.selected;
        ASSERT_EQ(graph->resonanceNodes().size(), 2);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(options.nodes[i].filters[0].frequency, c.f1Left[i]) << c.selected;
        EXPECT_EQ(options.nodes[0].timeFraction, 0.0);
        // The survivors are spaced anew as 0/2 and 1/2. When the middle node goes, the node at 500
        // drops from 0.9 to 0.5; when the first goes, the node at 300 drops from 0.5 to 0.
        EXPECT_EQ(options.nodes[1].timeFraction, 0.5);
        EXPECT_EQ(options.currentNodeIndex, c.expectedSelection) << c.selected;
        EXPECT_EQ(graph->selectedNode(), graph->resonanceNodes()[c.expectedSelection]);
        EXPECT_GE(selections.count(), 1);
        const QList<Edge*> edges = edgesOf(graph->scene());
        // Three nodes had two edges. Deleting an end node takes one of them away; deleting the
        // middle node takes both, and a new edge joins its two neighbours.
        ASSERT_EQ(edges.size(), 1) << c.selected;
        EXPECT_EQ(edges[0]->sourceNode(), graph->resonanceNodes()[0]);
        EXPECT_EQ(edges[0]->destNode(), graph->resonanceNodes()[1]);
    }
}

TEST_F(GraphWidgetTest, DeletingTheOnlyNodeLeavesNoSelectionAndEmitsNothing)
{
    options.nodes = { resonanceAt(100, 100, 0.0) };
    options.currentNodeIndex = 0;
    graph->rebuildFromOptions();
    QSignalSpy selections(graph.get(), &GraphWidget::selectedNodeChanged);
    graph->onDeleteItem();
    EXPECT_TRUE(options.nodes.empty());
    EXPECT_TRUE(graph->resonanceNodes().isEmpty());
    EXPECT_EQ(graph->selectedNode(), nullptr);
    EXPECT_EQ(options.currentNodeIndex, -1);
    // Unlike a click on empty space, this loss of the selection is silent, so a listener that
    // relies on the signal alone does not learn of it.
    EXPECT_EQ(selections.count(), 0);
    EXPECT_TRUE(graph->scene()->items().isEmpty());

    graph->setToolActive(true);
    graph->onDeleteItem(); // no nodes: the tool only turns off
    EXPECT_FALSE(graph->toolActive());
}

TEST_F(GraphWidgetTest, DeleteChangesNothingWhenItemsAndOptionsDisagree)
{
    withThreeNodes(1);
    // Two entries now face three items, so an index no longer surely means the same node on both
    // sides. The deletion is refused and both counts stay as they are.
    options.nodes.pop_back();
    graph->onDeleteItem();
    EXPECT_EQ(options.nodes.size(), 2u);
    EXPECT_EQ(graph->resonanceNodes().size(), 3);
}

TEST_F(GraphWidgetTest, ClickingSelectsANodeAndEmptySpaceClearsTheSelection)
{
    withThreeNodes(-1);
    QSignalSpy selections(graph.get(), &GraphWidget::selectedNodeChanged);
    click({ 300, 100 });
    EXPECT_EQ(graph->selectedNode(), graph->resonanceNodes()[1]);
    EXPECT_EQ(options.currentNodeIndex, 1);
    EXPECT_EQ(selections.count(), 1);

    click({ 300, 400 });
    EXPECT_EQ(graph->selectedNode(), nullptr);
    EXPECT_EQ(options.currentNodeIndex, -1);
    EXPECT_EQ(selections.count(), 2);

    // A press on an edge is a press on empty space as well; with nothing selected it emits nothing.
    click({ 300, 100 });
    click({ 200, 100 });
    EXPECT_EQ(graph->selectedNode(), nullptr);
    EXPECT_EQ(options.currentNodeIndex, -1);
    // Two more than before: one for selecting the middle node again and one for the press on the
    // edge, which cleared it.
    EXPECT_EQ(selections.count(), 4);
    click({ 300, 400 });
    EXPECT_EQ(selections.count(), 4);
}

TEST_F(GraphWidgetTest, DraggingANodeMovesItAndItsEdges)
{
    withThreeNodes(-1);
    Node* node = graph->resonanceNodes()[1];
    QTest::mousePress(graph->viewport(), Qt::LeftButton, {}, { 300, 100 });
    // Each step goes 10 down and 5 across, from (305, 110) to (350, 200), so the last move already
    // stands where the button is released.
    for (int y = 110; y <= 200; y += 10)
        QTest::mouseMove(graph->viewport(), { 300 + (y - 100) / 2, y });
    QTest::mouseRelease(graph->viewport(), Qt::LeftButton, {}, { 350, 200 });
    EXPECT_EQ(graph->selectedNode(), node);
    // Exact, because the press hit the node's centre at (300, 100) and left no offset between
    // pointer and node.
    EXPECT_EQ(node->pos(), QPointF(350, 200));
    EXPECT_FALSE(graph->moved.empty());
    EXPECT_EQ(graph->moved.back(), node);
    // The edge into the moved node ends one arrow size before its centre.
    const QList<Edge*> edges = edgesOf(graph->scene());
    // Two edges touch this node, but only the one that arrives at it has its arrow tip here; the
    // one that leaves it is skipped.
    for (Edge* edge : edges) {
        if (edge->destNode() != node)
            continue;
        const QLineF line(edge->mapToScene(edge->sourcePoint()), edge->mapToScene(edge->destPoint()));
        EXPECT_NEAR(QLineF(line.p2(), node->pos()).length(), 10.0, 1e-9);
    }
}

TEST_F(GraphWidgetTest, AnEdgeCollapsesWhenItsNodesAreTwentyUnitsApartOrCloser)
{
    struct Case {
        double distance;
        bool drawn;
    };
    // Each end is pulled in by the arrow size of 10. At a distance of 20 nothing is left between
    // the ends; at 20.01 a line from 110 to 110.01 remains, which still counts as drawn.
    for (const Case c : { Case { 20.0, false }, Case { 20.01, true } }) {
        options.nodes = { resonanceAt(100, 100, 0.0), resonanceAt(100 + c.distance, 100, 0.5) };
        graph->rebuildFromOptions();
        const QList<Edge*> edges = edgesOf(graph->scene());
        ASSERT_EQ(edges.size(), 1);
        const Edge* edge = edges[0];
        EXPECT_EQ(edge->arrowSize(), 10.0);
        EXPECT_EQ(edge->sourcePoint() != edge->destPoint(), c.drawn) << c.distance;
        if (c.drawn) {
            EXPECT_NEAR(edge->sourcePoint().x(), 110.0, 1e-4);
            EXPECT_NEAR(edge->destPoint().x(), 100 + c.distance - 10.0, 1e-4); // positions come from floats
        }
    }
}

TEST_F(GraphWidgetTest, AnEdgeIsALightGreyLineWithAnArrowheadAtItsDestination)
{
    options.nodes = { resonanceAt(100, 300, 0.0), resonanceAt(400, 300, 0.5) };
    graph->rebuildFromOptions();
    // value(0) gives a null pointer for an empty list, so a missing edge fails the assertion below
    // instead of reading past the end.
    const Edge* edge = edgesOf(graph->scene()).value(0);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->type(), QGraphicsItem::UserType + 2);
    // The line runs from 110 to 390 after each end gives up 10. With the margin of 5.5 for the
    // arrowhead, the rectangle spans (104.5, 294.5) to (395.5, 305.5).
    EXPECT_EQ(
        edge->boundingRect(), QRectF(QPointF(110, 300), QPointF(390, 300)).adjusted(-5.5, -5.5, 5.5, 5.5));

    QImage image(600, 600, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Source and target have the same size, so one scene unit is one pixel and the coordinates
    // checked below are scene coordinates.
    graph->scene()->render(&painter, QRectF(0, 0, 600, 600), QRectF(0, 0, 600, 600));
    painter.end();
    const QColor grey(Qt::lightGray);
    // A thin line on a whole coordinate lies on the border between two pixel rows, so either row
    // may carry it.
    EXPECT_TRUE(image.pixelColor(250, 299) == grey || image.pixelColor(250, 300) == grey); // the line
    EXPECT_EQ(image.pixelColor(250, 303), QColor(Qt::black));
    // Four pixels before the tip at 390 and just beside the line's axis, where the filled head is
    // already wide enough to cover it.
    EXPECT_EQ(image.pixelColor(386, 301), grey); // inside the arrowhead at the destination
    EXPECT_EQ(image.pixelColor(116, 303), QColor(Qt::black)); // no arrowhead at the source
}

TEST_F(GraphWidgetTest, ZoomStopsAtItsLimits)
{
    for (int i = 0; i < 100; ++i)
        graph->zoomIn();
    // The scale need not hit the limit itself, only come within one step of 1.2 below it. From 1,
    // for example, 25 such steps give about 95.4, and a 26th would give about 114.5.
    const double largest = graph->transform().m11();
    EXPECT_LE(largest, 100.0);
    EXPECT_GT(largest * 1.2, 100.0);
    // The way down starts at the upper limit and needs about 40 steps of 1.2 to reach the lower
    // one, so 200 is ample.
    for (int i = 0; i < 200; ++i)
        graph->zoomOut();
    const double smallest = graph->transform().m11();
    EXPECT_GE(smallest, 0.07);
    EXPECT_LT(smallest / 1.2, 0.07);
}

TEST_F(GraphWidgetTest, ARebuildWritesNothingAndEmitsNothing)
{
    options.nodes = { resonanceAt(100, 100, 0.1), resonanceAt(300, 100, 0.7) };
    // Out of range for two nodes: the rebuild selects nothing and leaves the 5 in place instead of
    // writing -1.
    options.currentNodeIndex = 5;
    QSignalSpy selections(graph.get(), &GraphWidget::selectedNodeChanged);
    graph->rebuildFromOptions();
    EXPECT_EQ(graph->resonanceNodes().size(), 2);
    EXPECT_EQ(graph->selectedNode(), nullptr);
    EXPECT_EQ(options.currentNodeIndex, 5);
    // An even spacing would have made this 0.5, so the kept 0.7 shows that a rebuild does not
    // respace the nodes.
    EXPECT_EQ(options.nodes[1].timeFraction, 0.7);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(graph->resonanceNodes()[1]->pos(), QPointF(300, 100));

    options.currentNodeIndex = 1;
    // Takes over the index from the options without emitting, unlike a selection made with the
    // mouse.
    graph->selectNodeFromOptions();
    EXPECT_EQ(graph->selectedNode(), graph->resonanceNodes()[1]);
    EXPECT_EQ(selections.count(), 0);
}

TEST_F(GraphWidgetTest, ARebuildEmptiesTheFixedNodeListWithTheScene)
{
    withThreeNodes(-1);
    // The scene takes ownership with addItem. After the rebuild this pointer dangles, as would the
    // graph's own list entry if the rebuild did not empty that list; do not use it past that
    // point.
    auto* fixed = new Node(graph.get());
    graph->scene()->addItem(fixed);
    graph->addFixedNode(fixed);
    graph->rebuildFromOptions(); // deletes the fixed item with the scene
    EXPECT_TRUE(graph->fixedNodes().isEmpty());
    EXPECT_EQ(graph->scene()->items().size(), 5); // three nodes, two edges
    // Once for the rebuild in withThreeNodes and once for the direct call.
    EXPECT_EQ(graph->rebuilt, 2);
}

TEST_F(GraphWidgetTest, ANodeInsertedWhileTheViewIsZoomedLandsUnderThePointer)
{
    graph->scaleView(2.0);
    graph->setToolActive(true);
    click({ 100, 100 });
    ASSERT_EQ(graph->resonanceNodes().size(), 1);
    // At a scale of 2 a viewport pixel is no longer a scene unit. The place is therefore checked
    // by mapping it back to the viewport, which also allows for scrolling.
    EXPECT_NE(graph->resonanceNodes()[0]->pos(), QPointF(100, 100));
    EXPECT_EQ(graph->mapFromScene(graph->resonanceNodes()[0]->pos()), QPoint(100, 100));
}

} // namespace
