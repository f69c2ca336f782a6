/*
 * Checks how the user settings are loaded over built-in defaults and saved again, using real files
 * in a temporary folder. The fixture registers three small parts with a UserSettingsFile and loads
 * the defaults into them; each test then calls loadUserFile() and save() and compares the parts'
 * values with the text on disk. The load result decides what the next save does: after Unreadable,
 * the file found is first kept aside. A save that fails must leave the previous file as it was.
 */
#include "App/Settings/UserSettingsFile.h"

#include "Core/Xml/XmlElement.h"
#include "TestSupport/TempDir.h"

#include <QFile>
#include <QStringEncoder>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class Part : public LoadableFromXML {
public:
    explicit Part(std::string name)
        : m_name(std::move(name))
    {
    }
    void readFromElement(const XmlElement& element) override { value = element.attribute("v").value(); }
    void writeToElement(XmlElement& element) const override { element.setAttribute("v", value); }
    std::string elementName() const override { return m_name; }

    std::string value;

private:
    std::string m_name;
};

// Read from the settings but never stored, as a preset table is.
class ReadOnlyPart : public Part {
public:
    using Part::Part;
    // Affects saving alone: the part is still filled from the defaults and from a user file that
    // holds its element.
    bool isWritable() const override { return false; }
};

// Each part has a value of its own here, so a test can tell a default from a value read out of the
// user file.
constexpr const char* kDefaults
    = R"(<TonalrixSurveyor releaseVersion="7"><Options v="default"/><Freq v="f"/><Table v="built-in"/></TonalrixSurveyor>)";

class UserSettingsFileTest : public testing::Test {
protected:
    // The parts are registered before loadDefaults(), so that the defaults have objects to go to.
    // Each test thus starts with the default values already in the parts.
    UserSettingsFileTest()
        : file(QString::fromStdString(temp.path().string()) + QStringLiteral("/"))
    {
        file.document().addElement(&options);
        file.document().addElement(&freq);
        file.document().addElement(&table);
        file.loadDefaults(QByteArray(kDefaults));
    }

    std::string onDisk() { return TestSupport::readFile(file.path().toStdString()); }

    // Declared before file, whose construction needs the folder's path. The parts also come before
    // file, so they are destroyed after the document that holds their addresses.
    TestSupport::TempDir temp;
    Part options { "Options" };
    Part freq { "Freq" };
    ReadOnlyPart table { "Table" };
    UserSettingsFile file;
};

TEST_F(UserSettingsFileTest, MissingFileKeepsDefaultsAndFirstSaveMakesATag)
{
    EXPECT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Missing);
    EXPECT_EQ(options.value, "default");
    options.value = "changed";
    ASSERT_TRUE(file.save(nullptr));
    const std::string text = onDisk();
    EXPECT_NE(text.find(R"(<Freq v="f" />)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<Options v="changed" />)"), std::string::npos) << text;
    // Options was registered first, yet Freq is written first because F sorts before O.
    EXPECT_LT(text.find("<Freq"), text.find("<Options")) << "parts in the byte order of their names";
    EXPECT_FALSE(file.tag().empty());
    // The file had no tag to take over, so the save made one, and the copy in memory must be the
    // one written.
    EXPECT_NE(text.find(file.tag()), std::string::npos);
}

TEST_F(UserSettingsFileTest, APartThatIsNotWrittenStaysOutOfTheFileAndAFileThatHoldsItStillReads)
{
    EXPECT_EQ(table.value, "built-in");
    ASSERT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Missing);
    ASSERT_TRUE(file.save(nullptr));
    EXPECT_EQ(onDisk().find("<Table"), std::string::npos) << onDisk();
    EXPECT_NE(onDisk().find(R"(<Options v="default" />)"), std::string::npos) << onDisk();

    // A file that holds the part (one written before) still reads; the next save leaves it out.
    TestSupport::writeFile(file.path().toStdString(),
        R"(<TonalrixSurveyor releaseVersion="7"><Options v="mine"/><Table v="written"/></TonalrixSurveyor>)");
    ASSERT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
    EXPECT_EQ(table.value, "written");
    // Changed after the read, so that even a value differing from both the file and the defaults
    // is not written.
    table.value = "changed";
    ASSERT_TRUE(file.save(nullptr));
    EXPECT_EQ(onDisk().find("<Table"), std::string::npos) << onDisk();
    EXPECT_NE(onDisk().find(R"(<Options v="mine" />)"), std::string::npos) << onDisk();
}

TEST_F(UserSettingsFileTest, ReadsTheUserFileOverTheDefaultsAndKeepsItsTag)
{
    TestSupport::writeFile(file.path().toStdString(),
        R"(<TonalrixSurveyor releaseVersion="7" tag="{t}"><Options v="mine"/></TonalrixSurveyor>)");
    EXPECT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
    EXPECT_EQ(options.value, "mine");
    // The user file has no Freq element, so the default stays: a user file overrides part by part
    // and does not reset the rest.
    EXPECT_EQ(freq.value, "f");
    ASSERT_TRUE(file.save(nullptr));
    EXPECT_EQ(file.tag(), "{t}");
}

