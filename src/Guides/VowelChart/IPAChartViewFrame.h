#pragma once

// The dock window of the vowel chart: the panel (profile combo, profile bar, tool bar) above the
// chart view, which sits centred in a background area so that it can keep the aspect ratio of
// its formant ranges. It edits the vowel chart profiles on a working copy of the global list,
// taken again whenever something else (a profile, the settings) changed that list:
// the chosen profile is published to the global list and to the chart the engine shows, and
// vowels moved in the chart are stored into the current profile (a read-only one is copied
// under a free name first). The last two combo rows are the commands "Edit Vowel Chart" and
// "Reset Zoom".
//
// Threads: main thread only. Ownership: the view, the panel and the background area are children
// of the dock's content; the host is installed by the application.

#include "Core/Listeners/CustomUIListener.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Profiles/SchemaEditorBase.h"

#include <QComboBox>
#include <QDockWidget>
#include <QPointer>

class IPAChartView;
class QGridLayout;
class QVBoxLayout;
class VowelChartPanel;

using IPAChartSchemaList = SchemaManager<IPAChartData, IsCategorized, TranslateNames>;

class IPAChartViewFrame : public QDockWidget,
                          public CustomUIListener,
                          public SchemaEditorBase<IPAChartData, QComboBox, IPAChartSchemaList> {
    Q_OBJECT

public:
    explicit IPAChartViewFrame(QWidget* parent = nullptr);
    ~IPAChartViewFrame() override;

    void applySettings();
    void toggleEditing();
    void updateAspectLayout();
    // The user-interface customisation changed.
    void customUIChanged() override { applySettings(); }
    // After a change of the user-interface language.
    void onSchemaListsRetranslated();

    IPAChartView* view() const { return m_view; }
    VowelChartPanel* panel() const { return m_panel; }
    QWidget* backgroundArea() const { return m_backgroundArea; }

    // The editor base's refill, then the two command rows; with notify the current row is
    // selected and applied when it changed.
    void reload(bool notify) override;
    // applySchema ends with applySettings, which refills the combo and redraws the chart:
    // nothing is left to do after it.
    void schemaApplied() override { }
    void applySchema(const IPAChartData& record) override;
    void itemAdded(int row, const std::string& name, const IPAChartData& record) override;

public slots:
    void OnBnClickedDeleteScheme();
    void OnBnClickedSaveScheme();
    void OnBnClickedReadOnly();
    void onProfileActivated(int index);
    void storeEditedVowels();

signals:
    void onChangeVisibility(bool isVisible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    // The title bar's float and close buttons take their icons from the style once, for the
    // palette of that moment (the style tints them for a dark one): they are made again for a
    // new palette.
    void remakeTitleButtonIcons();
    void publish();
    // Takes the global list again when something else changed it since the frame last read or
    // published it (a profile applied, settings read), and refills the combo; keep, when the list
    // still holds it, stays the current profile. True when the list was taken again.
    bool adoptGlobalChanges(const std::string& keep = {});
    // The entry name of a combo row; a category row gives the profile below it.
    std::string profileNameAt(int row) const;

    // The global list as the frame last read or published it.
    std::string m_seenList;

    IPAChartView* m_view = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_layout = nullptr;
    VowelChartPanel* m_panel = nullptr;
    QWidget* m_backgroundArea = nullptr;
    QGridLayout* m_grid = nullptr;
};
