/*
 * Checks how the folder and name of an exported file are chosen from the user's settings, the
 * recording and a fallback folder. A context holds the recording's folder and base name, taken
 * from a path or a document, and the name rules combine it with the stored fields. Names lose any
 * folder part and get an extension, while an unusable folder is replaced step by step with a line
 * in the log. Most file system tests work in a temporary folder and build up its contents in
 * order, so later expectations depend on files and folders made earlier.
 */
#include "Settings/Export/ExportFileNames.h"

#include "Core/Log/Logger.h"
#include "Core/Files/StandardFolders.h"
#include "Settings/Export/ExportDocument.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <string>

namespace {

// Answers from public fields, so a test can change the document between calls. An empty path
// stands for a recording that has not been saved.
class FakeDocument : public ExportDocument {
public:
    std::string filePath() const override { return path; }
    std::string displayName() const override { return name; }
    std::string defaultRecordingFolder() const override { return recordingFolder; }
    FrameRange timeSelection() const override { return selection; }
    int framesPerColumn() const override { return perColumn; }
    int firstVisibleColumn() const override { return firstColumn; }
    int endVisibleColumn() const override { return endColumn; }
    int32_t audioLength() const override { return length; }

    std::string path;
    std::string name;
    std::string recordingFolder;
    FrameRange selection;
    int perColumn = 1;
    int firstColumn = 0;
    int endColumn = 0;
    int32_t length = 0;
};

// Starting point for tests of the extension rule, which needs both fields: a default constructed
// object has no extension and no known ones, and leaves names as they are.
ExportFileNames audioNames()
{
    ExportFileNames names;
    names.extension = "flac";
    names.knownExtensions = { "wav", "flac", "mp3", "ogg", "m4a", "opus" };
    return names;
}

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Lines the log got since the last call.
class LogCapture {
public:
    LogCapture()
        : m_file(m_dir.file("export.log"))
    {
        // The logger is a shared instance, so opening it here sends its output to the temporary
        // file.
        Logger::getInstance()->open(q(m_file), Logger::Error, true);
        // Skips whatever opening the log has written, so that the first added() starts after it.
        m_read = TestSupport::readFile(m_file).size();
    }
    // Reads the file from disk and moves the mark to its end, so each call returns only what came
    // since the one before. Calling it also discards lines that a later check should not see.
    std::string added()
    {
        const std::string text = TestSupport::readFile(m_file);
        const std::string result = text.substr(m_read);
        m_read = text.size();
        return result;
    }

private:
    // Must stay ahead of m_file, whose initialiser uses it: members are initialised in the order
    // of declaration.
    TestSupport::TempDir m_dir;
    std::filesystem::path m_file;
    size_t m_read = 0;
};

int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    // Moves on by one character after each hit, so overlapping matches count too: "aa" occurs
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(ExportFileNames, ExtensionRule)
{
    // A known extension stays, in its own spelling. An unknown one that looks like an extension,
    // such as aiff or x, is replaced, whereas digits only or letters like those in "größe" belong
    // to the name, so "take.2024" becomes "take.2024.flac". If nothing stands before the extension
    // the result is empty, which lets callers detect a missing name.
    const ExportFileNames names = audioNames();
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        { "take", "take.flac" },
        { "take.FLAC", "take.FLAC" },
        { "take.mp3", "take.mp3" },
        { "take.aiff", "take.flac" },
        { "take.m4b", "take.flac" },
        { "take.2024", "take.2024.flac" },
        { "take.20240101", "take.20240101.flac" },
        { "take.größe", "take.größe.flac" },
        { "Take 1.x", "Take 1.flac" },
        { "", "" },
        { ".flac", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.applyExtension(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;

    ExportFileNames plain;
    EXPECT_EQ(plain.applyExtension("notes.any"), "notes.any");
}

TEST(ExportFileNames, SetBaseNameAndEffectiveExtension)
{
    ExportFileNames names = audioNames();
    names.setBaseName("take.aiff");
    EXPECT_EQ(names.baseName, "take.flac");
    // Assigning the field bypasses the rule that setBaseName() applies. A known extension in the
    // name wins over the default one, and an empty name falls back to flac.
    names.baseName = "take.mp3";
    EXPECT_EQ(names.effectiveExtension(), "mp3");
    names.baseName = "";
    EXPECT_EQ(names.effectiveExtension(), "flac");
    ExportFileNames plain;
    plain.baseName = "take.mp3";
    // Without a list of known extensions, mp3 is not recognised and the object's own, empty
    // extension is returned.
    EXPECT_EQ(plain.effectiveExtension(), "");

    names.setExportPath("C:\\Users\\a\\Takes");
    EXPECT_EQ(names.exportPath, "C:/Users/a/Takes");
}

TEST(ExportFileNames, IsComplete)
{
    TestSupport::TempDir dir;
    // Folder and name are judged separately and both must hold. The path has to be an existing
    // folder unless the recording's folder is used, and the name may be empty only if the
    // recording's name is used.
    const struct {
        bool recordingFolder, recordingName;
        QString path, name;
        bool expected;
    } cases[] = {
        { false, false, "/no/such/folder", "take", false },
        { false, true, "/no/such/folder", "", false },
        { false, false, "", "take", false },
        { false, false, q(dir.path()), "take", true },
        { false, false, q(dir.path()), "", false },
        { true, true, "", "", true },
        { true, false, "", "", false },
    };
    for (const auto& c : cases) {
        ExportFileNames names = audioNames();
        names.useRecordingFolder = c.recordingFolder;
        names.useRecordingFilename = c.recordingName;
        names.exportPath = c.path;
        names.baseName = c.name;
        EXPECT_EQ(names.isComplete(), c.expected) << c.path.toStdString() << " / " << c.name.toStdString();
    }
}

TEST(ExportFileNames, ContextFromPathAndDocument)
{
    const ExportFileNames::ExportContext saved("/Users/a/Takes/take1.wav", "/fallback/");
    EXPECT_EQ(saved.recordingFolder, "/Users/a/Takes/");
    EXPECT_EQ(saved.recordingBaseName, "take1");
    EXPECT_EQ(saved.fallbackFolder, "/fallback/");

    ExportFileNames names;
    names.extension = "mp4";
    // By default the recording's name is used, so "take1.wav" lends its base name and mp4 is
    // added.
    EXPECT_EQ(names.exportFileName(saved), "take1.mp4");

    // With no path, the folder comes from defaultRecordingFolder() and the base name from
    // displayName().
    FakeDocument unsaved;
    unsaved.name = "Recording 3";
    unsaved.recordingFolder = "/rec/";
    const ExportFileNames::ExportContext fromUnsaved(&unsaved);
    EXPECT_EQ(fromUnsaved.recordingFolder, "/rec/");
    EXPECT_EQ(fromUnsaved.recordingBaseName, "Recording 3");

    FakeDocument project;
    project.path = "/p/Song.tqproj";
    project.name = "Song.tqproj";
    // A saved document takes its folder from its own path.
    EXPECT_EQ(ExportFileNames::ExportContext(&project).recordingFolder, "/p/");

    const ExportFileNames::ExportContext none(nullptr);
    EXPECT_TRUE(none.recordingFolder.isEmpty());
    EXPECT_TRUE(none.recordingBaseName.isEmpty());
    EXPECT_TRUE(none.fallbackFolder.isEmpty());
}

TEST(ExportFileNames, UnusableFoldersFallBackWithOneLogLinePerStep)
{
    TestSupport::TempDir dir;
    const QString fallback = q(dir.path()) + "/";
    LogCapture log;

    // A usable request is returned at once; the unusable fallback is not looked at and nothing is
    // logged.
    EXPECT_EQ(ExportFileNames::getUsableExportFolder(fallback, "/Applications/X"), fallback);
    EXPECT_EQ(log.added(), "");

    EXPECT_EQ(ExportFileNames::getUsableExportFolder("/Applications/Tool.app/Out", fallback), fallback);
    std::string lines = log.added();
    EXPECT_EQ(countOf(lines, "(Error)"), 1) << lines;
    EXPECT_NE(lines.find("Export folder '/Applications/Tool.app/Out' is unusable (missing, not writable, or "
                         "inside the application) - falling back."),
        std::string::npos)
        << lines;

    // An empty request means no folder was chosen, so moving on to the fallback is no error and
    // leaves the log empty.
    EXPECT_EQ(ExportFileNames::getUsableExportFolder("", fallback), fallback);
    EXPECT_EQ(log.added(), "");

    // Both steps fail, and each logs one error: first the request, then the fallback. The
    // documents folder is the last resort.
    EXPECT_EQ(
        ExportFileNames::getUsableExportFolder("/Applications/A", "/Applications/B"), documentsFolder());
    lines = log.added();
    EXPECT_EQ(countOf(lines, "(Error)"), 2) << lines;
    EXPECT_NE(
        lines.find(("No usable export folder (requested '/Applications/A', fallback '/Applications/B') - "
                    "exporting to '"
            + documentsFolder() + "' instead.")
                       .toStdString()),
        std::string::npos)
        << lines;
}

TEST(ExportFileNames, ExportFolderTakesRecordingOrChosenFolder)
{
    TestSupport::TempDir dir;
    const QString root = q(dir.path());
    QDir().mkpath(root + "/takes");
    QDir().mkpath(root + "/chosen");
    const ExportFileNames::ExportContext context(root + "/takes/a.wav", root + "/");

    ExportFileNames names = audioNames();
    EXPECT_EQ(names.exportFolder(context), root + "/takes/");
    names.useRecordingFolder = false;
    names.exportPath = root + "/chosen";
    // The chosen path has no slash at its end; the result gets one, so a file name can be appended
    // directly.
    EXPECT_EQ(names.exportFolder(context), root + "/chosen/");
    names.exportPath = "/Applications/Tool.app/Contents";
    // An unusable choice goes to the context's fallback folder, not to the folder of the
    // recording.
    EXPECT_EQ(names.exportFolder(context), root + "/");
}

TEST(ExportFileNames, UniqueFilePathAndFolderCreation)
{
    TestSupport::TempDir dir;
    const QString root = q(dir.path());
    // The folder "new/sub" does not exist yet, and still the path stays there instead of moving to
    // the fallback, because it can be created.
    const ExportFileNames::ExportContext context(root + "/new/sub/take.wav", root + "/");
    ExportFileNames names = audioNames();

    // With true as second argument the call also creates the folder, including its missing
    // parents.
    EXPECT_EQ(names.uniqueFilePath(context, true), root + "/new/sub/take.flac");
    EXPECT_TRUE(QFileInfo(root + "/new/sub").isDir());
    TestSupport::writeFile(dir.file("new/sub/take.flac"), "x");
    // The file written above occupies the plain name, so the counter starts at 1.
    EXPECT_EQ(names.uniqueFilePath(context, false), root + "/new/sub/take_1.flac");

    const ExportFileNames::ExportContext deeper(root + "/a/b/c/take.wav", root + "/");
    // Names the file only; the folder is expected to exist after prepareExportFolder() below.
    EXPECT_EQ(names.buildFilePath(deeper), root + "/a/b/c/take.flac");
    EXPECT_TRUE(names.prepareExportFolder(deeper));
    EXPECT_TRUE(QFileInfo(root + "/a/b/c").isDir());
}

TEST(ExportFileNames, TypedOrRecordedNamesStayInTheirFolder)
{
    TestSupport::TempDir dir;
    const QString root = q(dir.path());
    QDir().mkpath(root + "/out");
    ExportFileNames names = audioNames();
    names.useRecordingFolder = false;
    names.useRecordingFilename = false;
    names.exportPath = root + "/out";
    const ExportFileNames::ExportContext context(root + "/take.wav", root + "/");

    // Only the part after the last separator survives, with slash and backslash both counting as
    // separators. All four inputs therefore end as "evil.flac" in the chosen folder, an absolute
    // path included.
    for (const char* typed : { "../../evil", "/etc/evil", "..\\..\\evil", "sub/../../evil.flac" }) {
        names.baseName = typed;
        EXPECT_EQ(names.buildFilePath(context), root + "/out/evil.flac") << typed;
        EXPECT_EQ(names.uniqueFilePath(context, false), root + "/out/evil.flac") << typed;
    }
    // These inputs leave no real file name. Which name replaces them is left open here; only the
    // folder is fixed.
    for (const char* typed : { "..", ".", "../..", "a/.." }) {
        names.baseName = typed;
        EXPECT_EQ(QFileInfo(names.buildFilePath(context)).absolutePath(), root + "/out") << typed;
        EXPECT_EQ(QFileInfo(names.uniqueFilePath(context, false)).absolutePath(), root + "/out") << typed;
    }

    FakeDocument unsaved;
    // A display name is cut down in the same way as a typed one, while the document's folder is
    // taken as given.
    unsaved.name = "../../Recording";
    unsaved.recordingFolder = (root + "/rec/").toStdString();
    const ExportFileNames::ExportContext fromDocument(&unsaved);
    EXPECT_EQ(fromDocument.recordingFolder, root + "/rec/");
    EXPECT_EQ(fromDocument.recordingBaseName, "Recording");
    EXPECT_EQ(ExportFileNames::recordingFileName(&unsaved, "wav"), "Recording.wav");
    // The document may be null here because the typed name is used.
    EXPECT_EQ(
        ExportFileNames::exportFileNameForDocument(nullptr, "../../x/notes", false, "wav"), "notes.wav");
}

TEST(ExportFileNames, FileNameForDocument)
{
    FakeDocument saved;
    saved.path = "/takes/take.flac";
    saved.name = "take.flac";
    FakeDocument unsaved;
    unsaved.name = "Recording 1";
    // A typed name keeps an extension of its own, even txt, and gets the given one only if it has
    // none. With the recording's name the extension is replaced, so "take.flac" becomes
    // "take.wav".
    const struct {
        const ExportDocument* document;
        const char* name;
        bool useRecording;
        const char* expected;
    } cases[] = {
        { &saved, "notes.txt", false, "notes.txt" },
        { &saved, "notes", false, "notes.wav" },
        { &saved, "notes", true, "take.wav" },
        { &unsaved, "notes", true, "Recording 1.wav" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ExportFileNames::exportFileNameForDocument(c.document, c.name, c.useRecording, "wav"), c.expected)
            << c.name;
}

TEST(ExportFileNames, FolderForDocument)
{
    TestSupport::TempDir dir;
    const QString root = q(dir.path());
    QDir().mkpath(root + "/takes");
    QDir().mkpath(root + "/chosen");
    FakeDocument saved;
    saved.path = (root + "/takes/take.wav").toStdString();
    saved.recordingFolder = (root + "/rec").toStdString();
    // Differs from the saved document in the path alone, so the path must be what selects the
    // folder.
    FakeDocument unsaved = saved;
    unsaved.path.clear();

    // This function returns the folder without a slash at its end, unlike exportFolder().
    EXPECT_EQ(ExportFileNames::exportFolderForDocument(&saved, root + "/chosen", true), root + "/takes");
    // The folder "rec" is never created in this test, so a default recording folder is returned
    // even if it does not exist yet.
    EXPECT_EQ(ExportFileNames::exportFolderForDocument(&unsaved, root + "/chosen", true), root + "/rec");
    EXPECT_EQ(ExportFileNames::exportFolderForDocument(&saved, root + "/chosen", false), root + "/chosen");
    // An unusable choice goes to the default recording folder and not to "takes", where the
    // recording itself lies.
    EXPECT_EQ(ExportFileNames::exportFolderForDocument(&saved, "/Applications/X", false), root + "/rec");
}

TEST(ExportFileNames, ExportFrameRange)
{
    FakeDocument document;
    document.perColumn = 100;
    document.firstColumn = 3;
    document.endColumn = 10;
    document.length = 5000;
    // Columns 3 to 10 at 100 frames each give 300 to 1000; the end column is exclusive.
    const FrameRange visible { 300, 1000 };
    const FrameRange selected { 120, 450 };
    // Choice 0 takes the selection if there is one and else the visible part, 1 the visible part
    // and 2 the whole audio. An unknown number such as 7 acts like 1.
    const struct {
        int choice;
        FrameRange selection;
        FrameRange expected;
    } cases[] = {
        { 0, {}, visible },
        { 0, selected, selected },
        { 1, selected, visible },
        { 2, selected, { 0, 5000 } },
        { 7, selected, visible },
    };
    for (const auto& c : cases) {
        document.selection = c.selection;
        EXPECT_EQ(ExportFileNames::exportFrameRange(c.choice, &document), c.expected) << c.choice;
    }
    // Without a document there is no length to use, so even the whole range comes back as the
    // default one.
    EXPECT_EQ(ExportFileNames::exportFrameRange(2, nullptr), FrameRange());
}

TEST(ExportFileNames, XmlRoundTripKeepsStoredFieldsOnly)
{
    ExportFileNames names = audioNames();
    names.exportPath = "/Users/ä/Exports";
    // The quotes and the non-ASCII letter in the path above must survive the escaping and encoding
    // of the XML text.
    names.baseName = "Take \"1\".flac";
    names.makeNamesUnique = false;
    names.useRecordingFilename = false;
    names.useRecordingFolder = false;
    std::string text;
    names.saveToText(text, false, nullptr);
    EXPECT_LT(text.find("exportPath"), text.find("baseName"));
    EXPECT_LT(text.find("baseName"), text.find("makeNamesUnique"));
    EXPECT_LT(text.find("useRecordingFilename"), text.find("useRecordingFolder"));

    ExportFileNames copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.exportPath, names.exportPath);
    EXPECT_EQ(copy.baseName, names.baseName);
    EXPECT_FALSE(copy.makeNamesUnique);
    EXPECT_FALSE(copy.useRecordingFilename);
    EXPECT_FALSE(copy.useRecordingFolder);
    // The extension is not written to the XML, so the copy keeps its initial empty one although
    // the source had flac.
    EXPECT_TRUE(copy.extension.isEmpty());

    // Empty and absent attributes leave the fields; only "true" is true.
    ASSERT_TRUE(copy.loadFromText("<E exportPath=\"\" makeNamesUnique=\"yes\"/>"));
    EXPECT_EQ(copy.exportPath, names.exportPath);
    EXPECT_EQ(copy.baseName, names.baseName);
    EXPECT_FALSE(copy.makeNamesUnique);
}
