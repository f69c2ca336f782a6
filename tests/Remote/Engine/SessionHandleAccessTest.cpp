#include "Remote/Engine/SessionHandleAccess.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Remote/Engine/RemoteEngineCommands.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "RemoteEngineDoubles.h"
#include "RemoteTestSupport.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/Documents/MainViewStub.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A window's view that hands its close to a main window that lets it close or refuses.
class ClosingView : public MainViewStub {
public:
    bool requestClose() override
    {
        ++requests;
        return closes;
    }

    bool closes = true;
    int requests = 0;
};

// Real documents of the session layer, opened from a WAV file.
class SessionHandleAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
        std::filesystem::create_directories(temp.file("work"));
        SessionEnvironment environment;
        environment.tempFolder = temp.file("work").string();
        environment.cacheFolder = &cacheFolder;
        engine.createImplementation(std::make_unique<SessionFactory>(engine, environment),
            std::make_unique<RemoteTest::SilentAudioFactory>());
        path = temp.file("take.wav");
        TestSupport::writeWav(
            path, std::vector<float>(2 * 48000, 0.25f), 2, 48000, TestSupport::SampleFormat::Pcm16);
        session = openFileInNewWindow(engine, path.string(), nullptr);
        ASSERT_NE(session, nullptr);
    }
    void TearDown() override { engine.shutdown(); }

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    AppEngine engine { false, false };
    std::filesystem::path path;
    SessionHandle* session = nullptr;
    SessionHandleAccess access;
};

TEST_F(SessionHandleAccessTest, FactsOfAnOpenedFile)
{
    const RemoteSessionAccess::Facts facts = access.facts(*session);
    EXPECT_EQ(facts.displayName, "take.wav");
    EXPECT_EQ(QFileInfo(facts.path).canonicalFilePath(),
        QFileInfo(QString::fromStdString(path.string())).canonicalFilePath());
    EXPECT_FALSE(facts.isModified);
    EXPECT_FALSE(facts.isProject);
    EXPECT_DOUBLE_EQ(facts.durationSec, 1.0);
    EXPECT_EQ(facts.numChannels, 2);
    EXPECT_FALSE(facts.hasOwnEggAudioDelay);
    EXPECT_EQ(facts.eggAudioDelayMs, engine.getOptions().eggDisplaySettings.eggAudioDelay);
    EXPECT_FALSE(facts.placement.has_value());
}

TEST_F(SessionHandleAccessTest, TheEggDelayBecomesTheFilesOwnAndGoesAgain)
{
    access.setEggAudioDelay(*session, 3.5);
    RemoteSessionAccess::Facts facts = access.facts(*session);
    EXPECT_TRUE(facts.hasOwnEggAudioDelay);
    EXPECT_EQ(facts.eggAudioDelayMs, 3.5);
    EXPECT_TRUE(facts.isModified);
    access.clearEggAudioDelay(*session);
    facts = access.facts(*session);
    EXPECT_FALSE(facts.hasOwnEggAudioDelay);
    EXPECT_EQ(facts.eggAudioDelayMs, engine.getOptions().eggDisplaySettings.eggAudioDelay);
}

TEST_F(SessionHandleAccessTest, AWindowWithoutAViewClosesInTheEngine)
{
    RemoteEngineCommands commands(&engine, "Tonaspect Video", "6.0.2.10487", {});
    JsonRpcDispatcher dispatcher;
    commands.registerInto(dispatcher);
    EXPECT_EQ(access.closeWindow(*session), RemoteSessionAccess::CloseOutcome::NoWindow);
    const int id = session->windowId();
    const auto reply = dispatcher.dispatch(RemoteTest::request("session.close", 1, { { "session", id } }));
    EXPECT_EQ(reply->value("result").toObject(), QJsonObject({ { "session", id }, { "closed", true } }));
    EXPECT_EQ(engine.lookupSessionRecord(id), nullptr);
}

TEST_F(SessionHandleAccessTest, AWindowWithAViewClosesThroughItsView)
{
    ClosingView view;
    session->setViewListener(&view);
    view.closes = false;
    EXPECT_EQ(access.closeWindow(*session), RemoteSessionAccess::CloseOutcome::Refused);
    view.closes = true;
    EXPECT_EQ(access.closeWindow(*session), RemoteSessionAccess::CloseOutcome::Closed);
    EXPECT_EQ(view.requests, 2);
    session->setViewListener(nullptr);
}

TEST_F(SessionHandleAccessTest, AppliedTimesReachTheWindow)
{
    RemoteSessionAccess::View view = access.facts(*session).view;
    view.playbackSec = 0.5;
    view.selectionStartSec = 0.25;
    view.selectionEndSec = 0.75;
    access.applyView(*session, view, RemoteSessionAccess::ApplyTimes);
    EXPECT_EQ(session->playbackCursor(), 24000);
    EXPECT_EQ(session->selection(), FrameRange(12000, 36000));
    EXPECT_FALSE(access.facts(*session).isModified);
}

} // namespace
