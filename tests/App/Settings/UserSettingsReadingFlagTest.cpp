// The process-wide reading flag while "UserSettings.tsy" is read and applied: set for the parts
// the file holds, never for the built-in defaults, and cleared whichever way the read ends.
#include "App/Settings/UserSettingsFile.h"

#include "Core/Xml/XmlElement.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Remembers the flag at each read; throws while reading when told to.
class FlagProbe : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override
    {
        // Noted before the possible throw, so a read that fails is recorded as well.
        flags.push_back(s_mergeFlag);
        if (element.attribute("fail").value() == "true")
            throw std::runtime_error("refused");
    }
    std::string elementName() const override { return "Options"; }

    std::vector<bool> flags;
};

class UserSettingsReadingFlag : public testing::Test {
protected:
    // The flag is static and shared by the whole process, so it is cleared before the defaults are
    // loaded. That load makes the probe's first entry, and each test therefore begins with one
    // recorded false.
    UserSettingsReadingFlag()
        : file(QString::fromStdString(temp.path().string()) + QStringLiteral("/"))
    {
        LoadableFromXML::s_mergeFlag = false;
        file.document().addElement(&probe);
        file.loadDefaults(QByteArray(R"(<TonalrixSurveyor releaseVersion="7"><Options/></TonalrixSurveyor>)"));
    }
    // Cleared again so that a failed test cannot pass a set flag on to the next one.
    ~UserSettingsReadingFlag() override { LoadableFromXML::s_mergeFlag = false; }

    void writeUserFile(const std::string& text) { TestSupport::writeFile(file.path().toStdString(), text); }

    TestSupport::TempDir temp;
    FlagProbe probe;
    UserSettingsFile file;
};

TEST_F(UserSettingsReadingFlag, IsSetWhileTheUserFileIsAppliedAndClearedAfter)
{
    ASSERT_EQ(probe.flags, std::vector<bool> { false }) << "the built-in defaults are read without it";
    writeUserFile(R"(<TonalrixSurveyor releaseVersion="7"><Options/></TonalrixSurveyor>)");
    EXPECT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
    // The first entry is from the defaults in the constructor, the second from the user file.
    EXPECT_EQ(probe.flags, (std::vector<bool> { false, true }));
    EXPECT_FALSE(LoadableFromXML::s_mergeFlag);
}

TEST_F(UserSettingsReadingFlag, IsClearedAfterAFailedRead)
{
    // A failed read ends in one of two ways: an exception from a part passes through
    // loadUserFile() to the caller, while text that cannot be accepted is reported as Unreadable
    // with an error message. The flag has to be clear after both.
    struct Case {
        const char* name;
        const char* text;
        bool throws;
    };
    const Case cases[] = {
        { "a part that refuses its element", R"(<TonalrixSurveyor releaseVersion="7"><Options fail="true"/></TonalrixSurveyor>)",
            true },
        { "malformed XML", "<TonalrixSurveyor releaseVersion=\"7\"><Options", false },
        { "a newer release", R"(<TonalrixSurveyor releaseVersion="99"><Options/></TonalrixSurveyor>)", false },
    };
    for (const Case& c : cases) {
        writeUserFile(c.text);
        QString error;
        if (c.throws) {
            EXPECT_THROW(file.loadUserFile(&error), std::runtime_error) << c.name;
            // The last entry shows that the flag was set when the part threw, so its being clear
            // afterwards is the work of the unwinding and not a flag that was never set.
            EXPECT_EQ(probe.flags.back(), true) << c.name;
        } else {
            EXPECT_EQ(file.loadUserFile(&error), UserSettingsFile::ReadResult::Unreadable) << c.name;
            EXPECT_FALSE(error.isEmpty()) << c.name;
        }
        EXPECT_FALSE(LoadableFromXML::s_mergeFlag) << c.name;
    }
}

TEST_F(UserSettingsReadingFlag, AMissingFileLeavesItClear)
{
    EXPECT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Missing);
    EXPECT_FALSE(LoadableFromXML::s_mergeFlag);
    // The one entry is from the defaults; with no file, the probe is not read a second time.
    EXPECT_EQ(probe.flags.size(), 1u);
}

} // namespace
