/*
 * Stores the type, value and attributes of each property in m_data, keyed by the property's
 * address, and derives texts and icons from them. A colour or font also gets child properties, its
 * components, which have entries of their own tied to it by owner and role. A change to the whole
 * runs down through syncComponents; an edit of a component runs up through componentChanged, which
 * calls setValue on the owner. Many steps insert or erase entries or send signals whose receivers
 * may do so, so references into m_data must not be kept across them.
 */
#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"

#include "Dialogs/Customize/PropertyBrowser/PropertyValueTexts.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantProperty.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeySequence>

#include <algorithm>

namespace {

// These empty types exist for their meta type ids, which let groups and enums stand beside the
// built-in types as property types without clashing with any of them.
struct GroupPropertyType { };
struct EnumPropertyType { };

// The system's families, read once and again when the system's fonts change.
QStringList& fontFamilies()
{
    // Filled on the first call and not at program start, because the font database needs the
    // application object. The result is a reference so that refreshFontFamilies can replace the
    // list in place.
    static QStringList families = QFontDatabase::families();
    return families;
}

bool isColorComponent(int role)
{
    // The test is on plain numbers, so the colour roles of SubRole must stay at 1 to 4;
    // addComponent gives these roles the range 0 to 255.
    return role >= 1 && role <= 4;
}

} // namespace

// The macro has to stand at global scope, outside the namespace of the types, and qMetaTypeId
// needs it.
Q_DECLARE_METATYPE(GroupPropertyType)
Q_DECLARE_METATYPE(EnumPropertyType)

QtVariantPropertyManager::QtVariantPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
    // The cast yields null without a GUI application, and then there is no font signal to follow.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::fontDatabaseChanged, this,
            &QtVariantPropertyManager::refreshFontFamilies);
}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
    // The base's clear would run after this class's data is gone.
    clear();
}

int QtVariantPropertyManager::groupTypeId()
{
    return qMetaTypeId<GroupPropertyType>();
}

int QtVariantPropertyManager::enumTypeId()
{
    return qMetaTypeId<EnumPropertyType>();
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType)
{
    switch (propertyType) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QColor:
    case QMetaType::QFont:
    case QMetaType::QKeySequence:
        return true;
    default:
        // These two ids are assigned at run time and so cannot be case labels.
        return propertyType == groupTypeId() || propertyType == enumTypeId();
    }
}

QtVariantProperty* QtVariantPropertyManager::addProperty(int propertyType, const QString& name)
{
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;
    auto* property = new QtVariantProperty(this);
    property->setPropertyName(name);
    // initializeProperty takes no type argument and reads it from this member, so it must be set
    // right before adopt. Adding a colour sets it again for each component, which does no harm
    // because initializeProperty copies it into the entry first.
    m_nextCreatedType = propertyType;
    adopt(property);
    return property;
}

// An entry in m_data is what makes a property this manager's own. The pointer is used only as a
// key, so a property of another manager gives nullptr without being read.
QtVariantProperty* QtVariantPropertyManager::variantProperty(const QtProperty* property) const
{
    return m_data.contains(property) ? static_cast<QtVariantProperty*>(const_cast<QtProperty*>(property)) : nullptr;
}

