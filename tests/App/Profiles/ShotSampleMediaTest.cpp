// Export profiles and the sample library, over a local sample folder that holds one of the shipped
// recordings: a downloaded sample is named by its id in the written profile, and a shot whose
// file is gone finds the sample in the library again. No network is used.
#include "App/Export/AppExportHost.h"
#include "App/Profiles/AppExportProfileApplyHost.h"
#include "Dialogs/Export/ProfileApply/ShotMediaLookup.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Online/Samples/Library/SampleLibraryHost.h"
#include "Profiles/Profile.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The id is what a profile stores in a medium's sample attribute, while the file name is what lies
// on disk. Both folders of the fixture hold a file of this name, so a name match alone cannot tell
// the library's copy from the other.
constexpr const char* kSampleId = "baritone-intervals";
constexpr const char* kSampleFile = "A01_baritone_intervals.flac";

// Replaces the program's sample library host during a test and answers from fixed values, so the
// lookups under test depend on the one folder it was given.
class LocalSampleLibrary : public SampleLibraryHost {
public:
    explicit LocalSampleLibrary(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString sampleFilesFolder() const override { return m_folder; }
    // Never reached: every sample the tests need lies in the folder.
    QString sampleDownloadBase() const override { return QStringLiteral("http://127.0.0.1:9/"); }
    QString languageCode() const override { return QStringLiteral("en"); }
    bool isRemoteControlled() const override { return true; }
    QStringList openDocumentPaths() const override { return {}; }
    QString generateClockDriftReference(QWidget*) override { return {}; }

private:
    QString m_folder;
};

// Builds the path from TSV_TEST_DATA and removes the ".." steps as text: with /src/tests/data the
// result is /src/sampleLibrary/A01_baritone_intervals.flac. An unset variable leaves a path that
// starts at the root; the copy in SetUp then fails and prints it.
QString shippedSample()
{
    return QDir::cleanPath(
        qEnvironmentVariable("TSV_TEST_DATA") + QStringLiteral("/../../sampleLibrary/") + QLatin1String(kSampleFile));
}

Views viewsOf(const Profile& shot)
{
    Views views;
    views.readFromElement(shot.document()->root().firstChild("Views"));
    return views;
}

class ShotSampleMediaTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        AppExportHost::installFor(*window);
        engine.getOptions().saveExportProfile = true;
        // The slash at the end matters: file paths are made by plain concatenation, and the second
        // test compares the resolved path as a string.
        sampleFolder = QString::fromStdString(temp.file("Sample_Files").string()) + QLatin1Char('/');
        otherFolder = QString::fromStdString(temp.file("elsewhere").string()) + QLatin1Char('/');
        // QFile::copy creates no folders, so both must exist before the loop.
        ASSERT_TRUE(QDir().mkpath(sampleFolder));
        ASSERT_TRUE(QDir().mkpath(otherFolder));
        for (const QString& folder : { sampleFolder, otherFolder })
            ASSERT_TRUE(QFile::copy(shippedSample(), folder + QLatin1String(kSampleFile))) << shippedSample().toStdString();
        // Taken before the install, which replaces it, so that TearDown can put the earlier host
        // back.
        previous = SampleLibraryHost::installed();
        SampleLibraryHost::install(&library);
    }
    // The library is a member of this fixture, so its pointer must leave the global slot before
    // the fixture is destroyed.
    void TearDown() override { SampleLibraryHost::install(previous); }

    QString sampleFolder;
    QString otherFolder;
    // Spelled out again because member initializers run before SetUp, when sampleFolder is still
    // empty. The two strings must stay equal.
    LocalSampleLibrary library { QString::fromStdString(temp.file("Sample_Files").string()) + QLatin1Char('/') };
    SampleLibraryHost* previous = nullptr;
    AppExportProfileApplyHost host;
};

TEST_F(ShotSampleMediaTest, ADownloadedSampleIsNamedByItsIdAndACopyElsewhereIsNot)
{
    // The same bytes under the same name in two folders: only the location can decide whether the
    // sample's id is written.
    const struct {
        const char* folder;
        QString expected;
    } cases[] = { { "Sample_Files", QString::fromLatin1(kSampleId) }, { "elsewhere", QString() } };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.folder);
        const std::filesystem::path file = temp.file(item.folder) / kSampleFile;
        ASSERT_NE(openDocument(file), nullptr);
        const QString image = QString::fromStdString((temp.file(item.folder) / "shot.png").string());
        const QString path = ExportProfileWriter::writeExportProfile(image);
        ASSERT_FALSE(path.isEmpty());
        Profile shot;
        shot.loadFromFile(path.toStdString());
        const Views views = viewsOf(shot);
        // One open document gives one medium; a document left from the previous round would add a
        // second.
        ASSERT_EQ(views.media.size(), 1u);
        EXPECT_EQ(views.media[0].kind, MediaReference::File);
        EXPECT_EQ(views.media[0].sample, item.expected);
        window->closeSessions(true);
        // Closing may finish later than the call, so the next round waits until the engine holds
        // no session.
        ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return !engine.hasActiveSession(); }, 5000));
    }
}

TEST_F(ShotSampleMediaTest, AShotWhoseFileIsGoneFindsTheSampleInTheLibrary)
{
    // Medium 1 has a dead path but a sample id the library knows; medium 2 has a dead path and an
    // unknown id. Together they cover both outcomes of the fallback.
    Profile shot;
    shot.loadFromText(R"(<TonalrixSurveyor releaseVersion="7"><Views visibleMarkerTypes="0" activeAnalysisTab="0">
        <Media id="1" path="/gone/A01_baritone_intervals.flac" size="56801" displayName="A01_baritone_intervals.flac"
            sample="baritone-intervals"/>
        <Media id="2" path="/gone/other.wav" displayName="other.wav" sample="no-such-sample"/>
        <Pane tabs="1"><View media="1"/></Pane>
        <Pane tabs="1"><View media="2"/></Pane>
    </Views></TonalrixSurveyor>)");
    const Views views = viewsOf(shot);
    ASSERT_EQ(views.media.size(), 2u);
    const QString inLibrary = sampleFolder + QLatin1String(kSampleFile);
    EXPECT_EQ(QString::fromStdString(ShotMediaLookup::resolveMediaPath(views.media[0], {}, host)), inLibrary);
    EXPECT_FALSE(ShotMediaLookup::isShotMediaOpen(views.media, QString(), host));

    QStringList openFailures;
    QStringList missing;
    ShotMediaLookup::openShotMedia(views.media, QString(), true, host, openFailures, missing);
    EXPECT_TRUE(openFailures.isEmpty()) << openFailures.join(" | ").toStdString();
    // Only medium 2 is reported. A medium found through its sample id counts neither as missing
    // nor as a failure to open.
    EXPECT_EQ(missing, QStringList { QStringLiteral("the sample no-such-sample is not in the library's catalog") });
    ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return window->activeView() != nullptr; }));
    // Canonical paths make the comparison hold even if the temporary folder is reached through a
    // symbolic link.
    EXPECT_EQ(QFileInfo(window->activeView()->session().windowFilePath()).canonicalFilePath(),
        QFileInfo(inLibrary).canonicalFilePath());
    // True although medium 2 could not be opened: the document found for medium 1 is enough here.
    EXPECT_TRUE(ShotMediaLookup::isShotMediaOpen(views.media, QString(), host));
}

} // namespace
