#pragma once

#include "Profiles/SchemaEditorBase.h"
#include "Profiles/SettingsSchema.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <string>
#include <vector>

class QComboBox;

using SettingsProfileEditor = SchemaEditorBase<SettingsSchema, FontStyleComboBox, SettingsSchemaManager>;

// Fills a combo box with the saved settings profiles under their category headings, below a
// first row "Settings Profiles" that cannot be chosen: the main window's profile combo. The
// list works on a copy of the published settings-profile list and may be destroyed as soon as
// it is made; the combo keeps its rows, and the window keeps rowNames to map a chosen row back.
//
// Threads: main thread only. The combo is not owned.
class ProfileList : public SettingsProfileEditor {
public:
    explicit ProfileList(QComboBox* combo);

    // One per row the fill added, without the "Settings Profiles" row: a heading's category
    // text, a profile's name. Combo row r (r >= 1) is entry r - 1.
    const std::vector<std::string>& rowNames() const { return m_names; }

    // The profile of the combo's current row in the published list, or null for the first row,
    // a heading, a row beyond rowNames (then outOfRange is set) or a name the list lacks.
    static const SettingsSchema* selectedProfile(
        const std::vector<std::string>& rowNames, const QComboBox* combo, bool* outOfRange, int* rowIndex);

    // The published settings-profile list, or an empty one.
    static SettingsSchemaManager publishedCopy();
    // The row names of a filled combo (headings by their text, profiles by their name).
    static std::vector<std::string> namesOfRows(const QComboBox* combo, int firstRow);
    // The description's first line beside the profile's row.
    static void setDescriptionRole(QComboBox* combo, int row, const SettingsSchema& profile);

    // The list only fills the combo: the main window applies a chosen row itself.
    void schemaApplied() override { }
    void applySchema(const SettingsSchema&) override { }
    void itemAdded(int row, const std::string& name, const SettingsSchema& profile) override;

private:
    std::vector<std::string> m_names;
};
