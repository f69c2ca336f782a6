/*
 * Exercises loading and saving of XML-backed objects through a small record class and a small
 * schema class. Text or a file is parsed, its release version is compared with the program's own,
 * and the chosen element is then handed to readFromElement; saving runs the other way through
 * writeToElement. The release version of the last load and the merge flag are static, so they are
 * shared by all objects and outlive a single test. Failures surface as exceptions, or as a return
 * value and an error text from the more tolerant entry points, and the tests also look at what the
 * record holds afterwards.
 */
#include "Core/Xml/LoadableFromXML.h"
#include "Core/Files/IOException.h"
#include "Core/Xml/InvalidXMLException.h"
#include "Core/Log/Logger.h"
#include "Core/Xml/SchemaBase.h"
#include "Core/Text/UiTextProvider.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;

namespace {

// A record with a number, a text and "Item" children; it refuses any other child.
class Record : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override
    {
        getAttributeInt(number, element.attribute("number"));
        getAttributeString(text, element.attribute("text"));
        for (const XmlElement& child : element.children()) {
            // The throw happens while the children are being walked, so number, text and the items
            // before the refused child have already been stored.
            if (child.name() != "Item")
                throw InvalidXMLException(child, InvalidXMLException::UnexpectedElement, "");
            // Items are appended and the list is not cleared first, so a second load into the same
            // record adds to the earlier ones.
            items.push_back(child.attribute("v").value());
        }
    }
    void writeToElement(XmlElement& element) const override
    {
        setAttributeInt(element.getOrCreateAttribute("number"), number);
        // An empty text writes no attribute at all, which is why records without text are saved
        // with just the number.
        setAttributeIfNotEmpty(element, "text", text);
        for (const std::string& item : items)
            element.appendChild("Item").setAttribute("v", item);
    }
    std::string elementName() const override { return "Record"; }
    void preprocessFileText(std::string& fileText) override
    {
        if (preprocess)
            preprocess(fileText);
    }

    int number = 0;
    std::string text;
    std::vector<std::string> items;
    std::function<void(std::string&)> preprocess;
};

// Runs the action and returns the message of the InvalidXMLException it throws. Exceptions of
// other types pass through and fail the calling test.
std::string invalidXmlMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const InvalidXMLException& exception) {
        return exception.message;
    }
    // This marker makes a missing exception show up as a readable mismatch in the caller's
    // comparison.
    return "(no InvalidXMLException)";
}

class LoadableFromXMLTest : public testing::Test {
protected:
    // The flag is static, so a test that stops early while merging would otherwise change how
    // later tests read their data.
    void TearDown() override { LoadableFromXML::s_mergeFlag = false; }
    // Writes the contents into the test's temporary folder and returns the full path, which the
    // expected error messages quote.
    std::string file(const std::string& name, const std::string& contents)
    {
        writeFile(m_dir.file(name), contents);
        return m_dir.file(name).string();
    }
    TempDir m_dir;
    Record m_record;
};

} // namespace

TEST_F(LoadableFromXMLTest, EmptyTextReadsNothing)
{
    // A value other than the program's 7 shows that empty input returns before the version is
    // touched.
    LoadableFromXML::s_fileReleaseVersion = 3;
    EXPECT_FALSE(m_record.loadFromText(""));
    EXPECT_FALSE(m_record.loadFromText(nullptr));
    EXPECT_EQ(LoadableFromXML::s_fileReleaseVersion, 3);
    // The try variant reports the absence of an error and not whether something was read, so empty
    // text gives true here and false above.
    EXPECT_TRUE(m_record.tryLoadFromText(""));
}

TEST_F(LoadableFromXMLTest, ReleaseVersionOfTheRoot)
{
    struct Case {
        const char* text;
        int version;
    };
    // A missing or empty version counts as the program's own, 7. Otherwise the number is read
    // leniently: in " 2x" the blank is skipped and reading stops at the x, giving 2.
    const Case cases[] = {
        { "<Record number=\"1\"/>", 7 },
        { "<Record releaseVersion=\"7\" number=\"1\"/>", 7 },
        { "<Record releaseVersion=\"\" number=\"1\"/>", 7 },
        { "<Record releaseVersion=\" 2x\" number=\"1\"/>", 2 },
    };
    for (const Case& c : cases) {
        Record record;
        EXPECT_TRUE(record.loadFromText(c.text)) << c.text;
        EXPECT_EQ(LoadableFromXML::s_fileReleaseVersion, c.version) << c.text;
        EXPECT_EQ(record.number, 1) << c.text;
    }
}

