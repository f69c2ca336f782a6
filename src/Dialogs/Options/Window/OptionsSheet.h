#pragma once

#include "Core/Listeners/DeviceChangeListener.h"
#include "Dialogs/Options/Selector/OptionsSelectorItem.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QPointer>

#include <map>
#include <utility>
#include <vector>

class DeviceOptionsDialogListener;
class OSXHelpButton;
class OptionsPage;
class OptionsSelectorWnd;
class QStackedWidget;

// The settings window: a page list at the left, the pages stacked at the right
// and a help button below. There is no OK or Cancel: each page applies itself
// shortly after its last edit, and closing applies every page once more. The
// window passes device notices between its pages, re-reads every page when the
// options changed elsewhere, and remembers its last page and its position.
//
// Threads: main thread only. The window owns its pages; the engine must outlive it.
class OptionsSheet : public ModelessDialog,
                     public DeviceOptionsDialogParent,
                     public DeviceChangeListener,
                     public Options::OptionsChangeListener {
    Q_OBJECT

public:
    // pageId 0 opens the page shown last, 12 the "Advanced Settings" page; an unknown id the first page.
    OptionsSheet(const QString& title, QWidget* parent, int pageId);
    ~OptionsSheet() override;

    // Shows the window that holder keeps, making one on parent at pageId when there is none
    // (an existing window keeps its page), and brings it to the front.
    static OptionsSheet* showSheet(QPointer<OptionsSheet>& holder, QWidget* parent, int pageId);
    // Closes the window when it is open and visible; it is gone when the call returns.
    static void closeSheet(QPointer<OptionsSheet>& holder);

    // Shows the page with that id; an unknown id does nothing.
    void selectPage(int pageId);
    // (page id, page) in display order.
    std::vector<std::pair<int, OptionsPage*>> pages() const;
    OptionsPage* currentPage() const;
    OptionsSelectorWnd* selector() const { return m_selector; }
    OSXHelpButton* helpButton() const { return m_helpButton; }

    // DeviceOptionsDialogParent
    DeviceOptionsManager* getDeviceOptions() override;
    void applyDeviceOptions(bool restart, const char* tempFolder) override;
    void notifySamplingRateChanged(DeviceOptionsDialogListener* sender) override;

    // Options::OptionsChangeListener: pages with edits still waiting for their
    // timer apply first, then every page reads the options again.
    void optionsChanged() override;
    // DeviceChangeListener
    void devicesChanged(bool listChanged, bool formatChanged) override;

public slots:
    void SetModified() { }
    void OnShowHelp();
    // Escape, reject and accept end here. They close the window as its close button does, so
    // that every page applies what was typed last; QDialog's own done sends no close event.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void addPage(int pageId, OptionsPage* page, const char* iconBase);
    void setLiveApplyAll(bool on);
    void wrapToolTips();

    DeviceOptionsManager* m_deviceOptions = nullptr;
    std::vector<DeviceOptionsDialogListener*> m_deviceListeners;
    std::map<int, int> m_pageMap;
    std::vector<OptionsPage*> m_pages;
    std::vector<OptionsSelectorItem> m_selectorItems;
    OptionsSelectorWnd* m_selector = nullptr;
    QStackedWidget* m_stack = nullptr;
    OSXHelpButton* m_helpButton = nullptr;
    bool m_closing = false;
    bool m_rereading = false;
};
