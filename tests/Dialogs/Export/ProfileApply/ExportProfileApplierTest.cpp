// Applying export profiles against a double of the program: the order of the steps, the part
// mask, the environment's checks, the window's size, and how the shot's panes find their views.
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"

#include "Core/Log/NMException.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplyHost.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "Profiles/Profile.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// An element nothing else reads: the aux window layout.
class RecordingPart : public LoadableFromXML {
public:
    // The name is what the profile matches its elements by.
    explicit RecordingPart(std::string name)
        : m_name(std::move(name))
    {
    }
    // Counts the reads, so that an element taken twice by different steps is noticed.
    void readFromElement(const XmlElement&) override { ++reads; }
    void writeToElement(XmlElement&) const override { }
    std::string elementName() const override { return m_name; }
    int reads = 0;

private:
    std::string m_name;
};

// Keeps the program's state in public fields: a test sets them before applying a profile and reads
// them afterwards. Questions that do not matter to these tests get fixed answers.
class FakeHost : public ExportProfileApplyHost {
public:
    std::vector<OpenView> openViews() const override
    {
        std::vector<OpenView> views;
        // The map is sorted, so views are listed by rising number.
        for (const auto& [number, path] : files)
            views.push_back({ number, path });
        return views;
    }
    // No sample can be found or fetched and no file can be opened here, so a shot's media are
    // either in `files` already or missing.
    std::optional<QString> sampleLocalPath(const QString&) const override { return std::nullopt; }
    QString ensureSampleDownloaded(const QString&, QString&) override { return {}; }
    bool openFile(const QString&) override { return false; }

    bool hasMainWindow() const override { return windowExists; }
    QString languageCode() const override { return language; }
    void applyLanguage(int number) override { languageNumber = number; }
    bool isDarkAppearance() const override { return dark; }
    // Counts calls, not changes. Setting the theme that is already in use would therefore show up
    // in the count.
    void setDarkAppearance(bool on) override
    {
        dark = on;
        ++appearanceChanges;
    }
    double uiScaleFactor() const override { return 1.0; }
    QString platformName() const override { return QStringLiteral("debian"); }
    QString applicationName() const override { return QStringLiteral("Tonaspect Video"); }
    QString applicationVersion() const override { return QStringLiteral("6.0.2.10487"); }
    void setUpdatesSuspended(bool suspended) override { steps.push_back(suspended ? "suspend" : "resume"); }
    // The profile gets a pointer to a member, so the host must outlive any reading of that
    // profile.
    void registerPresentationParts(Profile& profile) override
    {
        profile.addElement(&analyzer);
        steps.push_back("presentation");
    }
    void presentationApplied(bool toolbars) override { toolbarsRebuilt = toolbars; }
    LoadableFromXML& auxWindowLayoutPart() override { return aux; }
    bool isFullScreen() const override { return false; }
    bool isMaximized() const override { return maximized; }
    void showFullScreen() override { }
    void showMaximized() override { maximized = true; }
    void showNormal() override { maximized = false; }
    QSize windowFrameSize() const override { return frame; }
    // Cuts the size to the screen as a window system would: 2500 x 700 becomes 1920 x 700.
    void setWindowFrameSize(const QSize& size) override { frame = size.boundedTo(screen); }
    double devicePixelRatio() const override { return 1.0; }
    void processEvents() override { }
    void waitWithEvents(int) override { }
    bool hasOpenDocument() const override { return !files.empty(); }
    int activeView() const override { return active; }
    int openViewCount() const override { return int(files.size()); }
    // The new view shows the same file under a fresh number. An unknown view throws from at().
    int newViewOf(int view) override
    {
        const int number = nextNumber++;
        files[number] = files.at(view);
        return number;
    }
    // Records the call and does not touch `active`, so that a missing activateView() can be seen.
    void setPaneLayout(uint32_t mode, const std::vector<int>& views, int activeIndex) override
    {
        tiling = mode;
        layout = views;
        layoutActive = activeIndex;
    }
    void activateView(int view) override { active = view; }
    void requestUpdate(int) override { }
    bool viewExists(int view) const override { return files.count(view) != 0; }
    bool viewLaidOut(int) const override { return true; }
    bool panesBusy() const override { return false; }
    double documentLengthSec(int) const override { return 2.0; }
    // One value per view is enough to tell which pane's state went to which view.
    void applyViewState(int view, const ShotViewState& state) override { applied[view] = state.playbackSec; }
    // Fixed, so a shot recorded at 64 matches and any other scale must lead to a warning.
    int spectrogramFramesPerPixel(int) const override { return 64; }
    void applyViewOptions(uint32_t markers, int) override { markerTypes = markers; }
    void updateViews() override { }

