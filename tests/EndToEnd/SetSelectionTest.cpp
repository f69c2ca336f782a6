// Edit > Set Selection… opens its window, and the times typed there select that range at once.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

namespace {

using SetSelection = RemoteProgramTest;

TEST_F(SetSelection, TheWindowOpensAndTypedTimesSelectTheirRange)
{
    const std::string path = writeRecording("sine.wav", TestSupport::sine(220.0, 48000, 6 * 48000, 0.5));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("sine.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    ASSERT_TRUE(choose("Edit", "Set Selection…")) << describeWindows();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = window("Set Selection")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    // The start, end and length fields, in the window's order.
    std::vector<Accessible> fields;
    ASSERT_TRUE(waitUntil(
        [&] {
            fields = dialog->findAll(
                [](const Accessible& n) { return n.role() == ATSPI_ROLE_SPIN_BUTTON && n.showing(); });
            return fields.size() == 3;
        },
        Deadlines::reaction))
        << dialog->describe(8);

    // The end first: with the start at 0 the selection is [0, 4 s); then the start.
    ASSERT_TRUE(fields[1].setText("04s.000")) << fields[1].describe(0);
    ASSERT_TRUE(fields[0].setText("01s.500")) << fields[0].describe(0);
    QJsonObject view;
    EXPECT_TRUE(waitUntil(
        [&] {
            view = remote.result("view.get");
            return std::abs(view.value("selectionStartSec").toDouble() - 1.5) < 1e-3
                && std::abs(view.value("selectionEndSec").toDouble() - 4.0) < 1e-3;
        },
        Deadlines::reaction))
        << remote.lastReply();
    EXPECT_EQ(fields[2].text(), "02s.500") << "the length follows";

    // Chosen again, the command brings the same window back.
    ASSERT_TRUE(choose("Edit", "Set Selection…")) << describeWindows();
    std::vector<Accessible> windows;
    for (const Accessible& shown : this->windows())
        if (shown.name() == "Set Selection")
            windows.push_back(shown);
    EXPECT_EQ(windows.size(), 1u) << describeWindows();
}

} // namespace
