#pragma once

#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"
#include "Profiles/SchemaEditorBase.h"

#include <QObject>
#include <QPointer>

#include <string>

// Drives a ColorSchemeCombo on a page that only picks a colour map by name:
// it fills the combo from its own copy of the program's colour map list and
// reports each new choice. The copy is never written back; the page stores
// the chosen name (manager().currentName()).
//
// Threads: main thread only. The combo is not owned (guarded pointer).
class ColorSchemeComboModel : public QObject,
                              public SchemaEditorBase<ColorGradientModel, ColorSchemeCombo, ColorMapManager> {
    Q_OBJECT

public:
    ColorSchemeComboModel();
    ~ColorSchemeComboModel() override;

    // Fills the combo with the named map selected (which reports it once) and
    // follows its choices from then on.
    void attach(ColorSchemeCombo* combo, const std::string& name);
    // Shows the named map without reporting it.
    void setCurrentSchema(const std::string& name);

    void applySchema(const ColorGradientModel& record) override;
    // applySchema has already shown the chosen entry: nothing is left to refresh.
    void schemaApplied() override { }

signals:
    void currentSchemeChanged();

public slots:
    void OnCbnSelchangeColorScheme();

private:
    QPointer<ColorSchemeCombo> m_combo;
};
