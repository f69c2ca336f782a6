// Applying export profiles on the program's own window: a profile written beside an export brings
// the view back; the part mask, an unknown language, a missing media and a profile without a
// window each give their report entries; profile.apply over the socket answers with the report.
#include "App/Export/AppExportHost.h"
#include "App/Profiles/AppExportProfileApplyHost.h"
#include "App/Profiles/AppRemoteProfileApplier.h"
#include "App/Profiles/AppScreenshotProfiles.h"
#include "App/Startup/CommandLineOptions.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Platform/PeerProcess/PeerProcess.h"
#include "Profiles/Profile.h"
#include "Remote/Host/RemoteControlHost.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "RemoteTestSupport.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Most tests here write or parse a profile, apply it through ExportProfileApply with a part mask
// and the fixture's host, and then read the report's applied, skipped, warnings, notes and views
// lists. A profile made from live state needs an open document first, so openTone comes before
// writeShot. The last two tests take other ways in: opening the profile as a file, and a request
// over the remote control socket. Both set the remote name in the shared command line options and
// clear it again afterwards.
class ExportProfileApplyTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        engine.getOptions().saveExportProfile = true;
        engine.getOptions().showExportedFilesInExplorer = false;
    }

    // Returns a reference to the session of the active view, so it must not be used once the
    // sessions are closed.
    SessionHandle& openTone(const char* name, double seconds)
    {
        const std::filesystem::path wav = temp.file(name);
        ProgramWindowTest::writeTone(wav, seconds);
        EXPECT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
        EXPECT_TRUE(ProgramWindowTest::waitFor([this] { return window->activeView() != nullptr; }));
        // The event loop runs for another 200 ms after the view has appeared, so that work queued
        // by the opening can be done before a test sets or saves view state.
        QTest::qWait(200);
        return window->activeView()->session();
    }

    // Writes the profile of the present state beside an image path and loads it.
    QString writeShot(const char* imageName)
    {
        // No image is made: the path only tells the writer where the profile belongs. What comes
        // back is the profile's own path, which callers check for being empty before they rely on
        // it.
        const QString image = QString::fromStdString(temp.file(imageName).string());
        return ExportProfileWriter::writeExportProfile(image);
    }

    static Profile load(const QString& path)
    {
        Profile shot;
        shot.loadFromFile(path.toStdString());
        return shot;
    }

    // For profiles written by hand, which can hold what the program would not write for its own
    // state, such as an unknown language or a view without its media.
    static Profile parse(const char* text)
    {
        Profile shot;
        shot.loadFromText(text);
        return shot;
    }

    AppExportProfileApplyHost host;
};

TEST_F(ExportProfileApplyTest, AProfileWrittenBesideAnExportBringsTheViewBack)
{
    SessionHandle& session = openTone("take.wav", 2.0);
    // The range and the cursor get values that differ from those set after the writing, so finding
    // them again shows that they came from the profile.
    session.setViewRange(FrameRange(4000, 12000));
    session.setPlaybackCursor(6000, false);
    const QString path = writeShot("take.png");
    ASSERT_FALSE(path.isEmpty());
    const Profile shot = load(path);
    EXPECT_TRUE(ExportProfileApply::isExportProfile(shot));
    QString reason;
    EXPECT_TRUE(ExportProfileApply::isShotMediaReproducible(shot, reason)) << reason.toStdString();

    // Moves both away from the saved state; without this the checks at the end would pass even if
    // nothing were applied.
    session.setViewRange(FrameRange(0, 32000));
    session.setPlaybackCursor(100, false);
    // The second argument is the folder the profile lies in; the tests that need no such folder
    // pass an empty string.
    const ExportProfileReport report = ExportProfileApply::applyExportProfile(
        shot, QFileInfo(path).absolutePath(), ExportProfileApply::AllParts, host);
    EXPECT_TRUE(report.applied.contains(QStringLiteral("Views"))) << report.skipped.join(" | ").toStdString();
    EXPECT_TRUE(report.applied.contains(QStringLiteral("Environment")));
    EXPECT_TRUE(report.applied.contains(QStringLiteral("AnalyzerDataTable")));
    ASSERT_EQ(report.views.size(), 1u);
    // The report names the document by its window id and the pane by an index that starts at 0.
    EXPECT_EQ(report.views[0].session, session.windowId());
    EXPECT_EQ(report.views[0].pane, 0);
    EXPECT_EQ(session.playbackCursor(), 6000);
    // The range may come back one frame off at either end, while the cursor above has to match
    // exactly.
    EXPECT_NEAR(session.viewRange().start, 4000, 1);
    EXPECT_NEAR(session.viewRange().end, 12000, 1);
}

