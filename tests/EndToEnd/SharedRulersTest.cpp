// Sync Rulers Across All Windows from outside: switched on in a window, the rulers of that window
// become those of every window; switched off again, each window keeps them. Two documents, a
// ruler placed with the pointer in the first, each read back from the project its window saves.
#include "GuideProgramTest.h"

#include "TestSupport/SignalGenerators.h"

#include <vector>

namespace {

class SharedRulers : public GuideProgramTest { };

TEST_F(SharedRulers, TheActiveWindowsRulersBecomeEveryWindowsAndStayWithThem)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    placeRulers(rows, { 500.0 });
    const std::vector<double> placed = savedSliders().freeRulers;
    ASSERT_EQ(placed.size(), 1u);
    const int first = remote.result("session.get").value("session").toInt(-1);

    const std::string other = writeRecording("other.wav", TestSupport::sine(330.0, 48000, 2 * 48000, 0.1));
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(other) } }).isEmpty())
        << remote.lastReply();
    const int second = remote.result("session.get").value("session").toInt(-1);
    ASSERT_NE(second, first);
    EXPECT_TRUE(savedSliders("other.tqproj").freeRulers.empty())
        << "the second document has rulers of its own";

    ASSERT_FALSE(remote.result("session.activate", { { "session", first } }).isEmpty()) << remote.lastReply();
    setChecked("ID_RULERS_SYNC_ALL_WINDOWS", true);
    ASSERT_FALSE(remote.result("session.activate", { { "session", second } }).isEmpty())
        << remote.lastReply();
    EXPECT_EQ(savedSliders("other.tqproj").freeRulers, placed)
        << "the second window has not the first one's ruler";

    setChecked("ID_RULERS_SYNC_ALL_WINDOWS", false);
    EXPECT_EQ(savedSliders("other.tqproj").freeRulers, placed) << "the second window does not keep the ruler";
}

} // namespace
