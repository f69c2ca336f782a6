// What an export of the views leaves outside the program: Export View as Video keeps the display
// awake while it runs and lets it sleep again when it ends (the desktop's screen saver hears an
// inhibition and its release), and a screenshot profile written beside an exported picture
// records the analysis tab of the settings, which applying the profile sets again, and the display
// records by the built-in presets they differ from; applied to its open files, the profile lays
// them out as they were without a warning. The screenshot key saves a picture of the window and
// the log names the file on the line after its heading.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            result.push_back(line);
    return result;
}

// The value of an attribute in the first element that has it; empty when none has.
std::string attribute(const std::string& xml, const std::string& name)
{
    const QRegularExpression pattern(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QString::fromStdString(name)));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(xml));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

class ExportedViews : public RemoteProgramTest {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.screenSaver = true;
        return options;
    }

    fs::path exports() { return world().folder() / "exports"; }

    // Starts the program on a 2 s tone with the settings given as the elements of the settings
    // file, and waits until its spectrogram is laid out.
    void startWith(const std::string& settings)
    {
        fs::create_directories(world().dataFolder());
        fs::create_directories(exports());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
                + settings + "</TonalrixSurveyor>\n");
        const std::string tone = writeRecording(
            "tone.wav", TestSupport::harmonics(220.0, 48000.0, 2 * 48000, { 0.4, 0.25, 0.15 }));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the views are not laid out: " << remote.lastReply();
    }

    std::vector<std::string> screenSaverCalls() { return lines(readText(world().screenSaverLog())); }
};

TEST_F(ExportedViews, TheDisplayStaysAwakeWhileTheViewIsExportedAsVideoAndMaySleepAfterwards)
{
    const std::string folder = exports().string() + "/";
    ASSERT_NO_FATAL_FAILURE(startWith("  <ImageExport sourceMode=\"0\" videoFrameRate=\"10\" videoRange=\"0\" "
                                      "videoResolution=\"0\">\n"
                                      "    <videoOutput exportPath=\""
        + folder
        + "\" baseName=\"view.mp4\" makeNamesUnique=\"false\" useRecordingFilename=\"false\" "
          "useRecordingFolder=\"false\" />\n"
          "  </ImageExport>\n"));
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.5 }, { "endSec", 1.5 } }).isEmpty())
        << remote.lastReply();
    EXPECT_TRUE(screenSaverCalls().empty()) << "the display is kept awake before the export";

    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_FILE_EXPORTANIMATION" } }).isEmpty())
        << remote.lastReply();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Export View as Video")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    // "Open folder on export" would start the desktop's file manager.
    if (const auto openFolder = dialog->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Open folder on export";
        });
        openFolder && openFolder->has(ATSPI_STATE_CHECKED)) {
        openFolder->doAction();
        ASSERT_TRUE(waitUntil([&] { return !openFolder->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction));
    }
    const auto button = dialog->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Export Video"; });
    ASSERT_TRUE(button && button->doAction()) << dialog->describe(8);
    const fs::path file = exports() / "view.mp4";
    ASSERT_TRUE(waitUntil([&] { return fs::exists(file) && !remote.result("app.waitIdle").isEmpty(); },
        std::chrono::minutes(3)))
        << file << " is not written:\n"
        << describeWindows() << runLog();

    // One inhibition, taken while the export ran, and released with the cookie it was given.
    // The release is sent from a worker of the program, so it may come a moment after the file.
    std::vector<std::string> calls;
    EXPECT_TRUE(waitUntil([&] { return (calls = screenSaverCalls()).size() >= 2; }, Deadlines::reaction));
    EXPECT_EQ(calls, (std::vector<std::string> { "Inhibit 1", "UnInhibit 1" })) << runLog();
}

TEST_F(ExportedViews, AScreenshotProfileRecordsTheAnalysisTabAndApplyingItSetsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(startWith("  <Options saveExportProfile=\"true\" activeAnalysisViewTab=\"2\" />\n"));
    const fs::path picture = exports() / "views.png";
    const QJsonObject grabbed = remote.result(
        "window.grab", { { "target", "export" }, { "path", QString::fromStdString(picture.string()) } });
    ASSERT_FALSE(grabbed.isEmpty()) << remote.lastReply();
    const fs::path profile = grabbed.value("profilePath").toString().toStdString();
    ASSERT_FALSE(profile.empty()) << "no profile beside the picture: " << remote.lastReply();
    std::string shot = readText(profile);
    EXPECT_EQ(attribute(shot, "activeAnalysisTab"), "2") << shot;

    // The same shot with another tab, applied, is in the settings when the program ends.
    const std::string recorded = "activeAnalysisTab=\"2\"";
    ASSERT_NE(shot.find(recorded), std::string::npos) << shot;
    shot.replace(shot.find(recorded), recorded.size(), "activeAnalysisTab=\"1\"");
    const fs::path other = exports() / "other.tqshot";
    TestSupport::writeFile(other, shot);
    const QJsonObject applied
        = remote.result("profile.apply", { { "path", QString::fromStdString(other.string()) } });
    ASSERT_FALSE(applied.isEmpty()) << remote.lastReply();
    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::string settings = readText(world().dataFolder() / "UserSettings.tsy");
    EXPECT_EQ(attribute(settings, "activeAnalysisViewTab"), "1") << QJsonDocument(applied).toJson().toStdString();
}

