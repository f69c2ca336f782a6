// File > Export Audio into a file whose name differs from the open document's only in letter case
// ("Tone.wav" beside "tone.wav"): on this system's file systems that is another file. The export
// writes it as a copy, edited or as heard, and leaves the document and its own file as they were:
// the copy does not become a save that turns the document into the other file, and a file of that
// name that is there already is replaced after the question, not refused as the open file.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/WavFixture.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace fs = std::filesystem;

namespace {

class ExportBesideTheOwnFile : public FileDialogsProgramTest {
protected:
    std::string sessionPath() { return remote.result("session.get").value("path").toString().toStdString(); }

    // The largest difference between two runs of samples of the same length; infinity otherwise.
    static double largestDifference(const std::vector<float>& a, const std::vector<float>& b)
    {
        if (a.size() != b.size())
            return INFINITY;
        double largest = 0.0;
        for (size_t i = 0; i < a.size(); ++i)
            largest = std::max(largest, double(std::fabs(a[i] - b[i])));
        return largest;
    }
};

TEST_F(ExportBesideTheOwnFile, ANameThatDiffersInLetterCaseOnlyIsWrittenAsACopy)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const fs::path own = world().folder() / "tone.wav";
    const std::vector<float> tone = TestSupport::readSound(own).samples;
    const auto ownWritten = fs::last_write_time(own);
    const fs::path beside = world().folder() / "Tone.wav";

    // The edited file, whole: the route of the document's Save when the name is its own.
    EXPECT_EQ(exportedAudio("Tone.wav"), tone);
    EXPECT_EQ(mainWindowTitle(), "tone.wav - Tonaspect Video");
    EXPECT_EQ(sessionPath(), own.string()) << remote.lastReply();
    EXPECT_FALSE(remote.result("session.get").value("isModified").toBool()) << remote.lastReply();
    EXPECT_EQ(fs::last_write_time(own), ownWritten);
    EXPECT_EQ(TestSupport::readSound(own).samples, tone);

    // What one hears, into the file that is there now: the question whether to replace it, then
    // the file written; the document's own file is not named as the file that cannot be replaced.
    TestSupport::writeWav(beside, std::vector<float>(4800, 0.0f), 1, 48000, TestSupport::SampleFormat::Pcm16);
    ASSERT_TRUE(choose("File", "Export Audio…")) << describeWindows();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Export Audio")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto asHeard = dialog->find([](const Accessible& n) {
        return n.role() == ATSPI_ROLE_RADIO_BUTTON && n.name() == "What you hear (as played)";
    });
    ASSERT_TRUE(asHeard && asHeard->doAction()) << dialog->describe(8);
    ASSERT_TRUE(waitUntil([&] { return asHeard->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction));
    ASSERT_TRUE(pressButton("Export Audio", "Export Now")) << describeWindows();
    const std::optional<MessageBox> question = waitForMessageBox();
    ASSERT_TRUE(question) << describeWindows();
    EXPECT_EQ(question->title, "Confirm Export") << testing::PrintToString(question->texts);
    const std::optional<Accessible> yes = question->button("Yes");
    ASSERT_TRUE(yes && yes->doAction()) << question->buttonList();
    ASSERT_TRUE(waitUntil([&] { return !window("Export Audio").has_value(); }, Deadlines::reaction))
        << describeWindows();
    EXPECT_TRUE(noMessageBox());
    const TestSupport::WavContents heard = TestSupport::readSound(beside);
    EXPECT_EQ(heard.sampleRate, 48000);
    EXPECT_LT(largestDifference(heard.samples, tone), 1e-4)
        << heard.samples.size() << " samples of " << tone.size();
    EXPECT_EQ(mainWindowTitle(), "tone.wav - Tonaspect Video");
    EXPECT_EQ(sessionPath(), own.string()) << remote.lastReply();
    EXPECT_EQ(fs::last_write_time(own), ownWritten);
}

} // namespace
