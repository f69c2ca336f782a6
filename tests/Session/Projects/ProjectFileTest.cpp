#include "AudioFiles/Store/DataManager.h"
#include "Core/Xml/XmlAttributes.h"
#include "Core/Xml/XmlElement.h"
#include "Session/Projects/ProjectFile.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Stands for the slider and marker records: one number in one attribute.
struct NumberRecord : LoadableFromXML {
    void readFromElement(const XmlElement& element) override
    {
        // Set before the attribute is looked up, so a read that finds none leaves -1, which
        // differs from the 0 of a record that was never read.
        value = -1;
        getAttributeInt(value, element.attribute("value"));
    }
    void writeToElement(XmlElement& element) const override
    {
        setAttributeInt(element.getOrCreateAttribute("value"), value);
    }
    int value = 0;
};

// Returns the names in document order, so a comparison with a list checks the order of the
// children too.
std::vector<std::string> childNames(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // Drops a UTF-8 byte order mark, three bytes long, so that the parser starts at the markup.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        content.erase(0, 3);
    const XmlDocument document = XmlDocument::parse(content.data(), content.size());
    std::vector<std::string> names;
    for (const XmlElement& child : document.root().children())
        names.push_back(child.name());
    return names;
}

class ProjectFileTest : public ::testing::Test {
protected:
    std::string path() const { return temp.file("project.xml").string(); }
    // Opening the stream truncates the file, so each case of a loop replaces the text of the one
    // before.
    void writeText(const std::string& text) const { std::ofstream(path()) << text; }

    TestSupport::TempDir temp;
    DataManager audio { nullptr };
    NumberRecord sliders;
};

} // namespace

TEST_F(ProjectFileTest, WritesOnlyTheChildrenItHasRecordsFor)
{
    audio.resetToFile(1, 48000);
    struct Case {
        const char* name;
        bool video;
        bool reference;
        int64_t capturedAt;
        std::vector<std::string> children;
    };
    // Video adds two children and the reference track three, all ahead of the placements. The view
    // is written last, and only when its capture time is not 0: the second case has 5 and gets it,
    // the third has 0 and does not.
    const Case cases[] = {
        { "audio only, view not captured", false, false, 0, { "Media", "AudioData", "Sliders", "StreamPlacements", "Tracks" } },
        { "audio only, captured view", false, false, 5,
            { "Media", "AudioData", "Sliders", "StreamPlacements", "Tracks", "FileView" } },
        { "video and reference track", true, true, 0,
            { "Media", "AudioData", "Sliders", "VideoData", "VideoMedia", "ReferenceAudioData",
                "ReferenceAudioMedia", "ReferenceAudioFormat", "StreamPlacements", "Tracks" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the project file, which keeps pointers to them while it saves.
        DataManager video(nullptr);
        DataManager reference(nullptr);
        ProjectFile file(audio, sliders, nullptr);
        file.videoData = c.video ? &video : nullptr;
        file.referenceData = c.reference ? &reference : nullptr;
        file.view.capturedAt = c.capturedAt;
        // Filled in every case, though no expected list has a child for it: these media must not
        // reach the file.
        file.externalMedia.loadedFile = 3;
        file.saveToFile(path());
        EXPECT_EQ(childNames(path()), c.children);
    }
}

TEST_F(ProjectFileTest, ReadsBackPlacementsTracksViewAndEditList)
{
    audio.resetToFile(1, 48000);
    sliders.value = 7;
    ProjectFile file(audio, sliders, nullptr);
    file.media.samplingRate = 48000;
    // A negative placement checks that the sign survives, and the two track masks differ so that a
    // mix-up between them would show.
    file.primaryPlacement = -120;
    file.referencePlacement = 4800;
    file.visibleTracks = 3;
    file.activeTracks = 1;
    file.view.capturedAt = 99;
    file.view.timelineStartSec = 1.5;
    file.saveToFile(path());

    // Fresh objects, so the values checked below can only have come from the file.
    DataManager readAudio(nullptr);
    NumberRecord readSliders;
    ProjectFile back(readAudio, readSliders, nullptr);
    ASSERT_TRUE(back.loadFromFile(path()));
    EXPECT_EQ(readAudio.endFrame(), 48000);
    EXPECT_EQ(readSliders.value, 7);
    EXPECT_EQ(back.media.samplingRate, 48000);
    // Neither object had this flag set by the test; it is read from the placements that the save
    // wrote.
    EXPECT_TRUE(back.placementsSaved);
    EXPECT_EQ(back.primaryPlacement, -120);
    EXPECT_EQ(back.referencePlacement, 4800);
    EXPECT_TRUE(back.tracksPresent);
    EXPECT_EQ(back.visibleTracks, 3u);
    EXPECT_EQ(back.activeTracks, 1u);
    EXPECT_EQ(back.view.capturedAt, 99);
    EXPECT_DOUBLE_EQ(back.view.timelineStartSec, 1.5);
}

TEST_F(ProjectFileTest, MissingPartsReadAsTheirDefaults)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // In the second case the placements say they were not saved, and the markers element has no
    // record to go to, as the constructor gets null for it; loading must still succeed.
    const Case cases[] = {
        { "nothing but the root", "<TonaspectProject releaseVersion=\"7\"/>" },
        { "placements not saved, markers without a record",
            "<TonaspectProject releaseVersion=\"7\"><StreamPlacements saved=\"0\" primary=\"5\"/>"
            "<Markers value=\"4\"/></TonaspectProject>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(c.text);
        ProjectFile file(audio, sliders, nullptr);
        // These fields start away from their defaults, so the checks below fail if loading merely
        // leaves them alone.
        file.placementsSaved = true;
        file.tracksPresent = true;
        file.visibleTracks = 3;
        file.view.capturedAt = 12;
        ASSERT_TRUE(file.loadFromFile(path()));
        EXPECT_FALSE(file.placementsSaved);
        EXPECT_FALSE(file.tracksPresent);
        EXPECT_EQ(file.visibleTracks, 0u);
        EXPECT_EQ(file.view.capturedAt, 0) << "the view goes back to its defaults";
        // The slider record is read even though its child is absent. Had the read been skipped,
        // the first case would still find 0 here.
        EXPECT_EQ(sliders.value, -1) << "a missing child reads as an empty element";
    }
}

TEST_F(ProjectFileTest, RetiredSecondTrackMediaAreReadButNeverWritten)
{
    writeText("<TonaspectProject releaseVersion=\"7\"><ExternalAudioMedia loadedFile=\"2\">"
              "<File fileNumber=\"2\" path=\"media/old.wav\"/></ExternalAudioMedia></TonaspectProject>");
    ProjectFile file(audio, sliders, nullptr);
    ASSERT_TRUE(file.loadFromFile(path()));
    ASSERT_EQ(file.externalMedia.entries.size(), 1u);
    EXPECT_EQ(file.externalMedia.entries[0].path, "media/old.wav");
    // The entry is still in memory when the file is written over, so its absence afterwards is due
    // to the writing and not to an empty list.
    file.saveToFile(path());
    const auto names = childNames(path());
    EXPECT_EQ(std::count(names.begin(), names.end(), "ExternalAudioMedia"), 0);
}