    bool windowExists = true;
    QString language = QStringLiteral("en");
    // Stays 0 until a language is applied.
    int languageNumber = 0;
    bool dark = false;
    int appearanceChanges = 0;
    std::vector<std::string> steps;
    RecordingPart analyzer { "AnalyzerData" };
    RecordingPart aux { "AuxWindowLayout" };
    bool toolbarsRebuilt = false;
    bool maximized = false;
    QSize frame { 800, 600 };
    QSize screen { 1920, 1080 };
    std::map<int, std::string> files;
    // Starts well above the numbers the tests give to open files, so a view created during a run
    // is easy to tell from them.
    int nextNumber = 10;
    int active = -1;
    uint32_t tiling = 0;
    std::vector<int> layout;
    int layoutActive = -1;
    std::map<int, double> applied;
    uint32_t markerTypes = 0;
};

// Adds the root element, so a test writes just the parts it is about.
Profile parse(const std::string& body)
{
    Profile shot;
    const std::string text = "<TonalrixSurveyor releaseVersion=\"7\">" + body + "</TonalrixSurveyor>";
    shot.loadFromText(text.c_str());
    return shot;
}

// A real file: open views are matched on disk.
std::string writeFile(const TestSupport::TempDir& dir, const char* name)
{
    const std::string path = dir.file(name).string();
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    // The content does not matter, as the host double opens nothing; the file only has to exist.
    file.write("RIFF0000WAVE");
    return path;
}

// One media entry is shown in two panes. The second pane is the active one, has two tabs and a
// scale of 32, and these differences lead to the warnings checked below. The path goes in
// unescaped, so it must not contain characters special to XML.
std::string twoPanesOfOneFile(const std::string& path)
{
    return R"(<Views tiling="vertical" activePane="1" visibleMarkerTypes="5">
    <Media id="1" kind="file" path=")"
        + path + R"(" size="12" displayName="a.wav" reproducible="true"/>
    <Pane tabs="1"><View media="1" playbackSec="0.5" framesPerPixel="64"/></Pane>
    <Pane tabs="2"><View media="1" viewIndex="1" playbackSec="1.5" framesPerPixel="32"/></Pane>
</Views>)";
}

TEST(ExportProfileApplier, WithoutAWindowItThrowsAndChangesNothing)
{
    FakeHost host;
    host.windowExists = false;
    const Profile shot = parse("<Environment language=\"de\"/>");
    // The mask adds up the parts: 1 environment, 2 settings, 4 window and 8 session, so 15 asks
    // for everything. The missing window must be noticed before the first step, or the language
    // would already have been changed.
    EXPECT_THROW(ExportProfileApply::applyExportProfile(shot, QString(), 15, host), NMException);
    EXPECT_EQ(host.languageNumber, 0);
}

TEST(ExportProfileApplier, TheEnvironmentTakesKnownLanguagesAndOnlyExactThemes)
{
    struct Case {
        const char* environment;
        int languageNumber;
        int appearanceChanges;
        bool warned;
    };
    // A known language is passed on as its number. "Dark" with a capital is not a theme and is
    // passed over without a warning, while an unknown language does warn. The last case asks for
    // what the host already has, so nothing is applied.
    for (const Case c : { Case { R"(language="de" theme="dark")", 2, 1, false },
             Case { R"(language="sv" theme="Dark")", 15, 0, false }, Case { R"(language="xx")", 0, 0, true },
             Case { R"(language="en" theme="light")", 0, 0, false } }) {
        // A new host per case, so the counts start from zero.
        FakeHost host;
        const Profile shot = parse(std::string("<Environment ") + c.environment + "/>");
        const ExportProfileReport report = ExportProfileApply::applyExportProfile(shot, QString(), 1, host);
        EXPECT_EQ(host.languageNumber, c.languageNumber) << c.environment;
        EXPECT_EQ(host.appearanceChanges, c.appearanceChanges) << c.environment;
        EXPECT_EQ(!report.warnings.isEmpty(), c.warned) << c.environment;
        EXPECT_TRUE(report.applied.contains(QStringLiteral("Environment")));
        EXPECT_TRUE(report.skipped.contains(QStringLiteral("the settings: not asked for")));
    }
}

