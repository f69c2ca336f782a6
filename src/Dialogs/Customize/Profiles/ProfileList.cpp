/*
 * Fills a combo box with profile rows, records their names, and later maps a chosen row back to an
 * entry of the published list. Rows carry their entry name in an item role, and the recorded names
 * serve as the fallback for rows without one. The returned profile points into the published list
 * and lasts only as long as that entry.
 */
#include "Dialogs/Customize/Profiles/ProfileList.h"

#include "Profiles/SchemaComboRoles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

ProfileList::ProfileList(QComboBox* combo)
    : SettingsProfileEditor(publishedCopy())
{
    setComboBox(combo);
    if (!combo)
        return;
    reload(true);
    // The names are taken before the title row goes in, hence the offset of one between combo rows
    // and names.
    m_names = namesOfRows(combo, 0);
    // Inserting above the current row shifts its index, which would otherwise signal a selection
    // change.
    const bool wasBlocked = combo->blockSignals(true);
    combo->insertItem(0, QIcon(), QCoreApplication::translate("QObject", "Settings Profiles"));
    combo->setItemData(0, true, SchemaComboRoles::NotSelectable);
    combo->blockSignals(wasBlocked);
}

SettingsSchemaManager ProfileList::publishedCopy()
{
    const SettingsSchemaManager* published = SettingsSchema::publishedManager();
    return published ? *published : SettingsSchemaManager();
}

std::vector<std::string> ProfileList::namesOfRows(const QComboBox* combo, int firstRow)
{
    std::vector<std::string> names;
    for (int row = firstRow; row < combo->count(); ++row) {
        const QString name = combo->itemData(row, SchemaComboRoles::EntryName).toString();
        names.push_back((name.isEmpty() ? combo->itemText(row) : name).toStdString());
    }
    return names;
}

void ProfileList::setDescriptionRole(QComboBox* combo, int row, const SettingsSchema& profile)
{
    if (!profile.description.empty())
        combo->setItemData(
            row, QString::fromStdString(profile.getDescriptionFirstLine()), SchemaComboRoles::Description);
}

void ProfileList::itemAdded(int row, const std::string&, const SettingsSchema& profile)
{
    setDescriptionRole(comboBox(), row, profile);
}

const SettingsSchema* ProfileList::selectedProfile(
    const std::vector<std::string>& rowNames, const QComboBox* combo, bool* outOfRange, int* rowIndex)
{
    if (outOfRange)
        *outOfRange = false;
    if (!combo)
        return nullptr;
    const int row = combo->currentIndex();
    if (row < 0 || combo->itemData(row, SchemaComboRoles::NotSelectable).toBool())
        return nullptr;
    if (rowIndex)
        *rowIndex = row;
    // With 3 names the combo has rows 0 to 3: row 3 maps to entry 2, and row 4 is out of range.
    // rowIndex has been set by then in both cases.
    if (size_t(row) > rowNames.size()) {
        if (outOfRange)
            *outOfRange = true;
        return nullptr;
    }
    std::string name = combo->itemData(row, SchemaComboRoles::EntryName).toString().toStdString();
    if (name.empty()) {
        if (row < 1)
            return nullptr;
        name = rowNames[size_t(row - 1)];
    }
    const SettingsSchemaManager* published = SettingsSchema::publishedManager();
    if (!published)
        return nullptr;
    auto it = published->schemas().find(name);
    return it == published->schemas().end() ? nullptr : &it->second;
}
