/*
 * Runs real device scans through DeviceEnumerator and checks the lists, selections and log text
 * they leave behind. The fixture installs a small text table and opens a log in a temporary folder
 * first, because some entry names come from the table and the device report goes to the log. A
 * test typically sets the recording API or saved names on the fixture's options, scans, and reads
 * the results back from those same options. Names such as "pulse" and "Null Input" must exist on
 * the machine that runs the tests.
 */
#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Devices/RtAudioInstances.h"
#include "Core/Log/Logger.h"
#include "Core/Text/UiTextProvider.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Ids without a case give a null QString, so a text missing here shows up as an empty name in a
// list, not as an error.
class Texts : public UiTextProvider {
public:
    QString getString(int id) const override
    {
        switch (id) {
        case 97:
            return QStringLiteral("no MIDI input");
        case 98:
            return QStringLiteral("no MIDI output");
        case 191:
            return QStringLiteral("Sound Generator");
        case 219:
            return QStringLiteral("Internal software synthesizer");
        default:
            return QString();
        }
    }
    std::string translateContentName(const std::string& text) const override { return text; }
};

// Keeps the order of the list, so the tests can check positions counted from either end.
std::vector<int> kinds(const DeviceOptionsManager::DeviceList& list)
{
    std::vector<int> out;
    for (const auto& device : list)
        out.push_back(device->kind);
    return out;
}

// Compares the whole name, case included: "Monitor of Null Output" does not count as "Null
// Output".
bool listed(const DeviceOptionsManager::DeviceList& list, const QString& name)
{
    for (const auto& device : list) {
        if (device->name == name)
            return true;
    }
    return false;
}

std::vector<QString> names(const DeviceOptionsManager::DeviceList& list)
{
    std::vector<QString> out;
    for (const auto& device : list)
        out.push_back(device->name);
    return out;
}

class DeviceEnumeratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiTextProvider::install(&m_texts);
        Logger::getInstance()->open(
            QString::fromStdString(m_dir.file("test.log").string()), Logger::Message, true);
    }
    void TearDown() override
    {
        // The installed pointer refers to m_texts, which dies with the fixture, so it has to be
        // taken out here.
        UiTextProvider::install(nullptr);
        // The instances are shared by the whole process; without this the next test would start
        // with those of this one.
        RtAudioInstances::clear();
    }
    std::string log()
    {
        // Lines logged just before the call must have reached the file before it is read.
        flushLog();
        return TestSupport::readFile(m_dir.file("test.log"));
    }

    Texts m_texts;
    TestSupport::TempDir m_dir;
    DeviceOptionsManager options;
};

} // namespace

TEST_F(DeviceEnumeratorTest, RtAudioKindListsItsInputsThenTheGeneratorThenTheTap)
{
    options.audioRecordingAPI = 1;
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(true);
    const auto& inputs = options.inputDevices();
    EXPECT_TRUE(listed(inputs, QStringLiteral("Null Input")));
    EXPECT_TRUE(listed(inputs, QStringLiteral("Monitor of Null Output")));
    EXPECT_FALSE(listed(inputs, QStringLiteral("Null Output"))) << "outputs are not inputs";
    const auto k = kinds(inputs);
    // Two RtAudio inputs plus the two fixed entries at the end. The check also stops the test
    // before size() - 2 could wrap around on a short list.
    ASSERT_GE(k.size(), 4u);
    EXPECT_EQ(k[k.size() - 2], DeviceInfo::SoundGenerator);
    EXPECT_EQ(k.back(), DeviceInfo::CoreAudioTapSource);
    EXPECT_EQ(inputs.back()->name, QStringLiteral("System audio (all apps)"));
    // Written as i + 2 < size because size is unsigned. With four entries it checks 0 and 1 and
    // leaves out the generator and the tap.
    for (size_t i = 0; i + 2 < k.size(); ++i)
        EXPECT_EQ(k[i], DeviceInfo::RtAudioDevice);
    // Outputs always come from PortAudio.
    EXPECT_TRUE(listed(options.outputDevices(), QStringLiteral("pulse")));
    for (int kind : kinds(options.outputDevices()))
        EXPECT_EQ(kind, DeviceInfo::PortAudioDevice);
}

TEST_F(DeviceEnumeratorTest, PortAudioKindListsPortAudioInputsAndTapKindOnlyTheTap)
{
    options.audioRecordingAPI = 0;
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(false);
    EXPECT_TRUE(listed(options.inputDevices(), QStringLiteral("pulse")));
    const auto k = kinds(options.inputDevices());
    EXPECT_EQ(k[0], DeviceInfo::PortAudioDevice);
    EXPECT_EQ(k.back(), DeviceInfo::CoreAudioTapSource);

    // The same enumerator scans again after the API has changed, so the new lists must replace the
    // old ones: a PortAudio input left over from the first scan would fail the exact comparison
    // below.
    options.audioRecordingAPI = 3;
    enumerator.enumerateDevices(false);
    EXPECT_EQ(kinds(options.inputDevices()), std::vector<int> { DeviceInfo::CoreAudioTapSource });
    // The recording API limits the inputs alone; outputs are still found when the tap is the sole
    // input.
    EXPECT_FALSE(options.outputDevices().empty());
}

