// A singer with a 10 s recording adds a take with File > Add Second Audio Track…: an 8 s take
// cut from the recording 0.7 s in (of noise, or of a sung tone, periodic), or 10 s of silence.
// The add places a take it can align where it lines up and moves nothing beside a silent one. In
// Adjust Track Offsets, Start Every Stream at Zero and then Auto-Align Audio Tracks put the take
// back at +700 ms and say so, and Undo takes that back; typed starts are taken, negative ones too,
// and a start the document cannot hold changes nothing. The time ruler's lanes draw each track
// over where it starts and ends on the document's time line, after the add and after every move;
// a project saved and opened again names each track after its file.
#include "PlacedTakeProgramTest.h"

#include "Polling.h"
#include "WaveLanes.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>

namespace {

constexpr double kRecordingSeconds = 10.0;
constexpr double kTakeSeconds = 8.0;
constexpr double kCutSeconds = 0.7;
const std::string kOffsets = "Adjust Track Offsets";

bool waveform(QRgb pixel)
{
    return qBlue(pixel) >= 180 && qBlue(pixel) - qRed(pixel) >= 60 && qBlue(pixel) - qGreen(pixel) >= 60;
}

// A start as the offsets window writes it in milliseconds: "+700.000 ms", "0.000 ms".
std::string startText(double milliseconds)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << (milliseconds > 0 ? "+" : milliseconds < 0 ? "-" : "") << std::fabs(milliseconds) << " ms";
    return text.str();
}

enum class Signal { Noise, SungTone };

struct Material {
    const char* name;
    Signal signal;
};

void PrintTo(const Material& material, std::ostream* out)
{
    *out << material.name;
}

// Where a lane draws its track: the first and last columns that hold the waveform beyond the
// centre line.
struct Span {
    int first = -1;
    int last = -1;
};

class TrackAlignment : public PlacedTakeProgramTest {
protected:
    std::vector<float> recordingOf(Signal signal) const
    {
        const size_t frames = size_t(frameAt(kRecordingSeconds));
        std::vector<float> samples = TestSupport::whiteNoise(frames, 0.3, 5);
        if (signal == Signal::Noise)
            return samples;
        // A steady tone with a breath of noise: every period of the tone correlates about as
        // well as the true lag, which the noise alone tells apart.
        const std::vector<float> tone = TestSupport::harmonics(220.0, kRate, frames, { 0.3, 0.2, 0.1, 0.05 });
        for (size_t i = 0; i < frames; ++i)
            samples[i] = tone[i] + samples[i] / 3.0f;
        return samples;
    }

    // The recording and the 8 s take cut from it 0.7 s in, written.
    void writeFiles(Signal signal)
    {
        const std::vector<float> recording = recordingOf(signal);
        recordingPath = writeRecording("recording.wav", recording);
        const auto from = recording.begin() + frameAt(kCutSeconds);
        takePath = writeRecording("take.wav", std::vector<float>(from, from + frameAt(kTakeSeconds)));
    }

