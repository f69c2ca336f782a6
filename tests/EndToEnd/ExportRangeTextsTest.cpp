// File > Export Audio names the ranges it can export in the document's own time texts: the ranges
// of a recording under a minute read in seconds, as its time ruler and its undo names do.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class ExportRangeTexts : public RemoteProgramTest { };

TEST_F(ExportRangeTexts, TheRangesOfAShortRecordingReadInSeconds)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    ASSERT_FALSE(remote.result("view.set", { { "selectionStartSec", 0.5 }, { "selectionEndSec", 1.75 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(choose("File", "Export Audio…")) << describeWindows();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Export Audio")).has_value(); }, Deadlines::reaction))
        << describeWindows();

    // The labels beside the selected, the visible and the entire range, top to bottom.
    std::vector<std::string> texts;
    const bool shown = waitUntil(
        [&] {
            texts.clear();
            const std::optional<Accessible> group = dialog->find([](const Accessible& n) {
                return n.role() != ATSPI_ROLE_LABEL && n.name() == "Exported Time Range";
            });
            if (!group)
                return false;
            const auto isLabel = [](const Accessible& n) { return n.role() == ATSPI_ROLE_LABEL; };
            for (const Accessible& label : group->findAll(isLabel))
                texts.push_back(label.text());
            return texts.size() == 3 && texts[0] == "0.500 - 1.750";
        },
        Deadlines::reaction);
    ASSERT_TRUE(shown) << testing::PrintToString(texts) << "\n" << dialog->describe(8);
    EXPECT_EQ(texts[1].rfind("0.000 - ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[1].find(':'), std::string::npos) << texts[1];
    EXPECT_EQ(texts[2], "0.000 - 4.000");
}

} // namespace
