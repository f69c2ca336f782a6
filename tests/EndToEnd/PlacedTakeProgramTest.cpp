/*
 * Gives the placed-take tests their sample arithmetic and drives the Adjust Track Offsets dialog
 * through the accessibility tree and simulated input. The public moves both end in
 * moveFirstTrack(), where the sign of the amount picks the button. Each dialog step waits for the
 * state the next one needs: window open, field showing, window active, field focused, focus gone,
 * new start displayed, window closed. A fatal assertion there returns only from that function, so
 * a test must check for fatal failure after a move.
 */
#include "PlacedTakeProgramTest.h"

#include "Polling.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

int32_t PlacedTakeProgramTest::frameAt(double seconds)
{
    // Rounds instead of truncating, so a product that lands just below a whole number does not
    // lose a frame; 12.5 s is frame 600000.
    return int32_t(std::lround(seconds * kRate));
}

std::string PlacedTakeProgramTest::difference(
    const std::vector<float>& exported, const std::vector<float>& model)
{
    // Only a shorter export fails on length; a longer one is compared with silence past the model,
    // so tests that need an exact length compare sizes themselves.
    if (exported.size() < model.size())
        return "the export is " + std::to_string(exported.size()) + " samples long, the model "
            + std::to_string(model.size());
    for (size_t i = 0; i < exported.size(); ++i) {
        const float expected = i < model.size() ? model[i] : 0.0f;
        // One 16-bit step is 1/32768, so a sample off by one step passes and one off by two fails.
        if (std::fabs(exported[i] - expected) > 1.5f / 32768.0f) {
            std::ostringstream text;
            text << "sample " << i << " (" << double(i) / kRate << " s) is " << exported[i] << ", not "
                 << expected;
            return text.str();
        }
    }
    return {};
}

void PlacedTakeProgramTest::moveFirstTrackLater(int milliseconds)
{
    moveFirstTrack(milliseconds);
}

void PlacedTakeProgramTest::moveFirstTrackEarlier(int milliseconds)
{
    moveFirstTrack(-milliseconds);
}

void PlacedTakeProgramTest::moveFirstTrack(int milliseconds)
{
    const std::string title = "Adjust Track Offsets";
    ASSERT_TRUE(triggerAction("ID_ALIGN_THIS_TRACK"));
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window(title)).has_value(); }, Deadlines::reaction))
        << describeWindows();
    std::optional<Accessible> amount;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Takes the first spin button that is showing, retrying because the window can be
            // found before its contents are.
            amount = dialog->find(
                [](const Accessible& n) { return n.role() == ATSPI_ROLE_SPIN_BUTTON && n.showing(); });
            return amount.has_value();
        },
        Deadlines::reaction))
        << dialog->describe(10);
    // Typed as a user types it: a click into the field, its text selected, the digits, Tab.
    ASSERT_TRUE(waitUntil([&] { return screen().focusWindow(program().pid(), title); }, Deadlines::reaction)
        && waitUntil([&] { return dialog->has(ATSPI_STATE_ACTIVE); }, Deadlines::reaction))
        << "the " << title << " window does not become active";
    const auto area = amount->extents();
    ASSERT_TRUE(area) << amount->describe(0);
    screen().click(area->x + area->width / 2, area->y + area->height / 2);
    ASSERT_TRUE(waitUntil([&] { return amount->has(ATSPI_STATE_FOCUSED); }, Deadlines::reaction))
        << "the amount takes no focus";
    // Selecting everything first makes the digits replace the old amount instead of joining it.
    // The sign is never typed, since the Later or Earlier button carries the direction.
    screen().pressKeys("Ctrl+A");
    for (char key : std::to_string(std::abs(milliseconds)))
        screen().pressKeys(std::string(1, key));
    screen().pressKeys("Tab");
    ASSERT_TRUE(waitUntil([&] { return !amount->has(ATSPI_STATE_FOCUSED); }, Deadlines::reaction))
        << "the amount keeps the focus";
    ASSERT_TRUE(pressButton(title, milliseconds > 0 ? "Later" : "Earlier"));
    // The take's row shows where it now starts.
    const std::string starts
        = (milliseconds > 0 ? "+" : "-") + std::to_string(std::abs(milliseconds)) + ".000 ms";
    // For 500 the expected text is "+500.000 ms", for -500 it is "-500.000 ms". A mismatch is not
    // fatal, so the dialog is still closed below.
    EXPECT_TRUE(waitUntil(
        [&] {
            return dialog
                ->find([&](const Accessible& n) { return n.name() == starts || n.text() == starts; }, 20)
                .has_value();
        },
        Deadlines::reaction))
        << "no stream starts at " << starts << ":\n"
        << dialog->describe(10);
    ASSERT_TRUE(pressButton(title, "Close"));
    ASSERT_TRUE(waitUntil([&] { return !window(title).has_value(); }, Deadlines::reaction));
}
