#pragma once

#include <QCheckBox>

// A check box that remembers its state under one key of the platform settings store: read when
// bound, written at every change and once more when destroyed. Unbound (empty key) it never
// touches the store.
// Threads: main thread only.
class SettingsCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit SettingsCheckBox(QWidget* parent = nullptr);
    ~SettingsCheckBox() override;

    void bind(const QString& key, bool defaultValue);
    const QString& key() const { return m_key; }

private:
    void save();

    QString m_key;
    bool m_defaultValue = true;
};