TEST(ExportProfileApplier, SettingsAreReadBetweenSuspendAndResumeAndUnknownElementsAreNamed)
{
    FakeHost host;
    const Profile shot = parse("<AnalyzerData/><ToolbarSchemaTable/><AuxWindowLayout/>");
    // Both the settings and the window are asked for, so two steps could claim the aux window
    // layout.
    const ExportProfileReport report = ExportProfileApply::applyExportProfile(shot, QString(), 2 | 4, host);
    // Comparing the whole list checks the order and also that updates are suspended and resumed
    // exactly once.
    EXPECT_EQ(host.steps, (std::vector<std::string> { "suspend", "presentation", "resume" }));
    EXPECT_EQ(host.analyzer.reads, 1);
    EXPECT_EQ(host.aux.reads, 1) << "read once, by the window step";
    EXPECT_TRUE(report.applied.contains(QStringLiteral("AnalyzerData")));
    EXPECT_TRUE(report.applied.contains(QStringLiteral("AuxWindowLayout")));
    EXPECT_TRUE(
        report.skipped.contains(QStringLiteral("ToolbarSchemaTable: nothing in this build takes it (an "
                                               "edition without the feature, or a newer build's element)")));
    EXPECT_TRUE(host.toolbarsRebuilt);
}

TEST(ExportProfileApplier, TheWindowTakesTheCaptureSizeAndSaysWhenTheScreenIsTooSmall)
{
    FakeHost host;
    ExportProfileReport report = ExportProfileApply::applyExportProfile(
        parse(R"(<Window captureWidth="1024" captureHeight="700"/>)"), QString(), 4, host);
    // The double has no frame around its content and a scale of 1, so capture size and frame size
    // are the same.
    EXPECT_EQ(host.frame, QSize(1024, 700));
    EXPECT_TRUE(report.applied.contains(QStringLiteral("Window")));
    EXPECT_TRUE(report.warnings.isEmpty());

    // Too large a size is still applied as far as the screen allows, and the warning gives both
    // sizes.
    report = ExportProfileApply::applyExportProfile(
        parse(R"(<Window captureWidth="2500" captureHeight="700"/>)"), QString(), 4, host);
    EXPECT_TRUE(report.warnings.contains(QStringLiteral("the window's capture area is 1920 x 700, 2500 x 700 "
                                                        "in the shot (does the screen have room for it?)")));

    // A width of 0 is no usable size: the window keeps the 1920 x 700 of the step before and the
    // part does not count as applied.
    const QSize before = host.frame;
    report = ExportProfileApply::applyExportProfile(
        parse(R"(<Window captureWidth="0" captureHeight="700"/>)"), QString(), 4, host);
    EXPECT_EQ(host.frame, before);
    EXPECT_FALSE(report.applied.contains(QStringLiteral("Window")));
}

TEST(ExportProfileApplier, TwoPanesOfOneOpenFileGetASecondViewAndTheirStates)
{
    TestSupport::TempDir dir;
    const std::string a = writeFile(dir, "a.wav");
    FakeHost host;
    // View 3 shows the shot's file. View 4 shows a file the shot does not know and must stay open.
    host.files = { { 3, a }, { 4, writeFile(dir, "b.wav") } };
    host.active = 3;
    const ExportProfileReport report
        = ExportProfileApply::applyExportProfile(parse(twoPanesOfOneFile(a)), QString(), 8, host);
    // The first pane takes the open view 3. A view cannot stand in two panes, so newViewOf() makes
    // number 10 for the second. The lookups below throw if that view is missing, hence the
    // assertion.
    ASSERT_EQ(host.layout, (std::vector<int> { 3, 10 })) << "the second pane got a new view";
    // The double receives the "vertical" tiling as mode 2.
    EXPECT_EQ(host.tiling, 2u);
    // Panes are counted from zero in the profile and in this call, but from one in the messages
    // below. Pane 1 is therefore the second, and its view 10 becomes active.
    EXPECT_EQ(host.layoutActive, 1);
    EXPECT_EQ(host.active, 10);
    EXPECT_DOUBLE_EQ(host.applied.at(3), 0.5);
    EXPECT_DOUBLE_EQ(host.applied.at(10), 1.5);
    EXPECT_EQ(host.markerTypes, 5u);
    EXPECT_TRUE(report.applied.contains(QStringLiteral("Views")));
    // This is view 4, which has no pane of its own in the shot.
    EXPECT_TRUE(
        report.warnings.contains(QStringLiteral("1 other open view(s) stay as tabs in the first pane")));
    EXPECT_TRUE(report.warnings.contains(QStringLiteral(
        "the shot's pane 2 had 2 tabs: only its visible one is recreated, so its tab bar differs")));
    EXPECT_TRUE(
        report.warnings.contains(QStringLiteral("View 2: the spectrogram shows 64 frames per pixel, 32 in "
                                                "the shot: the picture will not be pixel-identical")));
    ASSERT_EQ(report.views.size(), 2u);
    // The report keeps both scales for each pane, so a caller can compare them without reading the
    // warning text.
    EXPECT_EQ(report.views[1].session, 10);
    EXPECT_EQ(report.views[1].recorded, 32);
    EXPECT_EQ(report.views[1].actual, 64);
}

