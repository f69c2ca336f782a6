// The fade commands of a document window on a real engine and document.
#include "Support/GraphFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

class FadeCommandsTest : public GraphTest {
protected:
    std::vector<float> samples()
    {
        const int32_t frames = handle()->endFrame();
        std::vector<float> out(static_cast<size_t>(frames));
        handle()->fileManager().readFrames(out.data(), 0, frames, false, false);
        return out;
    }
};

// The largest magnitude of a tenth of the samples, from the start or up to the end.
float edgePeak(const std::vector<float>& samples, bool start)
{
    const auto tenth = static_cast<std::ptrdiff_t>(samples.size() / 10);
    const auto from = start ? samples.begin() : samples.end() - tenth;
    float peak = 0.0f;
    std::for_each(from, from + tenth, [&peak](float s) { peak = std::max(peak, std::fabs(s)); });
    return peak;
}

TEST_F(FadeCommandsTest, WithoutASelectionAFadeWorksOnTheWholeDocumentAndUndoes)
{
    struct Case {
        const char* name;
        std::function<void(TrevalonGraphView&)> command;
        bool quietStart;
    };
    const Case cases[] = {
        { "fade in", [](TrevalonGraphView& v) { v.OnEditFadeIn(); }, true },
        { "fade out", [](TrevalonGraphView& v) { v.OnEditFadeOut(); }, false },
    };
    TrevalonGraphView* view = openContainer();
    handle()->setSelection({});
    const std::vector<float> before = samples();
    ASSERT_NEAR(edgePeak(before, true), 0.5f, 0.01f);
    ASSERT_NEAR(edgePeak(before, false), 0.5f, 0.01f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.command(*view);
        const std::vector<float> after = samples();
        ASSERT_EQ(after.size(), before.size());
        // The tone fades across the whole document: the quiet end's tenth stays below a tenth of
        // the tone's level, the loud end's tenth keeps most of it.
        EXPECT_LT(edgePeak(after, c.quietStart), 0.05f);
        EXPECT_GT(edgePeak(after, !c.quietStart), 0.4f);
        EXPECT_TRUE(handle()->isModified());

        handle()->undo();
        EXPECT_EQ(samples(), before) << "undo restores the document";
    }
}

} // namespace