TEST_F(ExportedViews, AScreenshotProfileOfTheOpenFilesAppliesWithoutAWarning)
{
    // Two files side by side; the profile of their picture, applied after the tiling was turned
    // off, puts them side by side again at the frames per pixel they showed, and says nothing
    // will differ: the views get their layout in the panes before their ranges are applied.
    ASSERT_NO_FATAL_FAILURE(startWith("  <Options saveExportProfile=\"true\" />\n"));
    const int first = remote.result("session.get").value("session").toInt();
    const int firstAlone = laidOutView().value("framesPerPixel").toInt();
    const std::string secondPath
        = writeRecording("second.wav", TestSupport::harmonics(330.0, 48000.0, 3 * 48000, { 0.4, 0.2 }));
    const QJsonObject opened = remote.result("file.open", { { "path", QString::fromStdString(secondPath) } });
    ASSERT_FALSE(opened.isEmpty()) << remote.lastReply();
    const int second = opened.value("session").toInt();
    ASSERT_TRUE(waitForTitle("second.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    const int secondAlone = laidOutView().value("framesPerPixel").toInt();
    ASSERT_GT(secondAlone, 0) << remote.lastReply();
    ASSERT_TRUE(triggerAction("ID_WINDOW_TILEVERTICALLY"));
    // Side by side, each pane is narrower than the window was: more frames per pixel, the same
    // at two reads in a row once the panes are laid out.
    const auto framesPerPixel = [&](int session) {
        return remote.result("view.get", { { "session", session } }).value("framesPerPixel").toInt();
    };
    std::pair<int, int> shown { 0, 0 };
    const bool sideBySide = waitUntil(
        [&] {
            const std::pair<int, int> now { framesPerPixel(first), framesPerPixel(second) };
            const bool settled = now == shown && now.first > firstAlone && now.second > secondAlone;
            shown = now;
            return settled;
        },
        Deadlines::reaction);
    ASSERT_TRUE(sideBySide) << "not side by side: " << shown.first << " and " << shown.second;
    const QJsonObject grabbed = remote.result("window.grab",
        { { "target", "main" }, { "path", QString::fromStdString((exports() / "tiled.png").string()) } });
    ASSERT_FALSE(grabbed.isEmpty()) << remote.lastReply();
    const fs::path profile = grabbed.value("profilePath").toString().toStdString();
    ASSERT_FALSE(profile.empty()) << "no profile beside the picture: " << remote.lastReply();
    const std::string shot = readText(profile);
    ASSERT_EQ(attribute(shot, "tiling"), "vertical") << shot;

    ASSERT_TRUE(triggerAction("ID_WINDOW_TILING_OFF"));
    const QJsonObject applied
        = remote.result("profile.apply", { { "path", QString::fromStdString(profile.string()) } });
    ASSERT_FALSE(applied.isEmpty()) << remote.lastReply();
    const std::string report = QJsonDocument(applied).toJson().toStdString();
    EXPECT_TRUE(applied.value("warnings").toArray().isEmpty()) << report;
    EXPECT_TRUE(applied.value("skipped").toArray().isEmpty()) << report;
    const QJsonArray views = applied.value("views").toArray();
    ASSERT_EQ(views.size(), 2) << report;
    for (const QJsonValue& view : views) {
        const QJsonObject framesPerPixel = view.toObject().value("framesPerPixel").toObject();
        EXPECT_GT(framesPerPixel.value("recorded").toInt(), 0) << report;
        EXPECT_EQ(framesPerPixel.value("actual").toInt(), framesPerPixel.value("recorded").toInt()) << report;
    }
}

// The element of that tag that stands directly below the root of a settings or profile file (its
// opening tag on a line of its own, indented by two blanks), with its children; empty when there
// is none.
std::string topElement(const std::string& xml, const std::string& tag)
{
    const size_t start = xml.find("\n  <" + tag + " ");
    if (start == std::string::npos)
        return std::string();
    const size_t lineEnd = std::min(xml.find('\n', start + 1), xml.size());
    if (xml.compare(lineEnd - 2, 2, "/>") == 0)
        return xml.substr(start + 1, lineEnd - start - 1);
    const std::string closing = "</" + tag + ">";
    const size_t closed = xml.find(closing, lineEnd);
    return closed == std::string::npos ? std::string() : xml.substr(start + 1, closed + closing.size() - start - 1);
}

TEST_F(ExportedViews, AScreenshotProfileGivesTheSpectrumTypeAgainstTheBuiltInDisplayPreset)
{
    // The built-in "Standard" analyzer display type draws the spectrum as an outline only; the
    // live one fills it, and the profile records that difference.
    ASSERT_NO_FATAL_FAILURE(startWith("  <Options saveExportProfile=\"true\" />\n"));
    const QJsonObject grabbed = remote.result("window.grab",
        { { "target", "export" }, { "path", QString::fromStdString((exports() / "views.png").string()) } });
    ASSERT_FALSE(grabbed.isEmpty()) << remote.lastReply();
    const fs::path profile = grabbed.value("profilePath").toString().toStdString();
    ASSERT_FALSE(profile.empty()) << "no profile beside the picture: " << remote.lastReply();
    std::string shot = readText(profile);
    const std::string reference = topElement(shot, "AnalyzerDisplayTypeTable");
    EXPECT_EQ(attribute(reference, "current"), "Standard") << shot;
    EXPECT_NE(reference.find("<Changes spectrumType2=\"2\""), std::string::npos) << reference;

    // A profile that names the preset without changes gives its outline-only spectrum.
    ASSERT_FALSE(reference.empty()) << shot;
    shot.replace(shot.find(reference), reference.size(), "<AnalyzerDisplayTypeTable current=\"Standard\" />");
    const fs::path bare = exports() / "bare.tqshot";
    TestSupport::writeFile(bare, shot);
    ASSERT_FALSE(remote.result("profile.apply", { { "path", QString::fromStdString(bare.string()) } }).isEmpty())
        << remote.lastReply();
    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::string live = topElement(readText(world().dataFolder() / "UserSettings.tsy"), "AnalyzerDisplayType");
    EXPECT_EQ(attribute(live, "spectrumType2"), "0") << live;
}

TEST_F(ExportedViews, TheScreenshotKeySavesThePictureAndTheLogNamesItOnTheNextLine)
{
    ASSERT_NO_FATAL_FAILURE(startWith(""));
    // Without export options of their own, pictures are named after the recording, beside it.
    const fs::path picture = fs::path(world().folder()) / "tone.png";
    ASSERT_FALSE(fs::exists(picture));
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("F12"));
    const std::string expected = "Image Export created the following file:\n" + picture.string() + "\n";
    EXPECT_TRUE(waitUntil(
        [&] { return fs::exists(picture) && world().readLog().find(expected) != std::string::npos; },
        Deadlines::reaction))
        << "picture " << (fs::exists(picture) ? "written" : "missing") << "; the log's export lines: "
        << [&] {
               const std::string log = world().readLog();
               const size_t at = log.find("Image Export");
               return at == std::string::npos ? std::string("none") : log.substr(at, 200);
           }();
}

TEST_F(ExportedViews, TheImageExportAnnouncesTheSizeOfThePictureOfTheSpectrogramAndTheVowelChart)
{
    constexpr unsigned spectrogram = 1u << 24;
    constexpr unsigned vowelChart = 1u << 29;
    ASSERT_NO_FATAL_FAILURE(startWith("  <ImageExport sourceMode=\"1\" sourceWindows=\""
        + std::to_string(spectrogram | vowelChart) + "\" />\n"));
    ASSERT_TRUE(remote.result("action.trigger", { { "name", "ID_VIEW_VOWELCHART" } }).value("checked").toBool())
        << remote.lastReply();
    // The dock takes its width in steps after it shows: the test goes on once it has kept it.
    std::optional<Accessible::Rect> last;
    int unchanged = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto dock = vowelChartDock("tone.wav");
            const auto extents = dock ? dock->extents() : std::nullopt;
            const bool same = extents && last && extents->width == last->width && extents->height == last->height;
            unchanged = same ? unchanged + 1 : 0;
            last = extents;
            return unchanged >= 3;
        },
        Deadlines::reaction, std::chrono::milliseconds(300)))
        << describeWindows();

    // The size the Export Image dialog announces for the views, and the size of the picture the
    // export saves of them: the spectrogram with the chart beside it. The dialog may announce a
    // moment after it shows, so both are read again until they agree.
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_FILE_SAVESCREENSHOT" } }).isEmpty())
        << remote.lastReply();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Export Image")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const QRegularExpression sizeText(QStringLiteral("^\\d+ x \\d+$"));
    const fs::path picture = exports() / "views.png";
    std::string announced;
    std::string saved;
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto field = dialog->find([&](const Accessible& n) {
                return n.role() == ATSPI_ROLE_TEXT && sizeText.match(QString::fromStdString(n.text())).hasMatch();
            });
            announced = field ? field->text() : std::string();
            const QJsonObject grabbed = remote.result(
                "window.grab", { { "target", "export" }, { "path", QString::fromStdString(picture.string()) } });
            saved = std::to_string(grabbed.value("width").toInt()) + " x "
                + std::to_string(grabbed.value("height").toInt());
            return !announced.empty() && announced == saved;
        },
        Deadlines::reaction, std::chrono::milliseconds(500)))
        << "the dialog announces " << announced << ", the saved picture is " << saved;
}

} // namespace