void QtVariantPropertyManager::initializeProperty(QtProperty* property)
{
    auto* variant = static_cast<QtVariantProperty*>(property);
    // This reference holds only until the first addComponent, which inserts further entries and
    // may move this one.
    Data& data = m_data[property];
    data.type = m_nextCreatedType;
    switch (data.type) {
    case QMetaType::Bool:
        data.value = false;
        break;
    case QMetaType::Int:
        data.value = 0;
        data.minimum = std::numeric_limits<int>::min();
        data.maximum = std::numeric_limits<int>::max();
        data.singleStep = 1;
        break;
    case QMetaType::Double:
        data.value = 0.0;
        // The lowest double is -max(); min() would be the smallest positive normal number.
        data.minimum = -std::numeric_limits<double>::max();
        data.maximum = std::numeric_limits<double>::max();
        data.singleStep = 1.0;
        break;
    case QMetaType::QString:
        data.value = QString();
        break;
    case QMetaType::QKeySequence:
        data.value = QKeySequence();
        break;
    case QMetaType::QColor: {
        // An unset colour is an invalid QColor, and its components keep the 0 they start with.
        // Alpha is missing here because setHasAlphaChannel adds it on demand.
        data.value = QColor();
        addComponent(variant, SubRole::Red, QMetaType::Int, QCoreApplication::translate("QtColorPropertyManager", "Red"));
        addComponent(variant, SubRole::Green, QMetaType::Int, QCoreApplication::translate("QtColorPropertyManager", "Green"));
        addComponent(variant, SubRole::Blue, QMetaType::Int, QCoreApplication::translate("QtColorPropertyManager", "Blue"));
        break;
    }
    case QMetaType::QFont: {
        data.value = QFont();
        addComponent(variant, SubRole::Family, enumTypeId(), QCoreApplication::translate("QtFontPropertyManager", "Family"));
        addComponent(variant, SubRole::PointSize, QMetaType::Int, QCoreApplication::translate("QtFontPropertyManager", "Point Size"));
        addComponent(variant, SubRole::Bold, QMetaType::Bool, QCoreApplication::translate("QtFontPropertyManager", "Bold", "Bold toggle"));
        // The entry is looked up again because adding the components may have moved it. The sync
        // is needed here: the family starts at index -1 and the point size at 0, below its minimum
        // of 1.
        syncComponents(m_data[property]);
        break;
    }
    default:
        // An enum starts at -1, meaning nothing chosen. A group keeps an invalid QVariant.
        if (data.type == enumTypeId())
            data.value = -1;
        break;
    }
}

QtVariantProperty* QtVariantPropertyManager::addComponent(
    QtVariantProperty* owner, SubRole role, int type, const QString& name)
{
    // addProperty creates the component's entry, so it must run before any reference into m_data
    // is taken.
    QtVariantProperty* component = addProperty(type, name);
    Data& componentData = m_data[component];
    componentData.owner = owner;
    componentData.role = role;
    // Both entries exist by now, so this lookup inserts nothing and componentData stays valid.
    Data& ownerData = m_data[owner];
    switch (role) {
    case SubRole::Red:
        ownerData.red = component;
        break;
    case SubRole::Green:
        ownerData.green = component;
        break;
    case SubRole::Blue:
        ownerData.blue = component;
        break;
    case SubRole::Alpha:
        ownerData.alpha = component;
        break;
    case SubRole::Family:
        ownerData.family = component;
        // The component's names are a copy of the shared list, so its index can be used directly
        // in fontFamilies().
        componentData.enumNames = fontFamilies();
        break;
    case SubRole::PointSize:
        ownerData.pointSize = component;
        componentData.minimum = 1;
        break;
    case SubRole::Bold:
        ownerData.bold = component;
        break;
    case SubRole::None:
        break;
    }
    if (isColorComponent(int(role))) {
        componentData.minimum = 0;
        componentData.maximum = 255;
    }
    // Attached after role, range and names are set, so whatever reacts to the new child finds them
    // complete.
    owner->addSubProperty(component);
    return component;
}

void QtVariantPropertyManager::uninitializeProperty(QtProperty* property)
{
    auto it = m_data.find(property);
    if (it == m_data.end())
        return;
    // Works from a copy with the entry already removed: deleting the components below can come
    // back here for each of them, and neither an iterator nor a reference would survive that.
    const Data data = it.value();
    m_data.erase(it);
    // A component that goes on its own clears its slot in the owner. Otherwise a later sync or the
    // owner's removal would use a dangling pointer.
    if (data.owner) {
        auto owner = m_data.find(data.owner);
        if (owner != m_data.end()) {
            Data& ownerData = owner.value();
            for (QtVariantProperty** slot : { &ownerData.red, &ownerData.green, &ownerData.blue, &ownerData.alpha,
                     &ownerData.family, &ownerData.pointSize, &ownerData.bold }) {
                if (*slot == property)
                    *slot = nullptr;
            }
        }
    }
    for (QtVariantProperty* component :
        { data.red, data.green, data.blue, data.alpha, data.family, data.pointSize, data.bold }) {
        // The lookup compares addresses only, so a component that went earlier is skipped without
        // being read. Clearing its owner makes its own removal skip the owner step above.
        if (component && m_data.contains(component)) {
            m_data[component].owner = nullptr;
            delete component;
        }
    }
}