TEST_F(LoadableFromXMLTest, NewerReleaseIsRefusedBeforeAnythingIsRead)
{
    try {
        m_record.loadFromText("<Record releaseVersion=\"8\" number=\"5\"/>");
        FAIL() << "no exception";
    } catch (const InvalidXMLException& exception) {
        EXPECT_EQ(exception.message, InvalidXMLException::errorText(InvalidXMLException::NewerVersion));
    }
    // The default 0 instead of 5 shows that the version check comes before readFromElement.
    EXPECT_EQ(m_record.number, 0);
}

TEST_F(LoadableFromXMLTest, ChildNameSelectsTheElement)
{
    EXPECT_TRUE(m_record.loadFromText("<Root number=\"1\"><Record number=\"2\"/></Root>", "Record"));
    EXPECT_EQ(m_record.number, 2);
    // With no child of that name the load still succeeds, but nothing is read: number stays 2 and
    // does not become the root's 3.
    EXPECT_TRUE(m_record.loadFromText("<Root number=\"3\"/>", "Record"));
    EXPECT_EQ(m_record.number, 2);
}

TEST_F(LoadableFromXMLTest, LengthLimitsTheText)
{
    const char text[] = "<Record number=\"4\"/>";
    // Twelve bytes end inside the attribute name, after "<Record numb", so the parser must fail
    // even though the text goes on in memory.
    EXPECT_THROW(m_record.loadFromText(text, nullptr, 12), XmlParseError);
    EXPECT_EQ(m_record.number, 0);
    EXPECT_TRUE(m_record.loadFromText(text));
    EXPECT_EQ(m_record.number, 4);
    // The element is never closed; the try variant turns the parse error into false.
    EXPECT_FALSE(m_record.tryLoadFromText("<Record number=\"5\">"));
}

TEST_F(LoadableFromXMLTest, MissingFileIsFalseAndMarkedFileReadsLikeUnmarked)
{
    EXPECT_FALSE(m_record.loadFromFile(m_dir.file("missing.xml").string()));
    EXPECT_FALSE(m_record.loadFromFile(file("empty.xml", "")));
    // The three leading bytes are the UTF-8 byte order mark, which must be skipped before parsing.
    EXPECT_TRUE(m_record.loadFromFile(file("marked.xml", "\xEF\xBB\xBF<Record number=\"9\"/>")));
    EXPECT_EQ(m_record.number, 9);
    EXPECT_TRUE(
        m_record.loadFromFilePath(QByteArray::fromStdString(file("plain.xml", "<Record number=\"8\"/>"))));
    EXPECT_EQ(m_record.number, 8);
}

TEST_F(LoadableFromXMLTest, MalformedFileNamesFileLineAndSourceLine)
{
    std::string path
        = file("bad.xml", "<Record number=\"1\">\n  <Item v=\"a\"/>\n  <Item v=\"b\">\n</Record>\n");
    std::string message = invalidXmlMessage([&] { m_record.loadFromFile(path); });
    EXPECT_EQ(message.rfind("XML Parsing Error in file '" + path + "' at line 4, position ", 0), 0u)
        << message;
    EXPECT_NE(message.find(":\n</Record>\n"), std::string::npos) << message;
    // Parsing finishes before any reading starts, so a malformed file leaves the record as it was,
    // including the well-formed first Item.
    EXPECT_EQ(m_record.number, 0);
    EXPECT_TRUE(m_record.items.empty());
}

TEST_F(LoadableFromXMLTest, RefusedElementGetsTheFileContext)
{
    std::string path = file("refused.xml", "<Record>\n  <Item v=\"a\"/>\n  <Slider/>\n</Record>");
    // Lines count from 1 and positions from 0: two blanks precede the element, hence position 2.
    // The source line is quoted with its indentation.
    EXPECT_EQ(invalidXmlMessage([&] { m_record.loadFromFile(path); }),
        "Error in file '" + path
            + "' at line 3, position 2:\n  <Slider/>\n<Slider> is unexpected in this context");
}

