/*
 * Writes tone profiles to files, reads them back through the importer and checks what arrives in
 * the receiving list. The fixture gives each of its tests a list of three profiles and a temporary
 * directory. The export side saves chosen names to a file, and the import side adds that file's
 * profiles to a list and records the outcome in a ProfileImportResult. One result can gather
 * several files in turn, and importReportText makes the HTML report from it afterwards.
 */
#include "ToneGenerator/Window/ProfileFiles/ProfileImportResult.h"
#include "ToneGenerator/Window/ProfileFiles/SaveSelectedSchemaItems.h"
#include "ToneGenerator/Window/ProfileFiles/SoundGeneratorProfileImporter.h"

#include "Core/Files/IOException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the loaded copy, not the record filled in here, so comparisons with imported profiles
// start from the same state.
Options::ToneGeneratorOptions profileAt(double hz, const std::string& description = {})
{
    Options::ToneGeneratorOptions profile;
    profile.fundamentalFrom = hz;
    profile.description = description;
    // As read from a settings file: a fresh record derives its visible filter
    // count only when read.
    std::string text;
    profile.saveToText(text, false);
    Options::ToneGeneratorOptions read;
    read.loadFromText(text.c_str());
    return read;
}

// A fatal assertion returns only from this helper, which must therefore be void; the calling test
// goes on after a failure.
void add(ToneGeneratorProfileList& list, std::string name, const Options::ToneGeneratorOptions& profile)
{
    ASSERT_TRUE(list.addSchema(name, profile, true));
}

QByteArray digest(const Options::ToneGeneratorOptions& profile)
{
    return ImportSchemaItems<ToneGeneratorProfileList>::contentDigest(profile);
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value.
QString readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString& path, const QByteArray& text)
{
    // The file is flushed and closed when this local goes out of scope, so it is complete once the
    // helper returns.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class ToneGeneratorProfileFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        add(source, "Bright", profileAt(330.0, "A bright tone"));
        add(source, "Dark", profileAt(82.5));
        add(source, "Low", profileAt(55.0));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    ToneGeneratorProfileList source;
};

TEST_F(ToneGeneratorProfileFilesTest, ExportWritesTheSelectionInOrderUnderOneTable)
{
    // "Missing" is not in the list and is passed over without an error. "Low" is asked for before
    // "Bright", against both the alphabet and the order of adding, so a writer that walked the
    // list instead would fail the last check.
    SaveSelectedSchemaItems(source, { "Low", "Missing", "Bright" }).saveProfileFile(path("two.tqxp"));
    const QString text = readAll(path("two.tqxp"));
    EXPECT_TRUE(text.contains("<TonalrixSurveyor"));
    EXPECT_EQ(text.count("<ToneGeneratorOptionsTable"), 1);
    // The trailing space keeps the table element, whose name begins the same way, out of the
    // count.
    EXPECT_EQ(text.count("<ToneGeneratorOptions "), 2);
    const qsizetype low = text.indexOf("name=\"Low\"");
    const qsizetype bright = text.indexOf("name=\"Bright\"");
    // indexOf gives -1 for text not found, and -1 would pass the comparison below if "Low" were
    // absent.
    ASSERT_GE(low, 0);
    ASSERT_GE(bright, 0);
    EXPECT_LT(low, bright);
}

TEST_F(ToneGeneratorProfileFilesTest, AnExportedProfileImportsBackTheSame)
{
    SaveSelectedSchemaItems(source, { "Bright", "Dark" }).saveProfileFile(path("out.tqxp"));
    // An empty target means neither name is taken, so both must arrive unrenamed.
    ToneGeneratorProfileList target;
    SoundGeneratorProfileImporter importer(target);
    ProfileImportResult result;
    importer.importFile(path("out.tqxp"), result);

    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.skipped, 0);
    EXPECT_TRUE(result.errors.isEmpty());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(result.importedNames, (std::vector<std::string> { "Bright", "Dark" }));
    for (const std::string name : { "Bright", "Dark" }) {
        ASSERT_TRUE(target.schemas().contains(name)) << name;
        // Comparing the saved text covers whatever fields are written, without naming them one by
        // one here.
        std::string imported, exported;
        target.schemas().at(name).saveToText(imported, false);
        source.schemas().at(name).saveToText(exported, false);
        EXPECT_EQ(imported, exported) << name;
    }
    EXPECT_EQ(target.schemas().at("Bright").description, "A bright tone");
}

TEST_F(ToneGeneratorProfileFilesTest, ReimportingIntoTheSameListSkipsEverything)
{
    SaveSelectedSchemaItems(source, { "Bright", "Dark", "Low" }).saveProfileFile(path("all.tqxp"));
    // Imports into the list the file came from. The same name with the same content counts as
    // skipped, so no "Bright1" appears and the size stays at 3.
    SoundGeneratorProfileImporter importer(source);
    ProfileImportResult result;
    importer.importFile(path("all.tqxp"), result);
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(result.skipped, 3);
    EXPECT_EQ(source.schemas().size(), 3u);
    EXPECT_EQ(importReportText(result), "<br/><br/>3 items were skipped because they already exist.");
}