TEST_F(UserSettingsFileTest, IsWrittenAsUtf8WithTheByteOrderMarkAndReadInEachEncoding)
{
    // The two escaped bytes are the UTF-8 form of one letter. The escape ends at the n because
    // that is not a hexadecimal digit; a letter from a to f there would be taken into it.
    options.value = "S\xC3\xA4ngerin";
    ASSERT_TRUE(file.save(nullptr));
    const std::string saved = onDisk();
    // With a start position of 0, rfind() can match at the very beginning only, so the mark has to
    // be the first three bytes.
    ASSERT_EQ(saved.rfind("\xEF\xBB\xBF<?xml", 0), 0u) << saved.substr(0, 40);
    EXPECT_NE(saved.find("<Options v=\"S\xC3\xA4ngerin\" />"), std::string::npos) << saved;

    const QString text = QStringLiteral(
        "<?xml version=\"1.0\"?><TonalrixSurveyor releaseVersion=\"7\"><Options v=\"Tenor \u00e9t\u00e9\"/></TonalrixSurveyor>");
    struct Encoding {
        const char* name;
        QByteArray bytes;
    };
    const auto utf16 = [&](QStringConverter::Encoding encoding) {
        // The flag makes the encoder put the byte order mark in front, which is what tells the two
        // UTF-16 orders apart.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    const Encoding encodings[] = {
        { "UTF-8 with the mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8() },
        { "UTF-8 without the mark", text.toUtf8() },
        { "UTF-16 little-endian", utf16(QStringConverter::Utf16LE) },
        { "UTF-16 big-endian", utf16(QStringConverter::Utf16BE) },
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        // Cleared for each encoding, or the text read in the round before would satisfy the check.
        options.value.clear();
        TestSupport::writeFile(file.path().toStdString(), encoding.bytes.toStdString());
        QString error;
        ASSERT_EQ(file.loadUserFile(&error), UserSettingsFile::ReadResult::Loaded) << error.toStdString();
        EXPECT_EQ(options.value, "Tenor \xC3\xA9t\xC3\xA9");
    }
}

TEST_F(UserSettingsFileTest, UnreadableFileIsKeptAsideBeforeTheFirstSave)
{
    // Three ways to be unreadable: text that breaks off, a release number above the 7 of the
    // defaults, and a root element of another name.
    const std::string cases[] = {
        "<TonalrixSurveyor><Options v=\"unclosed\"",
        R"(<TonalrixSurveyor releaseVersion="8"><Options v="newer"/></TonalrixSurveyor>)",
        R"(<Other><Options v="x"/></Other>)",
    };
    for (const std::string& hostile : cases) {
        SCOPED_TRACE(hostile);
        // The round before left its copy here; removing it makes sure the copy compared below
        // comes from this round.
        QFile::remove(file.unreadablePath());
        TestSupport::writeFile(file.path().toStdString(), hostile);
        QString error;
        EXPECT_EQ(file.loadUserFile(&error), UserSettingsFile::ReadResult::Unreadable);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(options.value, "default");
        EXPECT_EQ(onDisk(), hostile) << "nothing is written before the save";
        // The first save after a failed read does two things: it puts the found file aside and
        // then writes the current values in its place.
        ASSERT_TRUE(file.save(nullptr));
        EXPECT_EQ(TestSupport::readFile(file.unreadablePath().toStdString()), hostile);
        EXPECT_NE(onDisk().find(R"(<Options v="default" />)"), std::string::npos);
        // Only the first save moves the file aside.
        ASSERT_TRUE(file.save(nullptr));
        // By now the settings file is the program's own. Moving it aside again would replace the
        // user's kept text with it.
        EXPECT_EQ(TestSupport::readFile(file.unreadablePath().toStdString()), hostile);
    }
}

TEST_F(UserSettingsFileTest, SaveCutShortByAFullDiskKeepsTheOldFile)
{
    TestSupport::writeFile(file.path().toStdString(), R"(<TonalrixSurveyor releaseVersion="7"><Options v="old"/></TonalrixSurveyor>)");
    ASSERT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
    const std::string before = onDisk();
    // The value alone is 4096 bytes, well past the limit of 1024 set below, so the write is bound
    // to fail.
    options.value = std::string(4096, 'n');

    // A file size limit stands in for a full disk: writes past it fail with EFBIG.
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default this signal ends the process. It is ignored before the limit is lowered, and its
    // handler is put back after the limit is restored, so that the failed write comes back as an
    // error.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = previous;
    // Just the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    limited.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    // The result is kept and checked later. An assertion that returned from the test at this point
    // would leave the limit in force for the whole process.
    const bool saved = file.save(&error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(error, QStringLiteral("File too large")) << "the system's reason, as the box at quit says it";
    EXPECT_EQ(onDisk(), before);
}

} // namespace
