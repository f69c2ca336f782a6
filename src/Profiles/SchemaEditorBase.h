#pragma once

#include "Core/Xml/SchemaBase.h"
#include "Profiles/SaveSchemaDialogRunner.h"
#include "Profiles/SchemaComboRoles.h"
#include "Profiles/SchemaManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

template <class Manager> struct SchemaManagerCategorization;
template <class T, class Categorization, class Naming>
struct SchemaManagerCategorization<SchemaManager<T, Categorization, Naming>> {
    static constexpr bool categorized = std::is_same_v<Categorization, IsCategorized>;
};

// The preset combo box that every page editing presets of one kind shares:
// entries grouped under category headers (or one sorted list), built-in ones
// first, read-only ones in bold, and Save, Rename / Copy and Delete.
//
// The editor works on its own copy of the kind's manager; the owning page
// assigns manager() back to the global manager when the user applies or
// accepts. An owner derives from the editor beside its QWidget base (that
// widget parents the editor's dialogs), implements applySchema and
// schemaApplied, points the editor at its form's controls, calls reload once
// and connects the combo box's activated signal to select(true).
//
// Ownership: the editor owns the combo box it makes for itself; the form's
// combo box and the optional controls belong to the owner and are held by
// guarded pointers.
//
// Threads: main thread only. Signals of the combo boxes and of the read-only
// controls are blocked while the editor changes them.
template <class T, class Combo, class Manager = SchemaManager<T, IsNotCategorized, TranslateNames>>
class SchemaEditorBase {
    using Kind = SchemaKind<T>;
    static constexpr bool categorized = SchemaManagerCategorization<Manager>::categorized;

public:
    // The owner's optional widgets and actions; any may be missing.
    struct Controls {
        QPointer<QAbstractButton> deleteButton;
        QPointer<QAbstractButton> renameCopyButton;
        QPointer<QAbstractButton> readOnlyCheckBox;
        QPointer<QAction> deleteAction;
        QPointer<QAction> renameCopyAction;
        QPointer<QAction> readOnlyAction;
        QPointer<QComboBox> categoryComboBox;
    };

    explicit SchemaEditorBase(const Manager& manager)
        : m_manager(manager)
        , m_ownComboBox(std::make_unique<Combo>(nullptr))
        , m_comboBox(m_ownComboBox.get())
    {
    }
    SchemaEditorBase(const SchemaEditorBase&) = delete;
    SchemaEditorBase& operator=(const SchemaEditorBase&) = delete;
    virtual ~SchemaEditorBase() = default;

    // Refills the combo box from the manager copy; with notify, the current
    // row is then selected and applied.
    virtual void reload(bool notify)
    {
        QComboBox* combo = m_comboBox;
        if (!combo)
            return;
        const bool wasBlocked = combo->blockSignals(true);
        combo->clear();
        if (m_controls.categoryComboBox)
            m_controls.categoryComboBox->clear();
        m_rowNames.clear();
        m_categoryList.clear();
        m_currentRow = 0;
        m_firstName.clear();

        if constexpr (categorized)
            addCategorizedRows();
        else
            addRows(sortedByDisplayName(allNames()));

        if (m_manager.currentName().empty())
            m_manager.setCurrentName(m_firstName);
        combo->setCurrentIndex(m_currentRow);
        combo->blockSignals(wasBlocked);
        if (notify)
            select(true);
    }

    // Told after applySchema ran.
    virtual void schemaApplied() = 0;
    // Takes the record's values into the page.
    virtual void applySchema(const T& record) = 0;
    // Told when the combo box has no current row.
    virtual void noSchemaSelected() { }
    // The text of an entry row.
    virtual QString itemText(const QString& displayName, const T&) const
    {
        return categorized ? QStringLiteral("  ") + displayName : displayName;
    }
    // Told after an entry row was added.
    virtual void itemAdded(int, const std::string&, const T&) { }

