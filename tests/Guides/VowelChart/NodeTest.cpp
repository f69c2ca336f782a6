// Chart nodes in a real scene: their colours, a node held on a fixed line while dragged, edges
// deleted with their node, and the rings of a selected and an unselected node.
#include "Guides/VowelChart/Node.h"
#include "Guides/VowelChart/NodeGraph.h"
#include "Guides/VowelChart/VowelNode.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A graph that answers from plain fields and records what nodes report. A test sets count before
// building a node, because the node takes its index and colour from it, and sets selected to
// change how a node paints.
class FakeGraph : public NodeGraph {
public:
    double nodeScale() const override { return 1.0; }
    int resonanceNodeCount() const override { return count; }
    Node* selectedNode() const override { return selected; }
    void setPressedNode(Node* node) override { pressed = node; }
    void setSelectedNode(Node* node) override { selected = node; }
    void nodeMoved(Node* node) override { moved.push_back(node); }
    // Sets a pen and a font in pixels, so the symbol's size does not depend on the screen's
    // resolution. The counter shows that a node asked the graph before drawing its text.
    void prepareNodeLabelPainter(QPainter& painter) override
    {
        ++prepared;
        painter.setPen(Qt::black);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        painter.setFont(font);
    }

    int count = 0;
    Node* selected = nullptr;
    Node* pressed = nullptr;
    std::vector<Node*> moved;
    int prepared = 0;
};

// An edge that leaves both of its nodes when deleted.
class FakeEdge : public NodeEdge {
public:
    FakeEdge(Node* a, Node* b)
        : a(a)
        , b(b)
    {
        a->addEdge(this);
        b->addEdge(this);
    }
    // The edge leaves both nodes, so the surviving node keeps no dangling pointer and does not
    // delete the edge a second time.
    ~FakeEdge() override
    {
        a->removeEdge(this);
        b->removeEdge(this);
        ++deleted;
    }
    void adjust() override { ++adjusted; }

    Node* a;
    Node* b;
    int adjusted = 0;
    // Static, because the edge itself is gone when a test wants to know about its deletion.
    static inline int deleted = 0;
};

QImage paintNode(Node& node)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    // Moves the node's origin to the middle of the image, so rings up to a radius of 20 fit.
    painter.translate(20, 20);
    QStyleOptionGraphicsItem option;
    node.paint(&painter, &option, nullptr);
    return image;
}

TEST(ChartNode, TakesItsColourFromItsPlaceInTheGraph)
{
    FakeGraph graph;
    graph.count = 4;
    Node node(&graph);
    EXPECT_EQ(node.index(), 4);
    // The hue is the fractional part of the index times 0.6180339887: 4 * 0.6180339887 =
    // 2.4721359, which leaves 0.4721359.
    EXPECT_NEAR(node.color().hslHueF(), 0.47213595499958, 1e-4);
    EXPECT_EQ(node.type(), QGraphicsItem::UserType + 1);
    EXPECT_FLOAT_EQ(node.fixedY(), -1.0f);
    node.setColor(0x102030);
    EXPECT_EQ(node.color(), QColor(0x10, 0x20, 0x30));
}

TEST(ChartNode, AFixedLineHoldsTheNodeAndEveryMoveIsReported)
{
    FakeGraph graph;
    QGraphicsScene scene;
    auto* node = new Node(&graph);
    // The scene takes ownership of the node. The graph is declared before the scene and so
    // outlives the node that points to it.
    scene.addItem(node);
    node->setFixedY(120);
    node->setPos(30, 200);
    EXPECT_EQ(node->pos(), QPointF(30, 120));
    node->setPos(55, 80);
    EXPECT_EQ(node->pos(), QPointF(55, 120));
    EXPECT_GE(graph.moved.size(), 2u);
    EXPECT_EQ(graph.moved.back(), node);

    // Frequencies never move the node.
    node->setFrequencies(500, 1500);
    EXPECT_EQ(node->pos(), QPointF(55, 120));
}

TEST(ChartNode, DeletingANodeDeletesItsEdges)
{
    FakeGraph graph;
    auto a = std::make_unique<Node>(&graph);
    Node b(&graph);
    auto* edge = new FakeEdge(a.get(), &b);
    // Each addEdge call adjusts the edge once, and the edge was added to two nodes.
    EXPECT_EQ(edge->adjusted, 2);
    ASSERT_EQ(b.edges().size(), 1);
    // The counter runs on across tests, so only its difference is meaningful.
    const int before = FakeEdge::deleted;
    a.reset();
    EXPECT_EQ(FakeEdge::deleted, before + 1);
    EXPECT_TRUE(b.edges().isEmpty());
}

TEST(ChartNode, ASelectedNodeShowsItsOuterRings)
{
    FakeGraph graph;
    Node node(&graph);
    const QImage plain = paintNode(node);
    const QRgb gray = QColor(Qt::gray).rgb();
    // The ring at radius 10; nothing at radius 12.
    EXPECT_NE(plain.pixel(30, 20), gray);
    EXPECT_EQ(plain.pixel(32, 20), gray);
    graph.selected = &node;
    const QImage selected = paintNode(node);
    int ringPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Pixel x has its centre at x + 0.5 and the node lies at 20, so the distance is x -
            // 19.5.
            const double r = std::hypot(x - 19.5, y - 19.5);
            if (r > 11.3 && r < 12.7)
                ringPixels += selected.pixel(x, y) != gray ? 1 : 0;
        }
    // The band from 11.3 to 12.7 covers about 106 pixels, so 40 leave room for smoothed edges but
    // not for stray dots.
    EXPECT_GT(ringPixels, 40);
}

TEST(ChartNode, AVowelNodeShowsItsSymbolAndNoRing)
{
    FakeGraph graph;
    VowelNode vowel(&graph, QStringLiteral("ɛ"));
    // Selected on purpose: even then a vowel node must not draw the rings an ordinary node shows.
    graph.selected = &vowel;
    const QImage image = paintNode(vowel);
    EXPECT_EQ(graph.prepared, 1);
    const QRgb gray = QColor(Qt::gray).rgb();
    // No ring at radius 10 or 12 on the right, but ink near the centre.
    EXPECT_EQ(image.pixel(30, 20), gray);
    EXPECT_EQ(image.pixel(32, 20), gray);
    int ink = 0;
    for (int y = 8; y < 24; ++y)
        for (int x = 12; x < 28; ++x)
            ink += image.pixel(x, y) != gray ? 1 : 0;
    EXPECT_GT(ink, 5);
}

} // namespace
