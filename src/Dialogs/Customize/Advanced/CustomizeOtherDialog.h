#pragma once

#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogListener.h"

class CustomizeOtherOptionsCtrl;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The settings page "Advanced Settings": one grid of miscellaneous settings. The page fills
// the grid once, keeps its expanded groups under the node "Other", applies the grid's rows when
// modified (then tells the customisation listeners and asks for an update at level 3), and
// refreshes the rows that other windows change while it is open.
//
// Threads: main thread only.
class CustomizeOtherDialog : public OptionsPage,
                             public CustomizeUIPropertyCtrl::Client,
                             public DeviceOptionsDialogListener {
    Q_OBJECT

public:
    explicit CustomizeOtherDialog(QWidget* parent = nullptr);
    ~CustomizeOtherDialog() override;

    std::string helpId() const override { return "ref-settings-advanced"; }
    void readOptions() override;
    // Brings the vowel chart's group to the top of the grid.
    void scrollToVowelChartOptions();

    // CustomizeUIPropertyCtrl::Client
    void OnPropertyChanged(QtProperty* property, const QVariant& value) override;
    // DeviceOptionsDialogListener
    void devicesChanged() override;

    // The form.
    QVBoxLayout* verticalLayout_7;
    QFrame* frame_2;
    QVBoxLayout* verticalLayout_14;
    QHBoxLayout* horizontalLayout_2;
    QLabel* m_titleLabel;
    QHBoxLayout* horizontalLayout;
    CustomizeOtherOptionsCtrl* m_propertyControl;
    QWidget* profilePanel;
    QVBoxLayout* verticalLayout_3;

public slots:
    void OnOK() override;

private:
    void setupUi();
    void initialize();
    void saveExpansionState();
};
