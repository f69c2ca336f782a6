/*
 * Checks that exporting an image leaves a profile beside it, and when it does not. The writer gets
 * its switches, options, Views record, window and environment from the installed
 * ExportProfileSource, so a double that installs itself controls all of its input. The main test
 * reads the written file back through Profile and the element classes, which ties writer and
 * readers together. The others cover the conditions for writing, the two ways a failure is
 * reported and how the profile path is formed.
 */
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"

#include "Core/Log/NMException.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/Profiles/ExportProfileElements.h"
#include "Dialogs/Export/Profiles/ExportProfileSource.h"
#include "Profiles/Profile.h"
#include "Profiles/ProfileProxies/PresentationPart.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QWidget>


namespace {

// The "Views" record as the session layer writes it, reduced to what shows where it went.
class ViewsDouble : public LoadableFromXML {
public:
    void readFromElement(const XmlElement&) override { }
    void writeToElement(XmlElement& element) const override
    {
        // The folder passed to captureViews would otherwise leave no trace. As an attribute it can
        // be checked in the finished file.
        element.setAttribute("base", baseFolder.toStdString());
    }
    std::string elementName() const override { return "Views"; }
    QString baseFolder;
};

// Installs itself for its lifetime and clears the installed source when destroyed, so no pointer
// to a dead double is left for the next test. Two of them must not overlap, as the first to go
// would uninstall the other.
class SourceDouble : public ExportProfileSource {
public:
    SourceDouble() { install(this); }
    ~SourceDouble() override { install(nullptr); }
    bool saveExportProfile() const override { return enabled; }
    bool hasActiveSession() const override { return session; }
    QWidget* mainWindow() const override { return window; }
    // Counted so that the test can tell that options are applied once per export.
    void applyOptions() override { ++applied; }
    void registerProfileParts(Profile& profile) override
    {
        // The part works on the image member, which is how a sourceMode set by the fixture ends up
        // in the ImageExport element.
        profile.adoptElement(std::make_shared<ProfileProxies::PresentationPart<Options::ImageExportOptions>>(
            image, &Options::ImageExportOptions::readPresentation));
    }
    std::shared_ptr<LoadableFromXML> captureViews(const QString& baseFolder) override
    {
        auto views = std::make_shared<ViewsDouble>();
        views->baseFolder = baseFolder;
        return views;
    }
    QRect windowFrameGeometry() const override { return frame; }
    QString languageCode() const override { return QStringLiteral("pt_BR"); }
    bool isDarkAppearance() const override { return true; }
    double uiScaleFactor() const override { return 1.25; }

