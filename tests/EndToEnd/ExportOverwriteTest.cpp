// File > Export Audio onto a file that is there, "Keep dialog open" unchecked, as a user goes
// about it: Export Now, No to the question whether to replace the file, Export Now again and Yes.
// No leaves the dialog and the file as they were; Yes writes the document's audio over the file
// (read back with libsndfile) and the dialog goes. The buttons are pressed through AT-SPI, clicked
// with the pointer or reached by keys; a click reaches the question only where the box shows
// above the dialog that asks it. Several rounds in one run, so that an order of events that only
// some rounds meet shows.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// How the user presses Export Now and answers the question.
enum class Hands {
    // The accessible actions of the buttons.
    Accessibility,
    // Clicks on the buttons.
    Pointer,
    // The dialog focused and Return (its default button); Escape for No, Return for Yes.
    Keys,
    // A click on Export Now; Tab and space for No, space for Yes (the button that has the focus).
    PointerThenKeys,
};

struct Way {
    const char* name;
    Hands hands;
};

class ExportOverwrite : public FileDialogsProgramTest, public testing::WithParamInterface<Way> {
protected:
    testing::AssertionResult click(const Accessible& node)
    {
        const auto place = node.extents();
        if (!place || place->width <= 0 || place->height <= 0)
            return testing::AssertionFailure() << "\"" << node.name() << "\" has no place on the screen";
        screen().click(place->x + place->width / 2, place->y + place->height / 2);
        return testing::AssertionSuccess();
    }

    testing::AssertionResult pressExportNow()
    {
        std::optional<Accessible> dialog;
        std::optional<Accessible> exportNow;
        if (!waitUntil(
                [&] {
                    dialog = window("Export Audio");
                    exportNow = button("Export Audio", "Export Now");
                    return dialog && exportNow && exportNow->showing();
                },
                Deadlines::reaction))
            return testing::AssertionFailure() << "no Export Now button:\n" << describeWindows();
        switch (GetParam().hands) {
        case Hands::Accessibility:
            return exportNow->doAction() ? testing::AssertionSuccess()
                                         : testing::AssertionFailure() << "Export Now does not press";
        case Hands::Pointer:
        case Hands::PointerThenKeys:
            return click(*exportNow);
        case Hands::Keys:
            if (!waitUntil([&] { return screen().focusWindow(program().pid(), "Export Audio"); }, Deadlines::reaction)
                || !waitUntil([&] { return dialog->has(ATSPI_STATE_ACTIVE); }, Deadlines::reaction))
                return testing::AssertionFailure() << "the Export Audio window does not become active";
            screen().pressKeys("Return");
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure();
    }

    // Waits for the one message box, which must be the question about the file, and answers it.
    testing::AssertionResult answerReplaceQuestion(const fs::path& path, const std::string& answer)
    {
        const std::optional<MessageBox> box = waitForMessageBox();
        if (!box)
            return testing::AssertionFailure() << "not one box but:\n" << describeWindows();
        const std::string text
            = "The file \"" + path.string() + "\" already exists.\nDo you want to replace it?";
        if (box->title != "Confirm Export" || box->texts != std::vector<std::string> { text })
            return testing::AssertionFailure() << "the box \"" << box->title << "\" says "
                                               << testing::PrintToString(box->texts);
        const std::optional<Accessible> button = box->button(answer);
        if (!button)
            return testing::AssertionFailure() << "no " << answer << " among " << box->buttonList();
        const Hands hands = GetParam().hands;
        if (hands == Hands::Accessibility) {
            if (!button->doAction())
                return testing::AssertionFailure() << answer << " does not press";
        } else if (hands == Hands::Pointer) {
            if (testing::AssertionResult clicked = click(*button); !clicked)
                return clicked;
        } else {
            // The keys go where the keyboard is: the box, once it has come up active.
            if (!waitUntil([&] { return box->window.has(ATSPI_STATE_ACTIVE); }, Deadlines::reaction))
                return testing::AssertionFailure() << "the box does not become active:\n" << describeWindows();
            if (hands == Hands::Keys) {
                screen().pressKeys(answer == "Yes" ? "Return" : "Escape");
            } else {
                if (answer == "No")
                    screen().pressKeys("Tab");
                screen().pressKeys("space");
            }
        }
        if (!waitForNoMessageBox())
            return testing::AssertionFailure() << "the box stays after " << answer << ":\n" << describeWindows();
        return testing::AssertionSuccess();
    }

    // The titles of the windows that the program lists to a script.
    std::vector<std::string> listedTitles()
    {
        std::vector<std::string> titles;
        for (const QJsonValue& entry : remote.call("window.list").value("result").toArray())
            titles.push_back(entry.toObject().value("title").toString().toStdString());
        return titles;
    }

    bool listed(const std::string& title)
    {
        const std::vector<std::string> titles = listedTitles();
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
};

TEST_P(ExportOverwrite, NoThenYesWritesTheFileAndClosesTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const std::vector<float> tone = TestSupport::readSound(world().folder() / "tone.wav").samples;
    const fs::path out = world().folder() / "out.wav";
    // The first export makes the file and leaves its folder and name in the dialog's fields.
    ASSERT_TRUE(exportThroughTheDialog(out, ExportRoute::TypedFields));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(out); }, Deadlines::reaction)) << describeWindows();
    ASSERT_TRUE(noMessageBox());

    const std::vector<float> silence(4800, 0.0f);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TestSupport::writeWav(out, silence, 1, 48000, TestSupport::SampleFormat::Pcm16);
        ASSERT_TRUE(choose("File", "Export Audio…")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return window("Export Audio").has_value(); }, Deadlines::reaction))
            << describeWindows();

        ASSERT_TRUE(pressExportNow());
        ASSERT_TRUE(answerReplaceQuestion(out, "No"));
        EXPECT_TRUE(window("Export Audio").has_value()) << "No closed the dialog:\n" << describeWindows();
        EXPECT_TRUE(listed("Export Audio")) << remote.lastReply();
        EXPECT_EQ(TestSupport::readSound(out).samples, silence) << "No wrote the file";

        ASSERT_TRUE(pressExportNow());
        ASSERT_TRUE(answerReplaceQuestion(out, "Yes"));
        EXPECT_TRUE(waitUntil([&] { return !window("Export Audio").has_value(); }, Deadlines::reaction))
            << "the Export Audio dialog stays open after the export:\n" << describeWindows();
        EXPECT_FALSE(listed("Export Audio")) << remote.lastReply();
        EXPECT_TRUE(noMessageBox());
        const TestSupport::WavContents written = TestSupport::readSound(out);
        EXPECT_EQ(written.sampleRate, 48000);
        EXPECT_EQ(written.channels, 1);
        EXPECT_EQ(TestSupport::firstDifference(written.samples, tone), -1)
            << written.samples.size() << " samples of " << tone.size();
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(, ExportOverwrite,
    testing::Values(Way { "Accessibility", Hands::Accessibility }, Way { "Pointer", Hands::Pointer },
        Way { "Keys", Hands::Keys }, Way { "PointerThenKeys", Hands::PointerThenKeys }),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

} // namespace
