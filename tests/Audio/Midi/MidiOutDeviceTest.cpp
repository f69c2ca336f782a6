/*
 * Checks MIDI output at two levels: the base device's record of notes and bends with its
 * conversion from cents, and the port device's byte encoding and sending. The two cases that
 * depend on the ALSA sequencer complement each other, so a machine runs one and skips the other.
 * Where the sequencer exists, a virtual input is opened first, then found among the output ports,
 * and the messages are read back from it.
 */
#include "Audio/Midi/MidiOutDevice.h"
#include "Audio/Midi/RtMidiOutDevice.h"
#include "Audio/Midi/SharedMidiPorts.h"
#include "Core/Log/Logger.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <RtMidi.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

// A device that keeps the records, as the synthesizer does, and remembers its last bend.
class TrackingDevice : public MidiOutDevice {
public:
    TrackingDevice() { trackNotes = true; }
    void pitchBend(int channel, int value) override
    {
        // pitchBendCents arrives here through the virtual call, which exposes the converted value;
        // passing it on keeps the base class's record per channel.
        lastBend = value;
        MidiOutDevice::pitchBend(channel, value);
    }
    // Lies outside the 14-bit bend range, so a bend that never arrives cannot pass for an expected
    // 0.
    int lastBend = 99999;
};

bool hasSequencer()
{
    return std::filesystem::exists("/dev/snd/seq");
}

} // namespace

// Notes are keyed by channel and number: striking 0/60 twice leaves one entry, which with 3/64
// makes 2. A single note-off removes it, and the one for 61, which is not sounding, changes
// nothing.
TEST(MidiOutDeviceTest, TracksSoundingNotesAcrossChannels)
{
    TrackingDevice device;
    device.noteOn(0, 60, 100);
    device.noteOn(0, 60, 90);
    device.noteOn(3, 64, 100);
    EXPECT_EQ(device.soundingNotes.size(), 2u);
    device.noteOff(0, 60);
    device.noteOff(0, 61);
    EXPECT_EQ(device.soundingNotes.size(), 1u);
    device.noteOn(0, 62, 100);
    device.allSoundOff(5);
    EXPECT_TRUE(device.soundingNotes.empty()) << "all-sound-off forgets the notes of every channel";
}

TEST(MidiOutDeviceTest, WithoutTrackingNothingIsRecorded)
{
    MidiOutDevice device;
    device.noteOn(0, 60, 100);
    device.pitchBend(2, 100);
    EXPECT_TRUE(device.soundingNotes.empty());
    EXPECT_TRUE(device.channelPitchBends.empty());
}

TEST(MidiOutDeviceTest, PitchBendsAreKeptPerChannelAndCloseForgetsThem)
{
    TrackingDevice device;
    device.open(0);
    device.pitchBend(15, -300);
    ASSERT_EQ(device.channelPitchBends.size(), 16u);
    EXPECT_EQ(device.channelPitchBends[15], -300);
    device.noteOn(1, 70, 80);
    device.close();
    EXPECT_FALSE(device.isOpen);
    EXPECT_TRUE(device.soundingNotes.empty());
    // Closing zeroes the bends but keeps the 16 entries, whereas a device that does not track has
    // an empty list.
    EXPECT_EQ(device.channelPitchBends, std::vector<int>(16, 0));
}

TEST(MidiOutDeviceTest, CentsBecomeBendValues)
{
    // 200 cents is the full bend: 50 / 200 * 8191 = 2047.75, rounded to 2048. The last two rows
    // lie just either side of a half, at about 0.4997 and 0.5037.
    const struct {
        float cents;
        int value;
    } cases[] = { { 50.0f, 2048 }, { -50.0f, -2048 }, { 0.0f, 0 }, { 200.0f, 8191 }, { -200.0f, -8191 },
        { 0.0122f, 0 }, { 0.0123f, 1 } };
    for (const auto& c : cases) {
        TrackingDevice device;
        device.pitchBendCents(0, c.cents);
        EXPECT_EQ(device.lastBend, c.value) << c.cents;
    }
}