TEST_F(ToneGeneratorProfileFilesTest, ATakenNameGivesTheNextFreeNameAndAnEditableProfile)
{
    ToneGeneratorProfileList other;
    // At 500 Hz this "Bright" differs from the 330 Hz one in the fixture, so it is a name clash
    // and not a duplicate. Both flags are set before the export to show that the imported copy
    // loses them.
    Options::ToneGeneratorOptions locked = profileAt(500.0);
    locked.readOnly = true;
    locked.isDefault = true;
    add(other, "Bright", locked);
    SaveSelectedSchemaItems(other, { "Bright" }).saveProfileFile(path("bright.tqxp"));

    SoundGeneratorProfileImporter importer(source);
    ProfileImportResult result;
    importer.importFile(path("bright.tqxp"), result);
    EXPECT_EQ(result.importedNames, std::vector<std::string> { "Bright1" });
    ASSERT_TRUE(source.schemas().contains("Bright1"));
    EXPECT_EQ(source.schemas().at("Bright1").fundamentalFrom, 500.0);
    EXPECT_FALSE(source.schemas().at("Bright1").readOnly);
    EXPECT_FALSE(source.schemas().at("Bright1").isDefault);
    // The profile that held the name first must keep its content.
    EXPECT_EQ(source.schemas().at("Bright").fundamentalFrom, 330.0);
}

TEST_F(ToneGeneratorProfileFilesTest, ADamagedFileGivesOneErrorLineAndTheOthersStillImport)
{
    ToneGeneratorProfileList other;
    add(other, "First", profileAt(700.0));
    add(other, "Second", profileAt(800.0));
    SaveSelectedSchemaItems(other, { "First" }).saveProfileFile(path("a.tqxp"));
    SaveSelectedSchemaItems(other, { "Second" }).saveProfileFile(path("c.tqxp"));
    // The unclosed elements make this file fail to parse. The angle brackets in its name are there
    // to test the escaping in the report.
    writeText(path("b <broken>.tqxp"), "<TonalrixSurveyor><ToneGeneratorOptionsTable>");
    writeText(path("empty.tqxp"), "");

    SoundGeneratorProfileImporter importer(source);
    ProfileImportResult result;
    // The good file "c.tqxp" comes last to show that an earlier failure does not stop the import.
    // The empty file adds neither a profile nor an error, which is why one error is expected and
    // not two.
    for (const char* name : { "a.tqxp", "b <broken>.tqxp", "empty.tqxp", "c.tqxp" })
        importer.importFile(path(name), result);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.importedNames, (std::vector<std::string> { "First", "Second" }));
    ASSERT_EQ(result.errors.size(), 1) << result.errors.join("\n").toStdString();
    // The result keeps the path as it is; escaping happens only when the report is made.
    EXPECT_TRUE(result.errors.front().startsWith("File '" + path("b <broken>.tqxp") + "': "));

    const QString report = importReportText(result);
    EXPECT_TRUE(report.startsWith("Imported 2 profiles.<br/><br/>Errors:<br/>File '"));
    EXPECT_TRUE(report.contains("b &lt;broken&gt;.tqxp")) << report.toStdString();
    EXPECT_FALSE(report.contains("<broken>"));
}

TEST(ProfileImportReportTest, NamesAndCountsReadAsSentences)
{
    struct Case {
        ProfileImportResult result;
        QString text;
    };
    // A single import is reported by its escaped name, where two or more give a count. Each part
    // after the first sentence brings its own leading breaks, even with nothing before it, and an
    // empty result gives empty text.
    ProfileImportResult one;
    one.imported = 1;
    one.importedNames = { "<i>Soft</i>" };
    one.skipped = 2;
    ProfileImportResult errorsOnly;
    errorsOnly.errors = { "File 'x': bad" };
    const Case cases[] = {
        { one, "Imported the profile \"&lt;i&gt;Soft&lt;/i&gt;\".<br/><br/>2 items were skipped because they "
               "already exist." },
        { errorsOnly, "<br/><br/>Errors:<br/>File 'x': bad<br/>" },
        { ProfileImportResult(), "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(importReportText(c.result), c.text);
}

TEST_F(ToneGeneratorProfileFilesTest, AFailedExportThrowsAndLeavesTheTargetAlone)
{
    // A directory at the target path cannot be replaced by a file, so the save has to fail.
    QDir(dir.path()).mkdir("taken");
    EXPECT_THROW(SaveSelectedSchemaItems(source, { "Bright" }).saveProfileFile(path("taken")), IOException);
    EXPECT_TRUE(QFileInfo(path("taken")).isDir());
}

} // namespace
