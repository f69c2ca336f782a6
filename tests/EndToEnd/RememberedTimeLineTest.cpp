// A file's remembered view brings its time line and its spectrogram back each at its own range: a
// view written into the marker database by another program (the time line and the spectrogram at
// different ranges, ranges past the document's end, reversed ones) and one that the program saved
// itself. A time line range applies when it is not reversed and starts inside the document, and
// its end may lie past the document's end; otherwise the window keeps the range it opens at.
#include "RemoteProgramTest.h"

#include "DatabaseRows.h"
#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int rate = 48000;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

struct Range {
    double start;
    double end;
};

Range rangeOf(const QJsonObject& view, const char* which)
{
    const QString name = QString::fromLatin1(which);
    return { view.value(name + "StartSec").toDouble(), view.value(name + "EndSec").toDouble() };
}

// Seconds of one pixel column of the spectrogram, and what whole columns may leave over of a span.
double column(const QJsonObject& view)
{
    return view.value("framesPerPixel").toInt() / double(rate);
}

double leftOver(const QJsonObject& view)
{
    return view.value("timePixels").toInt() / double(rate);
}

bool timeLineIs(const QJsonObject& view, Range expected)
{
    const Range shown = rangeOf(view, "timeline");
    return std::abs(shown.start - expected.start) < 1e-6 && std::abs(shown.end - expected.end) < 1e-6;
}

// The spectrogram lays a range out over whole columns: its start within a column, its span no
// longer and less than a frame per column shorter.
bool spectrogramIs(const QJsonObject& view, Range expected)
{
    const Range shown = rangeOf(view, "spectrogram");
    const double span = shown.end - shown.start;
    const double expectedSpan = expected.end - expected.start;
    return view.value("framesPerPixel").toInt() > 0 && std::abs(shown.start - expected.start) <= column(view) + 1e-6
        && span <= expectedSpan + 1e-6 && span > expectedSpan - leftOver(view) - 1e-6;
}

class RememberedTimeLine : public RemoteProgramTest {
protected:
    std::filesystem::path database() { return world().dataFolder() / "tsyMetaData.db"; }

    std::string storedView(const std::string& fileName)
    {
        std::string error;
        const auto rows = DatabaseRows::query(
            database(), "SELECT view FROM files WHERE filename = ?", { QString::fromStdString(fileName) }, error);
        return rows ? *rows : error;
    }

    // Writes the view text into the file's row, as another program would; false with a failure.
    bool writeStoredView(const std::string& fileName, const std::string& view)
    {
        std::string error;
        const auto changed = DatabaseRows::runPython(
            "import sqlite3, sys\n"
            "db = sqlite3.connect(sys.argv[1], timeout=60)\n"
            "with db:\n"
            "    print(db.execute('UPDATE files SET view = ? WHERE filename = ?', (sys.argv[3], sys.argv[2])).rowcount)\n",
            { QString::fromStdString(database().string()), QString::fromStdString(fileName),
                QString::fromStdString(view) },
            error);
        EXPECT_TRUE(changed && *changed == "1\n") << (changed ? *changed : error);
        return changed && *changed == "1\n";
    }

    // Opens the file (file.open with restoreView) and waits until its spectrogram is laid out.
    QJsonObject open(const std::string& path, bool restoreView)
    {
        EXPECT_FALSE(
            remote.result("file.open", { { "path", QString::fromStdString(path) }, { "restoreView", restoreView } })
                .isEmpty())
            << remote.lastReply();
        return laidOutView();
    }

    // Closes the active session once the program has remembered its view.
    void closeActive(const std::string& fileName)
    {
        const int session = remote.result("session.get").value("session").toInt();
        ASSERT_FALSE(remote.result("session.close", { { "session", session } }).isEmpty()) << remote.lastReply();
        std::string view;
        ASSERT_TRUE(waitUntil(
            [&] { return (view = storedView(fileName)).find("<FileView") != std::string::npos; },
            Deadlines::reaction))
            << "no view is remembered: " << view;
    }

    // The view, once the restored one has reached the laid-out window; the last view seen when it
    // does not before the deadline.
    QJsonObject viewOnceShown(Range timeLine, Range spectrogram)
    {
        QJsonObject view;
        waitUntil([&] {
            view = remote.result("view.get");
            return timeLineIs(view, timeLine) && spectrogramIs(view, spectrogram);
        }, Deadlines::reaction);
        return view;
    }
};

struct StoredCase {
    const char* name;
    double fileSeconds;
    Range timeLine;
    Range spectrogram;
    // Whether each range applies; one that does not leaves the range that the file opens at.
    bool timeLineApplies;
    bool spectrogramApplies;
};

const StoredCase storedCases[] = {
    { "SpectrogramInsideTheTimeLine", 15.0, { 2.0, 8.0 }, { 2.0, 5.0 }, true, true },
    { "SpectrogramBeyondTheTimeLine", 15.0, { 1.0, 4.0 }, { 6.0, 12.0 }, true, true },
    { "BothPastTheEnd", 15.0, { 10.0, 20.0 }, { 10.0, 20.0 }, true, true },
    { "BothStartingAfterTheEnd", 8.0, { 10.0, 20.0 }, { 10.0, 20.0 }, false, false },
    { "TimeLineReversed", 15.0, { 20.0, 10.0 }, { 2.0, 5.0 }, false, true },
    { "BothReversed", 15.0, { 8.0, 2.0 }, { 5.0, 2.0 }, false, false },
};