TEST(ExportProfileApplier, PanesOfMissingOrFilelessMediaAreSkipped)
{
    FakeHost host;
    TestSupport::TempDir dir;
    host.files = { { 3, writeFile(dir, "other.wav") } };
    // Three ways to fail: media 1 names a file that is not open and cannot be opened, media 2 is a
    // recording without a file, and media 7 is not listed at all.
    const Profile shot = parse(R"(<Views>
        <Media id="1" kind="file" path="/data/a.wav" displayName="a.wav" reproducible="true"/>
        <Media id="2" kind="session" displayName="Recording 1" reason="no file on disk"/>
        <Pane><View media="1"/></Pane><Pane><View media="2"/></Pane><Pane><View media="7"/></Pane>
    </Views>)");
    const ExportProfileReport report = ExportProfileApply::applyExportProfile(shot, QString(), 8, host);
    // Compared as a whole, so the order counts too: the pane without a media entry is reported
    // before the two whose media cannot be shown.
    EXPECT_EQ(report.skipped,
        (QStringList { QStringLiteral("the settings: not asked for"),
            QStringLiteral("View 3: the shot has no <Media> for it"),
            QStringLiteral("View 1: the shot's media a.wav is not open"),
            QStringLiteral("View 2: the shot was taken of a session without a file (no file on disk)") }));
    // With no pane left, the layout call is not made at all.
    EXPECT_TRUE(host.layout.empty());
    EXPECT_EQ(host.markerTypes, 0u) << "nothing of the views is applied";
}

TEST(ExportProfileApplier, PartNamesAndShotChecks)
{
    EXPECT_EQ(ExportProfileApply::partBit(QStringLiteral("session")), 8);
    // Part names match by exact case, and 0 stands for no such part.
    EXPECT_EQ(ExportProfileApply::partBit(QStringLiteral("Session")), 0);
    // A window element is enough to count as an export profile, while a settings element alone is
    // not.
    EXPECT_TRUE(ExportProfileApply::isExportProfile(parse("<Window/>")));
    EXPECT_FALSE(ExportProfileApply::isExportProfile(parse("<AnalyzerData/>")));
    QString reason;
    // The reason given with the media entry is handed to the caller. A profile without any media
    // has nothing that could not be reproduced.
    EXPECT_FALSE(ExportProfileApply::isShotMediaReproducible(parse(R"(<Views>
        <Media id="1" kind="session" displayName="Recording 1" reason="no file on disk"/></Views>)"),
        reason));
    EXPECT_EQ(reason, QStringLiteral("no file on disk"));
    EXPECT_TRUE(ExportProfileApply::isShotMediaReproducible(parse("<Window/>"), reason));
}

TEST(ExportProfileApplier, WithoutOpenMediaOnlyTheSettingsAndTheMarkerFilterApply)
{
    FakeHost host;
    // The path exists nowhere and the host has no file open, so this variant must work without
    // looking for the media.
    const ExportProfileReport report = ExportProfileApply::applyExportProfileWithoutViews(
        parse(std::string("<Environment language=\"de\"/><Window captureWidth=\"10\" captureHeight=\"10\"/>")
            + twoPanesOfOneFile("/nowhere/a.wav")),
        host);
    EXPECT_EQ(host.languageNumber, 0) << "the language is the user's";
    EXPECT_EQ(host.frame, QSize(800, 600));
    // The marker filter comes from the views element, and it is taken although none of its panes
    // is laid out.
    EXPECT_EQ(host.markerTypes, 5u);
    EXPECT_TRUE(report.applied.contains(QStringLiteral("Views: the marker filter and the Statistics tab")));
    EXPECT_TRUE(report.skipped.contains(QStringLiteral("Window: the size belongs to the picture")));
    EXPECT_TRUE(
        report.skipped.contains(QStringLiteral("Environment: the UI language and the theme are the user's")));
}

} // namespace
