/*
 * Tests a button that draws one entry of the colour table and edits it through a dialog. A fixture
 * puts a known scheme list in the global manager, copies its current colours into the live table
 * and counts change notifications. The tests bind the button to an entry, show it and click it,
 * then compare the drawn pixels, the scheme list and the live table. Stored colours keep red in
 * the low byte, so QColor(0x10, 0x20, 0x30) is expected as 0x302010.
 */
#include "Dialogs/Customize/Fonts/ColorPanelButton2.h"

#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "FontsAndColorsFixture.h"
#include "Widgets/Dialogs/LineColorDialog.h"
#include "Core/Text/LocaleNumberText.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ColorButtonTest : public ::testing::Test {
protected:
    ColorButtonTest()
        : saved(ColorTable::instance())
    {
        FontAndColorSchema::globalManager() = FontsAndColorsFixture::list();
        // Starts the live table from the current scheme's colours, so a later difference between
        // the two comes from the test's own edits.
        ColorTable::instance() = FontAndColorSchema::globalManager().current()->colors;
        CustomizeUIChanges::installNotifier([this] { ++notifications; });
        button = std::make_unique<ColorPanelButton2>();
        button->resize(32, 32);
    }
    ~ColorButtonTest() override
    {
        // The button goes first, while the notifier, which captures this fixture, and the global
        // tables are still in place.
        button.reset();
        CustomizeUIChanges::installNotifier({});
        FontAndColorSchema::globalManager() = FontAndColorSchemaManager();
        ColorTable::instance() = saved;
    }
    void show()
    {
        button->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(button.get()));
    }
    // Clicks the button and answers its colour dialog with the colour.
    void pick(const QColor& color)
    {
        // The timer has to be queued before the click: the modal dialog keeps mouseClick from
        // returning, and the zero timeout fires inside its event loop, once the dialog is the
        // active modal widget.
        QTimer::singleShot(0, [color] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(color);
            dialog->accept();
        });
        QTest::mouseClick(button.get(), Qt::LeftButton);
    }

    ColorTable::ColorTableInstance saved;
    std::unique_ptr<ColorPanelButton2> button;
    int notifications = 0;
};

TEST_F(ColorButtonTest, UnboundButtonDrawsAndEditsThePitchLine)
{
    EXPECT_EQ(button->colorId(), ColorTable::PitchLine);
    ColorTable::instance().setColor(ColorTable::PitchLine, 0x0000FF);
    show();
    // On the 32-by-32 button, (16, 16) is the centre, (16, 2) lies above the symbol and (5, 16)
    // falls near its left end.
    const QImage image = button->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(16, 16)), QColor(0xFF, 0, 0));
    EXPECT_NE(QColor(image.pixel(16, 2)), QColor(0xFF, 0, 0)); // the symbol is half as high as wide
    EXPECT_EQ(QColor(image.pixel(5, 16)), QColor(0xFF, 0, 0));

    QTest::mouseClick(button.get(), Qt::LeftButton);
    // The line dialog does not block the click, so it is looked up as a child afterwards instead
    // of being answered from a timer.
    auto* dialog = button->findChild<LineColorDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Line Properties - Pitch Line");
    dialog->close();
}

TEST_F(ColorButtonTest, ChoosingTheSameColourStoresNothing)
{
    button->setColorId(ColorTable::Selected);
    show();
    const QColor current = ColorTable::getQColor(ColorTable::Selected);
    pick(current);
    EXPECT_EQ(notifications, 0);
    // A copy of the read-only scheme would have made this 3.
    EXPECT_EQ(FontAndColorSchema::globalManager().schemas().size(), 2u);
    EXPECT_EQ(button->toolTip(), "Click to edit Selected");
}

TEST_F(ColorButtonTest, EditingAReadOnlySchemeGoesIntoACopy)
{
    button->setColorId(ColorTable::Selected);
    show();
    pick(QColor(0x10, 0x20, 0x30));
    FontAndColorSchemaManager& list = FontAndColorSchema::globalManager();
    EXPECT_EQ(list.currentName(), "Standard1");
    EXPECT_EQ(list.current()->colors.color(ColorTable::Selected), 0x302010u);
    EXPECT_EQ(list.current()->colors.color(ColorTable::VibratoRateLine), FontsAndColorsFixture::kVibratoColor);
    EXPECT_NE(list.schemas().at("Standard").colors.color(ColorTable::Selected), 0x302010u);
    EXPECT_EQ(ColorTable::instance().color(ColorTable::Selected), 0x302010u);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(QColor(button->grab().toImage().pixel(16, 16)), QColor(0x10, 0x20, 0x30));

    pick(QColor(0x40, 0x50, 0x60)); // the copy is editable now
    // Still Standard, Mine and Standard1: the second pick changes Standard1 in place.
    EXPECT_EQ(list.schemas().size(), 3u);
    EXPECT_EQ(list.current()->colors.color(ColorTable::Selected), 0x605040u);
}

TEST_F(ColorButtonTest, LineWidthChangesApplyLiveAndShowInTheToolTip)
{
    // Mine is editable, so the width goes into it without a copy and the current name stays the
    // same.
    FontAndColorSchema::globalManager().setCurrentName("Mine");
    button->setColorId(ColorTable::SpectrumLine);
    EXPECT_FALSE(button->toolTip().contains(QLatin1Char(' ')));
    show();
    QTest::mouseClick(button.get(), Qt::LeftButton);
    auto* dialog = button->findChild<LineColorDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->widthEditor()->spinBox()->setValue(3.5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return notifications > 0; }, 2000));
    EXPECT_FLOAT_EQ(ColorTable::instance().lineWidth(ColorTable::SpectrumLine), 3.5f);
    EXPECT_FLOAT_EQ(FontAndColorSchema::globalManager().current()->colors.lineWidth(ColorTable::SpectrumLine), 3.5f);
    EXPECT_EQ(FontAndColorSchema::globalManager().currentName(), "Mine");
    const QString tip = button->toolTip();
    // The decimal sign follows the locale: 3.5 reads 3.5&nbsp;px or 3,5&nbsp;px.
    EXPECT_TRUE(tip.contains(QStringLiteral("3") + numberLocale().decimalPoint() + QStringLiteral("5&nbsp;px")))
        << tip.toStdString();
    EXPECT_FALSE(tip.contains(QLatin1Char(' ')));
    dialog->close();
}

} // namespace