// capturedAt of a view taken at some time; no lengthSec: the writer did not know the length, so
// the view fits the file whatever its length.
std::string writtenView(const StoredCase& c)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FileView releaseVersion=\"7\" capturedAt=\"1767225600000\" "
           "spectrogramStartSec=\""
        + std::to_string(c.spectrogram.start) + "\" spectrogramEndSec=\"" + std::to_string(c.spectrogram.end)
        + "\" timelineStartSec=\"" + std::to_string(c.timeLine.start) + "\" timelineEndSec=\""
        + std::to_string(c.timeLine.end)
        + "\" playbackSec=\"0\" selectionStartSec=\"0\" selectionEndSec=\"0\"/>\n";
}

TEST_F(RememberedTimeLine, AViewWrittenElsewhereBringsEachRangeBack)
{
    const std::string first = writeRecording("first.wav", TestSupport::sine(220.0, rate, 2 * rate, 0.3));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ first }));
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    for (const StoredCase& c : storedCases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".wav";
        const std::string path = writeRecording(
            name, TestSupport::harmonics(220.0, rate, int(c.fileSeconds * rate), { 0.4, 0.25, 0.15, 0.1 }));
        // The range the file opens at without its view.
        const QJsonObject initial = open(path, false);
        ASSERT_FALSE(initial.isEmpty()) << remote.lastReply();
        ASSERT_NO_FATAL_FAILURE(closeActive(name));
        ASSERT_TRUE(writeStoredView(name, writtenView(c)));

        const Range timeLine = c.timeLineApplies ? c.timeLine : rangeOf(initial, "timeline");
        // A spectrogram range that does not apply follows the time line, as when the file opens.
        const Range spectrogram = c.spectrogramApplies ? c.spectrogram
            : c.timeLineApplies                        ? c.timeLine
                                                       : rangeOf(initial, "spectrogram");
        ASSERT_FALSE(open(path, true).isEmpty()) << remote.lastReply();
        const QJsonObject restored = viewOnceShown(timeLine, spectrogram);
        EXPECT_TRUE(timeLineIs(restored, timeLine))
            << "the time line is not at " << timeLine.start << "-" << timeLine.end << ": " << text(restored);
        EXPECT_TRUE(spectrogramIs(restored, spectrogram)) << "the spectrogram is not at " << spectrogram.start
                                                          << "-" << spectrogram.end << ": " << text(restored);
        ASSERT_NO_FATAL_FAILURE(closeActive(name));
    }
}

// A view set by remote control with both ranges is remembered with both, as the window showed
// them, and the file comes back at both; the spectrogram draws its own range.
TEST_F(RememberedTimeLine, AViewSavedByTheProgramBringsEachRangeBack)
{
    // A voice from 2 s to 5 s, silence around it.
    std::vector<float> samples(size_t(15 * rate), 0.0f);
    const std::vector<float> voice = TestSupport::harmonics(220.0, rate, 3 * rate, { 0.4, 0.25, 0.15, 0.1 });
    std::copy(voice.begin(), voice.end(), samples.begin() + 2 * rate);
    const std::string path = writeRecording("voice.wav", samples);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    const Range timeLine { 2.0, 8.0 };
    const Range spectrogram { 2.0, 5.0 };
    const QJsonObject set = remote.result("view.set",
        { { "timelineStartSec", timeLine.start }, { "timelineEndSec", timeLine.end },
            { "spectrogramStartSec", spectrogram.start }, { "spectrogramEndSec", spectrogram.end } });
    ASSERT_FALSE(set.isEmpty()) << remote.lastReply();
    const QJsonObject shown = viewOnceShown(timeLine, spectrogram);
    EXPECT_TRUE(timeLineIs(shown, timeLine)) << text(shown);
    EXPECT_TRUE(spectrogramIs(shown, spectrogram)) << text(shown);
    // The spectrogram draws the voice across its width (at the time line's 2-8 s it would fill
    // half of it).
    QImage views;
    EXPECT_TRUE(Pictures::waitForSettled([&] { return grabProgramViews("two-ranges"); },
        [](const QImage& image) { return Pictures::colouredColumns(Pictures::spectrogram(image)) > 0.8; }, views))
        << "the spectrogram does not draw the voice across its width: "
        << Pictures::colouredColumns(Pictures::spectrogram(views)) << " of its columns (two-ranges.png)";

    ASSERT_NO_FATAL_FAILURE(closeActive("voice.wav"));
    const std::string stored = storedView("voice.wav");
    EXPECT_NE(stored.find("timelineStartSec=\"2.0\" timelineEndSec=\"8.0\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("spectrogramStartSec=\"2"), std::string::npos) << stored;

    ASSERT_FALSE(open(path, true).isEmpty()) << remote.lastReply();
    const QJsonObject reopened = viewOnceShown(timeLine, spectrogram);
    EXPECT_TRUE(timeLineIs(reopened, timeLine)) << text(reopened);
    EXPECT_TRUE(spectrogramIs(reopened, spectrogram)) << text(reopened);
    EXPECT_EQ(reopened.value("framesPerPixel"), shown.value("framesPerPixel")) << text(reopened);

    // A move of the time line takes the spectrogram along again.
    const QJsonObject moved
        = remote.result("view.set", { { "timelineStartSec", 6.0 }, { "timelineEndSec", 12.0 } });
    ASSERT_FALSE(moved.isEmpty()) << remote.lastReply();
    const QJsonObject followed = viewOnceShown({ 6.0, 12.0 }, { 6.0, 12.0 });
    EXPECT_TRUE(spectrogramIs(followed, { 6.0, 12.0 })) << text(followed);
}

} // namespace
