// A take added to a document that is already laid out shows its lane at once: the document asks
// for a new view layout, and the window lays itself out again without waiting for a resize.
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using ProgramWindowTest::waitFor;

class AddedTakeLanes : public ProgramWindowFixture { };

TEST_F(AddedTakeLanes, AnAddedTakeShowsItsLaneInTheLaidOutWindow)
{
    start();
    ProgramWindowTest::writeTone(temp.file("first.wav"), 2.0);
    ProgramWindowTest::writeTone(temp.file("take.wav"), 2.0);
    SessionHandle* document = openDocument(temp.file("first.wav"));
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(view, nullptr);
    TrevalonGraphView& container = view->container();
    ASSERT_TRUE(waitFor([&] { return container.view(TrevalonGraphView::TimeRulerItem) != nullptr; }));
    // Laid out: nothing else will resize the window.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(container.view(TrevalonGraphView::laneTimeRulerItem(1)), nullptr);

    ASSERT_TRUE(document->addTake(temp.file("take.wav").string(), nullptr));
    ASSERT_EQ(document->document().laneCount(), 2);
    EXPECT_TRUE(waitFor(
        [&] { return container.view(TrevalonGraphView::laneTimeRulerItem(1)) != nullptr; }, 5000));
}