QVariant QtVariantPropertyManager::value(const QtProperty* property) const
{
    auto it = m_data.constFind(property);
    return it == m_data.constEnd() ? QVariant() : it->value;
}

// The type of the stored QVariant, as opposed to propertyType: an enum reports Int, because its
// value is an index, and a group reports UnknownType.
int QtVariantPropertyManager::valueType(const QtProperty* property) const
{
    auto it = m_data.constFind(property);
    if (it == m_data.constEnd() || it->type == groupTypeId())
        return QMetaType::UnknownType;
    return it->type == enumTypeId() ? int(QMetaType::Int) : it->type;
}

int QtVariantPropertyManager::propertyType(const QtProperty* property) const
{
    auto it = m_data.constFind(property);
    return it == m_data.constEnd() ? int(QMetaType::UnknownType) : it->type;
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty* property, const QString& attribute) const
{
    auto it = m_data.constFind(property);
    if (it == m_data.constEnd())
        return {};
    const Data& data = *it;
    if (attribute == QLatin1String("minimum"))
        return data.minimum;
    if (attribute == QLatin1String("maximum"))
        return data.maximum;
    if (attribute == QLatin1String("singleStep"))
        return data.singleStep;
    if (attribute == QLatin1String("decimals") && data.type == QMetaType::Double)
        return data.decimals;
    if (attribute == QLatin1String("enumNames") && data.type == enumTypeId())
        return data.enumNames;
    if (attribute == QLatin1String("hasAlphaChannel") && data.type == QMetaType::QColor)
        return data.hasAlpha;
    return {};
}

bool QtVariantPropertyManager::hasAlphaChannel(const QtProperty* property) const
{
    auto it = m_data.constFind(property);
    return it != m_data.constEnd() && it->hasAlpha;
}

bool QtVariantPropertyManager::hasValue(const QtProperty* property) const
{
    return propertyType(property) != groupTypeId();
}

QIcon QtVariantPropertyManager::valueIcon(const QtProperty* property) const
{
    auto it = m_data.constFind(property);
    if (it == m_data.constEnd())
        return {};
    if (it->type == QMetaType::QColor)
        return QIcon(PropertyValueTexts::colorSwatch(it->value.value<QColor>()));
    if (it->type == QMetaType::QFont)
        return PropertyValueTexts::fontIcon(it->value.value<QFont>());
    return {};
}

QString QtVariantPropertyManager::valueText(const QtProperty* property) const
{
    auto it = m_data.constFind(property);
    if (it == m_data.constEnd())
        return {};
    const Data& data = *it;
    switch (data.type) {
    case QMetaType::Bool:
        return data.value.toBool() ? QCoreApplication::translate("QtBoolPropertyManager", "True")
                                   : QCoreApplication::translate("QtBoolPropertyManager", "False");
    case QMetaType::Int:
        return QString::number(data.value.toInt());
    case QMetaType::Double:
        // Decimals affect the text alone. With two decimals 1.5 reads as 1.50, while the stored
        // number keeps its full precision.
        return QString::number(data.value.toDouble(), 'f', data.decimals);
    case QMetaType::QString:
        return data.value.toString();
    case QMetaType::QKeySequence:
        // Shown in the platform's own notation, although convertForStorage reads strings in the
        // portable one.
        return data.value.value<QKeySequence>().toString(QKeySequence::NativeText);
    case QMetaType::QColor:
        return PropertyValueTexts::colorText(data.value.value<QColor>(), data.hasAlpha);
    case QMetaType::QFont:
        return PropertyValueTexts::fontText(data.value.value<QFont>());
    default:
        break;
    }
    if (data.type == enumTypeId()) {
        const int index = data.value.toInt();
        // An index of -1, or one outside the names, gives an empty text.
        return index >= 0 && index < data.enumNames.size() ? data.enumNames.at(index) : QString();
    }
    return {};
}