    // Makes the combo box's row current (a header gives the row below it) and
    // applies it when it changed, when forced, or after a save or rename.
    void select(bool force)
    {
        QComboBox* combo = m_comboBox;
        int row = combo ? combo->currentIndex() : -1;
        if (row >= 0 && combo->itemData(row, SchemaComboRoles::NotSelectable).toBool()) {
            ++row;
            const bool wasBlocked = combo->blockSignals(true);
            combo->setCurrentIndex(row < combo->count() ? row : -1);
            combo->blockSignals(wasBlocked);
            row = combo->currentIndex();
        }
        if (row < 0) {
            updateControls(false, false, false, false);
            noSchemaSelected();
            return;
        }
        std::string name = combo->itemData(row, SchemaComboRoles::EntryName).toString().toStdString();
        if (name.empty() && size_t(row) < m_rowNames.size())
            name = m_rowNames[size_t(row)];
        const bool changed = m_manager.setCurrentName(name);
        const T* current = m_manager.current();
        if (!current) {
            updateControls(false, false, false, false);
            noSchemaSelected();
            return;
        }
        const bool isProtected = Kind::isReadOnly(*current) || Kind::isBuiltIn(*current);
        updateControls(true, !isProtected, !Kind::isBuiltIn(*current), isProtected);
        if (changed || force || m_pendingApply) {
            m_pendingApply = false;
            applySchema(*current);
            schemaApplied();
        }
    }

    void updateControls(bool enabled, bool deleteEnabled, bool readOnlyEnabled, bool readOnlyChecked)
    {
        if (m_controls.renameCopyButton)
            m_controls.renameCopyButton->setEnabled(enabled);
        if (m_controls.renameCopyAction)
            m_controls.renameCopyAction->setEnabled(enabled);
        if (m_controls.deleteButton)
            m_controls.deleteButton->setEnabled(deleteEnabled);
        if (m_controls.deleteAction)
            m_controls.deleteAction->setEnabled(deleteEnabled);
        if (QAbstractButton* box = m_controls.readOnlyCheckBox) {
            const bool wasBlocked = box->blockSignals(true);
            box->setEnabled(readOnlyEnabled);
            box->setChecked(readOnlyChecked);
            box->blockSignals(wasBlocked);
        }
        if (QAction* action = m_controls.readOnlyAction) {
            const bool wasBlocked = action->blockSignals(true);
            action->setEnabled(readOnlyEnabled);
            action->setChecked(readOnlyChecked);
            action->blockSignals(wasBlocked);
        }
    }

    // Saves the page's record over the current entry or under a new name.
    // Returns the state of "Set as new Vowel Chart Profile" when that was
    // offered, else false.
    bool saveCurrent(const T& record, bool offerVowelChartDefault, const QString& title = QString())
    {
        const T* current = m_manager.current();
        const bool overwritable = current && !Kind::isReadOnly(*current) && !Kind::isBuiltIn(*current);
        const std::string proposed
            = overwritable ? m_manager.currentName() : m_manager.uniqueName(m_manager.currentName());

        SaveSchemaDialogRunner::Request request = dialogRequest(proposed);
        request.description = descriptionOf(record);
        request.category = categoryTextOf(record);
        request.overwriteAllowed = overwritable;
        request.vowelChartOption = offerVowelChartDefault;
        // The export writes a copy that takes the texts typed into the dialog.
        const auto exported = std::make_shared<T>(record);
        request.writeSchema = [this, exported](XmlElement& table, const std::string& name) {
            m_manager.writeSchema(table, name, *exported);
        };
        request.setTexts = [exported](const std::string& description, const std::string& category) {
            setTexts(*exported, description, category);
        };
        request.title = title;
        const SaveSchemaDialogRunner::Result answer = SaveSchemaDialogRunner::ask(request);
        if (!answer.accepted)
            return false;

        if (answer.name == proposed && overwritable && answer.overwrite) {
            *m_manager.current() = record;
        } else {
            std::string name = answer.name;
            if (!m_manager.addSchema(name, record, answer.overwrite))
                return false;
        }
        setTexts(*m_manager.current(), answer);
        m_pendingApply = true;
        reload(false);
        return offerVowelChartDefault && answer.vowelChartDefault;
    }

