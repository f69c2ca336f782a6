/*
 * Checks how a file format record is read from and written to XML attributes and "Channel"
 * children. Most tests send a record through the two text helpers and compare what comes back,
 * which covers defaults, range limits and values that are left out when unset. Reading normally
 * replaces the whole record; a static merge flag changes that, so the test that sets it must clear
 * it again.
 */
#include "AudioFiles/Formats/FileFormatData.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FileFormatData readText(const std::string& xml)
{
    const XmlDocument document = XmlDocument::parse(xml.data(), xml.size());
    FileFormatData data;
    data.readFromElement(document.root());
    return data;
}

// Writes into a fresh "File" root, so the text holds only what the record itself adds and can go
// straight back into readText.
std::string writeText(const FileFormatData& data)
{
    XmlDocument document("File");
    XmlElement root = document.root();
    data.writeToElement(root);
    return root.toText();
}

// The written "Channel" children as "role:selected " items ("-" for no attribute).
std::string writtenChannels(const FileFormatData& data)
{
    XmlDocument document("File");
    XmlElement root = document.root();
    data.writeToElement(root);
    std::string text;
    for (const XmlElement& channel : root.firstChild("Channels").children()) {
        // Looking at the attribute itself tells a missing "selected" from one with a value, which
        // the expected strings rely on.
        const XmlAttribute selected = channel.attribute("selected");
        text += channel.attribute("role").value() + ":" + (selected ? selected.value() : "-") + " ";
    }
    return text;
}

TEST(FileFormatDataTest, FreshRecordWritesOnlyTheChannelType)
{
    const FileFormatData data;
    const XmlDocument document = [&] {
        XmlDocument d("File");
        XmlElement root = d.root();
        data.writeToElement(root);
        return d;
    }();
    const auto attributes = document.root().attributes();
    // Delay, rotation, mirroring and channels are unset in a fresh record and so are left out; the
    // channel type is written even at its default of 7.
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(attributes[0].name(), "channelType");
    EXPECT_EQ(attributes[0].value(), "7");
    EXPECT_TRUE(document.root().children().empty());
}

TEST(FileFormatDataTest, ChannelTypeValues)
{
    // Values outside the range, 9 and -1, fall back to 7, as does a missing attribute. Text is
    // read up to the first character that is no digit: " 2x" gives 2, and "abc" has no number and
    // gives 0, not the default.
    const struct {
        const char* attribute;
        uint32_t expected;
    } cases[] = {
        { R"(channelType="3")", 3 },
        { R"(channelType="9")", 7 },
        { R"(channelType="-1")", 7 },
        { R"(channelType=" 2x")", 2 },
        { R"(channelType="abc")", 0 },
        { "", 7 },
    };
    for (const auto& c : cases) {
        const FileFormatData data = readText(std::string("<File ") + c.attribute + "/>");
        EXPECT_EQ(data.channelType, c.expected) << c.attribute;
    }
}

TEST(FileFormatDataTest, MissingChannelTypeStaysWhenMerging)
{
    const std::string xml = "<File/>";
    const XmlDocument document = XmlDocument::parse(xml.data(), xml.size());
    FileFormatData data;
    data.setChannelType(Stereo);
    // Without the flag a missing attribute would set the type to 7, as the last case of the test
    // above shows. With it, Stereo survives.
    LoadableFromXML::s_mergeFlag = true;
    data.readFromElement(document.root());
    // The flag is static and would turn every later read in this process into a merge.
    LoadableFromXML::s_mergeFlag = false;
    EXPECT_EQ(data.channelType, static_cast<uint32_t>(Stereo));
}

TEST(FileFormatDataTest, AudioEggLayoutWithoutRolesGetsTheLayoutsRoles)
{
    // Type 4 comes without a "Channels" element, so both roles have to be derived from the type
    // alone.
    const FileFormatData data = readText(R"(<File channelType="4"/>)");
    ASSERT_EQ(data.roles.count(), 2);
    EXPECT_EQ(data.roles.roleAt(0), Audio);
    EXPECT_EQ(data.roles.roleAt(1), Egg);

    const FileFormatData back = readText(writeText(data));
    EXPECT_EQ(back.roles, data.roles);
    // The layout's audio side is the selection: the left channel only.
    EXPECT_EQ(back.selectedChannels, 1u);
    // The derived roles are written out as if they had been given, with the selection on the audio
    // channel only.
    EXPECT_EQ(writtenChannels(data), "audio:1 egg:- ");
}