// Converts the value in place to the type the property stores and returns false when that fails.
// An Int property turns the string 12 into a number and refuses abc; a group refuses everything.
// Callers pass a copy, since a failed conversion can spoil it.
bool QtVariantPropertyManager::convertForStorage(const Data& data, QVariant& value) const
{
    if (data.type == groupTypeId())
        return false;
    const int target = data.type == enumTypeId() ? int(QMetaType::Int) : data.type;
    if (value.metaType().id() == target)
        return true;
    // Strings are read as portable text, so that Ctrl+S is understood the same way on every
    // platform.
    if (target == QMetaType::QKeySequence && value.metaType().id() == QMetaType::QString) {
        value = QKeySequence(value.toString(), QKeySequence::PortableText);
        return true;
    }
    return value.convert(QMetaType(target));
}

void QtVariantPropertyManager::setValue(QtProperty* property, const QVariant& value)
{
    auto it = m_data.find(property);
    if (it == m_data.end())
        return;
    QVariant converted = value;
    if (!convertForStorage(*it, converted))
        return;
    Data& data = *it;
    // Numbers outside the range are clamped, not refused: a colour component set to 300 becomes
    // 255. std::clamp requires minimum <= maximum, which setAttribute maintains.
    if (data.type == QMetaType::Int)
        converted = std::clamp(converted.toInt(), data.minimum.toInt(), data.maximum.toInt());
    else if (data.type == QMetaType::Double)
        converted = std::clamp(converted.toDouble(), data.minimum.toDouble(), data.maximum.toDouble());
    else if (data.type == enumTypeId()) {
        const int index = converted.toInt();
        // Enum indexes are refused, not clamped. With three names, -1 to 2 are accepted, and -1
        // stands for no choice.
        if (index < -1 || index >= data.enumNames.size())
            return;
    } else if (data.type == QMetaType::QFont) {
        // Editing never changes a font the same family, size and weight.
        if (converted.value<QFont>() == data.value.value<QFont>())
            return;
    }
    if (data.type == QMetaType::QColor) {
        // QColor compares the colour model too; an invalid colour equals only itself.
        const QColor now = data.value.value<QColor>();
        const QColor next = converted.value<QColor>();
        if (now == next)
            return;
    } else if (converted == data.value) {
        return;
    }
    data.value = converted;
    // The steps below send signals, and their receivers may add or delete properties. The copy
    // stays usable when the reference no longer is.
    const Data snapshot = data;
    syncComponents(snapshot);
    // The recursion through the owner ends by itself. When red goes from 10 to 20, its entry
    // already holds 20; the owner is set to the new colour, and its sync finds red equal and
    // leaves it alone.
    if (snapshot.owner) {
        componentChanged(snapshot);
        // A receiver of the owner's report may have deleted the rows.
        if (!m_data.contains(property))
            return;
    }
    emit propertyChanged(property);
    // Sends the local copy, because the entry may have changed or gone during the signal before.
    emit valueChanged(property, converted);
}

void QtVariantPropertyManager::syncComponents(const Data& data)
{
    if (data.type == QMetaType::QColor) {
        const QColor color = data.value.value<QColor>();
        setComponentQuietly(data.red, color.red());
        setComponentQuietly(data.green, color.green());
        setComponentQuietly(data.blue, color.blue());
        setComponentQuietly(data.alpha, color.alpha());
    } else if (data.type == QMetaType::QFont) {
        const QFont font = data.value.value<QFont>();
        // A family missing from the list shows the first one, since indexOf gives -1 and max lifts
        // it to 0. This affects only the component; the font keeps its own family.
        setComponentQuietly(data.family, std::max(0, int(fontFamilies().indexOf(font.family()))));
        // A font sized in pixels reports a point size of -1, which is shown as 1.
        setComponentQuietly(data.pointSize, std::max(1, font.pointSize()));
        // Any weight above 500 counts as bold: semi-bold at 600 shows as on, medium at 500 as off.
        setComponentQuietly(data.bold, font.weight() > 500);
    }
}