TEST_F(LoadableFromXMLTest, NewerFileIsRefusedWithContext)
{
    std::string path = file("newer.xml", "<Record releaseVersion=\"12\" number=\"3\"/>");
    std::string message = invalidXmlMessage([&] { m_record.loadFromFile(path); });
    EXPECT_EQ(message,
        "Error in file '" + path + "' at line 1, position 0:\n<Record releaseVersion=\"12\" number=\"3\"/>\n"
            + InvalidXMLException::errorText(InvalidXMLException::NewerVersion));
    EXPECT_EQ(m_record.number, 0);
}

TEST_F(LoadableFromXMLTest, PreprocessingSeesTheFileText)
{
    // The hook may replace the whole text before it is parsed; the file's own root, Other, is
    // never seen by the parser.
    m_record.preprocess = [](std::string& text) { text = "<Record number=\"77\"/>"; };
    EXPECT_TRUE(m_record.loadFromFile(file("any.xml", "<Other/>")));
    EXPECT_EQ(m_record.number, 77);
}

TEST_F(LoadableFromXMLTest, FallbackOnlyAfterAnIOException)
{
    std::string good = file("good.xml", "<Record number=\"1\"/>");
    std::string fallback = file("fallback.xml", "<Record number=\"2\"/>");
    // The result tells whether the fallback was used, so a normal load of the first file returns
    // false.
    EXPECT_FALSE(m_record.loadFromFileOrFallback(good, fallback.c_str()));
    EXPECT_EQ(m_record.number, 1);

    // The hook simulates a read failure for the first file. It looks for number="1" so that the
    // fallback, which passes through the same hook, still loads.
    m_record.preprocess = [](std::string& text) {
        if (text.find("number=\"1\"") != std::string::npos)
            throw IOException("unreadable");
    };
    EXPECT_TRUE(m_record.loadFromFileOrFallback(good, fallback.c_str()));
    EXPECT_EQ(m_record.number, 2);
    // The same failure without a fallback is swallowed and also gives false, so false alone does
    // not prove that the file was loaded.
    EXPECT_FALSE(m_record.loadFromFileOrFallback(good));
}

TEST_F(LoadableFromXMLTest, CorruptFileIsLoggedAndReported)
{
    // The log goes to the temporary folder so that its contents can be compared with the reported
    // error.
    Logger::getInstance()->open(QString::fromStdString(m_dir.file("log.log").string()), 3, true);
    std::string corrupt = file("corrupt.xml", "<Record number=\"1\">");
    std::string fallback = file("fallback.xml", "<Record number=\"2\"/>");
    std::string error;
    EXPECT_FALSE(m_record.loadFromFileOrFallback(corrupt, fallback.c_str(), &error));
    Logger::releaseAtExit();
    EXPECT_EQ(error.rfind("XML Parsing Error in file '" + corrupt + "'", 0), 0u) << error;
    // The message spans several lines, so just its first line is looked for behind the log's level
    // prefix.
    EXPECT_NE(readFile(m_dir.file("log.log")).find("(Error)   " + error.substr(0, error.find('\n'))),
        std::string::npos);
    // A corrupt file does not trigger the fallback: its 2 would show up here. The fallback is kept
    // for files that cannot be read.
    EXPECT_EQ(m_record.number, 0);
}

TEST_F(LoadableFromXMLTest, SavedTextCarriesReleaseAttributes)
{
    m_record.number = 5;
    m_record.text = "a & b";
    m_record.items = { "x" };
    std::string text;
    m_record.saveToText(text);
    EXPECT_EQ(text,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Record number=\"5\" text=\"a &amp; b\" releaseVersion=\"7\" build=\"10487\">\n"
        "  <Item v=\"x\" />\n"
        "</Record>\n");
    m_record.items.clear();
    // A root name wraps the record: the release attributes move to the new root and the given name
    // becomes the record's first attribute. The old contents of text are replaced.
    m_record.saveToText(text, true, "Root", "mine");
    EXPECT_EQ(text,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Root releaseVersion=\"7\" build=\"10487\">\n"
        "  <Record name=\"mine\" number=\"5\" text=\"a &amp; b\" />\n"
        "</Root>\n");
    // False leaves out the release attributes, which suits fragments whose version is of no
    // interest.
    m_record.saveToText(text, false);
    EXPECT_EQ(
        text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Record number=\"5\" text=\"a &amp; b\" />\n");
}

