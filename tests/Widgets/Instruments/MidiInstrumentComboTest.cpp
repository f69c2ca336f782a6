/*
 * Tests a list of 128 MIDI programs in which a header row precedes every eight instruments and a
 * sine row may come first. Each test fills a fresh combo with populate(), after switching the sine
 * row on where it is wanted, then checks rows or selects and highlights them. A recording listener
 * receives the resulting callbacks. Previews depend on a timer, so that test runs the event loop
 * with qWait().
 */
#include "Widgets/Instruments/MidiInstrumentCombo.h"
#include "Widgets/Instruments/MidiInstrumentComboParent.h"

#include "Widgets/Combos/ComboRoles.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records callbacks instead of playing sound. A request for an immediate stop fails the running
// test.
struct Listener : MidiInstrumentComboParent {
    void onInstrumentChanged() override { ++changes; }
    void stopInstrumentPreview(bool immediately) override
    {
        EXPECT_FALSE(immediately);
        ++stops;
    }
    void previewInstrument(MidiInstrumentCombo*, bool isInstrument, int program) override
    {
        previews.push_back({ isInstrument, program });
    }
    int changes = 0;
    int stops = 0;
    std::vector<std::pair<bool, int>> previews;
};

int rowOf(const MidiInstrumentCombo& combo, const char* text)
{
    return combo.findText(QString::fromLatin1(text));
}

} // namespace

TEST(MidiInstrumentCombo, PopulateSelectsTheInstrumentNotItsHeader)
{
    struct Case {
        bool sine;
        int program;
        int row;
        const char* text;
    };
    // The row is program + program / 8 + 1, plus 1 with the sine row. Program 127 gives 127 + 15 +
    // 1 = 143, and 40 with the sine row gives 40 + 5 + 1 + 1 = 47. Without a sine row, program -1
    // leaves the selection on row 0, the Piano header.
    for (const Case& c : { Case { false, 0, 1, "Acoustic Grand Piano" }, Case { true, -1, 0, nullptr },
             Case { false, -1, 0, "Piano" }, Case { false, 127, 143, "Gunshot" },
             Case { true, 40, 47, "Violin" } }) {
        MidiInstrumentCombo combo;
        combo.setSineEntryShown(c.sine);
        combo.populate(c.program);
        EXPECT_EQ(combo.count(), c.sine ? 145 : 144);
        EXPECT_EQ(combo.currentIndex(), c.row) << c.program;
        if (c.text) {
            EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.text)) << c.program;
        }
    }
}

TEST(MidiInstrumentCombo, HeadersAreBoldBandedAndCarryTheirFirstProgram)
{
    MidiInstrumentCombo combo;
    combo.populate(0);
    const int brass = rowOf(combo, "Brass");
    // Seven groups of nine rows come before Brass, and their 7 * 8 instruments make 56 its first
    // program.
    ASSERT_EQ(brass, 7 * 9);
    EXPECT_TRUE(combo.itemData(brass, ComboHeaderRole).toBool());
    EXPECT_TRUE(combo.itemData(brass, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(combo.itemData(brass, MidiProgramRole).toInt(), 56);
    EXPECT_EQ(combo.itemData(brass, Qt::BackgroundRole).value<QColor>(), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(combo.itemData(brass + 8, Qt::BackgroundRole).value<QColor>(), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(
        combo.itemData(rowOf(combo, "Reed"), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xFF))
        << "the ninth group starts the colours again";
    EXPECT_FALSE(combo.itemData(brass + 1, ComboHeaderRole).toBool());
}

TEST(MidiInstrumentCombo, ChoosingAHeaderSelectsItsFirstInstrument)
{
    MidiInstrumentCombo combo;
    Listener listener;
    combo.setParentListener(&listener);
    combo.setSineEntryShown(true);
    combo.populate(-1);
    EXPECT_EQ(combo.currentProgram(), -1);
    combo.setCurrentIndex(rowOf(combo, "Brass"));
    EXPECT_EQ(combo.currentText(), "Trumpet");
    EXPECT_EQ(combo.currentProgram(), 56);
    // A lower bound, since moving on from the header to the instrument may report more than one
    // change.
    EXPECT_GE(listener.changes, 1);
    combo.setCurrentIndex(rowOf(combo, "Gunshot"));
    EXPECT_EQ(combo.currentProgram(), 127);
}

TEST(MidiInstrumentCombo, RestingOnARowPreviewsItOnce)
{
    MidiInstrumentCombo combo;
    Listener listener;
    combo.setParentListener(&listener);
    combo.setSineEntryShown(true);
    combo.populate(0);
    combo.onItemHighlighted(rowOf(combo, "Viola"));
    combo.onItemHighlighted(rowOf(combo, "Violin"));
    // Highlighting the same row again must not add a second preview.
    combo.onItemHighlighted(rowOf(combo, "Violin"));
    QTest::qWait(150);
    EXPECT_TRUE(listener.previews.empty()) << "moving on restarts the wait";
    QTest::qWait(400);
    ASSERT_EQ(listener.previews.size(), 1u);
    EXPECT_EQ(listener.previews[0], std::make_pair(true, 40));

    // With the sine row shown, row 0 is no instrument and previews as program -1.
    combo.onItemHighlighted(0);
    QTest::qWait(400);
    ASSERT_EQ(listener.previews.size(), 2u);
    EXPECT_EQ(listener.previews[1], std::make_pair(false, -1));

    combo.onItemHighlighted(rowOf(combo, "Cello"));
    combo.hidePopup();
    QTest::qWait(400);
    EXPECT_EQ(listener.previews.size(), 2u) << "closing the list cancels the preview";
}