    bool enabled = true;
    bool session = true;
    QWidget* window = nullptr;
    int applied = 0;
    QRect frame { 10, 20, 640, 480 };
    Options::ImageExportOptions image;
};

class ExportProfileWriterTest : public ::testing::Test {
protected:
    // The source starts with everything the writer needs, so each test removes only the piece it
    // is about. A sourceMode of 1 is a value the test can look for in the file.
    ExportProfileWriterTest()
    {
        root = QString::fromStdString(temp.path().string());
        source.window = &window;
        source.image.sourceMode = 1;
    }
    TestSupport::TempDir temp;
    QString root;
    // Declared before source and therefore destroyed after it, so the pointer held by the source
    // stays valid to the end.
    QWidget window;
    SourceDouble source;
};

TEST_F(ExportProfileWriterTest, ProfileBesideTheImageHoldsEveryPartInNameOrder)
{
    const QString written = ExportProfileWriter::writeExportProfile(root + QStringLiteral("/take_1.png"));
    ASSERT_EQ(written, root + QStringLiteral("/take_1.tqshot"));
    EXPECT_EQ(source.applied, 1);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three bytes of the UTF-8 byte order mark. loadFromText below is
    // given the text after them, hence the offset of 3.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));

    Profile profile;
    ASSERT_TRUE(profile.loadFromText(bytes.constData() + 3));
    EXPECT_EQ(profile.getElementNames(),
        (std::vector<std::string> { "Environment", "ImageExport", "Views", "Window" }));
    // The name comes from the image's file name without folder or suffix: /take_1.png gives
    // take_1.
    EXPECT_EQ(profile.name(), "take_1");
    EXPECT_EQ(profile.category(), "Export Profile");
    EXPECT_EQ(profile.included(), 106673);
    EXPECT_FALSE(profile.tag().empty());
    const XmlElement documentRoot = profile.document()->root();
    EXPECT_EQ(documentRoot.name(), "TonalrixSurveyor");
    EXPECT_EQ(documentRoot.attribute("releaseVersion").value(), "7");
    // The raw bytes are searched because an empty attribute and a missing one could look the same
    // after parsing.
    EXPECT_FALSE(bytes.contains("description=")) << bytes.constData();

    ExportEnvironmentElement environment;
    environment.readFromElement(documentRoot.firstChild("Environment"));
    EXPECT_EQ(environment.language, QStringLiteral("pt_BR"));
    EXPECT_EQ(environment.theme, QStringLiteral("dark"));
    EXPECT_EQ(environment.app, QStringLiteral("Tonaspect Video"));
    EXPECT_DOUBLE_EQ(environment.uiScaleFactor, 1.25);
    ExportWindowElement windowElement;
    windowElement.readFromElement(documentRoot.firstChild("Window"));
    // The width must equal that of the source's 640 by 480 frame, while the height is only
    // required not to be smaller.
    EXPECT_EQ(windowElement.captureWidth, 640);
    EXPECT_GE(windowElement.captureHeight, 480);
    EXPECT_TRUE(windowElement.includeMenu);
    // The Views record is given the folder of the profile, not the path of the image.
    EXPECT_EQ(documentRoot.firstChild("Views").attribute("base").value(), root.toStdString());
    EXPECT_EQ(documentRoot.firstChild("ImageExport").attribute("sourceMode").value(), "1");

    // Another export writes a new tag.
    const std::string firstTag = profile.tag();
    // The path is the same as before, so this also shows that an existing profile is overwritten.
    ExportProfileWriter::writeExportProfile(root + QStringLiteral("/take_1.png"));
    Profile again;
    ASSERT_TRUE(again.loadFromFile(written.toStdString()));
    EXPECT_NE(again.tag(), firstTag);
}

TEST_F(ExportProfileWriterTest, NothingIsWrittenWithoutTheOptionOrADocument)
{
    struct Case {
        bool enabled;
        // Each case turns off just one of the two conditions, so either alone must be enough to
        // stop the writing.
        bool session;
    } cases[] = { { false, true }, { true, false } };
    for (const Case& c : cases) {
        source.enabled = c.enabled;
        source.session = c.session;
        EXPECT_TRUE(ExportProfileWriter::writeExportProfile(root + QStringLiteral("/a.png")).isEmpty());
        // An empty result is not proof enough: the folder must not hold a partial or temporary
        // file either.
        EXPECT_TRUE(QDir(root).isEmpty());
    }
}

TEST_F(ExportProfileWriterTest, FailureIsLoggedNotThrown)
{
    // A folder that is a plain file cannot be written into, whoever runs the test.
    TestSupport::writeFile(temp.file("plain"), "x");
    // The same unwritable folder is tried through both entry points: writeExportProfile returns an
    // empty path, while writeExportProfileFile throws. Callers in the middle of an export can thus
    // use the first without a try block.
    EXPECT_TRUE(ExportProfileWriter::writeExportProfile(root + QStringLiteral("/plain/a.png")).isEmpty());
    EXPECT_THROW(ExportProfileWriter::writeExportProfileFile(root + QStringLiteral("/plain/a.tqshot")), NMException);
    // The folder is writable this time, so the missing main window is the only cause of the
    // exception.
    source.window = nullptr;
    EXPECT_THROW(ExportProfileWriter::writeExportProfileFile(root + QStringLiteral("/b.tqshot")), NMException);
}

TEST(ExportProfilePath, SuffixIsReplaced)
{
    // Only the last suffix is replaced: a.b.png keeps its inner dot and becomes a.b.tqshot.
    EXPECT_EQ(ExportProfileWriter::profilePathFor(QStringLiteral("/t/a.b.png")), QStringLiteral("/t/a.b.tqshot"));
    EXPECT_EQ(ExportProfileWriter::profilePathFor(QStringLiteral("/t/take.png")), QStringLiteral("/t/take.tqshot"));
}

} // namespace
