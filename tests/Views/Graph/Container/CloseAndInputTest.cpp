/*
 * Exercises closing, activation and pointer input of a document's view against a host double that
 * stands for the main window. The view passes its requests to the host, which counts them and
 * gives the answer the test has set, so a test sets the answer, acts on the view and compares the
 * counts. The counts belong to the fixture's host and grow within a test, hence the resets and
 * running totals.
 */
#include "Support/GraphFixture.h"

#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/PointerLock.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <QCursor>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>

namespace {

using Item = TrevalonGraphView::Item;

class CloseAndInputTest : public GraphTest { };

TEST_F(CloseAndInputTest, TheLastWindowOfAModifiedDocumentAsksBeforeClosing)
{
    struct Case {
        bool modified;
        bool answer;
        int questions;
        bool closes;
    };
    for (const Case c :
        { Case { false, false, 0, true }, Case { true, true, 1, true }, Case { true, false, 1, false } }) {
        SCOPED_TRACE(testing::Message() << c.modified << c.answer);
        TrevalonGraphView* view = openContainer();
        if (c.modified)
            handle()->setModified();
        // Reset here, because the count would otherwise carry over from the case before.
        host.saveQuestions = 0;
        host.saveAnswer = c.answer;
        EXPECT_EQ(view->queryClose(), c.closes);
        // Checked before mayClose() below, which asks again and would raise the count.
        EXPECT_EQ(host.saveQuestions, c.questions);
        // The document's own close check asks the same question through the view listener.
        EXPECT_EQ(handle()->mayClose(), c.closes);
        window.reset();
    }
}

TEST_F(CloseAndInputTest, NoQuestionWhileAnotherWindowShowsTheDocumentOrConfirmationIsOff)
{
    TrevalonGraphView* view = openContainer();
    handle()->setModified();
    // With this answer a question would refuse the close, so a true result also shows that none
    // was asked.
    host.saveAnswer = false;

    QWidget second;
    auto* other = new TrevalonGraphView(&second, view->session());
    EXPECT_EQ(view->session()->windowCount(), 2);
    EXPECT_TRUE(view->queryClose());
    EXPECT_TRUE(other->isModified());
    EXPECT_EQ(host.saveQuestions, 0);
    // Fetched before the view is deleted, because closing the session comes after and needs it.
    FileSession* otherSession = other->session();
    delete other;
    engine.closeSession(otherSession);
    EXPECT_EQ(view->session()->windowCount(), 1);

    // The document is still modified and has one window again, so the option alone now keeps the
    // question away.
    options().closeFilesWithoutConfirmation = true;
    EXPECT_TRUE(view->queryClose());
    EXPECT_EQ(host.saveQuestions, 0);
}

TEST_F(CloseAndInputTest, WindowOperationsReachTheMainWindow)
{
    TrevalonGraphView* view = openContainer();
    view->activateInMainWindow();
    EXPECT_EQ(host.activated, std::vector<int> { view->session()->windowId() });
    // The answer is the host's: accepting the request does not itself take the view down, which is
    // still the document's listener below.
    EXPECT_TRUE(view->requestClose());
    EXPECT_EQ(host.closeRequests, 1);
    EXPECT_EQ(handle()->viewListener(), view);
    host.closes = false;
    EXPECT_FALSE(view->requestClose()) << "a refused close is reported";
    EXPECT_EQ(host.closeRequests, 2);

    GraphViewHost::install(nullptr);
    view->activateInMainWindow();
    EXPECT_FALSE(view->requestClose()) << "without a main window nothing closes";
    view->requestRepaint();
    // Still the 2 from before: the calls without a host reached nobody and did not crash.
    EXPECT_EQ(host.closeRequests, 2);
}

TEST_F(CloseAndInputTest, APressInTheGraphWindowActivatesThePaneUnderThePointerUnlessAModalDialogIsOpen)
{
    MdiPaneTilingManager panes(nullptr);
    RhiMdiParentWindow graphWindow(&panes);
    graphWindow.QWindow::setGeometry(40, 30, 800, 600);
    host.window = &graphWindow;
    openContainer();
    // The pointer, not the press's own point, says where the press went: the graph window's point
    // under it.
    const TestSupport::PointerLock pointerLock;
    // Far from the press's own (10, 10), so the test can tell which of the two points was used.
    const QPoint pointer(140, 130);
    QCursor::setPos(pointer);
    // Moving the pointer can take effect later, so wait until it is really there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == pointer; }, 10000));
    QTest::mousePress(&graphWindow, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&graphWindow, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(host.activationsAt, std::vector<QPointF> { QPointF(graphWindow.mapFromGlobal(pointer)) });

    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    // Handed straight to the filter; false lets the event go on to its receiver, and the count
    // below shows that no pane was activated.
    EXPECT_FALSE(container->eventFilter(&graphWindow, &press));
    EXPECT_EQ(host.activationsAt.size(), 1u);
    dialog.close();
    // The container goes before the local graph window it works with, and the host lets go of its
    // pointer before that window is destroyed.
    window.reset();
    host.window = nullptr;
}

TEST_F(CloseAndInputTest, ChildWindowAtFindsTheViewOfTheItemUnderThePoint)
{
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 7) | (1u << 11);
    options().windowLayout.videoPlacement = 0;
    TrevalonGraphView* view = openContainer();
    const QRect wave
        = WindowLayoutManager::toQRect(view->layoutManager().itemAtConst(Item::WaveViewItem).rect);
    EXPECT_EQ(view->childWindowAt(wave.center()), view->view(Item::WaveViewItem));
    EXPECT_EQ(view->windowOrigin(Item::WaveViewItem), wave.topLeft());
    EXPECT_EQ(view->childWindowAt(QPoint(5000, 5000)), nullptr);
}

} // namespace
