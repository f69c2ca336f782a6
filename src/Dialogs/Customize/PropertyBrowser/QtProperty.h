#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QtAbstractPropertyManager;

// One row of a property grid: a name, a tool tip, an enabled flag and an
// ordered list of sub-properties. The value lives in the property's manager,
// which creates and owns the property; a property may be the sub-property of
// several parents.
//
// Threads: main thread only.
class QtProperty {
public:
    virtual ~QtProperty();

    QList<QtProperty*> subProperties() const { return m_subProperties; }
    QtAbstractPropertyManager* propertyManager() const { return m_manager; }

    QString propertyName() const { return m_name; }
    void setPropertyName(const QString& name);
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString& text);
    QString statusTip() const { return m_statusTip; }
    void setStatusTip(const QString& text);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;

    // Appends; a property that is already a sub-property, or an ancestor of
    // this one, is not added again.
    void addSubProperty(QtProperty* property);
    // Inserts after afterProperty (null: first).
    void insertSubProperty(QtProperty* property, QtProperty* afterProperty);
    void removeSubProperty(QtProperty* property);

protected:
    explicit QtProperty(QtAbstractPropertyManager* manager);
    void propertyChanged();

private:
    friend class QtAbstractPropertyManager;

    QtAbstractPropertyManager* m_manager;
    QList<QtProperty*> m_subProperties;
    QList<QtProperty*> m_parents;
    QString m_name;
    QString m_toolTip;
    QString m_statusTip;
    bool m_enabled = true;
    bool m_modified = false;
};
