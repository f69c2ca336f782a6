/*
 * Drives the MP3 options dialog through its real widgets, found by object name. The quality it
 * takes and returns is a step from 0 to 10, which is also the row in the bitrate box and the data
 * stored there. The tests cover the list, the setter with values in and out of range, and the two
 * buttons.
 */
#include "Dialogs/Export/Audio/ExportMp3OptionsDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace {

QComboBox* bitrate(ExportMp3OptionsDialog& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("m_bitrate")); }

} // namespace

TEST(ExportMp3OptionsDialogTest, ListsTheElevenStepsByBitrate)
{
    ExportMp3OptionsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mp3 Export Options"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    QComboBox* combo = bitrate(dialog);
    ASSERT_NE(combo, nullptr);
    // The position in this list is the quality step, so the order matters: step 0 is 320 and step
    // 10 is 65.
    const QStringList texts { "320", "245", "225", "190", "175", "165", "130", "115", "100", "85", "65" };
    ASSERT_EQ(combo->count(), texts.size());
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), texts[i]);
        EXPECT_EQ(combo->itemData(i).toInt(), i);
    }
}

TEST(ExportMp3OptionsDialogTest, KeepsTheChosenStepAndIgnoresUnknownOnes)
{
    ExportMp3OptionsDialog dialog;
    dialog.setQuality(7);
    EXPECT_EQ(dialog.quality(), 7);
    EXPECT_EQ(bitrate(dialog)->currentText(), QStringLiteral("115"));
    // Steps end at 10, so 11 is the first value past the list; a refused value leaves step 7 in
    // place.
    for (const int unknown : { -1, 11, 99 }) {
        dialog.setQuality(unknown);
        EXPECT_EQ(dialog.quality(), 7) << unknown;
    }
    bitrate(dialog)->setCurrentIndex(10);
    EXPECT_EQ(dialog.quality(), 10);
}

TEST(ExportMp3OptionsDialogTest, OkAcceptsAndCancelRejects)
{
    // Each button gets a fresh dialog, because a click closes it and sets its result.
    for (const auto button : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
        ExportMp3OptionsDialog dialog;
        // show() returns at once, unlike exec(), so the test can go on to click.
        dialog.show();
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(button), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}