TEST_F(DeviceEnumeratorTest, AScanStartedAheadGivesTheListsOfAScanInPlace)
{
    options.audioRecordingAPI = 0;
    // Called before any enumerator exists, so the scan's work cannot depend on the options object.
    DeviceEnumerator::startPortAudioAhead();
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(false);
    // Names are copied out because the next scan replaces the device lists in the options.
    const std::vector<QString> inputs = names(options.inputDevices());
    const std::vector<QString> outputs = names(options.outputDevices());
    EXPECT_TRUE(listed(options.inputDevices(), QStringLiteral("pulse")));

    enumerator.enumerateDevices(true);
    // Whole vectors are compared, so a device that is lost, added or moved by the second scan
    // fails the test.
    EXPECT_EQ(names(options.inputDevices()), inputs);
    EXPECT_EQ(names(options.outputDevices()), outputs);
}

TEST_F(DeviceEnumeratorTest, AScanStartedAheadAndNeverAwaitedEndsWithTheProcess)
{
    // The child runs in a fresh process: the scan's thread is started after no fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs static destructors while the scan's thread may still be busy. A std::thread
    // destroyed while joinable would call std::terminate, and the child would then end by a signal
    // instead of with code 0.
    EXPECT_EXIT(
        {
            DeviceEnumerator::startPortAudioAhead();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(DeviceEnumeratorTest, SavedNamesAreSelectedAgainAfterARestart)
{
    options.audioRecordingAPI = 1;
    options.inputDevice = QStringLiteral("Monitor of Null Output");
    options.outputDevice = QStringLiteral("pulse");
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(false);
    EXPECT_EQ(options.getSelectedInputDeviceName(), QStringLiteral("Monitor of Null Output"));
    enumerator.enumerateDevices(true);
    EXPECT_EQ(options.getSelectedInputDeviceName(), QStringLiteral("Monitor of Null Output"));
    EXPECT_EQ(options.getSelectedOutputDeviceName(), QStringLiteral("pulse"));

    // No device has this name, so the selection drops to entry 0 while the saved name stays, ready
    // for the device to come back.
    options.inputDevice = QStringLiteral("Gone");
    enumerator.reenumerateAndReselect();
    EXPECT_EQ(options.getSelectedInputIndex(), 0);
    EXPECT_EQ(options.inputDevice, QStringLiteral("Gone")) << "the saved name survives";
}

TEST_F(DeviceEnumeratorTest, FirstRunChoosesTheSynthesizerAndNoMidiInput)
{
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(false);
    // With nothing saved, MIDI output takes entry 1, the synthesizer, and not entry 0, "no MIDI
    // output". MIDI input stays at its entry 0.
    EXPECT_EQ(options.getSelectedMidiOutIndex(), 1);
    EXPECT_EQ(options.getSelectedMidiOutName(), "Internal software synthesizer");
    EXPECT_EQ(options.getSelectedMidiInIndex(), 0);
    EXPECT_EQ(options.getSelectedMidiInName(), "no MIDI input");
    // Without the ALSA sequencer device there are no MIDI ports to find, so a count of zero can be
    // expected only in that case.
    if (!std::filesystem::exists("/dev/snd/seq")) {
        const std::string text = log();
        EXPECT_NE(text.find("(ports: 0)"), std::string::npos);
        EXPECT_NE(text.find("enumerateMidiInDevices took"), std::string::npos);
    }
}

TEST_F(DeviceEnumeratorTest, ReportListsEveryDeviceIndented)
{
    options.audioRecordingAPI = 1;
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(false);
    enumerator.logDevices();
    const std::string text = log();
    // The heading is part of the searched text, so this also requires Null Input to be the first
    // input listed.
    EXPECT_NE(text.find("Input Devices:\n   Null Input (Api: 3, ID: )\n"), std::string::npos);
    EXPECT_NE(text.find("   System audio (all apps) (Api: 3, ID: )\n"), std::string::npos);
    EXPECT_NE(text.find("Output Devices:\n"), std::string::npos);
    EXPECT_NE(text.find("   pulse\n"), std::string::npos);
    // Heading and both fixed entries are matched as one block, which pins their order: index 0 is
    // no output, index 1 the synthesizer.
    EXPECT_NE(text.find("Midiout Devices:\n   no MIDI output\n   Internal software synthesizer\n"),
        std::string::npos);
    EXPECT_NE(text.find("Midiin Devices:\n   no MIDI input\n"), std::string::npos);
    EXPECT_NE(text.find("Devices for RtAudio \n"), std::string::npos);
    EXPECT_NE(text.find("\nDevice Name = Monitor of Null Output\n"), std::string::npos);
    EXPECT_NE(text.find("Natively supported data formats:\n"), std::string::npos);
    EXPECT_NE(text.find("preferred sample rate: 48000\n"), std::string::npos);
}