TEST_F(ExportProfileApplyTest, TheMaskZeroAppliesNothingAndSaysWhat)
{
    openTone("take.wav", 1.0);
    const Profile shot = load(writeShot("take.png"));
    // With no part bit set, each part has to turn up in the skipped list with its reason, and the
    // applied and views lists stay empty.
    const ExportProfileReport report = ExportProfileApply::applyExportProfile(shot, QString(), 0, host);
    EXPECT_TRUE(report.applied.isEmpty()) << report.applied.join(" | ").toStdString();
    for (const char* text : { "Environment: not asked for", "the settings: not asked for",
             "Window, AuxWindowLayout: not asked for", "Views: not asked for" })
        EXPECT_TRUE(report.skipped.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(report.views.empty());
}

TEST_F(ExportProfileApplyTest, EnvironmentAndUnknownElementsAreReported)
{
    openTone("take.wav", 1.0);
    // Each attribute aims at one report entry: a language the build lacks, another edition's name,
    // an older version and a scale factor of 3. The FutureThing element stands for one that
    // nothing in the build takes.
    const Profile shot = parse(R"(<TonalrixSurveyor releaseVersion="7">
        <Environment language="xx" theme="Dark" app="Other Edition" version="1.0" uiScaleFactor="3"/>
        <FutureThing/>
    </TonalrixSurveyor>)");
    const ExportProfileReport report
        = ExportProfileApply::applyExportProfile(shot, QString(), ExportProfileApply::AllParts, host);
    // The kind of entry matters as well as its text: the language and the scale are warnings, the
    // differing edition and version are notes, and the unknown element counts as skipped.
    EXPECT_TRUE(report.warnings.contains(
        QStringLiteral("the shot's UI language \"xx\" is not one this build offers")));
    EXPECT_TRUE(report.notes.contains(QStringLiteral(
        "taken with Other Edition, applied in Tonaspect Video: what this edition lacks is skipped")));
    // The second number is the running program's own version, so this text has to change together
    // with it.
    EXPECT_TRUE(report.notes.contains(QStringLiteral("taken with version 1.0, this is 6.0.2.10487")));
    EXPECT_TRUE(
        report.skipped.contains(QStringLiteral("FutureThing: nothing in this build takes it (an edition "
                                               "without the feature, or a newer build's element)")));
    // Only the beginning of the scale warning is compared, which leaves the rest of its wording
    // free.
    bool scaleWarned = false;
    for (const QString& warning : report.warnings)
        scaleWarned |= warning.startsWith(QStringLiteral("the UI scale factor is "));
    EXPECT_TRUE(scaleWarned);
}

TEST_F(ExportProfileApplyTest, AShotOfAFileThatIsNotOpenSkipsItsView)
{
    openTone("take.wav", 1.0);
    // The first view points to media 1, which is described but not open; the second points to
    // media 9, for which there is no Media element. Together they cover both ways a view can fail
    // to find its document.
    const Profile shot = parse(R"(<TonalrixSurveyor releaseVersion="7">
        <Views visibleMarkerTypes="3" activeAnalysisTab="0">
            <Media id="1" kind="file" path="/nonexistent/other.wav" displayName="other.wav" reproducible="true"/>
            <Pane tabs="1"><View media="1" framesPerPixel="10"/></Pane>
            <Pane tabs="1"><View media="9"/></Pane>
        </Views>
    </TonalrixSurveyor>)");
    const ExportProfileReport report
        = ExportProfileApply::applyExportProfile(shot, QString(), ExportProfileApply::Session, host);
    // Views are counted from 1 in the report, in the order of the panes, and each failure names
    // its own cause.
    EXPECT_TRUE(report.skipped.contains(QStringLiteral("View 1: the shot's media other.wav is not open")))
        << report.skipped.join(" | ").toStdString();
    EXPECT_TRUE(report.skipped.contains(QStringLiteral("View 2: the shot has no <Media> for it")));
    // As neither view found its document, Views must not be listed as applied, even though the
    // element was present.
    EXPECT_FALSE(report.applied.contains(QStringLiteral("Views")));
    EXPECT_TRUE(report.views.empty());
}

TEST_F(ExportProfileApplyTest, WithoutAnOpenFileTheViewsAreSkipped)
{
    openTone("take.wav", 1.0);
    const Profile shot = load(writeShot("take.png"));
    // The profile has to be written before this, while a document is still open. The engine may
    // let go of the session later, so the test waits until none is active.
    window->closeSessions(true);
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return !engine.hasActiveSession(); }, 5000));
    const ExportProfileReport report
        = ExportProfileApply::applyExportProfile(shot, QString(), ExportProfileApply::Session, host);
    EXPECT_TRUE(report.skipped.contains(QStringLiteral("Views: no file is open")));
}

