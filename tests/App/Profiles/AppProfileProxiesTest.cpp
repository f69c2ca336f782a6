// The program's profile proxies on its own window: the time zoom applied to and taken from the
// active document's time line, the dock and toolbar arrangement carried through a profile, and
// the slider settings of the active document or, without one, of the default slider data.
#include "App/Profiles/AppProfileProxies.h"
#include "App/Export/AppExportHost.h"
#include "Core/Xml/XmlElement.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/ActionID.h"
#include "Profiles/Profile.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QDockWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test opens the program window through the fixture, reads a small XML element into one proxy
// or writes one out of it, and compares the window or engine state with the numbers or flags
// expected. The proxies come from one process-wide instance, so state set through them can outlast
// a test. Hand-written XML goes through the parse helper, while written elements start from an
// empty document whose root is handed to the proxy.
XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

class AppProfileProxiesTest : public ProgramWindowFixture {
protected:
    void SetUp() override { start(); }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. The view
    // appears some time after openFile, hence the wait before its session is taken.
    SessionHandle& openTone(double seconds)
    {
        const std::filesystem::path wav = std::filesystem::path(temp.path()) / "tone.wav";
        ProgramWindowTest::writeTone(wav, seconds);
        EXPECT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
        EXPECT_TRUE(ProgramWindowTest::waitFor([this] { return window->activeView() != nullptr; }));
        return window->activeView()->session();
    }

    AppProfileProxies& proxies = AppProfileProxies::instance();
};

TEST_F(AppProfileProxiesTest, TheTimeZoomCentresTheWantedRangeOnThePlaybackCursorInsideTheDocument)
{
    SessionHandle& session = openTone(2.0); // 32000 frames at 16 kHz
    session.setPlaybackCursor(16000, false);
    XmlDocument shot = parse(R"(<TimeZoom desiredTimeRange="0.5"/>)");
    proxies.timeZoom().readFromElement(shot.root());
    // 0.5 s at 16 kHz is 8000 frames, half on each side of the cursor: 16000 - 4000 = 12000 and
    // 16000 + 4000 = 20000.
    EXPECT_EQ(session.viewRange().start, 12000);
    EXPECT_EQ(session.viewRange().end, 20000);

    XmlDocument written("TimeZoom");
    XmlElement root = written.root();
    proxies.timeZoom().writeToElement(root);
    EXPECT_EQ(root.attribute("desiredTimeRange").value(), "0.5");

    // Near the start the range keeps its length and stays in the document.
    session.setPlaybackCursor(1000, false);
    proxies.timeZoom().readFromElement(shot.root());
    // Centring would give 1000 - 4000 = -3000, so the range is moved to begin at 0 and still spans
    // 8000 frames.
    EXPECT_EQ(session.viewRange().start, 0);
    EXPECT_EQ(session.viewRange().end, 8000);
}

TEST_F(AppProfileProxiesTest, TheDockArrangementComesBackFromAProfile)
{
    window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
    QDockWidget* dock = window->vowelChart();
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(ProgramWindowTest::waitFor([&] { return dock->isVisible(); }, 5000));
    ASSERT_FALSE(dock->objectName().isEmpty());
    ASSERT_TRUE(proxies.access().hasMainApp());

    XmlDocument written("AuxWindowLayout");
    XmlElement root = written.root();
    proxies.auxWindowLayout().writeToElement(root);
    EXPECT_FALSE(root.firstChild("AuxWindowLayout2").attribute("stateData").value().empty());

    // Hidden after the element was written, so that reading it back has something to change.
    dock->hide();
    ASSERT_FALSE(dock->isVisibleTo(window.get()));
    proxies.auxWindowLayout().readFromElement(root);
    EXPECT_TRUE(dock->isVisibleTo(window.get()));
}

TEST_F(AppProfileProxiesTest, SliderSettingsWithoutADocumentUseTheDefaultSliders)
{
    window->closeSessions(true);
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return !engine.hasActiveSession(); }, 5000));
    SliderData& sliders = proxies.access().currentSliders();
    // Note mode is switched off first, so hasNoteSequence can turn true only through the temporal
    // attribute read below.
    sliders.setNoteSliderMode(false);
    XmlDocument shot = parse(R"(<SliderSettings temporal="true"/>)");
    proxies.sliderSettings().readFromElement(shot.root());
    EXPECT_TRUE(sliders.hasNoteSequence());
    XmlDocument written("SliderSettings");
    XmlElement root = written.root();
    proxies.sliderSettings().writeToElement(root);
    EXPECT_EQ(root.attribute("temporal").value(), "true");
    // The default sliders are reached through the shared instance, so note mode is switched off
    // again for later tests.
    sliders.setNoteSliderMode(false);
}

TEST_F(AppProfileProxiesTest, AnExportProfileCarriesTheArrangementAndTheCurrentSchemes)
{
    Profile profile;
    proxies.registerExportProfileParts(profile);
    std::string text;
    profile.saveObjectsToProfile(true, true);
    profile.saveToXMLString(text, true);
    // The names have no closing bracket, so they match as prefixes: "<WindowLayout" is also found
    // in a longer element name that begins that way, but not in "<AuxWindowLayout".
    for (const char* element : { "<AnalyzerData", "<WindowLayout", "<AuxWindowLayout", "<ColorGradientTable",
             "<FontAndColorTable", "<ToolbarSchemaTable" })
        EXPECT_NE(text.find(element), std::string::npos) << element;
    EXPECT_EQ(text.find("<DeviceOptions"), std::string::npos) << "no devices in a picture's profile";
}

} // namespace
