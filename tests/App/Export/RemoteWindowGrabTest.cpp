// window.grab from a real client on the remote-control socket against the program's window: the
// analyzer views and the image export's picture, with the export profile beside the image.
#include "Remote/RemoteProgramFixture.h"

#include "App/Export/AppExportHost.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Calls window.grab through the client and then compares the reply and the written files with the
// state of the window. The fixture gives access to both sides, so a test can change the host's
// options directly between two calls.
class RemoteWindowGrab : public RemoteProgramFixture {
protected:
    void SetUp() override
    {
        // The base must run first, since it sets up what the tests here use.
        RemoteProgramFixture::SetUp();
        engine.getOptions().saveExportProfile = false;
    }

    // Returns the whole reply, so that callers can look for either "result" or "error" in it.
    QJsonObject grab(const char* target, const std::filesystem::path& path)
    {
        return client.call("window.grab", QJsonObject { { "target", target }, { "path", nativePath(path) } });
    }

    RemoteTest::LogCapture log;
};

TEST_F(RemoteWindowGrab, TheExportTargetNeedsAnOpenDocument)
{
    window->closeSessions(true);
    // Closing may finish later, so the request is sent only after the engine reports no active
    // session.
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return !engine.hasActiveSession(); }, 5000));
    const QJsonObject reply = grab("export", temp.file("none.png"));
    // A reply without an error converts to the code 0, so a grab that wrongly succeeds fails here
    // as well.
    EXPECT_EQ(reply.value("error").toObject().value("code").toInt(), -32002)
        << QJsonDocument(reply).toJson().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(temp.file("none.png").string())));
}

TEST_F(RemoteWindowGrab, ViewAndExportTargetsWriteTheViewsWithTheProfileBeside)
{
    const auto wav = temp.file("tone.wav");
    ProgramWindowTest::writeTone(wav);
    ASSERT_TRUE(client.call("file.open", QJsonObject { { "path", nativePath(wav) } }).contains("result"));
    // The reply to file.open can arrive before the view is active, and the graph window is read
    // only after that.
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return window->activeView() != nullptr; }));
    QTest::qWait(300);
    RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();

    // The test does not create the folders "grabs/deep", so the command has to do so before it
    // writes the image.
    const QJsonObject view = grab("view", temp.file("grabs/deep/view.png"));
    ASSERT_TRUE(view.contains("result")) << QJsonDocument(view).toJson().toStdString();
    const QImage viewImage(QString::fromStdString(temp.file("grabs/deep/view.png").string()));
    EXPECT_EQ(viewImage.size(), graph->pixelSize());
    EXPECT_EQ(view.value("result").toObject().value("width").toInt(), graph->pixelSize().width());
    // With the option off the key is left out altogether, not sent as an empty string.
    EXPECT_FALSE(view.value("result").toObject().contains("profilePath"));

    Options::ImageExportOptions& image = AppExportHost::current()->imageOptions();
    image.sourceMode = 1;
    // The same bit as the entire analyzer area in the window's own export tests. The picture must
    // cover that whole area to match the graph's pixel size below.
    image.sourceWindows = 1u << 8;
    engine.getOptions().saveExportProfile = true;
    const QJsonObject exported = grab("export", temp.file("export.jpg"));
    ASSERT_TRUE(exported.contains("result")) << QJsonDocument(exported).toJson().toStdString();
    const QJsonObject result = exported.value("result").toObject();
    EXPECT_EQ(QImage(QString::fromStdString(temp.file("export.jpg").string())).size(), graph->pixelSize());
    // The profile's name comes from the image path with the suffix replaced: "export.jpg" gives
    // "export.tqshot" in the same folder.
    EXPECT_EQ(result.value("profilePath").toString(), nativePath(temp.file("export.tqshot")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(temp.file("export.tqshot").string())));
}

} // namespace