TEST_F(LoadableFromXMLTest, SavedFileHasTheMarkAndLoadsBack)
{
    m_record.number = 42;
    m_record.items = { "p", "q" };
    // Neither new nor folder exists yet; saving has to create both.
    std::string path = m_dir.file("new/folder/r.xml").string();
    m_record.saveToFile(path);
    EXPECT_EQ(readFile(path).substr(0, 3), "\xEF\xBB\xBF");
    Record loaded;
    EXPECT_TRUE(loaded.loadFromFile(path));
    EXPECT_EQ(loaded.number, 42);
    EXPECT_EQ(loaded.items, m_record.items);

    // A regular file named plain stands where a folder would be needed, so the folder cannot be
    // created and saving throws.
    file("plain", "x");
    EXPECT_THROW(m_record.saveToFile(m_dir.file("plain/r.xml").string()), IOException);
}

namespace {

// Marks translated text with a visible prefix, so a test can tell a translated value from a raw
// one.
struct Upper : UiTextProvider {
    QString getString(int) const override { return QString(); }
    std::string translateContentName(const std::string& text) const override { return "T:" + text; }
};

struct Schema : SchemaBase {
    std::string elementName() const override { return "Schema"; }
};

} // namespace

TEST_F(LoadableFromXMLTest, SchemaBaseTranslatesUnlessMerging)
{
    Upper upper;
    UiTextProvider::install(&upper);
    Schema schema;
    schema.loadFromText(
        "<Schema category=\"Voice\" description=\"Bass\" readOnly=\"true\" isVisible=\"false\"/>");
    EXPECT_EQ(schema.category, "T:Voice");
    EXPECT_EQ(schema.sourceCategory, "Voice");
    EXPECT_EQ(schema.description, "T:Bass");
    EXPECT_TRUE(schema.readOnly);
    EXPECT_FALSE(schema.isDefault);
    EXPECT_FALSE(schema.isVisible);

    // While merging, texts are taken over untranslated. The absent category keeps "T:Voice", and
    // sourceCategory takes that same text. The empty readOnly leaves true in place, whereas the
    // absent isVisible goes back to its default, true.
    LoadableFromXML::s_mergeFlag = true;
    schema.loadFromText("<Schema description=\"Mine\" readOnly=\"\"/>");
    EXPECT_EQ(schema.category, "T:Voice");
    EXPECT_EQ(schema.sourceCategory, "T:Voice");
    EXPECT_EQ(schema.description, "Mine");
    EXPECT_TRUE(schema.readOnly);
    EXPECT_TRUE(schema.isVisible);

    // Without merging, the absent category is cleared first and then translated, so the prefix
    // alone remains while sourceCategory is empty.
    LoadableFromXML::s_mergeFlag = false;
    schema.loadFromText("<Schema isDefault=\"true\"/>");
    EXPECT_EQ(schema.category, "T:");
    EXPECT_EQ(schema.sourceCategory, "");
    EXPECT_TRUE(schema.isDefault);
    // The provider is a local object, so it must be uninstalled before the test returns and
    // destroys it.
    UiTextProvider::install(nullptr);
}

TEST_F(LoadableFromXMLTest, SchemaBaseWritesOnlyWhatDiffersFromDefaults)
{
    Schema schema;
    std::string text;
    schema.saveToText(text, false);
    // The defaults are empty texts, readOnly and isDefault false, and isVisible true; a value
    // equal to its default is not written.
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Schema />\n");
    schema.category = "C";
    schema.description = "D";
    schema.readOnly = true;
    schema.isDefault = true;
    schema.isVisible = false;
    schema.saveToText(text, false);
    EXPECT_EQ(text,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Schema category=\"C\" description=\"D\" readOnly=\"true\" isDefault=\"true\" isVisible=\"false\" "
        "/>\n");
}
