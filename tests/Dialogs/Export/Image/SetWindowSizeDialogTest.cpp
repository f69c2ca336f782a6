/*
 * Drives the window-size dialog through its child widgets, found by object name, and reads back
 * the sizes it shows and stores. All dialogs of one test share the fixture's options: a dialog
 * takes its starting values from them and writes to them when accepted, so a later dialog sees
 * what an earlier one stored. The cases cover the presets, the kept aspect ratio, fitting into the
 * current size and accepting with a half-finished entry.
 */
#include "Dialogs/Export/Image/SetWindowSizeDialog.h"

#include "Support/QStringPrinter.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

using Options::ImageExportOptions;

class SetWindowSizeDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<SetWindowSizeDialog> make(QSize current, int step = 1)
    {
        return std::make_unique<SetWindowSizeDialog>(nullptr, current, step, options);
    }
    // Gives null when the name or the widget type does not match. Callers use the result at once,
    // so renaming a widget in the dialog crashes these tests instead of failing an expectation.
    template <typename Widget>
    static Widget* child(QDialog& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }
    static QDoubleSpinBox* spin(QDialog& dialog, const char* name)
    {
        return child<NumericEditWidget>(dialog, name)->spinBox();
    }
    // Selecting first makes the keys replace the old number instead of being inserted into it.
    static void type(QDoubleSpinBox* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    ImageExportOptions options;
};

TEST_F(SetWindowSizeDialogTest, EmptyCurrentSizeDisablesItsButtons)
{
    // With untouched options the fields start at 1920 x 1080, not at the empty current size.
    auto dialog = make(QSize(0, 0));
    EXPECT_EQ(spin(*dialog, "m_width")->value(), 1920);
    EXPECT_EQ(spin(*dialog, "m_height")->value(), 1080);
    EXPECT_EQ(child<QLabel>(*dialog, "m_currentSizeLabel")->text(), QStringLiteral("Current size: empty"));
    EXPECT_FALSE(child<QPushButton>(*dialog, "m_useCurrentSizeButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*dialog, "m_fitToCurrentSizeButton")->isEnabled());
}

TEST_F(SetWindowSizeDialogTest, LastRequestedSizeChoosesTheRadio)
{
    // A preset needs both dimensions to match: 1920 x 1200 shares its width with Full HD and still
    // counts as custom.
    struct Case {
        ImageExportOptions::Size last;
        const char* radio;
    } cases[] = { { { 1920, 1200 }, "m_customRadio" }, { { 1920, 1080 }, "m_fullHDRadio" },
        { { 3840, 2160 }, "m_4kRadio" }, { { 1280, 720 }, "m_hdRadio" } };
    for (const Case& c : cases) {
        options.lastRequestedSize = c.last;
        auto dialog = make(QSize(800, 600));
        EXPECT_TRUE(child<QRadioButton>(*dialog, c.radio)->isChecked()) << c.radio;
    }
}

TEST_F(SetWindowSizeDialogTest, KeptRatioFollowsTypingAndSwapInvertsIt)
{
    options.customSize = { 1920, 1080 };
    options.keepCustomAspectRatio = true;
    // With this rounded ratio a width of 1000 gives 1000 / 1.7778 = 562.49, so 562. An exact 16:9
    // would give 562.5, right on the rounding edge.
    options.customAspectRatio = 1.7778;
    auto dialog = make(QSize(800, 600));
    type(spin(*dialog, "m_width"), QStringLiteral("1000"));
    spin(*dialog, "m_width")->interpretText(); // what leaving the field does
    EXPECT_EQ(spin(*dialog, "m_height")->value(), 562);
    EXPECT_TRUE(child<QRadioButton>(*dialog, "m_customRadio")->isChecked());

    options.keepCustomAspectRatio = false;
    auto other = make(QSize(800, 600));
    // Swapping 1920 x 1080 turns the ratio into 1080 / 1920 = 0.5625.
    child<QToolButton>(*other, "m_swapDimensionsButton")->click();
    EXPECT_EQ(spin(*other, "m_width")->value(), 1080);
    EXPECT_EQ(spin(*other, "m_height")->value(), 1920);
    EXPECT_NEAR(other->aspectRatio(), 0.5625, 1e-4);
}

TEST_F(SetWindowSizeDialogTest, FitIntoTheCurrentSize)
{
    // The current size is 1000 x 600. At ratio 1 the height is the limit, giving 600 x 600; at
    // ratio 2 the width is, giving 1000 x 500, as 600 high would need a width of 1200.
    struct Case {
        double ratio;
        int width;
        int height;
    } cases[] = { { 1.0, 600, 600 }, { 2.0, 1000, 500 } };
    for (const Case& c : cases) {
        // A step of 2 goes with the even sizes expected above, so stepping does not alter them.
        auto dialog = make(QSize(1000, 600), 2);
        QDoubleSpinBox* ratio = spin(*dialog, "m_aspectRatioEdit");
        ratio->setValue(c.ratio); // entering a ratio ticks Keep
        EXPECT_TRUE(child<QCheckBox>(*dialog, "m_keepAspectRatio")->isChecked());
        child<QPushButton>(*dialog, "m_fitToCurrentSizeButton")->click();
        EXPECT_EQ(spin(*dialog, "m_width")->value(), c.width) << c.ratio;
        EXPECT_EQ(spin(*dialog, "m_height")->value(), c.height) << c.ratio;
    }
}

TEST_F(SetWindowSizeDialogTest, ReturnTakesTheTypedWidthAndPresetKeepsTheCustomSize)
{
    auto dialog = make(QSize(800, 600));
    dialog->show();
    QDoubleSpinBox* width = spin(*dialog, "m_width");
    // Without tracking, the spin box does not announce a value while keys arrive. Return must
    // therefore bring in the typed number before the dialog is accepted.
    width->setKeyboardTracking(false);
    type(width, QStringLiteral("1234"));
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->requestedSize().width(), 1234);
    EXPECT_EQ(options.lastRequestedSize.width, 1234);

    auto preset = make(QSize(800, 600));
    // This dialog starts from the options the first one stored. Accepting a preset replaces the
    // last requested size but must leave the custom width of 1234 for later.
    child<QRadioButton>(*preset, "m_fullHDRadio")->setChecked(true);
    preset->accept();
    EXPECT_EQ(options.lastRequestedSize, (ImageExportOptions::Size { 1920, 1080 }));
    EXPECT_EQ(options.customSize.width, 1234);
}

} // namespace
