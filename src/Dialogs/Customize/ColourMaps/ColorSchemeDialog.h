#pragma once

#include "Core/Listeners/CustomUIListener.h"
#include "Dialogs/Customize/ColourMaps/ColorGradientEditor.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"
#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Profiles/SchemaEditorBase.h"
#include "Settings/Options/OutputZoomListener.h"

class ColorSchemeLinkedColors;
class ColorSchemeSettingsPage;
class CustomizeLinkedColorsCtrl;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The settings page "Colormap Editor": picks the program's colour map, copies,
// renames, deletes and protects maps, edits the selected map's control points,
// generator and linked user-interface colours, and sets the displayed dynamic
// range. It edits copies (the editor's map, its own copy of the colour map
// list, the range editors) until OnOK writes them back; only the shaded-relief
// switch acts at once. An edit of a read-only map goes into a new editable
// copy under a unique name.
//
// Threads: main thread only. The tabs and the form's widgets are children of
// the page.
class ColorSchemeDialog : public OptionsPage,
                          public ColorGradientEditor::Listener,
                          public SchemaEditorBase<ColorGradientModel, ColorSchemeCombo, ColorMapManager>,
                          public CustomizeUIPropertyCtrl::Client,
                          public Options::OutputZoomListener,
                          public CustomUIListener {
    Q_OBJECT

public:
    explicit ColorSchemeDialog(QWidget* parent = nullptr);
    ~ColorSchemeDialog() override;

    std::string helpId() const override { return "ref-settings-colormap"; }
    int tabCount() const override;
    OptionsPage* tabWidget(int index) const override;
    QString tabText(int index) const override;
    void setCurrentTab(int index) override;
    void readOptions() override;

    // ColorGradientEditor::Listener.
    void gradientChanged() override { onGradientChanged(); }
    // SchemaEditorBase.
    void applySchema(const ColorGradientModel& record) override { loadColorMap(record); }
    void schemaApplied() override { SetModified(); }
    // CustomizeUIPropertyCtrl::Client.
    void OnPropertyChanged(QtProperty*, const QVariant&) override { onLinkedColorsChanged(); }
    // Options::OutputZoomListener.
    void colorMapRangeChanged() override { readDynamicRange(); }
    // CustomUIListener.
    void customUIChanged() override { onCustomUIChanged(); }

    virtual void onGradientChanged();
    virtual void loadColorMap(const ColorGradientModel& map);
    virtual void onLinkedColorsChanged();
    // The user-interface customisation changed: while the linked colours show, the editor's axis
    // takes the new font and the grid the new colours.
    virtual void onCustomUIChanged();
    virtual void markModified() { SetModified(); }
    virtual void storeViewState();
    virtual void readDynamicRange();

    CustomizeLinkedColorsCtrl* linkedColorsControl() const;

    QLabel* m_titleLabel;
    ColorGradientEditor* m_colorGradientEditor;
    QGroupBox* groupBox;
    ColorSchemeCombo* schemeList;
    QPushButton* saveSchemeButton;
    QPushButton* deleteSchemeButton;
    QCheckBox* isReadOnlyCheckBox;
    QTabWidget* m_tabWidget;
    ColorSchemeSettingsPage* m_settingsTab;
    ColorSchemeLinkedColors* m_linkedColorsTab;

public slots:
    void OnBnClickedSpaceEvenly();
    void OnBnClickedReverseOrder();
    void OnBnClickedColorSaveScheme();
    void OnBnClickedDeleteColorScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeColorScheme();
    void OnCancel();
    void OnBnClickedInterpolateColors();
    void onChangeColorMapTop2(double value);
    void onChangeColorMapRange2(double value);
    void onChangeSpectrumExtraRange(double value);
    void OnOK() override;

private:
    void buildForm();
    void initialize();
    void onUseFunctionClicked(bool checked);
    void onGeneratorValueChanged();
    void onShadeEffectClicked(bool checked);
    void setAxisFromEditors();

    // Set while a forced refill after a copy-on-write shows the copy: the
    // editor already holds that map, and keeps its selection and drag.
    bool m_keepEditorMap = false;
};