    // Renames the current entry or stores a copy of it under the name the user
    // gives; built-in and read-only entries can only be copied. Without details
    // the dialog asks for the name alone and the entry keeps its description and
    // category.
    void renameOrCopy(bool showDetails = true)
    {
        const T* current = m_manager.current();
        if (!current)
            return;
        SaveSchemaDialogRunner::Request request = dialogRequest(m_manager.currentName());
        request.detailsShown = showDetails;
        if (showDetails) {
            request.description = descriptionOf(*current);
            request.category = categoryOf(*current);
        }
        request.renaming = !Kind::isReadOnly(*current) && !Kind::isBuiltIn(*current);
        request.title = QCoreApplication::translate("SaveSchemaDialog", "Rename / Copy Profile");
        const SaveSchemaDialogRunner::Result answer = SaveSchemaDialogRunner::ask(request);
        if (!answer.accepted)
            return;
        if (answer.action == SaveSchemaDialogRunner::Action::Copy) {
            std::string name = answer.name;
            const T copy = *current;
            if (!m_manager.addSchema(name, copy, false))
                return;
        } else if (answer.action != SaveSchemaDialogRunner::Action::Rename
            || !m_manager.renameCurrent(answer.name)) {
            return;
        }
        if (showDetails)
            setTexts(*m_manager.current(), answer);
        m_pendingApply = true;
        reload(true);
    }

    // Asks once and removes the current entry; its neighbour becomes current.
    // Built-in and read-only entries and the last entry stay.
    void deleteCurrent()
    {
        const T* current = m_manager.current();
        if (!current || Kind::isReadOnly(*current) || Kind::isBuiltIn(*current))
            return;
        const QMessageBox::StandardButton answer = QMessageBox::question(QApplication::activeWindow(),
            QCoreApplication::translate("QObject", "Confirm Deletion"),
            QCoreApplication::translate("QObject", "Delete \"%1\"?")
                .arg(QString::fromStdString(m_manager.currentName())),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes && m_manager.deleteCurrent(false))
            reload(true);
    }

