// A singer opens a 48 kHz recording, empties it with Edit > Delete All and saves it as a project.
// The project names the document's rate, 48 kHz; closed and opened again, the document is at
// 48 kHz: Reinsert Silence of 2.345 s makes 112,560 frames, and File > Export Audio writes them
// at 48 kHz, as libsndfile reads the file.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QJsonObject>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class EmptiedDocumentProject : public FileDialogsProgramTest {
protected:
    void SetUp() override
    {
        FileDialogsProgramTest::SetUp();
        // A new document would be at 44.1 kHz; Reinsert Silence inserts 2.345 s; Export Audio
        // writes the edited document, whole, as 16-bit WAV.
        writeUserSettings("  <DeviceOptions inputSamplingRate2=\"44100\" />\n"
                          "  <Options insertSilenceLength=\"2.345\" />\n"
                          "  <AudioExport format=\"0\" contentMode=\"0\" range=\"2\" bitDepth=\"16\" />\n");
    }

    int sampleRate() { return remote.result("session.get").value("sampleRate").toInt(); }
};

TEST_F(EmptiedDocumentProject, KeepsItsRateWhenOpenedAgain)
{
    const std::string path = writeRecording("voice48.wav", TestSupport::sine(220.0, 48000, 48000, 0.5));
    ASSERT_EQ(TestSupport::readSound(path).sampleRate, 48000);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("voice48.wav - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_TRUE(triggerAction("ID_EDIT_CLEAR_ALL"));
    ASSERT_TRUE(
        waitUntil([&] { return remote.result("session.get").value("durationSec").toDouble(-1.0) == 0.0; },
            Deadlines::reaction))
        << remote.lastReply();
    EXPECT_EQ(sampleRate(), 48000);

    const fs::path project = world().folder() / "emptied.tqproj";
    const QJsonObject saved
        = remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } });
    ASSERT_FALSE(saved.isEmpty()) << remote.lastReply();
    const std::string xml = TestSupport::readFile(project / "project.xml");
    const size_t media = xml.find("<Media ");
    ASSERT_NE(media, std::string::npos) << xml;
    EXPECT_NE(
        xml.substr(media, xml.find('>', media) - media).find("samplingRate=\"48000\""), std::string::npos)
        << xml;

    // Closed, so that the project opens afresh.
    ASSERT_FALSE(remote.result("file.new").isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("session.close", { { "session", saved.value("session").toInt() } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(
        remote.result("file.open", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(noMessageBox());
    EXPECT_EQ(sampleRate(), 48000) << remote.lastReply();

    ASSERT_TRUE(triggerAction("ID_EDIT_REINSERTSILENCE"));
    const fs::path exported = world().folder() / "silence.wav";
    ASSERT_TRUE(exportThroughTheDialog(exported, ExportRoute::TypedFields));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(exported); }, Deadlines::reaction)) << describeWindows();
    ASSERT_TRUE(noMessageBox());
    const TestSupport::WavContents written = TestSupport::readSound(exported);
    EXPECT_EQ(written.sampleRate, 48000);
    ASSERT_GT(written.channels, 0);
    EXPECT_EQ(written.samples.size() / size_t(written.channels), 112560u);
}

} // namespace
