#pragma once

#include "Profiles/SettingsSchema.h"

#include <QDialog>

#include <functional>

class QLabel;
class QToolButton;

// Lets the user pick one of the two built-in window layouts by clicking its picture; the
// layout applies at the click, OK only closes. Main thread only.
class WelcomeDialogTQX : public QDialog {
    Q_OBJECT
public:
    using ApplySchema = std::function<void(const SettingsSchema&)>;

    static constexpr const char* LogLayoutName = "Tonaspect Log Layout";
    static constexpr const char* LinLayoutName = "Tonaspect Lin Layout";

    // The layouts are looked up in schemas (the application's published list when not given)
    // and applied through apply (the application object's when empty).
    explicit WelcomeDialogTQX(QWidget* parent = nullptr, SettingsSchemaManager* schemas = nullptr,
        ApplySchema apply = {});

    QToolButton* modernLayoutButton() const { return m_modernLayoutButton; }
    QToolButton* classicLayoutButton() const { return m_classicLayoutButton; }

public slots:
    void onClickedModernProfile();
    void onClickedClassicProfile();

private:
    void applyLayout(const char* name);

    SettingsSchemaManager* m_schemas;
    ApplySchema m_apply;
    QToolButton* m_modernLayoutButton;
    QToolButton* m_classicLayoutButton;
};
