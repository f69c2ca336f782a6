#pragma once

#include "Profiles/HotkeySchema.h"

#include <QHash>
#include <QKeySequence>
#include <QString>
#include <QTreeWidget>
#include <QVariant>

#include <functional>
#include <vector>

namespace Options {
class ExpansionState;
}

// The grid of one keyboard-shortcut set: the hotkey table's commands as key rows under their
// menu groups, then one row per settings profile that a shortcut can select. The grid edits a
// working copy of the set; a key sequence that another row holds raises the question which
// row keeps it. Add Key gives the current command a further empty row, Clear Key empties the
// current row (a command keeps at most one empty row).
//
// Row ids: low 16 bits kKeyRowMark, high 16 bits the key index 2 * entry + which (0 primary,
// 1 alternate). Every group and key row gets a creation order number, the key of its
// expansion flag in SaveState and RestoreState.
//
// Threads: main thread only. The grid owns its rows; the client is not owned. Setting a row's
// value runs the change handling synchronously, so the handling may re-enter itself; work
// that rebuilds the rows (runWhenIdle) waits until the outermost handling has returned.
class CustomizeHotkeysCtrl : public QTreeWidget {
public:
    class Client {
    public:
        // An edit of a key row, after the conflict handling.
        virtual void OnPropertyChanged(QTreeWidgetItem* row, const QVariant& value) = 0;

    protected:
        ~Client() = default;
    };

    static constexpr int kKeyRowMark = 4;
    static constexpr int kFirstProfileEntry = HotkeyTable::FirstProfileHotkey;
    static constexpr int kMaxProfileRows = HotkeyTable::kProfileHotkeys;

    explicit CustomizeHotkeysCtrl(QWidget* parent = nullptr);
    ~CustomizeHotkeysCtrl() override;

    void SetSchema(const HotkeySchema& schema);
    // Reads every row back into the working copy and copies it out.
    void GetSchema(HotkeySchema& schema);
    void AddKey();
    void ClearKey();

    // The row's key sequence; empty for a row that is no key row.
    QKeySequence value(const QTreeWidgetItem* row) const;
    // Sets a key row's value and runs the change handling, as an edit in its editor does.
    void setValue(QTreeWidgetItem* row, const QKeySequence& keys);

    // The row of a key index, or null.
    QTreeWidgetItem* keyRow(int keyIndex) const;
    // The key index of a key row, or -1.
    int keyIndexOf(const QTreeWidgetItem* row) const;
    // The key rows of an entry in row order.
    std::vector<QTreeWidgetItem*> rowsOfEntry(int entry) const;
    int GetPropertyId(const QTreeWidgetItem* row) const;
    // -1 for a row without an order number.
    int GetPropertyOrder(const QTreeWidgetItem* row) const;
    const HotkeySchema& workingSchema() const { return m_schema; }

    void SaveState(Options::ExpansionState& state, const std::string& nodeName) const;
    void RestoreState(Options::ExpansionState& state, const std::string& nodeName);

    // Runs work now, or, while a change is being handled, once the outermost handling has
    // returned (the work may then rebuild every row safely).
    void runWhenIdle(std::function<void()> work);
    bool isHandlingChange() const { return m_handlingDepth > 0; }

    void setClient(Client* client) { m_client = client; }
    Client* client() const { return m_client; }

    bool m_updating = false;
    bool m_populated = false;

private:
    struct Binding {
        QTreeWidgetItem* row;
        int keyIndex;
    };
    class HandlingScope;

    void OnPropertyChanged(QTreeWidgetItem* row, const QVariant& value);
    QTreeWidgetItem* AddGroup(const QString& name);
    QTreeWidgetItem* AddKeyRow(
        QTreeWidgetItem* group, int entry, int which, QTreeWidgetItem* after, const QString& label);
    void AddProfileRows(QTreeWidgetItem* group);
    void writeValue(QTreeWidgetItem* row, const QKeySequence& keys);
    void removeKeyRow(QTreeWidgetItem* row);
    void clearRows();
    void RegisterProperty(QTreeWidgetItem* row);
    void runIdleWork();

    HotkeySchema m_schema;
    QHash<QString, QTreeWidgetItem*> m_propertyByKey;
    std::vector<Binding> m_bindings;
    QHash<const QTreeWidgetItem*, int> m_propertyIds;
    QHash<const QTreeWidgetItem*, int> m_propertyOrder;
    int m_nextOrder = 0;
    Client* m_client = nullptr;
    int m_handlingDepth = 0;
    std::vector<std::function<void()>> m_idleWork;
};
