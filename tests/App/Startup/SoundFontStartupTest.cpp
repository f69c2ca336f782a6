#include "App/Startup/SoundFontStartup.h"

#include "Audio/Midi/PreparedSynth.h"
#include "Audio/Midi/SoundFontFiles.h"
#include "TestSupport/IsolatedSettings.h"
#include "TestSupport/TempDir.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString packagedFont = QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");

// The data folders that the search looks in, below a temp folder, for the test's lifetime.
class DataFolders {
public:
    explicit DataFolders(const std::filesystem::path& top)
    {
        for (const char* name : { "XDG_DATA_HOME", "XDG_DATA_DIRS" })
            m_saved.emplace_back(name, qgetenv(name));
        std::filesystem::create_directories(top / "home");
        std::filesystem::create_directories(top / "system/sounds/sf2");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((top / "home").string()));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((top / "system").string()));
    }
    ~DataFolders()
    {
        for (const auto& [name, value] : m_saved) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

struct Case {
    const char* name;
    bool fontInstalled;
    double synthRate;
    // A synthesizer with the font is offered while the callback runs.
    bool offered;
};

class SoundFontStartupTest : public testing::TestWithParam<Case> { };

// The search (and, for the software synthesizer with a good file, the load) runs on a pool thread;
// the callback runs on the main thread with the location applied and, when a synthesizer was
// loaded, with it on offer for the device that the callback opens. An offer left then goes.
TEST_P(SoundFontStartupTest, OffersTheLoadedSynthesizerWhileTheCallbackRuns)
{
    const Case& c = GetParam();
    if (c.fontInstalled)
        ASSERT_TRUE(QFileInfo::exists(packagedFont)) << "the fluid-soundfont-gm package is not installed";
    TestSupport::IsolatedSettings settings;
    TestSupport::TempDir dir;
    const DataFolders folders(dir.path());
    const auto installed = dir.path() / "system/sounds/sf2/FluidR3_GM.sf2";
    if (c.fontInstalled)
        std::filesystem::create_symlink(packagedFont.toStdString(), installed);
    soundFontPath.clear();
    soundFontVerified = false;

    QEventLoop loop;
    int calls = 0;
    bool offeredThen = false;
    SoundFontStartup startup(c.synthRate, [&] {
        ++calls;
        EXPECT_EQ(soundFontVerified, c.fontInstalled);
        if (c.fontInstalled)
            EXPECT_EQ(soundFontPath, QString::fromStdString(installed.string()));
        FluidSynthHandles synth = PreparedSynth::take(soundFontPath, c.synthRate);
        offeredThen = synth.soundFontId != -1;
        // Put back, as a device that is not opened now leaves it.
        if (synth.synth)
            PreparedSynth::offer(soundFontPath, c.synthRate, synth);
        loop.quit();
    });
    startup.start();
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(calls, 1) << "the search did not end in two minutes";
    EXPECT_EQ(offeredThen, c.offered);
    EXPECT_EQ(PreparedSynth::take(soundFontPath, c.synthRate).synth, nullptr)
        << "an offer outlived the callback";
}

const Case cases[] = {
    { "SynthesizerWithTheFont", true, 48000.0, true },
    { "AnotherMidiOutput", true, 0.0, false },
    { "NoGoodFont", false, 48000.0, false },
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundFontStartupTest, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A start-up that ends before its search has been answered releases the synthesizer loaded for it.
TEST(SoundFontStartup, EndingBeforeTheAnswerReleasesTheLoadedSynthesizer)
{
    ASSERT_TRUE(QFileInfo::exists(packagedFont)) << "the fluid-soundfont-gm package is not installed";
    TestSupport::IsolatedSettings settings;
    TestSupport::TempDir dir;
    const DataFolders folders(dir.path());
    std::filesystem::create_symlink(
        packagedFont.toStdString(), dir.path() / "system/sounds/sf2/FluidR3_GM.sf2");
    bool called = false;
    {
        SoundFontStartup startup(48000.0, [&] { called = true; });
        startup.start();
    }
    // The leak check of the test run tells a synthesizer that was not released.
    EXPECT_FALSE(called);
}

} // namespace
