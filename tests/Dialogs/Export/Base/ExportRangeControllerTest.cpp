/*
 * Tests the range part of the export dialogs: which of the three range buttons is checked, the
 * times beside them, and the combo box helpers. An update reads the document double and sets
 * labels and buttons without a signal; only a click reports a change. The static helpers for time
 * texts and quality boxes are tested without a document.
 */
#include "Dialogs/Export/Base/ExportRangeController.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Base/ExportDoubles.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/ProgramCatalogue.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

#include <optional>

namespace {

class ExportRangeControllerTest : public ::testing::Test {
protected:
    ExportRangeControllerTest()
    {
        controller.connectButtons();
        // At 1000 frames per second a frame is a millisecond, so frame numbers can be read
        // directly as times.
        document.rate = 1000;
        document.length = 65500;
    }
    QWidget parent;
    QGroupBox* group = new QGroupBox(&parent);
    QRadioButton* selected = new QRadioButton(group);
    QRadioButton* visible = new QRadioButton(group);
    QRadioButton* entire = new QRadioButton(group);
    QButtonGroup* buttons = new QButtonGroup(&parent);
    QLabel* selectedLabel = new QLabel(group);
    QLabel* visibleLabel = new QLabel(group);
    QLabel* entireLabel = new QLabel(group);
    // Declared after the widgets, because it is given their pointers when it is constructed.
    ExportRangeController controller { &parent,
        { group, selected, visible, entire, buttons, selectedLabel, visibleLabel, entireLabel } };
    TargetDouble document;
};

TEST_F(ExportRangeControllerTest, EmptySelectionFallsBackToVisibleUntilASelectionExists)
{
    QSignalSpy changed(&controller, &ExportRangeController::rangeChanged);
    // Choice 0 asks for the selection, which is empty, so the visible range is checked instead. It
    // spans columns 0 to 240 at 100 frames each, that is 24000 frames or 24 seconds.
    controller.update(&document, 0);
    EXPECT_EQ(selectedLabel->text(), QStringLiteral("empty"));
    EXPECT_TRUE(selectedLabel->font().italic());
    EXPECT_FALSE(selected->isEnabled());
    EXPECT_TRUE(visible->isChecked());
    EXPECT_EQ(visibleLabel->text(), QStringLiteral("0:00.000 - 0:24.000"));
    EXPECT_EQ(entireLabel->text(), QStringLiteral("0:00.000 - 1:05.500"));

    document.selection = { 1500, 2500 };
    // The same choice 0 now finds a selection and takes effect.
    controller.update(&document, 0);
    EXPECT_EQ(selectedLabel->text(), QStringLiteral("0:01.500 - 0:02.500"));
    EXPECT_FALSE(selectedLabel->font().italic());
    EXPECT_TRUE(selected->isEnabled());
    EXPECT_TRUE(selected->isChecked());
    // Neither update has sent the signal, although the checked button changed.
    EXPECT_EQ(changed.count(), 0);

    entire->click();
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the button's index: 0 selected, 1 visible, 2 entire.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    // 7 matches none of the buttons, so the current choice stays.
    controller.update(&document, 7);
    EXPECT_TRUE(entire->isChecked());
}

// The times take the style of the document's time texts, chosen by its length.
TEST_F(ExportRangeControllerTest, TimesInTheDocumentsStyleAndEqualEnds)
{
    struct Case {
        double lengthSeconds;
        FrameRange range;
        const char* text;
    };
    // The document's length picks the style, not the range: in a document of over an hour even
    // frame 0 reads 0:00:00.000. Frame 61234 is 61.234 seconds, so 1:01.234. Equal ends give one
    // time instead of a pair.
    for (const Case& c : { Case { 30.0, { 1500, 2250 }, "1.500 - 2.250" }, Case { 30.0, { 1500, 1500 }, "1.500" },
             Case { 65.5, { 0, 61234 }, "0:00.000 - 1:01.234" },
             Case { 3661.234, { 0, 3661234 }, "0:00:00.000 - 1:01:01.234" },
             Case { 3661.234, { 3600000, 3600000 }, "1:00:00.000" } }) {
        const FrameNumberFormatter formatter(true, true, c.lengthSeconds);
        EXPECT_EQ(ExportRangeController::formatFrameRangeText(c.range, 0.001, formatter), QString::fromUtf8(c.text))
            << c.lengthSeconds;
    }
}

TEST(ExportRangeSelectNearest, PicksNearestAndEarlierOnTies)
{
    QComboBox combo;
    ExportRangeController::fillQualityCombo(&combo, { 0, 1, 2, 3 });
    EXPECT_EQ(combo.itemText(3), QStringLiteral("Very High"));
    // 7 is beyond the last value, and 3 is the nearest to it.
    ExportRangeController::selectNearestData(&combo, 7);
    EXPECT_EQ(combo.currentIndex(), 3);
    combo.clear();
    combo.addItem(QStringLiteral("a"), 10);
    combo.addItem(QStringLiteral("b"), 20);
    // 15 is 5 away from both 10 and 20, and the earlier row wins.
    ExportRangeController::selectNearestData(&combo, 15);
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox empty;
    // With no rows there is nothing to pick, and the index stays at -1.
    ExportRangeController::selectNearestData(&empty, 3);
    EXPECT_EQ(empty.currentIndex(), -1);
}

// The quality boxes of the image and video exports offer their levels in the interface language.
TEST(ExportQualityCombo, OffersTheLevelsInTheLanguage)
{
    const struct {
        const char* code; // null: English, the source language
        QStringList levels;
    } cases[] = {
        { nullptr, { "Low", "Medium", "High", "Very High" } },
        { "de", { "Niedrig", "Mittel", "Hoch", "Sehr hoch" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels.front().toStdString());
        // Lives for one pass, and stays empty for English, which needs no catalogue.
        std::optional<TestSupport::ProgramCatalogue> catalogue;
        if (c.code) {
            // Set up before the box is filled, so that the level names are looked up in this
            // language.
            catalogue.emplace(QString::fromLatin1(c.code));
            ASSERT_TRUE(catalogue->installed());
        }
        QComboBox combo;
        ExportRangeController::fillQualityCombo(&combo, { 50, 70, 80, 95 });
        QStringList shown;
        for (int row = 0; row < combo.count(); ++row)
            shown << combo.itemText(row);
        EXPECT_EQ(shown, c.levels);
        // The values passed in become the row data in the same order, whatever the language.
        EXPECT_EQ(combo.itemData(3).toInt(), 95);
    }
}

} // namespace