TEST(MidiOutDeviceTest, PitchBendBytesAreCentredLowBitsFirst)
{
    // The value is raised by 8192 and split into 7-bit halves: 2048 gives 10240 = 80 * 128 + 0, so
    // low 0x00 and high 0x50.
    const struct {
        int value;
        unsigned char low;
        unsigned char high;
    } cases[] = { { 0, 0x00, 0x40 }, { 8191, 0x7F, 0x7F }, { -8192, 0x00, 0x00 }, { 2048, 0x00, 0x50 },
        { -1, 0x7F, 0x3F } };
    for (const auto& c : cases) {
        const auto bytes = RtMidiOutDevice::pitchBendBytes(c.value);
        EXPECT_EQ(bytes[0], c.low) << c.value;
        EXPECT_EQ(bytes[1], c.high) << c.value;
    }
}

TEST(MidiOutDeviceTest, ProgramChangeIsTwoBytes)
{
    unsigned char bytes[3] {};
    // The channel is merged into the status byte, and the result is the number of bytes to send.
    EXPECT_EQ(RtMidiOutDevice::encodeMessage(0xC0, 3, 40, 0, bytes), 2);
    EXPECT_EQ(bytes[0], 0xC3);
    EXPECT_EQ(bytes[1], 0x28);
    EXPECT_EQ(RtMidiOutDevice::encodeMessage(0x90, 9, 60, 127, bytes), 3);
    EXPECT_EQ(bytes[0], 0x99);
    EXPECT_EQ(bytes[2], 127);
}

TEST(MidiOutDeviceTest, WithoutASequencerThePortDeviceIsInertAndTheFailureLogged)
{
    if (hasSequencer())
        GTEST_SKIP() << "this machine has an ALSA sequencer; the no-sequencer path cannot be shown";
    TestSupport::TempDir dir;
    Logger::getInstance()->open(QString::fromStdString(dir.file("midi.log").string()), Logger::Message, true);
    EXPECT_EQ(sharedMidiOut(), nullptr);
    EXPECT_EQ(sharedMidiIn(), nullptr);
    RtMidiOutDevice device;
    EXPECT_EQ(device.getPortCount(), 0);
    device.open(0);
    EXPECT_FALSE(device.isOpen);
    device.noteOn(0, 60, -1);
    device.pitchBend(0, 100);
    EXPECT_TRUE(device.soundingNotes.empty());
    flushLog();
    const std::string log = TestSupport::readFile(dir.file("midi.log"));
    EXPECT_NE(log.find("(Error)"), std::string::npos);
    EXPECT_NE(log.find("sequencer"), std::string::npos);
}

TEST(MidiOutDeviceTest, PortDeviceOpensAndSendsThroughTheSequencer)
{
    if (!hasSequencer())
        GTEST_SKIP() << "no ALSA sequencer (/dev/snd/seq missing): MIDI ports cannot be opened here";
    RtMidiIn* in = sharedMidiIn();
    ASSERT_NE(in, nullptr);
    // Must exist before the ports are listed below, or the search cannot find it.
    in->openVirtualPort("Tonaspect test input");
    in->ignoreTypes(false, false, false);
    RtMidiOutDevice device;
    int port = -1;
    for (int i = 0; i < device.getPortCount(); ++i) {
        if (sharedMidiOut()->getPortName(static_cast<unsigned>(i)).find("Tonaspect test input")
            != std::string::npos)
            port = i;
    }
    ASSERT_NE(port, -1);
    device.open(port);
    ASSERT_TRUE(device.isOpen);
    device.programChange(3, 40);
    // Note 128 is out of range and must send nothing; otherwise it would take the second place in
    // the received list. The velocity of -1 on the next note goes out as 127.
    device.noteOn(0, 128, 100);
    device.noteOn(0, 60, -1);
    std::vector<unsigned char> message;
    std::vector<std::vector<unsigned char>> received;
    // getMessage does not wait and leaves the vector empty when nothing has come, so this polls
    // for about a second at most.
    for (int tries = 0; tries < 200 && received.size() < 2; ++tries) {
        in->getMessage(&message);
        if (message.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        else
            received.push_back(message);
    }
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], (std::vector<unsigned char> { 0xC3, 0x28 }));
    EXPECT_EQ(received[1], (std::vector<unsigned char> { 0x90, 60, 127 }));
    device.close();
    releaseSharedMidiIn();
}
