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
// that rebuilds the rows (runWhenIdle) waits until the outermost handling has returned. The
// handling holds no row across the conflict question, and an editor's commit reaches it only
// after the editor has gone (setValueLater).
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
    // The same once control is back in the event loop: an editor commits its sequence this way,
    // so that the conflict question (an event loop of its own) runs after the editor has closed
    // and never under its commit. A later commit of the same row replaces an earlier one.
    void setValueLater(QTreeWidgetItem* row, const QKeySequence& keys);
    // Applies the commits that wait now; the page does so before it applies, so that a key
    // committed by closing the window is not lost with it.
    void applyPendingEdits();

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

protected:
    // Every trigger on a key row (F2, a double click on its name) edits its shortcut; a row's
    // name is never edited.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // F2 and Return edit the current key row's shortcut, also where a command of the window
    // has that key.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Binding {
        QTreeWidgetItem* row;
        int keyIndex;
    };
    // A commit waiting for setValueLater; by key index, since a rebuild may replace the row.
    struct PendingEdit {
        int keyIndex;
        QKeySequence keys;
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
    bool isEditKeyOnKeyRow(const QKeyEvent* event) const;

    HotkeySchema m_schema;
    QHash<QString, QTreeWidgetItem*> m_propertyByKey;
    std::vector<Binding> m_bindings;
    QHash<const QTreeWidgetItem*, int> m_propertyIds;
    QHash<const QTreeWidgetItem*, int> m_propertyOrder;
    int m_nextOrder = 0;
    Client* m_client = nullptr;
    int m_handlingDepth = 0;
    std::vector<std::function<void()>> m_idleWork;
    std::vector<PendingEdit> m_pendingEdits;
};
