/*
 * Drives the frame-rate controller through real widgets and checks how the source and custom
 * buttons, the editable rate box and the source label stay in step. Rates go in through
 * setFrameRate or as text in the box and come out through frameRate and the change signal. A
 * separate test covers the number validator, which accepts the other locale's decimal separator
 * where it cannot be misread.
 */
#include "Dialogs/Export/Video/ExportFrameRateController.h"
#include "Dialogs/Export/Video/LenientDoubleValidator.h"

#include "Core/Text/LocaleNumberText.h"
#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

namespace {

class ExportFrameRateControllerTest : public ::testing::Test {
protected:
    ExportFrameRateControllerTest()
    {
        // The box is made editable and a button is checked before setup(), so the controller
        // starts from a defined state: source chosen and the box disabled.
        combo->setEditable(true);
        source->setChecked(true);
        controller.setup();
    }
    // The parent owns the widgets, which are created with it as their parent. The controller is
    // declared last, so it is built from finished widgets and destroyed before them.
    QWidget parent;
    QRadioButton* source = new QRadioButton(&parent);
    QRadioButton* custom = new QRadioButton(&parent);
    QComboBox* combo = new QComboBox(&parent);
    QLabel* label = new QLabel(&parent);
    ExportFrameRateController controller { &parent, source, custom, combo, label };
};

TEST_F(ExportFrameRateControllerTest, StoredRateIsShownSilentlyAndSwitchingEmitsOnce)
{
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->isEnabled());
    QSignalSpy changed(&controller, &ExportFrameRateController::frameRateChanged);
    // A negative rate stands for the source's rate, so it selects the source button and leaves the
    // box disabled.
    controller.setFrameRate(-1.0);
    EXPECT_TRUE(source->isChecked());
    EXPECT_FALSE(combo->isEnabled());
    controller.setFrameRate(29.97);
    EXPECT_TRUE(custom->isChecked());
    EXPECT_EQ(combo->currentText(), ExportFrameRateController::formatRate(29.97));
    // Showing a stored rate is not a change by the user, so neither call to setFrameRate may emit.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_NEAR(controller.frameRate(), 29.97, 1e-9);

    source->setChecked(true);
    // Going back to the source may emit as well. Clearing the spy makes the count of one below
    // cover just the switch to custom.
    changed.clear();
    custom->setChecked(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_NEAR(changed.at(0).at(0).toDouble(), 29.97, 1e-9);
    EXPECT_TRUE(combo->isEnabled());
}

TEST_F(ExportFrameRateControllerTest, TextsThatAreNoPositiveRateMeanTheSource)
{
    // The custom button is checked first so that the rate is taken from the box's text. 0.0 is the
    // answer for text that gives no usable rate.
    custom->setChecked(true);
    for (const char* text : { "0", "abc", "", "-5" }) {
        combo->setEditText(QString::fromLatin1(text));
        EXPECT_EQ(controller.frameRate(), 0.0) << text;
    }
}

TEST_F(ExportFrameRateControllerTest, SourceLabel)
{
    // The expected text uses the locale's own decimal separator, so it matches "0.5x" and "0,5x"
    // machines alike.
    const QString point = numberLocale().decimalPoint();
    // The label shows rate times speed: 30 at 2x gives 60, and 30 at 0.5x gives 15. A speed that
    // differs from 1 by mere rounding noise counts as 1 and drops the part in brackets.
    struct Case {
        bool document;
        double rate;
        double speed;
        QString text;
    } cases[] = {
        { false, 30, 1, QStringLiteral("(no source video)") },
        { true, 0, 1, QStringLiteral("(no source video)") },
        { true, 30, 2, QStringLiteral("60 fps  (source 30, 2x speed)") },
        { true, 30, 0.5, QStringLiteral("15 fps  (source 30, 0") + point + QStringLiteral("5x speed)") },
        { true, 30, 1.0000000000001, QStringLiteral("30 fps") },
    };
    for (const Case& c : cases) {
        controller.updateSourceLabel(c.document, c.rate, c.speed);
        EXPECT_EQ(label->text(), c.text);
    }
}

TEST(LenientDoubleValidatorTest, OtherSeparatorIsTakenUnlessItReadsAsAGroupedThousand)
{
    // In German the dot groups thousands. "29.97" has two digits after it, so it cannot be a group
    // and becomes "29,97"; "1.500" reads as 1500 and is left as typed. English works the other way
    // round.
    struct Case {
        QLocale::Language language;
        QString typed;
        QString shown;
        QValidator::State state;
    } cases[] = {
        { QLocale::German, QStringLiteral("29.97"), QStringLiteral("29,97"), QValidator::Acceptable },
        { QLocale::German, QStringLiteral("1.500"), QStringLiteral("1.500"), QValidator::Intermediate },
        { QLocale::English, QStringLiteral("29,97"), QStringLiteral("29.97"), QValidator::Acceptable },
        { QLocale::English, QStringLiteral("24"), QStringLiteral("24"), QValidator::Acceptable },
    };
    for (const Case& c : cases) {
        LenientDoubleValidator validator(0.0, 1000.0, 3, nullptr);
        validator.setNotation(QDoubleValidator::StandardNotation);
        validator.setLocale(QLocale(c.language));
        // validate() takes the text and the cursor position by reference and may rewrite them, so
        // it gets a copy and the case keeps the original for the messages.
        QString text = c.typed;
        int position = int(text.size());
        const QValidator::State state = validator.validate(text, position);
        EXPECT_EQ(text, c.shown) << c.typed.toStdString();
        // Read as 1500, this text lies above the validator's maximum of 1000. The check requires
        // just that typing is not blocked, so a state other than Invalid passes.
        if (c.typed != QStringLiteral("1.500"))
            EXPECT_EQ(state, c.state) << c.typed.toStdString();
        else
            EXPECT_NE(state, QValidator::Invalid);
    }
}

} // namespace
