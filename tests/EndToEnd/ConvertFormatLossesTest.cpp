// Edit > Convert Format… asks before it converts, and its question names what the new document
// leaves behind, in this order: the video, the second audio track, the note sliders, the edit
// history. Each document is made as a user makes it (sliders loaded from a layout file, an edit
// from the Edit menu, a take added), and the question is read through AT-SPI.
#include "NoteSliderProgramTest.h"

#include "RichDocuments.h"

#include "TestSupport/SignalGenerators.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

class ConvertFormatLosses : public NoteSliderProgramTest {
protected:
    // Convert Format on the active document (48 kHz) to 44100 Hz, Convert, and the question's
    // texts; the question is declined and the dialog cancelled.
    std::vector<std::string> question()
    {
        if (!choose("Edit", "Convert Format…")) {
            ADD_FAILURE() << "no Edit > Convert Format…: " << describeWindows();
            return {};
        }
        std::optional<Accessible> dialog;
        std::optional<Accessible> rates;
        waitUntil(
            [&] {
                dialog = window("Convert Format");
                rates = dialog ? dialog->find([](const Accessible& n) {
                    return n.role() == ATSPI_ROLE_COMBO_BOX && n.name() == "no change" && n.showing();
                })
                               : std::nullopt;
                return rates.has_value();
            },
            Deadlines::reaction);
        if (!rates) {
            ADD_FAILURE() << "no Convert Format dialog with its rate box: " << describeWindows();
            return {};
        }
        // The rate box opened by a click and its row clicked, as often as a busy machine needs
        // until the box shows the rate.
        const bool chosen = waitUntil(
            [&] {
                const auto box = rates->extents();
                if (!box)
                    return false;
                screen().click(box->x + box->width / 2, box->y + box->height / 2);
                std::optional<Accessible::Rect> row;
                std::optional<Accessible::Rect> before;
                waitUntil(
                    [&] {
                        before = row;
                        const auto item = rates->find(
                            [](const Accessible& n) {
                                return n.role() == ATSPI_ROLE_LIST_ITEM && n.name() == "44100 Hz" && n.showing();
                            },
                            3);
                        row = item ? item->extents() : std::nullopt;
                        // Where the popup has come to rest.
                        return row && before && row->width > 0 && row->height > 0 && row->x == before->x
                            && row->y == before->y;
                    },
                    std::chrono::seconds(10));
                if (row)
                    screen().click(row->x + row->width / 2, row->y + row->height / 2);
                return waitUntil([&] { return rates->name() == "44100 Hz"; }, std::chrono::seconds(5));
            },
            Deadlines::reaction, std::chrono::milliseconds(0));
        if (!chosen) {
            ADD_FAILURE() << "the rate box does not take 44100 Hz: " << testing::PrintToString(comboRows(*rates));
            return {};
        }
        if (!pressButton("Convert Format", "Convert")) {
            ADD_FAILURE() << "no Convert button: " << dialog->describe(6);
            return {};
        }
        const std::optional<MessageBox> asked = waitForMessageBox();
        if (!asked) {
            ADD_FAILURE() << "no question: " << describeWindows();
            return {};
        }
        EXPECT_EQ(asked->title, "Convert Format");
        const std::optional<Accessible> cancel = asked->button("Cancel");
        EXPECT_TRUE(cancel && cancel->doAction()) << asked->buttonList();
        EXPECT_TRUE(waitForNoMessageBox()) << describeWindows();
        EXPECT_TRUE(pressButton("Convert Format", "Cancel"));
        EXPECT_TRUE(waitUntil([&] { return !window("Convert Format"); }, Deadlines::reaction))
            << describeWindows();
        return asked->texts;
    }
    // The line of losses of the question, or empty when it has none.
    static std::string losses(const std::vector<std::string>& texts)
    {
        const std::string lead = "Audio only - it will not carry over ";
        for (const std::string& text : texts) {
            const size_t at = text.find(lead);
            if (at != std::string::npos)
                return text.substr(at);
        }
        return {};
    }
    static std::string losing(const std::string& what)
    {
        return "Audio only - it will not carry over " + what + ".";
    }
};

TEST_F(ConvertFormatLosses, TheQuestionNamesTheVideoTheSecondTrackTheSlidersAndTheEditsThatAreLeftBehind)
{
    const std::string voice = writeRecording("voice.wav", TestSupport::sine(220.0, 48000, 3 * 48000, 0.5));
    const std::string layout = writeLayout("two.tsy", { { 220.0, 0.0, 0.0 }, { 330.0, 0.0, 0.0 } }, false);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ voice }));
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    // Nothing is left behind of a plain recording.
    std::vector<std::string> texts = question();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(losses(texts), "") << testing::PrintToString(texts);
    EXPECT_NE(runLog().find("(Message) Convert Format on 'voice.wav"), std::string::npos) << runLog();

    // Two note sliders, then an edit.
    ASSERT_TRUE(loadLayoutThroughTheDialog(layout));
    EXPECT_EQ(losses(question()), losing("the note sliders"));
    ASSERT_TRUE(choose("Edit", "Select All")) << describeWindows();
    ASSERT_TRUE(choose("Edit", "Reverse")) << describeWindows();
    ASSERT_TRUE(waitForTitle("voice.wav * - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    EXPECT_EQ(losses(question()), losing("the note sliders, the edit history"));

    // A video with a second audio track and sliders: all four, in their order.
    const std::string clip = RichDocuments::writeVideo(world().folder(), "clip.mp4");
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(clip) } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitForTitle("clip.mp4 - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    EXPECT_EQ(losses(question()), losing("the video"));
    const std::string take = writeRecording("take.wav", TestSupport::sine(330.0, 48000, 2 * 48000, 0.5));
    ASSERT_FALSE(remote.result("track.add", { { "path", QString::fromStdString(take) }, { "align", false } })
                     .isEmpty())
        << remote.lastReply();
    // Adding the take is an edit of its own.
    EXPECT_EQ(losses(question()), losing("the video, the second audio track, the edit history"));
    ASSERT_TRUE(loadLayoutThroughTheDialog(layout));
    EXPECT_EQ(
        losses(question()), losing("the video, the second audio track, the note sliders, the edit history"));
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
