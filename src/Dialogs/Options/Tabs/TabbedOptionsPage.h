#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <vector>

class QLabel;
class QTabWidget;

// A page that shows other pages as tabs, and remembers its current tab in an
// integer of the option set. Live apply, OnOK and the close check reach every
// tab; each tab applies itself through its own timer.
//
// Threads: main thread only.
class TabbedOptionsPage : public OptionsPage {
    Q_OBJECT

public:
    ~TabbedOptionsPage() override;

    void setLiveApply(bool on) override;
    std::string helpId() const override;
    int tabCount() const override;
    OptionsPage* tabWidget(int index) const override;
    QString tabText(int index) const override;
    void setCurrentTab(int index) override;
    void readOptions() override;
    void OnOK() override;
    // Every tab is asked, in order, until one refuses.
    bool OnKillActive() override;

    QTabWidget* tabs() const { return m_tabWidget; }

protected:
    // currentTab: the option that holds the current tab; it must outlive the page.
    TabbedOptionsPage(QWidget* parent, const QString& windowTitle, const QString& title, int* currentTab);
    void addTab(OptionsPage* page, const QString& text);
    // Shows the tab the option names, when it names one.
    void selectStoredTab();

private:
    QLabel* m_titleLabel;
    QTabWidget* m_tabWidget;
    int* m_currentTab;
};