// Writes the entry directly, because setValue would run componentChanged and write the owner
// again. Only propertyChanged is sent, without valueChanged. A null component is normal, as for a
// colour without alpha.
void QtVariantPropertyManager::setComponentQuietly(QtVariantProperty* component, const QVariant& value)
{
    if (!component)
        return;
    auto it = m_data.find(component);
    if (it == m_data.end() || it->value == value)
        return;
    it->value = value;
    emit propertyChanged(component);
}

// A component was edited: its colour or font takes the new part and is
// reported (and its other components follow) before the component itself.
void QtVariantPropertyManager::componentChanged(const Data& component)
{
    QtVariantProperty* owner = component.owner;
    auto it = m_data.constFind(owner);
    if (it == m_data.constEnd())
        return;
    QVariant next = it->value;
    const int part = component.value.toInt();
    switch (component.role) {
    case SubRole::Red:
    case SubRole::Green:
    case SubRole::Blue:
    case SubRole::Alpha: {
        QColor color = next.value<QColor>();
        // Editing one part of an unset colour starts from opaque black, so setting red to 200
        // gives 200, 0, 0 with full alpha.
        if (!color.isValid())
            color = QColor(0, 0, 0);
        if (component.role == SubRole::Red)
            color.setRed(part);
        else if (component.role == SubRole::Green)
            color.setGreen(part);
        else if (component.role == SubRole::Blue)
            color.setBlue(part);
        else
            color.setAlpha(part);
        next = color;
        break;
    }
    case SubRole::Family:
    case SubRole::PointSize:
    case SubRole::Bold: {
        QFont font = next.value<QFont>();
        if (component.role == SubRole::Family) {
            const QStringList& families = fontFamilies();
            // An index outside the list, such as -1, leaves the family as it is.
            if (part >= 0 && part < families.size())
                font.setFamily(families.at(part));
        } else if (component.role == SubRole::PointSize) {
            font.setPointSize(std::max(1, part));
        } else {
            // Only two weights are written, so a light font of weight 300 switched to bold and
            // back ends at normal, 400.
            font.setWeight(component.value.toBool() ? QFont::Bold : QFont::Normal);
        }
        next = font;
        break;
    }
    case SubRole::None:
        return;
    }
    // Going through setValue gives the owner the same equality test, sync and signals as a direct
    // change; if the part alters nothing, the owner reports nothing.
    setValue(owner, next);
}

// Brings the value back into the range after a bound has changed and reports it only if it moved:
// 50 under a new maximum of 10 becomes 10. The inner std::max keeps the upper limit from falling
// below the lower one, which std::clamp does not allow.
void QtVariantPropertyManager::clampToRange(QtProperty* property, Data& data)
{
    QVariant clamped = data.value;
    if (data.type == QMetaType::Int)
        clamped = std::clamp(data.value.toInt(), data.minimum.toInt(), std::max(data.minimum.toInt(), data.maximum.toInt()));
    else if (data.type == QMetaType::Double)
        clamped = std::clamp(data.value.toDouble(), data.minimum.toDouble(),
            std::max(data.minimum.toDouble(), data.maximum.toDouble()));
    else
        return;
    if (clamped == data.value)
        return;
    data.value = clamped;
    emit propertyChanged(property);
    emit valueChanged(property, clamped);
}

