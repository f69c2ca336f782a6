/*
 * Checks the variant property manager without a browser: values, attributes, component properties
 * and the signals sent along the way. A colour or font property and its components are kept in
 * step in both directions: editing a component rewrites the whole value, and setting the whole
 * value moves the components. The tests find components by their displayed names and use spies or
 * lambdas to check how often and in which order changes are reported. One test looks at the pixels
 * of the colour swatch instead.
 */
#include "Dialogs/Customize/PropertyBrowser/PropertyValueTexts.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantProperty.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList names(const QList<QtProperty*>& properties)
{
    QStringList result;
    for (QtProperty* property : properties)
        result.append(property->propertyName());
    return result;
}

// Returns null when no component has that name, and most callers use the result unchecked. The
// cast relies on the sub-properties having been created by a QtVariantPropertyManager.
QtVariantProperty* child(QtProperty* property, const QString& name)
{
    for (QtProperty* sub : property->subProperties()) {
        if (sub->propertyName() == name)
            return static_cast<QtVariantProperty*>(sub);
    }
    return nullptr;
}

TEST(QtVariantPropertyManager, AlphaChannelAddsAndRemovesItsRowAndKeepsTheAlpha)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* color = manager.addProperty(QMetaType::QColor, "Line");
    color->setValue(QColor(10, 20, 30, 200));
    EXPECT_EQ(names(color->subProperties()), QStringList({ "Red", "Green", "Blue" }));
    EXPECT_EQ(color->valueText(), " 10, 20, 30 ");

    // The colour has held its alpha of 200 all along; the flag only decides whether it gets a row
    // and a place in the text. The new row therefore has to start at 200, and removing it must
    // leave the colour's alpha alone.
    color->setAttribute("hasAlphaChannel", true);
    EXPECT_EQ(names(color->subProperties()), QStringList({ "Red", "Green", "Blue", "Alpha" }));
    EXPECT_EQ(child(color, "Alpha")->value().toInt(), 200);
    EXPECT_EQ(color->valueText(), " 10, 20, 30, 200 ");
    EXPECT_TRUE(color->attributeValue("hasAlphaChannel").toBool());

    color->setAttribute("hasAlphaChannel", false);
    EXPECT_EQ(names(color->subProperties()), QStringList({ "Red", "Green", "Blue" }));
    EXPECT_EQ(color->value().value<QColor>().alpha(), 200);
    EXPECT_EQ(color->valueText(), " 10, 20, 30 ");
}

TEST(QtVariantPropertyManager, SettingTheSameAlphaFlagTwiceChangesNothing)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* color = manager.addProperty(QMetaType::QColor, "Line");
    color->setAttribute("hasAlphaChannel", true);
    // The spies are created after the first call, so they count only what the repeated one causes.
    QSignalSpy changed(&manager, &QtAbstractPropertyManager::propertyChanged);
    QSignalSpy inserted(&manager, &QtAbstractPropertyManager::propertyInserted);
    color->setAttribute("hasAlphaChannel", true);
    EXPECT_EQ(color->subProperties().size(), 4);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
}

TEST(QtVariantPropertyManager, ComponentEditUpdatesAndReportsTheColourFirst)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* color = manager.addProperty(QMetaType::QColor, "Line");
    color->setValue(QColor(1, 2, 3));
    QList<QtProperty*> reported;
    QObject::connect(&manager, &QtVariantPropertyManager::valueChanged,
        [&](QtProperty* property, const QVariant&) { reported.append(property); });

    QtVariantProperty* green = child(color, "Green");
    green->setValue(300); // clamped to the component's range
    // 300 is cut to 255 before it enters the colour, so both the component and the whole hold the
    // clamped value.
    EXPECT_EQ(color->value().value<QColor>(), QColor(1, 255, 3));
    ASSERT_EQ(reported.size(), 2);
    // The whole colour is reported before the component that was edited, so a receiver already
    // sees the new colour when it hears of the green row.
    EXPECT_EQ(reported[0], color);
    EXPECT_EQ(reported[1], green);

    // A colour set as a whole moves its components without reporting them.
    reported.clear();
    color->setValue(QColor(7, 8, 9));
    EXPECT_EQ(child(color, "Blue")->value().toInt(), 9);
    EXPECT_EQ(reported, QList<QtProperty*>({ color }));
}

// A receiver that rebuilds its rows when the colour is reported must not hear
// of the deleted component afterwards.
TEST(QtVariantPropertyManager, ComponentIsNotReportedAfterItsColoursReceiverDeletedIt)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* color = manager.addProperty(QMetaType::QColor, "Line");
    QtVariantProperty* red = child(color, "Red");
    int reports = 0;
    QObject::connect(&manager, &QtVariantPropertyManager::valueChanged, [&](QtProperty*, const QVariant&) {
        ++reports;
        manager.clear();
    });
    // The colour is reported first, and the receiver then deletes it together with its components.
    // Both pointers are dangling once this returns, so only the counter and the manager are looked
    // at.
    red->setValue(9);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(manager.properties().isEmpty());
}

