// Notes > Insert Note Slider at Selection as the first thing done to the sliders of a document,
// just opened or made with File > New (its audio pasted in): the slider spans the selection, in the
// saved project and on the screen, pinned to the screen (over its part of the view) as on the
// timeline (over its seconds), as the one inserted after it does, and takes the pitch of the
// selection also where the new document took the 48 kHz rate from the paste.
#include "NoteSliderProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kFileSeconds = 4.0;
// The file's tone, at the rate writeRecording writes, another than a new document's own (44.1 kHz).
constexpr double kToneHertz = 220.0;
constexpr int kToneRate = 48000;
// The selections of the first and the second slider.
constexpr double kFirstFrom = 0.5;
constexpr double kFirstTo = 2.5;
constexpr double kSecondFrom = 3.0;
constexpr double kSecondTo = 3.75;

struct Case {
    const char* name;
    bool timeline;
    // File > New, with the opened file's audio pasted into the new document.
    bool newDocument;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = {
    { "PinnedOpenedFile", false, false },
    { "PinnedNewDocument", false, true },
    { "TimelineOpenedFile", true, false },
    { "TimelineNewDocument", true, true },
};

std::string describe(const std::vector<NoteSliderProgramTest::Slider>& sliders)
{
    std::ostringstream out;
    for (const NoteSliderProgramTest::Slider& s : sliders)
        out << " " << s.frequency << " Hz " << s.begin << "-" << s.end << ";";
    return sliders.empty() ? " none" : out.str();
}

std::string describe(const std::vector<int>& columns)
{
    std::ostringstream out;
    for (const int c : columns)
        out << " " << c;
    return out.str();
}

class FirstInsertedSlider : public NoteSliderProgramTest, public testing::WithParamInterface<Case> {
protected:
    double durationSeconds() { return remote.result("session.get").value("durationSec").toDouble(-1.0); }

    // File > New, and the opened file's audio copied into the new document.
    void pasteIntoNewDocument()
    {
        const int opened = remote.result("session.get").value("session").toInt(-1);
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.0 }, { "endSec", kFileSeconds } }).isEmpty())
            << remote.lastReply();
        ASSERT_TRUE(triggerAction("ID_EDIT_COPY"));
        ASSERT_TRUE(choose("File", "New")) << describeWindows();
        ASSERT_TRUE(waitUntil(
            [&] {
                const QJsonObject session = remote.result("session.get");
                return session.value("session").toInt(opened) != opened
                    && session.value("durationSec").toDouble(-1.0) == 0.0;
            },
            Deadlines::reaction))
            << "no new empty document: " << remote.lastReply();
        ASSERT_TRUE(triggerAction("ID_EDIT_PASTE"));
        ASSERT_TRUE(waitUntil([&] { return std::abs(durationSeconds() - kFileSeconds) < 0.01; }, Deadlines::reaction))
            << "the paste gave no " << kFileSeconds << " s: " << remote.lastReply();
        remote.result("app.waitIdle");
    }

    // Selects the range and inserts a slider there from the Notes menu; the saved sliders once
    // there are that many.
    std::vector<Slider> insertAt(double from, double to, size_t count)
    {
        EXPECT_FALSE(remote.result("selection.set", { { "startSec", from }, { "endSec", to } }).isEmpty())
            << remote.lastReply();
        EXPECT_TRUE(waitForEnabled("Notes", "Insert Note Slider at Selection", true));
        EXPECT_TRUE(choose("Notes", "Insert Note Slider at Selection")) << describeWindows();
        std::vector<Slider> saved;
        EXPECT_TRUE(waitUntil([&] { return (saved = savedSliders()).size() == count; }, Deadlines::reaction))
            << "the project holds" << describe(saved);
        return saved;
    }

    // Where a slider over [from, to) seconds lies in the saved project: the seconds on the
    // timeline; pinned, its part of the range the spectrogram shows.
    std::pair<double, double> placeOf(double from, double to)
    {
        if (GetParam().timeline)
            return { from, to };
        const QJsonObject view = remote.result("view.get");
        const double start = view.value("spectrogramStartSec").toDouble();
        const double width = view.value("spectrogramEndSec").toDouble() - start;
        EXPECT_GT(width, 0.0) << remote.lastReply();
        return { (from - start) / width, (to - start) / width };
    }

    void expectPlaced(const Slider& slider, double from, double to)
    {
        const auto [begin, end] = placeOf(from, to);
        // Pinned, the range shown runs over whole columns of the spectrogram.
        const double tolerance = GetParam().timeline ? 1e-4 : 0.01;
        EXPECT_NEAR(slider.begin, begin, tolerance) << "the slider over " << from << "-" << to << " s";
        EXPECT_NEAR(slider.end, end, tolerance) << "the slider over " << from << "-" << to << " s";
    }

    // The slider boundaries drawn on a settled screen that shows a slider line, once there are
    // that many.
    std::vector<int> drawnBoundaries(const std::string& name, size_t count)
    {
        std::vector<int> columns;
        QImage last;
        Pictures::waitForSettled(
            [&] {
                QImage image = screen().grab();
                image.save(QString::fromStdString((world().folder() / (name + ".png")).string()));
                return image;
            },
            [&](const QImage& image) {
                columns = boundaryColumns(image);
                return drawnLines(image).size() == 1 && columns.size() == count;
            },
            last);
        return columns;
    }
};

