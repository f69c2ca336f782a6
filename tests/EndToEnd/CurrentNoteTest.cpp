// Track Current Note from outside: while the playback cursor stands in a steady 220 Hz tone, the
// keyboard and the staff view mark A3, exactly as they mark the key A3 held through remote
// control; with the option off, or where the tone has no pitch yet, nothing is marked.
#include "GuideProgramTest.h"

#include "Pictures.h"

#include <QImage>

#include <algorithm>
#include <utility>

namespace {

constexpr int a3 = 57; // MIDI

class CurrentNote : public GuideProgramTest {
protected:
    // The staff view, the keyboard and the frequency scale once they settle in a picture for
    // which the condition holds; a null image when they do not before the deadline.
    template <typename Condition> QImage strip(const std::string& name, Condition&& condition)
    {
        QImage last;
        const bool settled = Pictures::waitForSettled(
            [&] {
                const QImage window = grabMainWindow(name);
                return window.copy(guidesAndScale(window));
            },
            [&](const QImage& image) { return !image.isNull() && condition(image); }, last);
        return settled ? last : QImage();
    }

    static bool same(const QImage& a, const QImage& b)
    {
        return !a.isNull() && !b.isNull() && Pictures::differingFraction(a, b, 0) == 0.0;
    }

    // The first and the last row at which two grabs differ; -1 for none.
    static std::pair<int, int> differingRows(const QImage& a, const QImage& b)
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        return { first, last };
    }
};

TEST_F(CurrentNote, TheSungNoteIsMarkedOnTheKeyboardAndTheStaff)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    ASSERT_TRUE(isChecked("ID_SHOW_CURRENT_NOTE")) << "Track Current Note is on by default";
    const QImage atStart = strip("at-start", [](const QImage&) { return true; });
    ASSERT_FALSE(atStart.isNull());

    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 1.5 } }).isEmpty()) << remote.lastReply();
    const QImage marked = strip("in-the-tone", [&](const QImage& image) { return !same(image, atStart); });
    ASSERT_FALSE(marked.isNull()) << "nothing is marked in the tone; see in-the-tone.png";

    setChecked("ID_SHOW_CURRENT_NOTE", false);
    const QImage unmarked = strip("option-off", [&](const QImage& image) { return same(image, atStart); });
    EXPECT_FALSE(unmarked.isNull()) << "with Track Current Note off the mark stays; see option-off.png";

    // The mark is the one of the key A3 held: the key and its note on the staff.
    ASSERT_FALSE(remote.result("piano.noteOn", { { "note", a3 } }).isEmpty()) << remote.lastReply();
    const QImage held = strip("a3-held", [&](const QImage& image) { return !same(image, atStart); });
    remote.result("piano.noteOff", { { "note", a3 } });
    EXPECT_TRUE(same(marked, held)) << "the tone's mark is not that of A3; see in-the-tone.png and a3-held.png";
    const auto [first, last] = differingRows(marked, atStart);
    EXPECT_GE(first, 0);
    EXPECT_LT(last - first, 40) << "rows " << first << " to " << last << " are marked";

    setChecked("ID_SHOW_CURRENT_NOTE", true);
    EXPECT_FALSE(strip("option-on-again", [&](const QImage& image) { return same(image, marked); }).isNull())
        << "see option-on-again.png";
    // Where the tone has not begun, the spectrum has no pitch and no note is marked.
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 0.0 } }).isEmpty());
    EXPECT_FALSE(strip("before-the-tone", [&](const QImage& image) { return same(image, atStart); }).isNull())
        << "a note stays marked before the tone; see before-the-tone.png";
}

} // namespace
