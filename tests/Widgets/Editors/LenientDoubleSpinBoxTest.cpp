/*
 * Checks a double spin box that takes either comma or point as the decimal mark, whichever one its
 * locale uses. The text is first read as typed under the locale; a lone foreign mark becomes the
 * decimal point when that reading is invalid. validate() makes this repair in the caller's string,
 * and valueFromText() reads the same way.
 */
#include "Widgets/Editors/LenientDoubleSpinBox.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Typed {
    const char* locale;
    const char* text;
    double value;
};

double typeInto(LenientDoubleSpinBox& box, const char* text)
{
    // Selecting all first makes the keys replace the old text; Return commits it before value() is
    // read.
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box.findChild<QLineEdit*>(), QString::fromUtf8(text));
    QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Return);
    return box.value();
}

} // namespace

TEST(LenientDoubleSpinBox, ReadsEitherDecimalMark)
{
    // The mark that is not decimal in the locale is its group separator, and 1,5 is no proper
    // grouping, so it reads as 1.5.
    for (const Typed& t : { Typed { "en_US", "1,5", 1.5 }, Typed { "de_DE", "1.5", 1.5 }, Typed { "en_US", "2.25", 2.25 },
             Typed { "de_DE", "2,25", 2.25 } }) {
        LenientDoubleSpinBox box;
        box.setLocale(QLocale(QString::fromLatin1(t.locale)));
        box.setRange(0, 5000);
        box.setDecimals(3);
        box.setKeyboardTracking(false);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_DOUBLE_EQ(typeInto(box, t.text), t.value) << t.locale << " " << t.text;
    }
}

TEST(LenientDoubleSpinBox, GroupedWholeNumberIsReadAsTypedWhenValid)
{
    LenientDoubleSpinBox box;
    box.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    box.setRange(0, 5000);
    box.setDecimals(3);
    QString text = "1,500";
    int position = text.size();
    EXPECT_EQ(box.validate(text, position), QValidator::Acceptable);
    EXPECT_EQ(text, "1,500");
    EXPECT_DOUBLE_EQ(box.valueFromText("1,500"), 1500.0);

    // Above the range the typed reading is invalid: then the mark is decimal.
    box.setRange(0, 1000);
    text = "1,500";
    EXPECT_NE(box.validate(text, position), QValidator::Invalid);
    EXPECT_EQ(text, "1.500");
    EXPECT_DOUBLE_EQ(box.valueFromText("1,500"), 1.5);
}

TEST(LenientDoubleSpinBox, OwnDecimalPointOrTwoMarksAreNotRepaired)
{
    LenientDoubleSpinBox box;
    box.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    box.setRange(0, 5000);
    box.setDecimals(3);
    // The text is compared because validate() would show a repair there; a point already present,
    // or two commas, leaves no single mark to turn.
    QString text = "1.5,";
    int position = text.size();
    box.validate(text, position);
    EXPECT_EQ(text, "1.5,");
    text = "1,2,3";
    box.validate(text, position);
    EXPECT_EQ(text, "1,2,3");
}