TEST_P(FirstInsertedSlider, SpansItsSelectionAsTheNextOneDoes)
{
    const Case& c = GetParam();
    const std::string tone
        = writeRecording("tone.wav", TestSupport::sine(kToneHertz, kToneRate, int(kFileSeconds * kToneRate), 0.1));
    ASSERT_NO_FATAL_FAILURE(startScaledProgram({ tone }));
    if (c.newDocument)
        ASSERT_NO_FATAL_FAILURE(pasteIntoNewDocument());
    const auto pin = menuItem("Notes", "Pin Note Sliders to Screen");
    ASSERT_TRUE(pin) << describeWindows();
    ASSERT_TRUE(pin->has(ATSPI_STATE_CHECKED)) << "a fresh document's sliders are not pinned";
    if (c.timeline) {
        ASSERT_TRUE(choose("Notes", "Pin Note Sliders to Screen"));
        ASSERT_TRUE(waitUntil([&] { return !menuItem("Notes", "Pin Note Sliders to Screen")->has(ATSPI_STATE_CHECKED); },
            Deadlines::reaction))
            << "the sliders stay pinned";
    }

    const std::vector<Slider> first = insertAt(kFirstFrom, kFirstTo, 1);
    ASSERT_EQ(first.size(), 1u);
    expectPlaced(first[0], kFirstFrom, kFirstTo);
    EXPECT_NEAR(first[0].frequency, kToneHertz, kToneHertz * 0.01) << "the slider's frequency";
    // Its line is drawn between its two edges.
    const std::vector<int> edges = drawnBoundaries("first", 2);
    ASSERT_EQ(edges.size(), 2u) << "the first slider is not drawn with its two edges:" << describe(edges)
                                << "; see first.png";

    const std::vector<Slider> both = insertAt(kSecondFrom, kSecondTo, 2);
    ASSERT_EQ(both.size(), 2u);
    expectPlaced(both[0], kFirstFrom, kFirstTo);
    expectPlaced(both[1], kSecondFrom, kSecondTo);
    EXPECT_NEAR(both[1].frequency, kToneHertz, kToneHertz * 0.01) << "the second slider's frequency";
    // Both on one row (one frequency); their edges stand as far apart as their times.
    const std::vector<int> all = drawnBoundaries("both", 4);
    ASSERT_EQ(all.size(), 4u) << "the two sliders are not drawn with four edges:" << describe(all)
                              << "; see both.png";
    EXPECT_NEAR(all[0], edges[0], 1) << "the second insert moved the first slider";
    EXPECT_NEAR(all[1], edges[1], 1) << "the second insert moved the first slider";
    const double perSecond = double(all[3] - all[2]) / (kSecondTo - kSecondFrom);
    EXPECT_NEAR(all[1] - all[0], perSecond * (kFirstTo - kFirstFrom), 6.0)
        << "the first slider's width is not its selection's, as the second's is:" << describe(all);
    EXPECT_NEAR(all[2] - all[0], perSecond * (kSecondFrom - kFirstFrom), 6.0)
        << "the sliders do not stand as far apart as their selections:" << describe(all);
}

INSTANTIATE_TEST_SUITE_P(Modes, FirstInsertedSlider, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
