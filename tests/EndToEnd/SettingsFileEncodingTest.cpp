// The user settings file "UserSettings.tsy": a run writes it as UTF-8 with the byte-order mark, and
// reads it back with the mark or without, or in UTF-16. It holds what the program's parts write, in
// the byte order of their names: neither the preset tables of the analyzer display, the window
// layout and the EGG and vibrato displays, which a quit passes by, nor what no part reads.
#include "RemoteProgramTest.h"

#include "TestSupport/TempDir.h"

#include <QStringEncoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

std::filesystem::path settingsFile(const TestWorld& world)
{
    return world.dataFolder() / "UserSettings.tsy";
}

// Gives at most eight bytes as hex pairs, each followed by a blank, for failure messages: a file
// with the mark begins "EF BB BF 3C 3F 78 6D 6C ". An empty text gives an empty string.
std::string firstBytes(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (size_t i = 0; i < text.size() && i < 8; ++i) {
        // Plain char may be signed, and 0xEF would then give a negative index. Unsigned, it splits
        // into 14 and 15, "EF".
        const auto byte = static_cast<unsigned char>(text[i]);
        hex += std::string { digits[byte >> 4], digits[byte & 15], ' ' };
    }
    return hex;
}

// What follows the mark is the settings document: well-formed, with the program's root.
testing::AssertionResult isUtf8SettingsWithTheMark(const std::string& text)
{
    // rfind with position 0 tries only the start of the text, so this asks whether the text begins
    // with the mark and the XML declaration.
    if (text.rfind("\xEF\xBB\xBF<?xml", 0) != 0)
        return testing::AssertionFailure() << "the file begins " << firstBytes(text);
    QXmlStreamReader reader(QByteArray::fromStdString(text.substr(3)));
    // Stops at the first start element, the root. atEnd() also turns true on an error, so a broken
    // beginning ends the loop and is reported below.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (reader.hasError() || reader.name() != QLatin1String("TonalrixSurveyor"))
        return testing::AssertionFailure() << "not the settings document: " << reader.errorString().toStdString();
    return testing::AssertionSuccess();
}

// The names of the root's children, in the order of the file.
std::vector<std::string> partsOf(const std::string& text)
{
    std::vector<std::string> names;
    // The mark is optional here: its three bytes are cut off only when the text begins with them.
    QXmlStreamReader reader(
        QByteArray::fromStdString(text.substr(text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0)));
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // The order of the two conditions matters: depth rises at start elements only, and at each
        // of them. In <R><A><B/></A><C/></R> the depths are R 1, A 2, B 3 and C 2, so the names
        // are A and C. An empty element reports a start and an end, which keeps the depth
        // balanced.
        if (reader.isStartElement() && ++depth == 2)
            names.push_back(reader.name().toString().toStdString());
        else if (reader.isEndElement())
            --depth;
    }
    return names;
}

using SettingsFile = RemoteProgramTest;

TEST_F(SettingsFile, AFreshStartAndQuitWriteItAsUtf8WithTheByteOrderMark)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    // No file before the quit, so the one read below was written by it.
    ASSERT_FALSE(std::filesystem::exists(settingsFile(world())));
    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    EXPECT_TRUE(isUtf8SettingsWithTheMark(TestSupport::readFile(settingsFile(world()))));
}

TEST_F(SettingsFile, AQuitWritesWhatThePartsHoldInTheOrderOfTheirNames)
{
    // The elements stand out of name order, so copying them through unchanged would fail the order
    // check below.
    writeUserSettings("  <WindowLayoutTable current=\"Standard\" />\n  <LeftOver kept=\"no\" />\n"
                      "  <Options iconTheme=\"1\" />\n");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();

    const std::string written = TestSupport::readFile(settingsFile(world()));
    const std::vector<std::string> parts = partsOf(written);
    // Equal neighbours count as sorted, so duplicates are left to the counts below.
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end())) << testing::PrintToString(parts);
    for (const char* passedBy : { "LeftOver", "WindowLayoutTable", "AnalyzerDisplayTypeTable",
             "VibratoSettingsTable", "EggDisplaySettingsTable" })
        EXPECT_EQ(std::count(parts.begin(), parts.end(), passedBy), 0)
            << passedBy << " in " << testing::PrintToString(parts);
    // Whole names are compared: a "WindowLayoutTable" does not count as "WindowLayout".
    for (const char* part : { "Options", "SettingsSchemaTable", "WindowLayout" })
        EXPECT_EQ(std::count(parts.begin(), parts.end(), part), 1)
            << part << " in " << testing::PrintToString(parts);
    EXPECT_NE(written.find("iconTheme=\"1\""), std::string::npos) << written.substr(0, 400);
}

struct Encoding {
    const char* name;
    const char* declared; // the encoding of the XML declaration
    std::function<QByteArray(const QString&)> encode;
};

// The mark follows the byte order of the encoding: FF FE for little endian, FE FF for big endian.
QByteArray withMark(QStringConverter::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Both UTF-16 entries declare the same encoding, so only the mark tells their byte order. The
// names become test name suffixes and must be unique, of letters, digits and underscores.
const Encoding encodings[] = {
    { "Utf8WithoutTheMark", "UTF-8", [](const QString& text) { return text.toUtf8(); } },
    { "Utf16LittleEndian", "UTF-16", [](const QString& text) { return withMark(QStringConverter::Utf16LE, text); } },
    { "Utf16BigEndian", "UTF-16", [](const QString& text) { return withMark(QStringConverter::Utf16BE, text); } },
};

class SettingsFileEncoding : public RemoteProgramTest, public testing::WithParamInterface<Encoding> {
};

TEST_P(SettingsFileEncoding, IsReadAndWrittenBackAsUtf8WithTheMark)
{
    // The light appearance, where a fresh home is dark.
    const QString settings = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                                            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
                                            "  <Options iconTheme=\"1\" />\n"
                                            "</TonalrixSurveyor>\n")
                                 .arg(QLatin1String(GetParam().declared));
    // The file is planted before the program's first start, so its folder may not exist yet.
    std::filesystem::create_directories(world().dataFolder());
    // The conversion goes by length, so the zero bytes of UTF-16 text are kept.
    TestSupport::writeFile(settingsFile(world()), GetParam().encode(settings).toStdString());

    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    const QJsonObject appearance = remote.result("appearance.get");
    EXPECT_EQ(appearance.value("theme").toString().toStdString(), "light") << remote.lastReply();
    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();

    const std::string written = TestSupport::readFile(settingsFile(world()));
    EXPECT_TRUE(isUtf8SettingsWithTheMark(written));
    // Found only if the value was read and written back in single bytes; UTF-16 would put a zero
    // byte beside each of these characters.
    EXPECT_NE(written.find("iconTheme=\"1\""), std::string::npos) << written.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(, SettingsFileEncoding, testing::ValuesIn(encodings),
    [](const testing::TestParamInfo<Encoding>& info) { return std::string(info.param.name); });

} // namespace
