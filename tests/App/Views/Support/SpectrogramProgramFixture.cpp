#include "Views/Support/SpectrogramProgramFixture.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using ProgramWindowTest::waitFor;

SpectrogramProgramFixture::SpectrogramProgramFixture()
    : ProgramWindowFixture(Sliders::Program)
{
}

void SpectrogramProgramFixture::openTone()
{
    start();
    const auto wav = temp.file("tone.wav");
    ProgramWindowTest::writeTone(wav, 2.0);
    ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
    document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    TrevalonGraphView& container = document->container();
    ASSERT_TRUE(waitFor([&] { return container.view(TrevalonGraphView::PrimaryFrequencyItem) != nullptr; }));
    view = dynamic_cast<FrequencyView*>(container.view(TrevalonGraphView::PrimaryFrequencyItem));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return view->viewWidth() > 100 && view->viewHeight() > 100; }));
    sliders = dynamic_cast<SliderData*>(document->session().document().sliders());
    ASSERT_NE(sliders, nullptr);
    // The views are laid out for the graph window's size in the synchronisation of a frame, which
    // a grab's frame leaves to a later one, and the graph window's final size may come after the
    // first layout: wait until a frame of its own leaves the layout as it was. (A layout anew
    // under a drag through the graph window ends the drag; a grab before it shows the old one.)
    auto* graph = qobject_cast<QQuickWindow*>(window->documentPanes()->graphWindow());
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(waitFor([&] {
        const QRect before = view->geometry();
        const uint64_t generation = engine.getUpdateGeneration();
        QSignalSpy swapped(graph, &QQuickWindow::frameSwapped);
        graph->update();
        return swapped.wait(5000) && view->geometry() == before && engine.getUpdateGeneration() == generation;
    })) << "the views kept being laid out anew";
}

void SpectrogramProgramFixture::send(QEvent::Type type, QPoint point)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(point), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view->input(), &event);
}

void SpectrogramProgramFixture::drag(QPoint from, QPoint to, int steps)
{
    send(QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / steps);
    send(QEvent::MouseButtonRelease, to);
}