    void startOnTheRecording()
    {
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recordingPath }));
        ASSERT_TRUE(waitForTitle("recording.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
        // The lanes found once, while the recording draws its lane whole.
        const QImage alone = settledWindow("alone",
            [](const QImage&, const std::vector<WaveLanes::Lane>& lanes) { return lanes.size() == 1; });
        ASSERT_FALSE(alone.isNull()) << "the time ruler shows no lane of the recording; see alone.png";
        const WaveLanes::Lane lane = rulerLanes(alone)[0];
        axisLeft = lane.left;
        axisRight = lane.right;
    }

    // File > Add Second Audio Track… and the take chosen in its file dialog; the add is done once
    // the log tells what the alignment did.
    void addThroughTheMenu(const std::string& path)
    {
        ASSERT_TRUE(choose("File", "Add Second Audio Track…")) << describeWindows();
        const std::string title = "Add Second Audio Track";
        std::optional<Accessible> dialog;
        ASSERT_TRUE(waitUntil([&] { return (dialog = window(title)).has_value(); }, Deadlines::reaction))
            << describeWindows();
        const auto field = dialog->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_TEXT && n.has(ATSPI_STATE_EDITABLE) && n.name() == "File name:";
        });
        ASSERT_TRUE(field && field->setText(path)) << dialog->describe(8);
        const auto open = dialog->find(
            [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Open"; });
        ASSERT_TRUE(open && open->doAction()) << dialog->describe(8);
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::string log = runLog();
                return log.find("Align: placed the added take") != std::string::npos
                    || log.find("Align: nothing applied") != std::string::npos;
            },
            Deadlines::reaction))
            << "the add ends in no alignment:\n"
            << runLog();
        ASSERT_EQ(remote.result("track.list").value("tracks").toArray().size(), 2) << remote.lastReply();
    }

    // The time ruler's lanes, top to bottom. The wave view is hidden, so that every lane found is
    // the ruler's (found above the spectrogram when noise leaves the spectrogram no dark area).
    static std::vector<WaveLanes::Lane> rulerLanes(const QImage& image)
    {
        WaveLanes::Views views = WaveLanes::find(image);
        views.wave.insert(views.wave.end(), views.ruler.begin(), views.ruler.end());
        return views.wave;
    }

    // A settled grab of the main window whose ruler lanes satisfy the condition ("<name>.png").
    template <typename Condition> QImage settledWindow(const std::string& name, Condition&& condition)
    {
        remote.result("app.waitIdle");
        QImage last;
        const bool settled = Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) { return condition(image, rulerLanes(image)); }, last);
        return settled ? last : QImage();
    }

    // The columns of the lane's rows where it draws more than the centre line.
    Span spanOf(const QImage& image, const WaveLanes::Lane& lane) const
    {
        Span span;
        for (int x = axisLeft; x <= axisRight; ++x) {
            int rows = 0;
            for (int y = lane.top + 2; y <= lane.bottom - 2; ++y)
                rows += waveform(image.pixel(x, y)) ? 1 : 0;
            if (rows < 4)
                continue;
            if (span.first < 0)
                span.first = x;
            span.last = x;
        }
        return span;
    }

    // Whether the time ruler's two lanes draw the take over [takeStart, takeStart + 8 s] and the
    // recording over [recordingStart, recordingStart + 10 s] of the document's time line, which the
    // ruler shows whole, to five columns (the drawing smooths each column with its neighbours); the
    // reason otherwise.
    testing::AssertionResult lanesShow(const std::string& name, double takeStart, double recordingStart)
    {
        const double end = std::max(takeStart + kTakeSeconds, recordingStart + kRecordingSeconds);
        std::string why;
        const QImage image
            = settledWindow(name, [&](const QImage& grabbed, const std::vector<WaveLanes::Lane>& lanes) {
                  std::ostringstream text;
                  if (lanes.size() != 2) {
                      text << lanes.size() << " ruler lanes";
                      why = text.str();
                      return false;
                  }
                  WaveLanes::Lane axis = lanes[0];
                  axis.left = axisLeft;
                  axis.right = axisRight;
                  const struct {
                      const char* track;
                      double start;
                      double seconds;
                  } tracks[] = { { "take", takeStart, kTakeSeconds },
                      { "recording", recordingStart, kRecordingSeconds } };
                  bool right = true;
                  for (size_t i = 0; i < 2; ++i) {
                      const Span span = spanOf(grabbed, lanes[i]);
                      const int first = axis.columnOf(tracks[i].start, 0.0, end);
                      const int last = axis.columnOf(tracks[i].start + tracks[i].seconds, 0.0, end) - 1;
                      text << "the " << tracks[i].track << "'s lane draws columns " << span.first << " to "
                           << span.last << ", its track " << first << " to " << last << "; ";
                      right = right && std::abs(span.first - first) <= 5 && std::abs(span.last - last) <= 5;
                  }
                  why = text.str();
                  return right;
              });
        if (image.isNull())
            return testing::AssertionFailure() << why << "see " << name << ".png";
        return testing::AssertionSuccess();
    }

    std::optional<Accessible> openOffsets()
    {
        if (!triggerAction("ID_ALIGN_THIS_TRACK"))
            return std::nullopt;
        std::optional<Accessible> dialog;
        waitUntil([&] { return (dialog = window(kOffsets)).has_value(); }, Deadlines::reaction);
        return dialog;
    }

    // The Starts at cells, the take's first.
    std::vector<Accessible> startCells(const Accessible& dialog) const
    {
        static const QRegularExpression start(QStringLiteral("^[+-]?[0-9]+\\.[0-9]{3} ms$"));
        return dialog.findAll(
            [](const Accessible& n) { return start.match(QString::fromStdString(n.name())).hasMatch(); }, 20);
    }

    // Whether the cells read these starts (the take's first) and the hint line this text.
    testing::AssertionResult shows(
        const Accessible& dialog, const std::vector<std::string>& starts, const std::string& hint = {})
    {
        std::string seen;
        const bool shown = waitUntil(
            [&] {
                std::vector<std::string> names;
                for (const Accessible& cell : startCells(dialog))
                    names.push_back(cell.name());
                const bool hinted = hint.empty()
                    || dialog
                           .find([&](const Accessible& n) {
                               return n.role() == ATSPI_ROLE_LABEL && n.name() == hint;
                           })
                           .has_value();
                seen = testing::PrintToString(names);
                return names == starts && hinted;
            },
            Deadlines::reaction);
        if (shown)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << "the starts read " << seen << ", not " << testing::PrintToString(starts)
            << (hint.empty() ? "" : ", or no hint \"" + hint + "\"") << ":\n"
            << dialog.describe(12);
    }

    // Types the text into the take's Starts at cell as a user does: a click on the cell opens its
    // editor, the text selected is replaced, Return commits.
    testing::AssertionResult typeStart(const Accessible& dialog, const std::string& text)
    {
        const std::vector<Accessible> cells = startCells(dialog);
        if (cells.empty())
            return testing::AssertionFailure() << "no start cells:\n" << dialog.describe(12);
        if (!screen().focusWindow(program().pid(), kOffsets))
            return testing::AssertionFailure() << "the " << kOffsets << " window takes no focus";
        const auto area = cells[0].extents();
        if (!area)
            return testing::AssertionFailure() << cells[0].describe(0);
        screen().click(area->x + area->width / 2, area->y + area->height / 2);
        // The editor is a pop-up window of its own, which the accessibility registry lists nowhere.
        if (!waitUntil([&] { return editorShows(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the cell opens no editor: " << remote.lastReply();
        // It stands over the cell and reaches past it to the right.
        const QRect field(area->x, area->y, area->width + 120, area->height);
        QImage before;
        if (!Pictures::waitForSettled(
                [&] { return screen().grab(field); }, [](const QImage&) { return true; }, before))
            return testing::AssertionFailure() << "the editor does not settle";
        screen().pressKeys("Ctrl+A");
        for (char key : text)
            screen().pressKeys(key == '-' ? std::string("minus") : std::string(1, key));
        // The keys may reach the field after a Return pressed at once.
        QImage typed;
        if (!Pictures::waitForSettled([&] { return screen().grab(field); },
                [&](const QImage& shown) { return shown != before; }, typed))
            return testing::AssertionFailure() << "the editor shows nothing typed";
        screen().pressKeys("Return");
        if (!waitUntil([&] { return !editorShows(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the editor stays open: " << remote.lastReply();
        return testing::AssertionSuccess();
    }

    bool editorShows()
    {
        for (const QJsonValue& window : remote.call("window.list").value("result").toArray()) {
            if (window.toObject().value("className").toString() == QLatin1String("NumericEditWidget"))
                return true;
        }
        return false;
    }

    double durationSec() { return remote.result("session.get").value("durationSec").toDouble(-1.0); }

    std::string recordingPath;
    std::string takePath;
    int axisLeft = 0;
    int axisRight = 0;
};

class TrackAlignmentOf : public TrackAlignment, public testing::WithParamInterface<Material> { };

TEST_P(TrackAlignmentOf, AutoAlignAppliesTheLagItMeasuresInOneEdit)
{
    ASSERT_NO_FATAL_FAILURE(writeFiles(GetParam().signal));
    ASSERT_NO_FATAL_FAILURE(startOnTheRecording());
    ASSERT_NO_FATAL_FAILURE(addThroughTheMenu(takePath));
    EXPECT_TRUE(lanesShow("added", kCutSeconds, 0.0));

    std::optional<Accessible> dialog = openOffsets();
    ASSERT_TRUE(dialog) << describeWindows();
    ASSERT_TRUE(shows(*dialog, { startText(700), startText(0) }));
    ASSERT_TRUE(pressButton(kOffsets, "Start Every Stream at Zero"));
    ASSERT_TRUE(shows(*dialog, { startText(0), startText(0) }));
    EXPECT_TRUE(lanesShow("zero", 0.0, 0.0));

    ASSERT_TRUE(pressButton(kOffsets, "Auto-Align Audio Tracks"));
    std::optional<Accessible> hint;
    const QRegularExpression aligned(
        QStringLiteral("^Auto-aligned: take\\.wav now starts 700\\.0 ms later\\. Confidence [0-9]+%\\.$"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return (hint = dialog->find([&](const Accessible& n) {
                return n.role() == ATSPI_ROLE_LABEL
                    && aligned.match(QString::fromStdString(n.name())).hasMatch();
            })).has_value();
        },
        Deadlines::reaction))
        << dialog->describe(12) << "log:\n"
        << runLog();
    EXPECT_TRUE(shows(*dialog, { startText(700), startText(0) }));
    EXPECT_TRUE(lanesShow("aligned", kCutSeconds, 0.0));
    if (GetParam().signal == Signal::SungTone) {
        // The peak hardly stands out, and still it is applied.
        static const QRegularExpression chosen(QStringLiteral("Align: chose .*peak ratio ([0-9.]+)"));
        QRegularExpressionMatch last;
        for (auto it = chosen.globalMatch(QString::fromStdString(runLog())); it.hasNext();)
            last = it.next();
        ASSERT_TRUE(last.hasMatch()) << runLog();
        EXPECT_LT(last.captured(1).toDouble(), 1.2) << last.captured(0).toStdString();
    }

    ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
    EXPECT_TRUE(shows(*dialog, { startText(0), startText(0) }));
    EXPECT_TRUE(lanesShow("undone", 0.0, 0.0));
}

INSTANTIATE_TEST_SUITE_P(, TrackAlignmentOf,
    testing::Values(Material { "Noise", Signal::Noise }, Material { "SungTone", Signal::SungTone }),
    [](const testing::TestParamInfo<Material>& info) { return std::string(info.param.name); });

TEST_F(TrackAlignment, ASilentTakeMovesNothing)
{
    recordingPath = writeRecording("recording.wav", recordingOf(Signal::Noise));
    takePath = writeRecording("take.wav", std::vector<float>(size_t(frameAt(kRecordingSeconds)), 0.0f));
    ASSERT_NO_FATAL_FAILURE(startOnTheRecording());
    ASSERT_NO_FATAL_FAILURE(addThroughTheMenu(takePath));
    const std::string log = runLog();
    EXPECT_NE(log.find("Align: nothing applied"), std::string::npos) << log;
    EXPECT_EQ(log.find("Align: placed the added take"), std::string::npos) << log;
    EXPECT_NE(log.find("The track could not be aligned automatically"), std::string::npos) << log;
    EXPECT_NEAR(durationSec(), kRecordingSeconds, 1e-3) << remote.lastReply();

    // The take's lane draws nothing; the recording's draws it whole.
    const QImage image
        = settledWindow("added", [&](const QImage&, const std::vector<WaveLanes::Lane>& lanes) {
              return lanes.size() == 1 && lanes[0].left <= axisLeft + 3 && lanes[0].right >= axisRight - 3;
          });
    EXPECT_FALSE(image.isNull())
        << "the recording's lane does not draw it whole beside the silent take; see added.png";

    std::optional<Accessible> dialog = openOffsets();
    ASSERT_TRUE(dialog) << describeWindows();
    EXPECT_TRUE(shows(*dialog, { startText(0), startText(0) }));
    ASSERT_TRUE(pressButton(kOffsets, "Auto-Align Audio Tracks"));
    EXPECT_TRUE(shows(*dialog, { startText(0), startText(0) },
        "The two audio tracks do not appear to correlate. Nothing changed."));
    EXPECT_NEAR(durationSec(), kRecordingSeconds, 1e-3) << remote.lastReply();
}

TEST_F(TrackAlignment, TypedStartsAreTakenWhereTheDocumentCanHoldThem)
{
    ASSERT_NO_FATAL_FAILURE(writeFiles(Signal::Noise));
    ASSERT_NO_FATAL_FAILURE(startOnTheRecording());
    ASSERT_NO_FATAL_FAILURE(addThroughTheMenu(takePath));
    std::optional<Accessible> dialog = openOffsets();
    ASSERT_TRUE(dialog) << describeWindows();
    ASSERT_TRUE(shows(*dialog, { startText(700), startText(0) }));

    ASSERT_TRUE(typeStart(*dialog, "1500"));
    EXPECT_TRUE(shows(*dialog, { startText(1500), startText(0) }));
    EXPECT_TRUE(lanesShow("later", 1.5, 0.0));

    // A negative start puts the take first: the recording follows 300 ms after it.
    ASSERT_TRUE(typeStart(*dialog, "-300"));
    EXPECT_TRUE(shows(*dialog, { startText(-300), startText(0) }));
    EXPECT_NEAR(durationSec(), kRecordingSeconds + 0.3, 1e-3) << remote.lastReply();
    EXPECT_TRUE(lanesShow("earlier", 0.0, 0.3));

    // The field keeps no more than a billion milliseconds; a start the document cannot hold
    // changes nothing.
    for (const char* typed : { "1000000000000", "44739000" }) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(typeStart(*dialog, typed));
        EXPECT_TRUE(shows(*dialog, { startText(-300), startText(0) },
            "Could not adjust the offset. See the log for details."));
        EXPECT_NEAR(durationSec(), kRecordingSeconds + 0.3, 1e-3) << remote.lastReply();
    }
    EXPECT_TRUE(lanesShow("refused", 0.0, 0.3));
    EXPECT_EQ(runLog().find("Invalid end frame"), std::string::npos) << runLog();
}

TEST_F(TrackAlignment, AReopenedProjectNamesEachTrackAfterItsFile)
{
    ASSERT_NO_FATAL_FAILURE(writeFiles(Signal::Noise));
    ASSERT_NO_FATAL_FAILURE(startOnTheRecording());
    ASSERT_NO_FATAL_FAILURE(addThroughTheMenu(takePath));
    const std::filesystem::path project = world().folder() / "lesson.tqproj";
    ASSERT_FALSE(
        remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("session.close", { { "discardChanges", true } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(
        remote.result("file.open", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitForTitle("lesson.tqproj - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";

    std::optional<Accessible> dialog = openOffsets();
    ASSERT_TRUE(dialog) << describeWindows();
    ASSERT_TRUE(shows(*dialog, { startText(700), startText(0) }));
    // Each stream's name stands in the cell before its start.
    const std::vector<Accessible> cells
        = dialog->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_TABLE_CELL; }, 20);
    std::vector<std::string> names;
    for (size_t i = 1; i < cells.size(); ++i) {
        if (cells[i].name().ends_with(" ms"))
            names.push_back(cells[i - 1].name());
    }
    EXPECT_EQ(names, (std::vector<std::string> { "take.wav", "reference.wav" })) << dialog->describe(12);
}

} // namespace
