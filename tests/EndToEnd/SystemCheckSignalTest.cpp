// The System Check, opened from the support request's "system check" link, makes a CPU benchmark's
// missing test signal with the tone generator: a run of the FFT test with no
// "P02_ascendingSteps.wav" in the sample files folder says "Generating new test file '…' ..." in
// Results while its progress window shows (before, it said "Could not read the test file");
// closing the progress window ends the run with "Cancelled." and leaves no file behind.
#include "ProgramTest.h"

#include "Polling.h"

#include <QColor>

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string textOf(const std::optional<Accessible>& node)
{
    return node ? node->text() : std::string();
}

} // namespace

class SystemCheckSignal : public ProgramTest {
protected:
    // The Results view of the System Check.
    std::optional<Accessible> results(const Accessible& dialog) const
    {
        return dialog.find([](const Accessible& n) { return n.role() == ATSPI_ROLE_TEXT; });
    }

    // Clicks the last link of the support request's heading, "system check", where its colour shows.
    testing::AssertionResult clickSystemCheckLink(const Accessible& form)
    {
        const std::optional<Accessible> heading = form.find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_LABEL && n.name().find("system check") != std::string::npos;
        });
        const std::optional<Accessible::Rect> place = heading ? heading->extents() : std::nullopt;
        if (!place)
            return testing::AssertionFailure() << "no heading with the link:\n" << form.describe(4);
        const QRect area(place->x, place->y, place->width, place->height);
        const QImage shot = screen().grab(area);
        QPoint last(-1, -1);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const bool link = c.blue() > 150 && c.red() < 120 && c.green() < 180;
                if (link && (y > last.y() + 3 || (y >= last.y() - 3 && x > last.x())))
                    last = QPoint(x, y);
            }
        }
        if (last.x() < 0)
            return testing::AssertionFailure() << "no link colour in the heading";
        screen().click(area.x() + last.x() - 2, area.y() + last.y());
        return testing::AssertionSuccess();
    }
};

TEST_F(SystemCheckSignal, AMissingFftSignalIsGeneratedAndACancelLeavesNoFile)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    const fs::path signal = world().dataFolder() / "Sample_Files" / "P02_ascendingSteps.wav";
    ASSERT_FALSE(fs::exists(signal));

    ASSERT_TRUE(choose("Help", "Send Support Request…")) << describeWindows();
    std::optional<Accessible> form;
    ASSERT_TRUE(waitUntil([&] { return (form = window("Send Support Request")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    std::optional<Accessible> check;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!clickSystemCheckLink(*form))
                return false;
            return waitUntil([&] { return (check = window("System Check")).has_value(); }, std::chrono::seconds(5));
        },
        Deadlines::reaction))
        << describeWindows();

    const std::optional<Accessible> page = check->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB && n.name() == "CPU Benchmark"; });
    ASSERT_TRUE(page && page->doAction()) << check->describe(6);
    const std::optional<Accessible> fft = check->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_LIST_ITEM && n.name() == "FFT (single precision)"; });
    ASSERT_TRUE(fft) << check->describe(8);
    EXPECT_TRUE(fft->has(ATSPI_STATE_CHECKED));
    // The program's windows of that title before the run (a window of its own bears it too).
    const auto titled = [&] {
        int count = 0;
        for (const std::string& title : screen().windowTitles(program().pid()))
            count += title == "Tonaspect Video" ? 1 : 0;
        return count;
    };
    const int before = titled();
    ASSERT_TRUE(pressButton("System Check", "Run Tests"));

    // The run's progress window, titled with the program's name, shows; closing it (the topmost
    // window of that title) cancels the run. While the generator works, the program answers only
    // between its progress reports, seconds apart, so the window is found and closed on the X
    // server, and the results are read once the run has ended.
    ASSERT_TRUE(waitUntil([&] { return titled() > before; }, Deadlines::start)) << "no progress window";
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Tonaspect Video"));

    ASSERT_TRUE(waitUntil(
        [&] {
            const std::string text = textOf(results(*check));
            return text.size() >= 11 && text.compare(text.size() - 11, 11, "Cancelled.\n") == 0;
        },
        Deadlines::start))
        << textOf(results(*check));
    const std::string text = textOf(results(*check));
    const std::string generating = "Generating new test file '" + signal.string() + "' ...";
    EXPECT_NE(text.find(generating), std::string::npos) << text;
    EXPECT_EQ(text.find("Could not read the test file"), std::string::npos) << text;
    EXPECT_EQ(text.find("FFT Benchmark for"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(signal));
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> run = button("System Check", "Run Tests");
            return run && run->has(ATSPI_STATE_ENABLED);
        },
        Deadlines::reaction));
    EXPECT_TRUE(waitForLog(generating)) << runLog();
}