    Manager& manager() { return m_manager; }
    const Manager& manager() const { return m_manager; }
    QComboBox* comboBox() const { return m_comboBox; }
    void setComboBox(QComboBox* comboBox) { m_comboBox = comboBox; }
    const Controls& controls() const { return m_controls; }
    void setControls(const Controls& controls) { m_controls = controls; }
    // The category header texts in the order shown.
    const std::vector<std::string>& categoryList() const { return m_categoryList; }
    bool showHidden() const { return m_showHidden; }
    void setShowHidden(bool show) { m_showHidden = show; }

private:
    std::vector<std::string> allNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : m_manager.schemas())
            names.push_back(entry.first);
        return names;
    }

    // Names in ascending order of their display names; equal display names keep
    // their order.
    std::vector<std::string> sortedByDisplayName(std::vector<std::string> names) const
    {
        std::stable_sort(names.begin(), names.end(), [this](const std::string& a, const std::string& b) {
            return m_manager.displayName(a) < m_manager.displayName(b);
        });
        return names;
    }

    void addRows(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            addItem(name, m_manager.schemas().at(name));
    }

    bool isHidden(const std::string& name) const
    {
        return !m_showHidden && m_manager.hiddenNames().contains(name);
    }

    // Categories from categoryOrder first, then the rest in byte order, then
    // categoryAtEnd.
    void addCategorizedRows()
    {
        std::map<std::string, std::vector<std::string>> categories;
        for (const auto& [name, record] : m_manager.schemas())
            categories[m_manager.categoryOf(record)].push_back(name);

        const std::string& atEnd = m_manager.categoryAtEnd();
        std::set<std::string> emitted;
        auto emitCategory = [&](const std::string& category) {
            auto found = categories.find(category);
            if (found != categories.end() && emitted.insert(category).second)
                addCategory(category, found->second);
        };
        for (const std::string& category : m_manager.categoryOrder()) {
            if (category != atEnd)
                emitCategory(category);
        }
        for (const auto& entry : categories) {
            if (entry.first != atEnd)
                emitCategory(entry.first);
        }
        if (!atEnd.empty())
            emitCategory(atEnd);
    }

    void addCategory(const std::string& category, const std::vector<std::string>& names)
    {
        if (!m_showHidden) {
            const auto& hidden = m_manager.hiddenNames();
            if (hidden.contains(category)
                || std::all_of(names.begin(), names.end(),
                    [&hidden](const std::string& name) { return hidden.contains(name); }))
                return;
        }
        QComboBox* combo = m_comboBox;
        const QString text = QString::fromStdString(category);
        const bool wasBlocked = combo->blockSignals(true);
        combo->addItem(text);
        const int row = combo->count() - 1;
        QFont font = combo->font();
        font.setItalic(true);
        combo->setItemData(row, font, Qt::FontRole);
        combo->setItemData(row, true, SchemaComboRoles::CategoryHeader);
        combo->setItemData(row, true, SchemaComboRoles::NotSelectable);
        combo->blockSignals(wasBlocked);
        m_rowNames.push_back(category);
        m_categoryList.push_back(category);
        if (QComboBox* categoryCombo = m_controls.categoryComboBox) {
            const bool categoryWasBlocked = categoryCombo->blockSignals(true);
            categoryCombo->addItem(text);
            categoryCombo->blockSignals(categoryWasBlocked);
        }

        const std::set<std::string> members(names.begin(), names.end());
        std::set<std::string> added;
        for (const std::string& name : m_manager.builtInNames()) {
            if (members.contains(name) && !added.contains(name) && m_manager.schemas().contains(name)
                && !isHidden(name)) {
                addItem(name, m_manager.schemas().at(name));
                added.insert(name);
            }
        }
        std::vector<std::string> others;
        for (const std::string& name : names) {
            if (!added.contains(name) && !isHidden(name))
                others.push_back(name);
        }
        addRows(sortedByDisplayName(others));
    }

    void addItem(const std::string& name, const T& record)
    {
        QComboBox* combo = m_comboBox;
        const QString text = itemText(QString::fromStdString(m_manager.displayName(name)), record);
        const bool wasBlocked = combo->blockSignals(true);
        combo->addItem(text);
        combo->blockSignals(wasBlocked);
        const int row = combo->count() - 1;
        m_rowNames.push_back(name);
        if (Kind::isReadOnly(record)) {
            QFont font = combo->font();
            font.setWeight(QFont::Bold);
            combo->setItemData(row, font, Qt::FontRole);
            if (m_firstName.empty())
                m_firstName = name;
        }
        combo->setItemData(row, QString::fromStdString(name), SchemaComboRoles::EntryName);
        if (name == m_manager.currentName())
            m_currentRow = row;
        itemAdded(row, name, record);
    }

    SaveSchemaDialogRunner::Request dialogRequest(const std::string& name) const
    {
        SaveSchemaDialogRunner::Request request;
        request.name = name;
        request.detailsShown = true;
        request.parent = dynamic_cast<QWidget*>(const_cast<SchemaEditorBase*>(this));
        request.manager = &m_manager;
        request.categories = m_categoryList;
        return request;
    }

    // Records that keep shown and untranslated texts of their own (vowel chart
    // profiles) beside those of SchemaBase; other records have no description
    // and no category, and categoryOf gives them the text of an empty category.
    static constexpr bool hasOwnTexts = requires(T record) {
        record.description;
        record.category;
        record.untranslatedDescription;
        record.untranslatedCategory;
    };
    static std::string descriptionOf(const T& record)
    {
        if constexpr (std::is_base_of_v<SchemaBase, T> || hasOwnTexts)
            return record.description;
        else
            return {};
    }
    static std::string categoryTextOf(const T& record)
    {
        if constexpr (std::is_base_of_v<SchemaBase, T> || hasOwnTexts)
            return record.category;
        else
            return {};
    }
    std::string categoryOf(const T& record) const
    {
        if constexpr (std::is_base_of_v<SchemaBase, T>)
            return m_manager.categoryOf(record);
        else if constexpr (hasOwnTexts)
            if (!record.category.empty())
                return record.category;
        return QCoreApplication::translate("QObject", "uncategorized").toStdString();
    }
    static void setTexts(T& record, const SaveSchemaDialogRunner::Result& answer)
    {
        setTexts(record, answer.description, answer.category);
    }
    static void setTexts(T& record, const std::string& description, const std::string& category)
    {
        if constexpr (std::is_base_of_v<SchemaBase, T>) {
            record.description = description;
            record.sourceDescription = description;
            record.category = category;
            record.sourceCategory = category;
        } else if constexpr (hasOwnTexts) {
            record.description = description;
            record.untranslatedDescription = description;
            record.category = category;
            record.untranslatedCategory = category;
        }
    }

    Manager m_manager;
    std::unique_ptr<Combo> m_ownComboBox;
    QPointer<QComboBox> m_comboBox;
    Controls m_controls;
    std::vector<std::string> m_rowNames;
    std::vector<std::string> m_categoryList;
    bool m_showHidden = true;
    bool m_pendingApply = true;
    int m_currentRow = 0;
    std::string m_firstName;
};