// An attribute that does not belong to the property's type, or a number that cannot be converted,
// is ignored without a signal.
void QtVariantPropertyManager::setAttribute(QtProperty* property, const QString& attribute, const QVariant& value)
{
    auto it = m_data.find(property);
    if (it == m_data.end())
        return;
    Data& data = *it;
    const bool numeric = data.type == QMetaType::Int || data.type == QMetaType::Double;
    const QMetaType numberType(data.type == QMetaType::Double ? QMetaType::Double : QMetaType::Int);
    if (numeric && (attribute == QLatin1String("minimum") || attribute == QLatin1String("maximum"))) {
        // Converted before it is compared and stored, so both bounds keep the property's own
        // number type.
        QVariant bound = value;
        if (!bound.convert(numberType))
            return;
        QVariant& slot = attribute == QLatin1String("minimum") ? data.minimum : data.maximum;
        if (slot == bound)
            return;
        slot = bound;
        // The other bound follows, so that minimum <= maximum.
        if (data.type == QMetaType::Int) {
            // A range of 0 to 10 given a minimum of 20 becomes 20 to 20.
            if (data.minimum.toInt() > data.maximum.toInt())
                (attribute == QLatin1String("minimum") ? data.maximum : data.minimum) = bound;
        } else if (data.minimum.toDouble() > data.maximum.toDouble()) {
            (attribute == QLatin1String("minimum") ? data.maximum : data.minimum) = bound;
        }
        // The signal names only the attribute that was asked for, even when the other bound moved
        // too, so receivers should read both.
        emit attributeChanged(property, attribute, bound);
        // Clamping comes after the signal, so an open spin box already has the new range when
        // valueChanged reaches it.
        clampToRange(property, data);
        return;
    }
    if (numeric && attribute == QLatin1String("singleStep")) {
        QVariant step = value;
        if (!step.convert(numberType))
            return;
        data.singleStep = step;
        emit attributeChanged(property, attribute, step);
        return;
    }
    if (data.type == QMetaType::Double && attribute == QLatin1String("decimals")) {
        // Kept within 0 to 13; a value that is not a number counts as 0.
        data.decimals = std::clamp(value.toInt(), 0, 13);
        emit attributeChanged(property, attribute, data.decimals);
        // The value stays the same but its text is formatted with the decimals, so the row has to
        // be refreshed.
        emit propertyChanged(property);
        return;
    }
    if (data.type == enumTypeId() && attribute == QLatin1String("enumNames")) {
        data.enumNames = value.toStringList();
        emit attributeChanged(property, attribute, data.enumNames);
        // The index is kept while it still fits, even if the name at that place is now another.
        // Index 2 with only two names left falls back to 0, an empty list gives -1, and a property
        // that had no choice takes the first name.
        const int index = data.value.toInt();
        if (index < 0 || index >= data.enumNames.size()) {
            data.value = data.enumNames.isEmpty() ? -1 : 0;
            emit propertyChanged(property);
            emit valueChanged(property, data.value);
        } else {
            // The same index may now stand for a different text.
            emit propertyChanged(property);
        }
        return;
    }
    if (data.type == QMetaType::QColor && attribute == QLatin1String("hasAlphaChannel")) {
        setHasAlphaChannel(property, value.toBool());
        return;
    }
}

void QtVariantPropertyManager::setHasAlphaChannel(QtProperty* property, bool hasAlpha)
{
    auto it = m_data.find(property);
    if (it == m_data.end() || it->hasAlpha == hasAlpha)
        return;
    it->hasAlpha = hasAlpha;
    if (!hasAlpha) {
        if (QtVariantProperty* alpha = it->alpha) {
            // Both links are cut before the delete, so uninitializeProperty has no owner to
            // update. The stored colour keeps its alpha, which appears again if the channel is
            // switched back on.
            it->alpha = nullptr;
            m_data[alpha].owner = nullptr;
            property->removeSubProperty(alpha);
            delete alpha;
        }
    } else if (!it->alpha) {
        // Read before addComponent, which inserts into m_data and may invalidate the iterator.
        const int alphaValue = it->value.value<QColor>().alpha();
        QtVariantProperty* alpha = addComponent(static_cast<QtVariantProperty*>(property), SubRole::Alpha,
            QMetaType::Int, QCoreApplication::translate("QtColorPropertyManager", "Alpha"));
        // Written directly because the colour itself has not changed; setValue would treat it as
        // an edit.
        m_data[alpha].value = alphaValue;
    }
    emit attributeChanged(property, QStringLiteral("hasAlphaChannel"), hasAlpha);
    emit propertyChanged(property);
}

void QtVariantPropertyManager::refreshFontFamilies()
{
    fontFamilies() = QFontDatabase::families();
    // Runs as a pass of its own, so every family component has the new names before any index is
    // worked out from them.
    for (auto it = m_data.begin(); it != m_data.end(); ++it) {
        if (it->role == SubRole::Family)
            it->enumNames = fontFamilies();
    }
    for (auto it = m_data.begin(); it != m_data.end(); ++it) {
        // Fonts keep their family, but its position may have shifted: a family that was at index 5
        // can now be at 7, and the component must follow.
        if (it->type == QMetaType::QFont)
            syncComponents(*it);
    }
}