TEST_F(ExportProfileApplyTest, OpeningAShotFileOpensItsMediaAndAppliesIt)
{
    SessionHandle& session = openTone("take.wav", 2.0);
    // 7000 is the mark that is looked for at the end, in the document that opening the profile
    // brings back.
    session.setPlaybackCursor(7000, false);
    const QString path = writeShot("take.png");
    ASSERT_FALSE(path.isEmpty());
    window->closeSessions(true);
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return !engine.hasActiveSession(); }, 5000));

    // Messages go to the log while remote control is on.
    CommandLineOptions::instance().remoteName = QStringLiteral("unused");
    // The path is made up and its ending is in capitals: the answer depends on the name alone, and
    // case does not matter.
    EXPECT_TRUE(AppScreenshotProfiles::isExportProfileFile(QStringLiteral("/x/Shot.TQSHOT")));
    // Opening a shot as a file hands it to the export host.
    AppExportHost::installFor(*window);
    // The profile's path is passed here, not the sound file's; the document has to be opened from
    // what the profile says about its media.
    const bool opened = window->openFile(path, 0, 0);
    const QString bad = QString::fromStdString(temp.file("bad.tqshot").string());
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    // Text that cannot be parsed as XML has to end in a false result, not in an exception that
    // leaves the call.
    badFile.write("<not xml");
    badFile.close();
    const bool badOpened = AppScreenshotProfiles::openScreenshotProfile(bad);
    // Cleared before the checks below, so that one that ends the test early cannot leave the name
    // set in the shared options. The two results are kept in variables for this reason.
    CommandLineOptions::instance().remoteName.clear();

    EXPECT_TRUE(opened);
    EXPECT_FALSE(badOpened);
    ASSERT_NE(window->activeView(), nullptr) << "the shot's media was opened";
    EXPECT_EQ(window->activeView()->title(), QStringLiteral("take.wav"));
    // The session that got this cursor was closed above, so the value is expected to have
    // travelled in the profile.
    EXPECT_EQ(window->activeView()->session().playbackCursor(), 7000);
}

TEST_F(ExportProfileApplyTest, ProfileApplyOverTheSocketAnswersWithTheReport)
{
    // SetUp has already started the program without a remote name. The window is dropped, the name
    // is set and the program is started again, because the remote control host is looked up in the
    // new window.
    window.reset();
    CommandLineOptions::instance().remoteName = RemoteTest::uniqueName();
    CommandLineOptions::instance().debugMode = false;
    start();
    auto* remote = window->findChild<RemoteControlHost*>();
    ASSERT_NE(remote, nullptr);
    // The test process names itself as the launcher before the client connects. The start time
    // goes with the process id because the system can give an id out again.
    const int64_t self = QCoreApplication::applicationPid();
    remote->bundle().server.setLauncher(self, PeerProcess::startTime(self));
    RemoteTest::Client client;
    ASSERT_TRUE(client.connectTo(remote->bundle().server.socketPath()));

    openTone("take.wav", 1.0);
    const QString path = writeShot("take.png");
    ASSERT_FALSE(path.isEmpty());
    const QJsonObject reply = client.call("profile.apply", QJsonObject { { "path", path } });
    // The name is cleared as soon as the reply is in, ahead of the assertions that could end the
    // test.
    CommandLineOptions::instance().remoteName.clear();
    ASSERT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
    const QJsonObject result = reply.value("result").toObject();
    EXPECT_TRUE(result.value("applied").toArray().contains(QStringLiteral("Views")));
    const QJsonArray views = result.value("views").toArray();
    ASSERT_EQ(views.size(), 1);
    // The answer identifies the view by the same window id that a direct call puts into the
    // report.
    EXPECT_EQ(views.at(0).toObject().value("session").toInt(), window->activeView()->session().windowId());
}

} // namespace
