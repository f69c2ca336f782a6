// What follows a change of the selection on the program's own window, with no menu opened and no
// action update asked for: the commands that need a selection, their keys, Paste with the system
// clipboard, and the spectrogram on screen.
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Profiles/ActionID.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/ClipboardLock.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ActionID;
using ProgramWindowTest::waitFor;

// waitForSelectionCommands passes only when all of these agree, so a command belongs here only if
// it is disabled without a selection and enabled with one.
const std::vector<int> selectionCommands { ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR, ID_EDIT_CROPTOSELECTION,
    ID_EDIT_REPLACEWITHSILENCE };

class SelectionFollowers : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        // A failed ASSERT inside start() returns from start() alone, so the failure has to be
        // looked up here before the window is used.
        ASSERT_FALSE(HasFatalFailure());
        ProgramWindowTest::writeTone(temp.file("tone.wav"), 2.0);
        session = openDocument(temp.file("tone.wav"));
        ASSERT_NE(session, nullptr);
    }

    // The action's state as it stands: nothing here brings it up to date.
    bool isEnabled(int id) const
    {
        // A missing action reads as disabled. A wait for disabled commands therefore does not
        // prove that they exist; a wait for enabled ones does.
        QAction* action = window->getAction(id);
        return action && action->isEnabled();
    }

    bool waitForSelectionCommands(bool enabled) const
    {
        return waitFor([&] {
            return std::all_of(selectionCommands.begin(), selectionCommands.end(),
                [&](int id) { return isEnabled(id) == enabled; });
        });
    }

    // Without a window manager the X server may leave no window focused.
    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == window.get(); }, 5000));
    }

    SessionHandle* session = nullptr;
};

TEST_F(SelectionFollowers, TheCommandsThatNeedASelectionFollowItHoweverItIsMade)
{
    struct Way {
        const char* name;
        std::function<void()> select;
    };
    const std::vector<Way> ways {
        { "the Select All action", [&] { window->getAction(ID_EDIT_SELECT_ALL)->trigger(); } },
        { "the engine's selection in seconds", [&] { engine.setSelectionSeconds(0.25, 0.75); } },
        { "the engine's Select All", [&] { engine.selectAll(); } },
    };
    // The commands must start out disabled, or the first wait for enabled ones could succeed
    // without any selection being made.
    ASSERT_TRUE(waitForSelectionCommands(false));
    for (const Way& way : ways) {
        way.select();
        EXPECT_TRUE(waitForSelectionCommands(true)) << way.name;
        // Clearing also resets the state for the next way, which again has to turn the commands
        // from disabled to enabled.
        engine.clearSelection(true);
        EXPECT_TRUE(waitForSelectionCommands(false)) << way.name << ", then cleared";
    }
}

TEST_F(SelectionFollowers, TheCommandsThatNeedASelectionFollowTheActiveWindow)
{
    engine.selectAll();
    // Waiting here makes the later disabled state a change brought by the new window, not a
    // selection that was never noticed.
    ASSERT_TRUE(waitForSelectionCommands(true));
    ProgramWindowTest::writeTone(temp.file("other.wav"), 1.0);
    SessionHandle* other = openDocument(temp.file("other.wav"));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(engine.getActiveSession(), other);
    EXPECT_TRUE(waitForSelectionCommands(false)) << "the new window has no selection";
    // Nothing is selected again here: the commands can only come back through the selection the
    // first session still holds.
    engine.activateSession(session, true);
    EXPECT_TRUE(waitForSelectionCommands(true)) << "the first window keeps its selection";
}

TEST_F(SelectionFollowers, DeleteRightAfterSelectAllEmptiesTheDocument)
{
    // An empty document would satisfy the final wait without any key having worked.
    ASSERT_GT(session->endFrame(), 0);
    // The keys of the built-in set, which this window is not given.
    window->getAction(ID_EDIT_SELECT_ALL)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    window->getAction(ID_EDIT_CLEAR)->setShortcut(QKeySequence(Qt::Key_Delete));
    // Qt's default shortcut context is the active window, so the keys would trigger nothing
    // without this.
    activate();
    ASSERT_FALSE(HasFatalFailure());
    // Sent to the widget, the keys follow each other with no event processed between them.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    // A disabled action ignores its shortcut, so this key works only if Select All has already
    // enabled the command, without help from the event loop.
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_TRUE(waitFor([&] { return session->endFrame() == 0; })) << session->endFrame() << " frames left";
}

TEST_F(SelectionFollowers, PasteFollowsAudioOnTheSystemClipboard)
{
    TestSupport::ClipboardLock lock;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    ASSERT_TRUE(waitFor([&] { return !isEnabled(ID_EDIT_PASTE); }));
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* audio = new QMimeData;
    // The bytes are no readable WAV file; the offered audio/wav type alone has to enable Paste.
    audio->setData(QStringLiteral("audio/wav"), QByteArray(64, '\0'));
    clipboard->setMimeData(audio);
    EXPECT_TRUE(waitFor([&] { return isEnabled(ID_EDIT_PASTE); })) << "audio put on the clipboard by another program";
    clipboard->clear();
    EXPECT_TRUE(waitFor([&] { return !isEnabled(ID_EDIT_PASTE); }));
}

// The fraction of black pixels in what the screen shows of the spectrogram.
double blackOnScreen(const MainWindow& window, const QRect& spectrogram)
{
    RhiMdiParentWindow* graph = window.documentPanes()->graphWindow();
    const QPoint origin = graph->mapToGlobal(QPoint(0, 0));
    // The inset keeps the outer 2 pixels of each side out of the count, so a 200 by 100 view gives
    // a 196 by 96 area; the translation turns it into screen coordinates.
    const QRect area = spectrogram.adjusted(2, 2, -2, -2).translated(origin);
    const QImage image
        = graph->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    // A failed grab counts as all black, so it cannot pass for a drawn selection.
    if (image.isNull())
        return 1.0;
    double black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel is black when its brightest channel is at most 15: (15, 15, 15) counts, (0,
            // 0, 16) does not.
            if (std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 16)
                ++black;
        }
    }
    return black / (double(image.width()) * image.height());
}

TEST_F(SelectionFollowers, TheEnginesSelectionShowsInTheSpectrogramOnScreen)
{
    auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    TrevalonGraphView& container = document->container();
    ASSERT_TRUE(waitFor([&] { return container.view(TrevalonGraphView::PrimaryFrequencyItem) != nullptr; }));
    const QRect spectrogram = container.view(TrevalonGraphView::PrimaryFrequencyItem)->geometry();
    ASSERT_GT(spectrogram.width(), 100);
    // The tone's row over a black background, drawn.
    ASSERT_TRUE(waitFor([&] { return blackOnScreen(*window, spectrogram) > 0.5; }));

    // The selected columns take the selection's background.
    engine.selectAll();
    // The black share has to fall from over half to under a tenth, a gap wide enough that a partly
    // painted selection does not pass.
    EXPECT_TRUE(waitFor([&] { return blackOnScreen(*window, spectrogram) < 0.1; }))
        << blackOnScreen(*window, spectrogram) << " of the spectrogram is black";
    engine.clearSelection(true);
    EXPECT_TRUE(waitFor([&] { return blackOnScreen(*window, spectrogram) > 0.5; }))
        << blackOnScreen(*window, spectrogram) << " of the spectrogram is black";
}

} // namespace