TEST(QtVariantPropertyManager, TranslucentSwatchHasAnOpaqueCentre)
{
    const QImage swatch = PropertyValueTexts::colorSwatch(QColor(200, 0, 0, 100)).toImage();
    ASSERT_EQ(swatch.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(swatch.pixel(1, 1)), 100);
    EXPECT_EQ(QColor::fromRgba(swatch.pixel(8, 8)), QColor(200, 0, 0));
    EXPECT_EQ(qAlpha(swatch.pixel(3, 8)), 100);
    // Pixels 11 and 12 on the diagonal lie on either side of the far edge of the opaque square,
    // while x = 3 is still outside it on the left. Outside the square the swatch keeps the
    // colour's own alpha of 100.
    EXPECT_EQ(qAlpha(swatch.pixel(11, 11)), 255);
    EXPECT_EQ(qAlpha(swatch.pixel(12, 12)), 100);

    const QImage opaque = PropertyValueTexts::colorSwatch(QColor(0, 0, 200)).toImage();
    EXPECT_EQ(QColor::fromRgba(opaque.pixel(0, 0)), QColor(0, 0, 200));
}

TEST(QtVariantPropertyManager, FontHasThreeComponentsAndItsShortText)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* fontRow = manager.addProperty(QMetaType::QFont, "Scales");
    // The family component holds an index into this list, not a name. Taking the font from the
    // installed families keeps the test independent of the fonts of a machine.
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    QFont font(families.last(), 12);
    // A weight of 600 is below QFont::Bold, which is 700, but still has to count as bold. Clearing
    // the component then sets the weight to Normal instead of restoring an earlier one.
    font.setWeight(QFont::Weight(600));
    fontRow->setValue(font);

    EXPECT_EQ(names(fontRow->subProperties()), QStringList({ "Family", "Point Size", "Bold" }));
    EXPECT_EQ(fontRow->valueText(), QStringLiteral(" %1, 12 ").arg(families.last()));
    EXPECT_EQ(child(fontRow, "Family")->value().toInt(), families.size() - 1);
    EXPECT_TRUE(child(fontRow, "Bold")->value().toBool());

    child(fontRow, "Bold")->setValue(false);
    EXPECT_EQ(fontRow->value().value<QFont>().weight(), QFont::Normal);
    // A size of 0 is raised to 1, the smallest one the component accepts.
    child(fontRow, "Point Size")->setValue(0);
    EXPECT_EQ(fontRow->value().value<QFont>().pointSize(), 1);
    child(fontRow, "Family")->setValue(0);
    EXPECT_EQ(fontRow->value().value<QFont>().family(), families.first());
}

TEST(QtVariantPropertyManager, RangeSetAfterTheValueClampsIt)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* number = manager.addProperty(QMetaType::Int, "Count");
    number->setValue(50);
    QSignalSpy changed(&manager, &QtVariantPropertyManager::valueChanged);
    // The value 50 lies above the new maximum, so it drops to 10 and is reported once, although
    // only an attribute was set.
    number->setAttribute("maximum", 10);
    EXPECT_EQ(number->value().toInt(), 10);
    ASSERT_EQ(changed.count(), 1);
    // A minimum of 20 above the maximum of 10 pulls the maximum up to 20; 20 is then the only
    // value left in the range.
    number->setAttribute("minimum", 20); // the maximum follows
    EXPECT_EQ(number->value().toInt(), 20);
    EXPECT_EQ(number->attributeValue("maximum").toInt(), 20);

    QtVariantProperty* decimal = manager.addProperty(QMetaType::Double, "Width");
    decimal->setValue(-3.0);
    decimal->setAttribute("minimum", 0.5);
    EXPECT_DOUBLE_EQ(decimal->value().toDouble(), 0.5);
}

TEST(QtVariantPropertyManager, ValuesConvertOrAreRefused)
{
    QtVariantPropertyManager manager;
    // An unsupported type gives null and leaves no half-made property behind in the manager.
    EXPECT_EQ(manager.addProperty(QMetaType::QRect, "Rect"), nullptr);
    EXPECT_TRUE(manager.properties().isEmpty());

    QtVariantProperty* choice = manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Mode");
    choice->setAttribute("enumNames", QStringList({ "a", "b" }));
    EXPECT_EQ(choice->value().toInt(), 0);
    choice->setValue(1);
    EXPECT_EQ(choice->valueText(), "b");
    // An index without a name is refused, not clamped to the last one, so the choice stays at 1.
    choice->setValue(5); // no such name
    EXPECT_EQ(choice->value().toInt(), 1);

    QtVariantProperty* flag = manager.addProperty(QMetaType::Bool, "On");
    QSignalSpy changed(&manager, &QtVariantPropertyManager::valueChanged);
    flag->setValue(false); // unchanged
    EXPECT_EQ(changed.count(), 0);

    QtVariantProperty* group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
    // A group only holds other properties: the value is ignored and stays invalid.
    group->setValue(3);
    EXPECT_FALSE(group->value().isValid());
    EXPECT_FALSE(group->hasValue());
}

TEST(QtVariantPropertyManager, ClearDeletesPropertiesAndTheirComponents)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
    QtVariantProperty* color = manager.addProperty(QMetaType::QColor, "Line");
    group->addSubProperty(color);
    color->setAttribute("hasAlphaChannel", true);
    // The group, the colour and its four components including alpha make six. Each has to be
    // announced as destroyed exactly once, even though the components go together with their
    // colour.
    EXPECT_EQ(manager.properties().size(), 6);
    QSignalSpy destroyed(&manager, &QtAbstractPropertyManager::propertyDestroyed);
    manager.clear();
    EXPECT_TRUE(manager.properties().isEmpty());
    EXPECT_EQ(destroyed.count(), 6);
}

} // namespace
