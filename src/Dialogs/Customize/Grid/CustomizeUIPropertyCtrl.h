#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtTreePropertyBrowser.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantProperty.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"
#include "Settings/Layout/ExpansionState.h"
#include "Widgets/Texts/StringTable.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

// The property grid of the customisation pages. Every value row is made by one
// variant manager (m_manager); each row gets a creation order number, under
// which the page's expansion state is stored, and optionally an id that tells
// a subclass what the row stands for. Typed bindings tie a row to a field of a
// record copy held by the subclass, so that the record goes into the grid or
// back out in one pass.
//
// While m_updating is set (the program writes into the grid), edits and
// selection changes are not passed to the client.
//
// Ownership: the manager, the editor factory and the bindings belong to the
// control; the client does not. Threads: main thread only.
class CustomizeUIPropertyCtrl : public QtTreePropertyBrowser {
    Q_OBJECT

public:
    // The owning page.
    class Client {
    public:
        virtual void OnPropertyChanged(QtProperty* property, const QVariant& value) = 0;
        // Told by a subclass after it refilled its grid.
        virtual void OnRebuildPropertyControl() { }
        virtual void OnSelectionChanged(QtProperty*) { }
    };

    class IAbstractPropertyDataBinding {
    public:
        virtual ~IAbstractPropertyDataBinding() { }
        // Property value into the bound field.
        virtual void ReadFromProperty() = 0;
        // Bound field into the property.
        virtual void WriteToProperty() = 0;
    };

    template <class T> class AbstractPropertyDataBinding : public IAbstractPropertyDataBinding {
    public:
        AbstractPropertyDataBinding(T* target, QtVariantProperty* property)
            : m_target(target)
            , m_property(property)
        {
        }

    protected:
        T* m_target;
        QtVariantProperty* m_property;
    };

    // UTF-8 text.
    class StringPropertyDataBinding : public AbstractPropertyDataBinding<std::string> {
    public:
        using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
        void ReadFromProperty() override;
        void WriteToProperty() override;
    };
    // An int, or the index of an enum row.
    class IntPropertyDataBinding : public AbstractPropertyDataBinding<int> {
    public:
        using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
        void ReadFromProperty() override;
        void WriteToProperty() override;
    };
    class BoolPropertyDataBinding : public AbstractPropertyDataBinding<bool> {
    public:
        using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
        void ReadFromProperty() override;
        void WriteToProperty() override;
    };
    class DoublePropertyDataBinding : public AbstractPropertyDataBinding<double> {
    public:
        using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
        void ReadFromProperty() override;
        void WriteToProperty() override;
    };
    // A colour packed as 0x00BBGGRR; alpha is dropped on reading and ignored on writing.
    class ColorPropertyDataBinding : public AbstractPropertyDataBinding<int> {
    public:
        using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
        void ReadFromProperty() override;
        void WriteToProperty() override;
    };
    // The value of a key row as it stands, both ways.
    class KeySequencePropertyDataBinding : public AbstractPropertyDataBinding<QKeySequence> {
    public:
        using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
        void ReadFromProperty() override;
        void WriteToProperty() override;
    };

    explicit CustomizeUIPropertyCtrl(QWidget* parent = nullptr);
    ~CustomizeUIPropertyCtrl() override;

    // Creation. A null parent makes a top-level row; else the row is appended
    // under the parent. Each returns null for a value type the manager lacks.
    QtVariantProperty* AddGroup(QtProperty* parent, StringTable::StringID textId);
    QtVariantProperty* AddGroup(QtProperty* parent, const QString& name);
    QtVariantProperty* AddProperty(QtProperty* parent, StringTable::StringID textId, const QVariant& value);
    QtVariantProperty* AddProperty(QtProperty* parent, const QString& name, const QVariant& value);
    QtVariantProperty* AddEnumProperty(
        QtProperty* parent, StringTable::StringID textId, const QStringList& names, int index);
    QtVariantProperty* AddEnumProperty(QtProperty* parent, const QString& name, const QStringList& names, int index);
    // Numbers a property made elsewhere.
    void RegisterProperty(QtProperty* property);

    // -1 when the property has no number.
    int GetPropertyOrder(QtProperty* property) const;
    void SetPropertyId(QtProperty* property, int id);
    // 0 when the property has none.
    int GetPropertyId(QtProperty* property) const;
    bool HasPropertyId(QtProperty* property) const;
    void ClearPropertyIds();
    // Also restarts numbering at 0.
    void ClearPropertyOrder();
    // The first property of m_manager that has the child as a direct sub-property.
    QtProperty* FindParentProperty(QtProperty* child) const;

    void SaveState(Options::ExpansionState::Node& node) const;
    void RestoreState(const Options::ExpansionState::Node& node);

    QtVariantPropertyManager* manager() const { return m_manager; }
    Client* client() const { return m_client; }
    void setClient(Client* client) { m_client = client; }
    bool isUpdating() const { return m_updating; }
    bool isPopulated() const { return m_populated; }
    void setPopulated(bool populated) { m_populated = populated; }

public slots:
    virtual void OnPropertyChanged(QtProperty* property, const QVariant& value);
    virtual void OnSelectionChanged(QtBrowserItem* item);
    void OnUpdateScrollPos();

protected:
    // Remembers m_updating, sets it, and puts it back when it ends.
    class UpdatingGuard {
    public:
        explicit UpdatingGuard(CustomizeUIPropertyCtrl& control)
            : m_control(control)
            , m_was(control.m_updating)
        {
            control.m_updating = true;
        }
        ~UpdatingGuard() { m_control.m_updating = m_was; }
        UpdatingGuard(const UpdatingGuard&) = delete;
        UpdatingGuard& operator=(const UpdatingGuard&) = delete;

    private:
        CustomizeUIPropertyCtrl& m_control;
        bool m_was;
    };

    QtVariantProperty* attach(QtProperty* parent, QtVariantProperty* property);
    // Empties the grid before a refill: rows, the manager's properties, bindings, ids and order.
    void clearGrid();
    static QString text(StringTable::StringID textId);

    QtVariantPropertyManager* m_manager = nullptr;
    QList<IAbstractPropertyDataBinding*> m_bindings;
    Client* m_client = nullptr;
    QHash<QtProperty*, int> m_propertyIds;
    QHash<QtProperty*, int> m_propertyOrder;
    bool m_updating = false;
    int m_nextOrder = 0;
    int m_scrollPos = 0;
    bool m_populated = false;
};
