#pragma once

#include "Core/Listeners/RecordingStatusListener.h"
#include "Profiles/SchemaEditorBase.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Window/ToneGeneratorProfileList.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QPointer>
#include <QTimer>

class CustomTabWidget;
class NumericEditWidget;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QSlider;
class ToneGeneratorFundamental;
class ToneGeneratorModulation;
class ToneGeneratorResonances;
class ToneGeneratorSettings;
class ToneGeneratorWindowHost;

// The non-modal "Generate Sound" window: its pages edit the host's live
// generator preset in place, its profile bar loads and manages the named
// generator presets, and its main button either appends the rendered preset to
// the active document ("Generate") or starts and stops the live generator as
// the recording input ("Start" / "Stop").
//
// At most one window exists (openInstance). Threads: main thread only. The
// host outlives the window; the window owns its pages and menu.
class ToneGeneratorDialogBase
    : public ModelessDialog,
      public SchemaEditorBase<Options::ToneGeneratorOptions, FontStyleComboBox, ToneGeneratorProfileList>,
      public RecordingStatusListener {
    Q_OBJECT

public:
    ToneGeneratorDialogBase(ToneGeneratorWindowHost& host, QWidget* parent);
    ~ToneGeneratorDialogBase() override;

    static ToneGeneratorDialogBase* openInstance();

    void loadPagesFromOptions();
    void storePagesToOptions();
    void onPageChanged();
    void onFundamentalFrequencyChanged();
    void onApplyResonancesToggled(bool on);
    void updateGenerateButton();
    void onGenerateClicked();
    void openHelp();
    // The help id of the current tab.
    QString helpId() const;

    void recordingStatusChanged(bool recording) override;

    // Copies the working copy of the profiles into the global table.
    void commitSchemas();
    void applySchema(const Options::ToneGeneratorOptions& profile) override;
    void schemaApplied() override { commitSchemas(); }
    void itemAdded(int index, const std::string& name, const Options::ToneGeneratorOptions& profile) override;

    bool isLiveRunning() const { return m_liveRunning; }
    bool isProfileLoaded() const { return m_profileLoaded; }
    QPushButton* generateButton() const { return m_generateButton; }
    QCheckBox* livePlaybackBox() const { return m_enableLivePlayback; }
    QCheckBox* transparencyBox() const { return m_enableTransparency; }
    QSlider* transparencySlider() const { return m_transparencySlider; }
    NumericEditWidget* durationEditor() const { return m_duration; }
    CustomTabWidget* tabWidget() const { return m_tabWidget; }
    ToneGeneratorFundamental* fundamentalPage() const { return m_fundamentalPage; }
    ToneGeneratorModulation* modulationPage() const { return m_modulationPage; }
    ToneGeneratorResonances* resonancesPage() const { return m_resonancesPage; }
    ToneGeneratorSettings* settingsPage() const { return m_settingsPage; }
    QMenu* profileMenu() const { return m_profileMenu; }
    QAction* reloadAction() const { return m_reloadAction; }
    QAction* saveAction() const { return m_saveAction; }
    QAction* renameCopyAction() const { return m_renameCopyAction; }
    QAction* deleteAction() const { return m_deleteAction; }
    QAction* readOnlyAction() const { return m_readOnlyAction; }
    QAction* importExportAction() const { return m_importExportAction; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void buildProfileMenu();
    void buildTransportBar(QHBoxLayout* row);
    void resetProfileCombo();
    // After a change of the user-interface language: the profiles in the new language, the
    // loaded one still chosen.
    void onSchemaListsRetranslated();
    void markProfileLoaded(const QString& name);
    void toggleLiveGenerator();
    void generateIntoDocument();
    void saveCurrentSettings();
    void onReadOnlyToggled();
    void onImportExport();
    void onTransparencyToggled(bool on);
    void onTransparencyChanged(int value);
    void onDurationChanged(double seconds);
    void onLivePlaybackClicked();
    void scheduleShrinkToFit();
    void connectPages();

    static ToneGeneratorDialogBase* s_openInstance;

    ToneGeneratorWindowHost& m_host;
    Options::ToneGeneratorOptions& m_preset;
    QPointer<QWidget> m_parent;

    CustomTabWidget* m_tabWidget = nullptr;
    FontStyleComboBox* m_schemeListCombo = nullptr;
    QPushButton* m_manageProfileButton = nullptr;
    QCheckBox* m_enableTransparency = nullptr;
    QSlider* m_transparencySlider = nullptr;
    NumericEditWidget* m_duration = nullptr;
    QCheckBox* m_enableLivePlayback = nullptr;
    QPushButton* m_generateButton = nullptr;
    ToneGeneratorFundamental* m_fundamentalPage = nullptr;
    ToneGeneratorModulation* m_modulationPage = nullptr;
    ToneGeneratorResonances* m_resonancesPage = nullptr;
    ToneGeneratorSettings* m_settingsPage = nullptr;

    QMenu* m_profileMenu = nullptr;
    QAction* m_reloadAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_renameCopyAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_readOnlyAction = nullptr;
    QAction* m_importExportAction = nullptr;
    QString m_loadedProfileName;

    QTimer m_generateGuard;
    bool m_liveRunning = false;
    bool m_suppressWriteBack = false;
    bool m_profileLoaded = false;
};
