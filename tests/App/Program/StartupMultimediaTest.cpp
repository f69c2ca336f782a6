// A start-up that needs no video leaves Qt's multimedia back end unstarted: with GStreamer its
// start scans the system's plug-ins first, which would hold up the first picture.
#include "ProgramHome.h"

#include "TestSupport/MappedFiles.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(StartupMultimedia, AStartWithoutVideoLeavesQtMultimediaUnstarted)
{
    TestSupport::TempDir files;
    std::vector<float> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * float(std::sin(0.03 * double(i)));
    const std::filesystem::path wav = files.file("vowel.wav");
    TestSupport::writeWav(wav, samples, 1, 44100, TestSupport::SampleFormat::Pcm16);

    struct Case {
        const char* name;
        QStringList args;
        std::vector<std::string> lines; // written once the start-up has ended
    };
    const Case cases[] = {
        { "no file", {}, { "completed initialization", "activating file", "System Info:" } },
        { "a WAV file", { QString::fromStdString(wav.string()) },
            { "completed initialization", "Opened '" + wav.string() + "' into document", "System Info:" } },
    };
    ProgramHome home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(home.log(1)); // the log of the run before would answer the waits
        auto program = home.startProgram(c.args);
        for (const std::string& line : c.lines)
            ASSERT_TRUE(home.waitForLog(1, line)) << line << "\n" << home.readLog(1);
        const std::vector<std::string> plugins = TestSupport::qtMultimediaPlugins(std::to_string(program->processId()));
        EXPECT_TRUE(plugins.empty()) << plugins.front();
        ASSERT_TRUE(terminateAndWait(*program));
        EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
    }
}

} // namespace