TEST(FileFormatDataTest, ChannelsDescribedOneByOneRoundTrip)
{
    // The "Other" element is skipped and takes no channel position. The last channel has no role
    // but still counts, as Unassigned at index 2.
    const FileFormatData data = readText(R"(<File channelType="7"><Channels>)"
                                         R"(<Channel role="audio" selected="1"/><Other/>)"
                                         R"(<Channel role="egg"/><Channel selected="1"/>)"
                                         R"(</Channels></File>)");
    ASSERT_EQ(data.roles.count(), 3);
    EXPECT_EQ(data.roles.roleAt(0), Audio);
    EXPECT_EQ(data.roles.roleAt(1), Egg);
    EXPECT_EQ(data.roles.roleAt(2), Unassigned);
    // The selection is a bit mask by channel index: channels 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(data.selectedChannels, 5u);

    // An unassigned channel is still written, with nothing as its role, because dropping it would
    // shift the channels after it and their selection bits.
    EXPECT_EQ(writtenChannels(data), "audio:1 egg:- :1 ");
    const FileFormatData back = readText(writeText(data));
    EXPECT_EQ(back.roles, data.roles);
    EXPECT_EQ(back.selectedChannels, 5u);
}

TEST(FileFormatDataTest, OptionalValuesAreWrittenOnlyInRange)
{
    // The limits themselves are still valid: a delay of 100 and a rotation of -360 are written,
    // 100.5 and 360.5 are not. Negative delays such as -2.5 are allowed. For mirrored, 0 and 1 are
    // real values and -1 means unset.
    const struct {
        double delay;
        double rotation;
        int mirrored;
        bool delayWritten;
        bool rotationWritten;
        bool mirroredWritten;
    } cases[] = {
        { 100.0, -360.0, 0, true, true, true },
        { 100.5, 360.5, -1, false, false, false },
        { FileFormatData::kNoDelay, FileFormatData::kNoRotation, 1, false, false, true },
        { -2.5, 90.0, -1, true, true, false },
    };
    for (const auto& c : cases) {
        FileFormatData data;
        data.eggAudioDelayMs = c.delay;
        data.rotationDegrees = c.rotation;
        data.mirrored = c.mirrored;
        const std::string text = writeText(data);
        EXPECT_EQ(text.find("eggAudioDelayMs") != std::string::npos, c.delayWritten) << text;
        EXPECT_EQ(text.find("rotationDegrees") != std::string::npos, c.rotationWritten) << text;
        EXPECT_EQ(text.find("mirrored") != std::string::npos, c.mirroredWritten) << text;

        const FileFormatData back = readText(text);
        // A value that was left out comes back as its unset marker, not as the out-of-range number
        // that was put in.
        EXPECT_DOUBLE_EQ(back.eggAudioDelayMs, c.delayWritten ? c.delay : FileFormatData::kNoDelay);
        EXPECT_DOUBLE_EQ(back.rotationDegrees, c.rotationWritten ? c.rotation : FileFormatData::kNoRotation);
        EXPECT_EQ(back.mirrored, c.mirroredWritten ? c.mirrored : -1);
    }
}

TEST(FileFormatDataTest, ReadingReplacesEarlierValuesAndResetRestoresDefaults)
{
    FileFormatData data = readText(R"(<File channelType="1" eggAudioDelayMs="5" mirrored="1"/>)");
    EXPECT_DOUBLE_EQ(data.eggAudioDelayMs, 5.0);
    const std::string second = R"(<File channelType="0"/>)";
    // The second text has neither delay nor mirrored, so without the merge flag both must return
    // to unset instead of keeping 5 and 1.
    data.readFromElement(XmlDocument::parse(second.data(), second.size()).root());
    EXPECT_DOUBLE_EQ(data.eggAudioDelayMs, FileFormatData::kNoDelay);
    EXPECT_EQ(data.mirrored, -1);

    data.eggAudioDelayMs = 3;
    data.clearEggAudioDelay();
    EXPECT_DOUBLE_EQ(data.eggAudioDelayMs, FileFormatData::kNoDelay);
    data.selectedChannels = 3;
    // Both the type, 0 since the second read, and the selection must go back to those of a fresh
    // record.
    data.reset();
    EXPECT_EQ(data.channelType, 7u);
    EXPECT_EQ(data.selectedChannels, 0u);
    EXPECT_EQ(data.roles.count(), 0);
}

} // namespace
